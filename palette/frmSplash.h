#pragma once

// The splash window: the program's version and titles; a click on the logo runs a
// progress bar, then the window closes.

#include <QProgressBar>

#include "platform/forms/controls.h"
#include "platform/forms/window.h"

namespace forms {

// A progress bar with the members the splash window sets.
class ProgressBar : public ControlWidget<QProgressBar> {
  Q_OBJECT
 public:
  ProgressBar(QWidget* container, const QString& name);
  int Min() const { return minimum(); }
  void setMin(int v) { setMinimum(v); }
  int Max() const { return maximum(); }
  void setMax(int v) { setMaximum(v); }
  // Value and setValue are the bar's own; it repaints itself when the drawn part changes.
};

}  // namespace forms

class frmSplash : public forms::Form {
  Q_OBJECT

 public:
  frmSplash();

  forms::Frame* Frame1;
  forms::Label* Label1;
  forms::Image* imgLogo;
  forms::Label* lblVersion;
  forms::Label* lblPlatform;
  forms::Label* lblProductName;
  forms::Label* lblLicenseTo;
  forms::Label* lblCompanyProduct;
  forms::ProgressBar* ProgressBar1;

  void Form_Load() override;
  void Form_KeyPress(int& KeyAscii) override;
  void Frame1_Click();
  void imgLogo_Click();
};

namespace palette {

forms::WindowSlot<frmSplash>& SplashSlot();

// The program's logo, compiled in; no picture when it cannot be read.
forms::Picture LogoPicture();

}  // namespace palette
