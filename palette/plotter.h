#pragma once

// What the two function plotters share: the formula and range boxes, the option buttons,
// the draw and clear buttons, the evaluator and the plot itself. The windows differ only in
// the look of the plot (PlotLook), in the curve's width and in where the plot goes.

#include <cstdint>
#include <functional>

#include "platform/basic.h"
#include "platform/forms/controls.h"
#include "platform/forms/window.h"
#include "platform/script/script.h"

// A rule never draws more points than this, however wide its range.
inline constexpr std::int64_t kMaxPlotPoints = 1'000'000;

// The number of steps a plot loop may take from `from` to `to`: one more than the range
// holds, so rounding in the repeated addition cannot cut the last point; 0 when from > to.
std::int64_t PlotPointBudget(double from, double to, double step);

// Calls point(x) for x = from, from + step, ... (by repeated addition) while x <= to, within
// the budget above; a step that no longer moves x ends the walk. Returns the points made.
std::int64_t WalkRange(double from, double to, double step, const std::function<void(double)>& point);

struct PlotLook {
  platform::Colour gridColour;
  int gridStyle;  // a drawing style
  bool ticks;     // red points with their numbers on both axes
  platform::Colour curveColour;
  double step;    // of x
};

// The stored looks the two windows share.
namespace plotter_layout {

forms::FontSpec Font(const char* name, double size, bool bold = true);
forms::FontSpec FormulaFont();  // the formula boxes
forms::FontSpec RangeFont();    // the range boxes
// Places a text box; a back colour of forms::kDefaultColour keeps the box's own.
void Place(forms::TextBox* box, double left, double top, double width, double height,
           platform::Colour back, const forms::FontSpec& font);
// A range box: centred, right to left, with its first value; it takes no more than it shows.
void RangeBox(forms::TextBox* box, const char* text);
void PlaceOption(forms::OptionButton* option, double left, double top, double width, platform::Colour back,
                 platform::Colour fore);
void PlaceButton(forms::CommandButton* button, double left, double top, double width, double height,
                 const forms::FontSpec& font);

}  // namespace plotter_layout

class PlotterWindow : public forms::Form {
  Q_OBJECT

 public:
  // Makes the shared controls and binds their events; the window places them and sets
  // their looks.
  PlotterWindow(const QString& name, const PlotLook& look);

  forms::TextBox* Text1;  // formula of the first rule
  forms::TextBox* Text2;  // first rule: x from
  forms::TextBox* Text3;  // first rule: x to
  forms::TextBox* Text4;  // formula of the second rule
  forms::TextBox* Text5;  // second rule: x from
  forms::TextBox* Text6;  // second rule: x to
  forms::OptionButton* Option1;  // one rule
  forms::OptionButton* Option2;  // two rules
  forms::CommandButton* Command1;
  forms::CommandButton* Command2;
  script::ScriptControl ScriptControl1;

  const PlotLook& Look() const { return look_; }

  void Form_Resize() override;
  void Command1_Click();  // the plot
  void Command2_Click();  // clear
  void Option1_Click();
  void Option2_Click();
  void Text1_GotFocus();
  void Text1_LostFocus();

 protected:
  // The width of the curve, set after the ticks and before the points; a refused width
  // leaves the one in force.
  virtual void SetCurveWidth() = 0;
  // Where the plot goes besides the clipboard.
  virtual void HandOverMore() {}

 private:
  void DrawRule(const forms::TextBox& formula, const forms::TextBox& from, const forms::TextBox& to,
                double& y);

  PlotLook look_;
};
