/*
 * Lays out a plot window with two formula rows, each a formula box beside two range boxes, with an
 * option button for either row. The constructor passes the fixed look to PlotterWindow, then
 * places the controls, fills in the ranges and leaves the first row showing. One shared slot holds
 * the window.
 */
#include "palette/aydalh.h"

#include "board/Texts.h"

namespace {

constexpr platform::Colour kWhite = 0xFFFFFFu;
constexpr platform::Colour kMenuText = 0x80000007u;

const PlotLook kLook{kWhite, 2, false, kWhite, 0.001};

}  // namespace

aydalh::aydalh() : PlotterWindow(QStringLiteral("aydalh"), kLook) {
  using plotter_layout::Place;
  setCaption(board::DedicationCaption());
  setBackColor(kMenuText);
  setAutoRedraw(true);
  // Twips run 1440 to the inch, so at 96 dpi the width of 5385 comes to 359 pixels.
  Move(2790, 2325, 5385, 7185);

  Place(Text1, 975, 180, 2310, 585, 0xC0FFFFu, plotter_layout::FormulaFont());
  Place(Text2, 3315, 165, 495, 285, 0xC0FFFFu, plotter_layout::RangeFont());
  Place(Text3, 3300, 465, 510, 285, 0xC0FFFFu, plotter_layout::RangeFont());
  Place(Text4, 975, 795, 2295, 600, 0xC0FFC0u, plotter_layout::FormulaFont());
  Place(Text5, 3285, 795, 510, 285, 0xC0FFC0u, plotter_layout::RangeFont());
  Place(Text6, 3300, 1110, 480, 285, 0xC0FFC0u, plotter_layout::RangeFont());
  plotter_layout::RangeBox(Text2, "-6");
  plotter_layout::RangeBox(Text3, "6");
  plotter_layout::RangeBox(Text5, "2");
  plotter_layout::RangeBox(Text6, "8");
  // Over the left edge of the second formula's box, which leaves its text clear.
  plotter_layout::PlaceOption(Option1, 0, 915, 1050, kMenuText, kWhite);
  plotter_layout::PlaceOption(Option2, 0, 1125, 1050, kMenuText, kWhite);
  // The hiding follows the choice of Option1, so the window starts with Text1 to Text3 alone; the
  // second row already holds its range of 2 to 8.
  Option1->setValue(true);
  Text4->setVisible(false);
  Text5->setVisible(false);
  Text6->setVisible(false);
  const forms::FontSpec buttons;
  // Starts 60 twips left of the window's edge and ends at 915, 60 short of Text1.
  plotter_layout::PlaceButton(Command1, -60, 195, 975, 255, buttons);
  plotter_layout::PlaceButton(Command2, -30, 465, 960, 255, buttons);

  // The layout is in twips; the window draws in pixels until its first resize.
  setScaleMode(forms::kScalePixels);
}

// Run through TryStep, so a width that cannot be set is skipped and the caller carries on.
void aydalh::SetCurveWidth() { platform::TryStep([&] { setDrawWidth(2); }); }

namespace palette {

forms::WindowSlot<aydalh>& AydalhSlot() {
  static forms::WindowSlot<aydalh> slot;
  return slot;
}

}  // namespace palette
