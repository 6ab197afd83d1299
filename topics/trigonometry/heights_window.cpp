/*
 * Builds two kinds of worked row, a difference of two angles and a sine rule with the side found
 * from it. Each builder moves a RowCursor leftward from the right edge, makes its controls hidden
 * and returns them in a struct. Controls() then lists them for the steps that show or hide a whole
 * row.
 */
#include "topics/trigonometry/heights_window.h"

namespace topics::trig {

// The heading is the one optional part, so it is tested before it joins the list.
std::vector<forms::Control*> DifferenceRow::Controls() const {
  std::vector<forms::Control*> all{q, right, name, left, equals, first, minus, second, equals2, result};
  if (heading) all.push_back(heading);
  return all;
}

// Letters, boxes and the frame can be null depending on the names given, so they are added only
// when present, after the fixed parts and out of reading order.
std::vector<forms::Control*> SineRow::Controls() const {
  std::vector<forms::Control*> all{a.bar, a.sine, a.angle, equals, b.bar, b.sine, b.angle,
                                   side.letter, side.equals, side.given, side.crossA, side.crossB, side.sineUp,
                                   side.angleUp, side.bar, side.sineDown, side.angleDown, side.equals2, side.value};
  for (forms::Control* c : {static_cast<forms::Control*>(a.letter), static_cast<forms::Control*>(a.box),
                            static_cast<forms::Control*>(b.letter), static_cast<forms::Control*>(b.box),
                            static_cast<forms::Control*>(side.frame)}) {
    if (c) all.push_back(c);
  }
  return all;
}

// `how.layout` decides the line breaks: the heading may take a line of its own, or the difference
// may drop below the name, and each break restarts the cursor.
DifferenceRow HeightsWindow::AddDifferenceRow(const DifferenceNames& n, const DifferenceLook& how, double top) {
  DifferenceRow d;
  RowCursor r(kRight - 300);
  if (n.heading) {
    look.font = ArabicBold(20);
    look.fore = how.headingColour;
    d.heading = Hidden(AddLabel(n.heading, how.heading, r.Next(3800), top, 3800, kRow));
    if (how.layout == DifferenceLayout::HeadingAbove) {
      top += kRow + 100;
      r = RowCursor(kRight - 300);
    }
  }
  look.font = ArabicBold(20, QStringLiteral("Arial"));
  look.fore = how.step;
  d.q = Hidden(AddLabel(n.q, U8("ق"), r.Next(450), top, 450, kRow));
  // Brackets show the shape that encloses what stands between them: ")" at the right end.
  d.right = Hidden(AddGlyph(n.right, ")", r.Next(240), top, 240, kRow));
  d.name = Hidden(AddLabel(n.name, how.name, r.Next(how.nameWidth), top - 90, how.nameWidth, kLetterRow));
  d.left = Hidden(AddGlyph(n.left, "(", r.Next(240), top, 240, kRow));
  if (how.layout == DifferenceLayout::DifferenceBelow) {
    top += kRow + 100;
    // Starts the lower line flush with the right edge of the ق above it.
    r = RowCursor(d.q->Left() + d.q->Width());
  }
  d.equals = Hidden(AddGlyph(n.equals, "=", r.Next(kSignWidth), top, kSignWidth, kRow));
  d.first = Hidden(AddBox(n.first, how.first, r.Next(1100), top, 1100, kRow));
  d.minus = Hidden(AddGlyph(n.minus, "-", r.Next(kSignWidth), top, kSignWidth, kRow));
  d.second = Hidden(AddBox(n.second, "", r.Next(1100), top, 1100, kRow));
  d.equals2 = Hidden(AddGlyph(n.equals2, "=", r.Next(kSignWidth), top, kSignWidth, kRow));
  look.fore = kYellow;
  d.result = Hidden(AddBox(n.result, "", r.Next(1300), top, 1300, kRow));
  // Leaves white as the colour for whatever is added next.
  look.fore = kWhite;
  return d;
}

// The cursor is handed through both fractions, so the second begins where the equals sign ended.
SineRow HeightsWindow::AddSineRow(const SineRowNames& n, double top) {
  constexpr double kLetters = 1000;
  SineRow s;
  RowCursor r(kRight - 300);
  s.a = AddSineFraction(r, top, n.numeratorA, n.letterA, n.barA, n.sineA, n.angleA, kLetters, kLetterRow);
  look.font = ArabicBold(20, QStringLiteral("Arial"));
  look.fore = kWhite;
  s.equals = Hidden(AddGlyph(n.equals, "=", r.Next(kSignWidth), top + kRow / 2 + 30, kSignWidth, kRow));
  s.b = AddSineFraction(r, top, n.numeratorB, n.letterB, n.barB, n.sineB, n.angleB, kLetters, kLetterRow);
  // Only widens the gap before the side row; the returned position is not needed.
  r.Next(300);
  s.side = AddSideRow(n.side, r.Right(), top, kLetters, kLetterRow);
  if (s.side.frame) s.side.frame->setShape(forms::kShapeRoundedRectangle);
  return s;
}

}  // namespace topics::trig
