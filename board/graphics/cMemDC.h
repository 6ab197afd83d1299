#pragma once
// An off-screen drawing surface: a memory device context compatible with the screen,
// the bitmap it draws on, and the pens, brushes and font handed to it, all of which it
// frees itself. No member reports a failure; most do nothing while no surface exists.
#include <cstdint>
#include <memory>
#include <vector>

#include <QString>

#include "platform/gdi/gdi.h"

namespace forms {
class Picture;
}

// A font described by its properties, as handed in and out of a surface.
// Bold follows from Weight; the surface reads and writes Weight only.
struct StdFont {
  QString Name;
  double Size = 0;  // points
  bool Italic = false;
  bool Underline = false;
  bool Strikethrough = false;
  int32_t Weight = 400;
  int32_t Charset = 0;
  bool Bold() const { return Weight > 550; }
};

class cMemDC {
 public:
  using Colour = gdi::COLORREF;
  // -1: use the pen or brush handle passed beside the colour.
  static constexpr Colour kUseHandle = 0xFFFFFFFFu;
  static constexpr uint32_t kSrcCopy = 0x00CC0020u;

  cMemDC();
  ~cMemDC();
  cMemDC(const cMemDC&) = delete;
  cMemDC& operator=(const cMemDC&) = delete;

  gdi::HDC hdc() const { return hdc_; }
  int32_t Width() const { return Width_; }
  int32_t Height() const { return Height_; }
  int32_t FontHeight();
  std::shared_ptr<StdFont> Font();
  void Font(const std::shared_ptr<StdFont>& oValue);
  Colour ForeColor();
  void ForeColor(Colour NewValue);
  Colour BackColor();
  void BackColor(Colour NewValue);
  int32_t BackStyle();
  void BackStyle(int32_t NewValue);
  gdi::HBRUSH DotBrush();
  gdi::HBRUSH Brush() const { return Brush_; }
  void Brush(gdi::HBRUSH lValue);
  gdi::HPEN Pen() const { return Pen_; }
  void Pen(gdi::HPEN lValue);
  forms::Picture Image() const;
  bool IsMemoryDC() const { return OwnBitmap != 0; }
  int32_t DrawMode();
  void DrawMode(int32_t dwValue);
  static std::shared_ptr<StdFont> SystemIconFont();
  int32_t OsVersion();
  static std::shared_ptr<StdFont> SystemMenuFont();

  gdi::HDC Init(int32_t PixelWidth = 0, int32_t PixelHeight = 0, gdi::HDC hParentDC = 0,
                gdi::HDC hMemoryDC = 0);
  void Destroy();
  gdi::HBITMAP DetachBitmap(gdi::HBITMAP hNewBitmap = 0);
  bool IsCreated() const { return hdc_ != 0; }
  void Cls(Colour clrFill = kUseHandle, gdi::HBRUSH hbrFill = 0);
  void FillRect(int32_t LeftX = 0, int32_t TopY = 0, int32_t RightX = -1, int32_t BottomY = -1,
                Colour clrFill = kUseHandle, gdi::HBRUSH hbrFill = 0);
  void FillGradient(int32_t LeftX, int32_t TopY, int32_t RightX, int32_t BottomY, Colour clrFirst,
                    Colour clrSecond, bool bVertical = false);
  void DrawEdge(int32_t LeftX = 0, int32_t TopY = 0, int32_t RightX = -1, int32_t BottomY = -1,
                uint32_t Edge = 2, uint32_t Flags = 15);
  void DrawFrameControl(int32_t LeftX = 0, int32_t TopY = 0, int32_t RightX = -1,
                        int32_t BottomY = -1, uint32_t Type_ = 4, uint32_t Style = 16);
  void FrameRect(int32_t LeftX, int32_t TopY, int32_t RightX, int32_t BottomY,
                 Colour clrFill = kUseHandle, gdi::HBRUSH hbrFill = 0);
  void DrawLine(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, Colour clrLine = kUseHandle,
                gdi::HPEN hpnLine = 0);
  void BitBlt(gdi::HDC hDCDest = 0, int32_t XDest = 0, int32_t YDest = 0, int32_t nWidth = 0,
              int32_t nHeight = 0, int32_t xSrc = 0, int32_t ySrc = 0, uint32_t dwRop = kSrcCopy);
  void LoadBlt(gdi::HDC hDCSrc = 0, int32_t xSrc = 0, int32_t ySrc = 0, int32_t XDest = 0,
               int32_t YDest = 0, int32_t nWidth = 0, int32_t nHeight = 0,
               uint32_t dwRop = kSrcCopy);
  void StretchBlt(gdi::HDC hDCDest = 0, int32_t XDest = 0, int32_t YDest = 0, int32_t nWidth = 0,
                  int32_t nHeight = 0, int32_t xSrc = 0, int32_t ySrc = 0, int32_t nSrcWidth = 0,
                  int32_t nSrcHeight = 0, uint32_t dwRop = kSrcCopy);
  void TransBlt(gdi::HDC hDCDest = 0, int32_t XDest = 0, int32_t YDest = 0, int32_t nWidth = 0,
                int32_t nHeight = 0, int32_t xSrc = 0, int32_t ySrc = 0,
                Colour clrMask = 0xFF00FF);
  void DisabledBlt(gdi::HDC hDCDest = 0, int32_t XDest = 0, int32_t YDest = 0, int32_t nWidth = 0,
                   int32_t nHeight = 0, int32_t xSrc = 0, int32_t ySrc = 0,
                   Colour clrMask = 0xFFFFFF, Colour clrHighlight = 0x80000014,
                   Colour clrShadow = 0x80000010);
  void DrawText(const QString& Text, int32_t& LeftX, int32_t& TopY, int32_t& RightX,
                int32_t& BottomY, uint32_t dtFlags = 0);
  void ExtTextOut(const QString& Text, int32_t LeftX, int32_t TopY, int32_t RightX,
                  int32_t BottomY, int32_t xOffset = 0, int32_t yOffset = 0,
                  uint32_t etoFlags = 0);
  void PaintBitmap(gdi::HBITMAP hBmp, int32_t XDest = 0, int32_t YDest = 0, int32_t nWidth = 0,
                   int32_t nHeight = 0, int32_t xSrc = 0, int32_t ySrc = 0,
                   uint32_t dwRop = kSrcCopy, Colour clrMask = kUseHandle);
  void PaintPicture(const forms::Picture& oPic, int32_t XDest = 0, int32_t YDest = 0,
                    int32_t nWidth = 0, int32_t nHeight = 0, int32_t xSrc = 0, int32_t ySrc = 0,
                    uint32_t dwRop = kSrcCopy, Colour clrMask = kUseHandle);
  void PaintDisabledPicture(const forms::Picture& oPic, int32_t XDest = 0, int32_t YDest = 0,
                            int32_t nWidth = 0, int32_t nHeight = 0, int32_t xSrc = 0,
                            int32_t ySrc = 0, Colour clrMask = 0xFFFFFF,
                            Colour clrHighlight = 0x80000014, Colour clrShadow = 0x80000010);
  forms::Picture ExtractIcon(Colour clrMask) const;
  static forms::Picture BitmapToPicture(gdi::HBITMAP hBmp, gdi::HPALETTE hPal = 0);
  static forms::Picture IconToPicture(gdi::HICON hIcon);
  Colour TranslateColor(Colour clrColor) const;
  int32_t TextWidth(const QString& sText);
  int32_t TextHeight(const QString& sText);
  static void NormalizeRect(int32_t& LeftX, int32_t& TopY, int32_t& RightX, int32_t& BottomY);
  void SetClipRect(int32_t LeftX, int32_t TopY = 0, int32_t RightX = 0, int32_t BottomY = 0);
  void SetDIBits(int32_t XDest, int32_t YDest, int32_t nWidth, int32_t nHeight,
                 const std::vector<uint8_t>& aBits, uint32_t dwRop = kSrcCopy);
  gdi::HBRUSH CreateBrush(Colour clrFill, uint32_t lStyle = 0, uint32_t lHatch = 0) const;
  gdi::HPEN CreatePen(Colour clrOutline, int32_t lStyle = 0, int32_t lWidth = 1) const;
  void Rectangle(int32_t LeftX = 0, int32_t TopY = 0, int32_t RightX = -1, int32_t BottomY = -1,
                 Colour clrFill = kUseHandle, gdi::HBRUSH hbrFill = 0,
                 Colour clrOutline = kUseHandle, gdi::HPEN hpnOutline = 0);
  void DrawEllipse(int32_t LeftX = 0, int32_t TopY = 0, int32_t RightX = -1,
                   int32_t BottomY = -1, Colour clrOutline = kUseHandle, gdi::HPEN hpnOutline = 0);
  void SetPixel(int32_t LeftX, int32_t TopY, Colour clrColor = 0xFFFFFF);
  Colour GetPixel(int32_t LeftX, int32_t TopY) const;

 private:
  static uint16_t Red16(Colour c);
  static uint16_t Green16(Colour c);
  static uint16_t Blue16(Colour c);
  static Colour BlendColors(Colour first, Colour second, double ratio);
  static void BlitDisabled(gdi::HDC hDCDest, int32_t X, int32_t Y, int32_t W, int32_t H,
                           gdi::HDC hDCSrc, int32_t xSrc, int32_t ySrc, Colour clrMask,
                           Colour clrHighlight, Colour clrShadow, gdi::HPALETTE hPal);
  static void BlitWithMask(gdi::HDC hDCDest, int32_t X, int32_t Y, int32_t W, int32_t H,
                           gdi::HDC hDCSrc, int32_t xSrc, int32_t ySrc, Colour clrMask,
                           gdi::HPALETTE hPal);
  static double HimetricToPixels(double value);
  void DrawBitmap(gdi::HBITMAP hBmp, int32_t XDest, int32_t YDest, int32_t nWidth,
                  int32_t nHeight, int32_t xSrc, int32_t ySrc, uint32_t dwRop, Colour clrMask);
  // Makes a surface of the picture's size when there is none; 0 sizes become its size.
  void SizeForPicture(const forms::Picture& oPic, int32_t& nWidth, int32_t& nHeight);
  void PaintRect(int (*paint)(gdi::HDC, const gdi::RECT*, gdi::HBRUSH), const gdi::RECT& r,
                 Colour clrFill, gdi::HBRUSH hbrFill);
  // In the copies a zero device context is the parent's, a zero size the surface's own.
  void ApplyZeroRules(gdi::HDC& other, int32_t& nWidth, int32_t& nHeight) const;
  // Right and bottom edges below left and top stand for the surface's own edges.
  gdi::RECT EdgeRect(int32_t LeftX, int32_t TopY, int32_t RightX, int32_t BottomY) const;
  static std::shared_ptr<StdFont> DescribeSelectedFont(gdi::HDC dc);
  // Selects a pen or brush handed to the surface (0: the context's own again) and deletes
  // the one it replaces when that was held by the surface and is not `spare`.
  void HandOver(gdi::HGDIOBJ value, gdi::HGDIOBJ& held, gdi::HGDIOBJ& old, gdi::HGDIOBJ spare);
  // A pen of the colour, or else the pen given, handed to the surface.
  void HandOutline(Colour clrOutline, gdi::HPEN hpnOutline);

  gdi::HDC hdc_ = 0;
  int32_t Width_ = 0;
  int32_t Height_ = 0;
  gdi::HBITMAP OwnBitmap = 0;
  gdi::HGDIOBJ OldBitmap = 0;
  gdi::HPALETTE PaletteCopy = 0;
  gdi::HPALETTE OldPalette = 0;
  gdi::HFONT OwnFont = 0;
  gdi::HGDIOBJ OldFont = 0;
  gdi::HDC ParentDC = 0;
  gdi::HBRUSH Brush_ = 0;
  gdi::HGDIOBJ OldBrush = 0;
  gdi::HPEN Pen_ = 0;
  gdi::HGDIOBJ OldPen = 0;
  gdi::HBRUSH DotBrush_ = 0;
  gdi::HBITMAP DotBrushBitmap = 0;
  int32_t OsVersionCache = 0;
  // The device context is the surface's own (not adopted): Destroy deletes it even when no
  // bitmap of its own is selected (a refused size, a detached bitmap).
  bool MadeDC = false;
};
