#pragma once
// The free-form selection: the outline is drawn in red on a black mask the size of the
// picture; applying it cuts the enclosed pixels out of the picture into a piece the size
// of the outline's box, with the background colour everywhere else.
#include <cstdint>
#include <memory>

#include "board/graphics/cMemDC.h"

class clsRandomSelect {
 public:
  clsRandomSelect() = default;
  ~clsRandomSelect();
  clsRandomSelect(const clsRandomSelect&) = delete;
  clsRandomSelect& operator=(const clsRandomSelect&) = delete;

  // The outline's box: least X and Y from the segments' first points, greatest X and Y
  // from their end points.
  int32_t Lx = 0;
  int32_t lY = 0;
  int32_t gX = 0;
  int32_t gY = 0;

  void Init(int32_t Width, int32_t Height);
  void Destroy();
  // Throw platform::StepFailure before Init.
  void AddLine(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);
  void ApplyToDC(gdi::HDC hdc, gdi::COLORREF BackColor = 0);
  void BitBlt(gdi::HDC hdc, int32_t X, int32_t Y);

 private:
  cMemDC& Mask();
  void MoveEnclosed(cMemDC& mask, cMemDC& crop, gdi::HDC hdc, gdi::COLORREF BackColor) const;

  std::unique_ptr<cMemDC> MaskSurface;
  // Kept apart from the box: 0 is a real coordinate on the picture's edge.
  bool HasPoint = false;
};
