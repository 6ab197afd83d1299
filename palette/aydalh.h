#pragma once

// The smaller plotter: the same plot as ttt, white on the window's dark background, with
// one rule at start and its plots going to the clipboard only.

#include "palette/plotter.h"
#include "platform/forms/window.h"

class aydalh : public PlotterWindow {
  Q_OBJECT

 public:
  aydalh();

 protected:
  void SetCurveWidth() override;
};

namespace palette {

forms::WindowSlot<aydalh>& AydalhSlot();

}  // namespace palette
