#pragma once

// The about window: who made the program and its version; nothing to do but read and close.

#include "platform/forms/controls.h"
#include "platform/forms/window.h"

class frmabout : public forms::Form {
  Q_OBJECT

 public:
  frmabout();

  forms::Image* Image1;
  forms::Line* Line1_0;
  forms::Line* Line1_1;
  forms::Label* Label4;
  forms::Label* Label5;
  forms::Label* lblVersion;
  forms::Label* lblDisclaimer;
};

namespace palette {

forms::WindowSlot<frmabout>& AboutSlot();

}  // namespace palette
