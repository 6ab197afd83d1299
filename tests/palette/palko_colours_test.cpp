// The colour box and the thickness row of the palette.

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include "palko_test_fixture.h"

namespace {

using palko_test::PaletteTest;

constexpr platform::Colour kYellow = 0x00FFFFu;
constexpr platform::Colour kButtonFace = platform::SystemColour(platform::kButtonFace);

// A press and release with this button (1 left, 2 right, 4 middle) and these keys (1 Shift,
// 2 Ctrl, 4 Alt).
void Press(QWidget* w, int button, int shift = 0) {
  const Qt::MouseButton b = button == 1 ? Qt::LeftButton : button == 2 ? Qt::RightButton : Qt::MiddleButton;
  Qt::KeyboardModifiers keys;
  if (shift & 1) keys |= Qt::ShiftModifier;
  if (shift & 2) keys |= Qt::ControlModifier;
  if (shift & 4) keys |= Qt::AltModifier;
  QMouseEvent down(QEvent::MouseButtonPress, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), b, b, keys);
  QApplication::sendEvent(w, &down);
  QMouseEvent up(QEvent::MouseButtonRelease, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), b, Qt::NoButton, keys);
  QApplication::sendEvent(w, &up);
}

TEST_F(PaletteTest, SwatchSetsThePenWithAnyButtonUntilTheFillIndicatorIsChosen) {
  palko& p = Start();
  ds& b = board::Board();
  BoardState& s = board::State();
  const platform::Colour fill = s.FloodFillColor;
  struct Case {
    int swatch, button;
  };
  for (const Case& c : {Case{5, 1}, Case{19, 2}, Case{27, 4}}) {
    const platform::Colour colour = p.lblColor[c.swatch]->BackColor();
    Press(p.lblColor[c.swatch], c.button);
    EXPECT_EQ(s.PenColor, colour) << c.swatch;
    EXPECT_EQ(b.ForeColor(), colour) << c.swatch;
    EXPECT_EQ(b.lbltxt->ForeColor(), colour) << c.swatch;
    EXPECT_EQ(p.Label1->BackColor(), colour) << c.swatch;
    EXPECT_EQ(s.FloodFillColor, fill);
    EXPECT_EQ(p.Label2->BackColor(), 0xFFFFFFu);
  }
  const platform::Colour pen = s.PenColor;

  // The fill indicator: swatch 13 gives the fill colour blue and leaves the pen.
  Press(p.Label2, 1);
  EXPECT_FALSE(p.ColorTarget);
  Press(p.lblColor[13], 2);
  EXPECT_EQ(s.FloodFillColor, 0xFF0000u);
  EXPECT_EQ(p.Label2->BackColor(), 0xFF0000u);
  EXPECT_EQ(s.PenColor, pen);
  EXPECT_EQ(b.ForeColor(), pen);
  EXPECT_EQ(b.lbltxt->ForeColor(), pen);
  EXPECT_EQ(p.Label1->BackColor(), pen);

  // Choosing the pen indicator again changes no colour.
  Press(p.Label1, 1);
  EXPECT_TRUE(p.ColorTarget);
  EXPECT_EQ(s.PenColor, pen);
  EXPECT_EQ(s.FloodFillColor, 0xFF0000u);
  EXPECT_EQ(p.Label2->BackColor(), 0xFF0000u);
}

TEST_F(PaletteTest, ThicknessLabelsSetTheWidthOrWithShiftAloneTheFontSize) {
  struct Case {
    int label, button, shift;
    double width;     // the pen width afterwards
    double fontSize;  // the board's font size afterwards
    bool marks;       // the label takes the chosen colour
  };
  // The board starts with width 5 and font size 40.
  const Case cases[] = {
      {8, 1, 0, 1, 40, true},   {9, 1, 0, 9, 40, true},   {4, 1, 0, 9, 40, true},
      {3, 1, 1, 5, 50, false},  {1, 1, 3, 3, 40, true},   {0, 1, 4, 2, 40, true},
      {7, 1, 2, 6, 40, true},   {11, 2, 0, 5, 40, false}, {10, 2, 1, 5, 40, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label * 100 + c.button * 10 + c.shift);
    ds_test::UnloadEverything();
    palko& p = Start();
    ds& b = board::Board();
    b.Text1->setText(QStringLiteral("س ص"));
    b.lbltxt->Move(0, 0, 7, 7);
    Press(p.Lfont[c.label], c.button, c.shift);

    EXPECT_EQ(board::State().PenWidth, c.width);
    EXPECT_EQ(b.DrawWidth(), int(c.width));
    EXPECT_EQ(b.FontSize(), c.fontSize);
    for (int i : p.Lfont.Indices()) {
      const platform::Colour want = c.marks ? (i == c.label ? kButtonFace : kYellow) : (i == 2 ? 0xE0E0E0u : kYellow);
      EXPECT_EQ(p.Lfont[i]->ForeColor(), want) << i;
    }
    if (c.fontSize == 50) {
      // The waiting text label takes the text's size in the new font.
      EXPECT_EQ(b.lbltxt->FontSize(), 50);
      EXPECT_EQ(b.lbltxt->Width(), b.TextWidth(QStringLiteral("س ص")));
      EXPECT_EQ(b.lbltxt->Height(), b.TextHeight(QStringLiteral("س ص")));
      EXPECT_GT(b.lbltxt->Height(), 30);
    } else {
      EXPECT_EQ(b.lbltxt->Width(), 7);
    }
  }
}

TEST_F(PaletteTest, SwatchesAndThicknessLabelsBrightenThePaletteAndExplainThemselves) {
  palko& p = Start();
  ds& b = board::Board();
  for (QWidget* w : std::initializer_list<QWidget*>{p.lblColor[0], p.Lfont[6]}) {
    ds_test::MoveOver(&b);
    ASSERT_EQ(Opacity(&p), 10);
    ds_test::MoveOver(w);
    EXPECT_EQ(Opacity(&p), 120) << w->objectName().toStdString();
  }
  EXPECT_EQ(p.Lfont[6]->ToolTipText(), QStringLiteral("تغيير سمك الرسم ولتغيير حجم الفونت اضغط شفت "));
  EXPECT_EQ(p.MousePointer(), forms::kPointerCustom);
}

}  // namespace
