/*
 * Builds a plotter window on the shared plotting base, which makes the formula and range boxes,
 * options and draw and clear buttons before this constructor places them. The constructor adds a
 * width box, its label and a closing button. During a plot the base calls back through two
 * overrides, one setting the pen width from the box, the other giving the window's image to the
 * board.
 */
#include "palette/ttt.h"

#include "board/Texts.h"
#include "board/ds.h"

namespace {

constexpr platform::Colour kBlack = 0x000000u;

// With a step of 0.009 the opening range of -8 to 2 takes 1112 points, the last near x = 1.999.
const PlotLook kLook{0xC0C0C0u, 4, true, kBlack, 0.009};

}  // namespace

ttt::ttt() : PlotterWindow(QStringLiteral("ttt"), kLook) {
  using plotter_layout::Font;
  using plotter_layout::Place;
  setCaption(board::DedicationCaption());
  setWindowState(forms::kWindowMaximized);
  setBackColor(0x80000005u);
  setForeColor(kBlack);
  setFont(Font("MS Sans Serif", 13.5));
  setAutoRedraw(true);

  Text7 = new forms::TextBox(this, QStringLiteral("Text7"));
  Label1 = new forms::Label(this, QStringLiteral("Label1"));
  Command3 = new forms::CommandButton(this, QStringLiteral("Command3"));

  Place(Text1, 1065, 8370, 2310, 585, 0xC0C0C0u, plotter_layout::FormulaFont());
  Place(Text2, 3405, 8355, 495, 285, 0xC0FFFFu, plotter_layout::RangeFont());
  Place(Text3, 3390, 8655, 510, 285, 0xC0FFFFu, plotter_layout::RangeFont());
  Place(Text4, 1080, 8985, 2295, 600, 0xC0C0C0u, plotter_layout::FormulaFont());
  Place(Text5, 3375, 8985, 510, 285, 0xC0FFC0u, plotter_layout::RangeFont());
  Place(Text6, 3390, 9300, 480, 285, 0xC0FFC0u, plotter_layout::RangeFont());
  // The opening ranges meet at x = 2, so together the two rules cover -8 to 8.
  plotter_layout::RangeBox(Text2, "-8");
  plotter_layout::RangeBox(Text3, "2");
  plotter_layout::RangeBox(Text5, "2");
  plotter_layout::RangeBox(Text6, "8");
  Place(Text7, 90, 9555, 420, 405, forms::kDefaultColour, Font("Arabic Transparent", 9.75));
  Text7->setText(QStringLiteral("2"));
  Text7->setAlignment(forms::kAlignCenter);

  Label1->Move(810, 9675, 855, 255);
  Label1->setCaption(QStringLiteral("سمك الرسم"));
  Label1->setBackColor(0x8000000Bu);
  Label1->setForeColor(kBlack);
  Label1->setFontSpec(Font("MS Sans Serif", 8.25, false));
  Label1->setRightToLeft(true);

  plotter_layout::PlaceOption(Option1, 15, 9105, 1050, 0x8000000Bu, kBlack);
  plotter_layout::PlaceOption(Option2, 15, 9315, 1050, 0x8000000Bu, kBlack);
  Option2->setValue(true);
  // The second rule's range shows only once a plot uses it.
  Text5->setVisible(false);
  Text6->setVisible(false);

  const forms::FontSpec buttons = Font("MS Sans Serif", 8.25, false);
  plotter_layout::PlaceButton(Command1, 45, 8385, 975, 255, buttons);
  plotter_layout::PlaceButton(Command2, 60, 8655, 960, 255, buttons);
  plotter_layout::PlaceButton(Command3, 75, 10035, 975, 255, buttons);
  Command3->setCaption(QStringLiteral("عودة"));
  Command3->Click = [this] { Command3_Click(); };
}

void ttt::Command3_Click() { Unload(); }

// Val reads 0 from a text without a leading number, and CInt rounds ties to even, so "2.5" gives
// 2. For "40000" CInt throws before setDrawWidth is reached, and the width in force stays.
void ttt::SetCurveWidth() {
  platform::TryStep([&] { setDrawWidth(platform::CInt(platform::Val(Text7->Text()))); });
}

// A failure to reach or set the board's picture is swallowed here, so it cannot break off the plot
// that called this.
void ttt::HandOverMore() {
  platform::TryStep([&] { board::Board().setPicture(Image()); });
}

namespace palette {

forms::WindowSlot<ttt>& TttSlot() {
  static forms::WindowSlot<ttt> slot;
  return slot;
}

}  // namespace palette
