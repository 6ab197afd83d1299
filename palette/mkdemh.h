#pragma once

// The intro: a spiral that grows on a full-screen window while the maker's and the
// product's titles appear one after another.

#include <QPoint>
#include <QVector>

#include "platform/forms/controls.h"
#include "platform/forms/window.h"

class mkdemh : public forms::Form {
  Q_OBJECT

 public:
  mkdemh();

  forms::Timer* Timer1;
  forms::Label* lblvarlek;
  forms::Label* lblrydyat;
  forms::Label* lbltl;

  double t = 0;
  int32_t SavedWidth = 0;
  int32_t SavedHeight = 0;

  // Asks for another display mode; the request is recorded, the screen stays as it is.
  void ChangeRes(int32_t& Width, int32_t& Height, int32_t& BitsPerPixel);
  void DrawSpiral();
  // The spiral's points after the centre for the animation value t, in pixels.
  static QVector<QPoint> SpiralPoints(QPoint centre, double t);

  void Form_Load() override;
  void Form_Resize() override;
  void Form_Unload(int& Cancel) override;
  void Form_Click() override;
  void Form_KeyDown(int& KeyCode, int& Shift) override;
  void Timer1_Timer();

 private:
  // Brings the display back once, however the intro ends.
  void RestoreRes();
  bool changed_ = false;
  // The titles' places as laid out for a 1024 x 768 screen, in twips.
  struct Place {
    forms::Label* label;
    double left, top, width, height;
  };
  QVector<Place> designed_;
};

namespace palette {

forms::WindowSlot<mkdemh>& IntroSlot();

}  // namespace palette
