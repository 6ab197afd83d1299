#pragma once

// The full-screen function plotter the palette opens. Each plot also becomes the board's
// background picture, so the teacher can write on the graph.

#include "palette/plotter.h"
#include "platform/forms/window.h"

class ttt : public PlotterWindow {
  Q_OBJECT

 public:
  ttt();

  forms::TextBox* Text7;  // width of the curve in pixels
  forms::Label* Label1;
  forms::CommandButton* Command3;

  void Command3_Click();

 protected:
  void SetCurveWidth() override;
  void HandOverMore() override;
};

namespace palette {

// The plotter: made and loaded on first use, made afresh after it was closed.
forms::WindowSlot<ttt>& TttSlot();

}  // namespace palette
