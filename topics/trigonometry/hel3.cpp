/*
 * Solves a triangle from two sides and the angle between them. The constructor adds the angle to
 * the shared question and puts a row for the third side above the base's cosine rows. On solving,
 * that side comes first by the cosine rule and is kept in SideC, because the cosines of A and B,
 * the figures in their rows and the radius all depend on it. The area needs only the given sides
 * and angle. Cuts shorten what the boxes show, while SideC keeps the full number.
 */
#include "topics/trigonometry/hel3.h"

#include <cmath>

#include "topics/trigonometry/refusals.h"
#include "topics/trigonometry/trig_math.h"

namespace trig = topics::trig;
using topics::ReadBox;
using topics::WriteBox;
using topics::WriteText;
using trig::U8;

hel3::hel3() : CosineRuleWindow(QStringLiteral("hel3")) {
  Text2->setText("12");
  Text1->setText("13");

  // The angle C as "ق(ج)=" with its degrees and minutes, red on light green.
  trig::RowCursor q(questionRowLeft);
  const double t = kQuestionTop;
  look.font = topics::ArabicBold(22, QStringLiteral("Arial"));
  look.fore = trig::kWhite;
  Label61 = AddLabel("Label61", U8("ق"), q.Next(450), t, 450, kRow);
  Label63 = AddGlyph("Label63", ")", q.Next(240), t, 240, kRow);
  Label47 = AddLabel("Label47", U8("ج"), q.Next(450), t - 90, 450, kLetterRow);
  Label62 = AddGlyph("Label62", "(", q.Next(240), t, 240, kRow);
  Label58 = AddGlyph("Label58", "=", q.Next(kSignWidth), t, kSignWidth, kRow);
  Text3 = AddGiven("Text3", "66", q.Next(1000), t, 1000, kRow, trig::kRed, trig::kLightGreen);
  {
    // The small font is for the degree mark alone; without restoring look, the minutes box after
    // it would take that font as well.
    const Look kept = look;
    look.font = topics::ArabicBold(14);
    Label51 = AddLabel("Label51", U8("ه"), q.Next(360), t - 120, 360, 540);
    look = kept;
  }
  Text16 = AddGiven("Text16", "25", q.Next(900), t, 900, kRow, trig::kRed, trig::kLightGreen);

  // The third side's row, at the top of the solution.
  const double top = 2500;
  trig::RowCursor r(kRight - 300);
  look.font = topics::ArabicBold(20, QStringLiteral("Arial"));
  look.fore = trig::kYellow;
  Label3 = Hidden(AddLabel("Label3", U8("ج"), r.Next(600), top, 600, kRow));
  look.fore = trig::kWhite;
  auto exponent = [&](const char* name) { return AddSquare(name, r, top); };
  auto cross = [&](const char* a, const char* b) {
    // A cross takes 300 units of the row and is placed by its centre, hence the 150 added to the
    // left edge.
    const double x = r.Next(300) + 150;
    return AddCross(a, b, x, top + kRow / 2);
  };
  Label76 = exponent("Label76");
  Line17 = Hidden(AddLine("Line17", Label3->Left() + 20, top + 260, Label3->Left() + 170, top + 80));
  Label64 = Hidden(AddGlyph("Label64", "=", r.Next(kSignWidth), top, kSignWidth, kRow));
  // The captions of the side factors stay empty until a solve fills them from the question, unlike
  // the fixed 2 further on.
  Label71 = Hidden(AddLabel("Label71", "", r.Next(1200), top, 1200, kRow));
  Label65 = exponent("Label65");
  Label70 = Hidden(AddGlyph("Label70", "+", r.Next(kSignWidth), top, kSignWidth, kRow));
  Label69 = Hidden(AddLabel("Label69", "", r.Next(1200), top, 1200, kRow));
  Label66 = exponent("Label66");
  Label68 = Hidden(AddGlyph("Label68", "-", r.Next(kSignWidth), top, kSignWidth, kRow));
  Label67 = Hidden(AddLabel("Label67", "2", r.Next(kSignWidth), top, kSignWidth, kRow));
  std::tie(Line35, Line36) = cross("Line35", "Line36");
  Label73 = Hidden(AddLabel("Label73", "", r.Next(1200), top, 1200, kRow));
  std::tie(Line37, Line38) = cross("Line37", "Line38");
  Label72 = Hidden(AddLabel("Label72", "", r.Next(1200), top, 1200, kRow));
  Line39 = Hidden(AddLine("Line39", Label72->Left() + 20, top + 260, Label72->Left() + 170, top + 80));
  // Leaves a gap between the squared formula and the framed letter with the side's final value.
  r.Next(900);
  const double framed = r.Next(700);
  look.fore = trig::kYellow;
  Label75 = Hidden(AddLabel("Label75", U8("ج"), framed, top, 700, kRow));
  look.fore = trig::kWhite;
  Shape3 = Hidden(AddShape("Shape3", forms::kShapeRectangle, framed - 30, top - 30, 760, kRow + 60));
  Label74 = Hidden(AddGlyph("Label74", "=", r.Next(kSignWidth), top, kSignWidth, kRow));
  look.fore = trig::kGreen;
  Text17 = Hidden(AddBox("Text17", "", r.Next(1600), top, 1600, kRow));

  // The captions for c carry the full 15 digits of the third side.
  const double below = LayOutCosineRows(top + kRow + 600, 4300);
  LayOutRadiusAndArea(below + 120);
  // Here the angle in the area row is C and the first factor is a (side BC).
  Line34->setX2(Line30->X1());
  Line34->setY2(Line30->Y1());
  Line32->setX2((Line30->X1() + Line30->X2()) / 2);
  Line32->setY2((Line30->Y1() + Line30->Y2()) / 2);

  views.question = SharedQuestion();
  views.question.insert(views.question.end(), {Text16, Label61, Label63, Label47, Label62, Label51});
  Command1->Click = [this] { Command1_Click(); };
}

std::vector<forms::Control*> hel3::ThirdSideRow() const {
  return {Label3,  Label76, Line17, Label64, Label71, Label65, Label70, Label69, Label66, Label68, Label67, Line35,
          Line36,  Label73, Line37, Line38,  Label72, Line39,  Label75, Shape3,  Label74, Text17};
}


void hel3::Command1_Click() {
  auto guard = [this]() -> std::optional<QString> {
    if (!(ReadBox(Text2) > 0 && ReadBox(Text1) > 0)) return trig::SideNotPositive();
    const double c = topics::DegMin(ReadBox(Text3), ReadBox(Text16));
    // Both ends are excluded: at 0 or 180 the sides lie on one line, and the sine that the radius
    // divides by would vanish.
    if (!(c > 0 && c < 180)) return trig::IncludedAngleOutOfRange();
    return std::nullopt;
  };
  auto steps = [this] {
    ShowControls({Shape6});
    ShowControls(ThirdSideRow());
    WriteText(Label71, Text2->Text());
    WriteText(Label73, Text2->Text());
    WriteText(Label69, Text1->Text());
    WriteText(Label72, Text1->Text());
    const double angleC = trig::Radians(topics::DegMin(ReadBox(Text3), ReadBox(Text16)));
    // With 12, 13 and 66 degrees 25 minutes, or 66.417 degrees, this is 169 + 144 - 312 × 0.4001,
    // about 188.2, so the side is about 13.72.
    const double square = std::pow(ReadBox(Label69), 2) + std::pow(ReadBox(Label71), 2) -
                          ReadBox(Label73) * 2 * ReadBox(Label72) * std::cos(angleC);
    // In exact arithmetic the square is at least the square of the sides' difference, so only
    // rounding, with nearly equal sides and a tiny angle, can take it below zero. The guard cannot
    // tell this beforehand, so the step throws before the root would turn into NaN.
    if (square < 0) throw trig::Refusal(trig::CannotSolve());
    // SideC is set before the box is cut on the next line; swapping the two would carry the
    // shortened side into both cosines and the radius.
    SideC = topics::WriteReadBack(Text17, std::sqrt(square));
    trig::CutBox(Text17, 4);

    const double c = SideC.Value();
    ShowControls(FigureControls());
    ShowCosARow(Text1->Text(), SideC.Text(), Text2->Text());
    // Takes the third side from SideC directly and the other two from the row that ShowCosARow has
    // just filled, so that call must come first. Here (188.2 + 169 - 144) / (2 × 13.72 × 13) is
    // about 0.598.
    WriteBox(Text4, (c * c + std::pow(ReadBox(Label12), 2) - std::pow(ReadBox(Label16), 2)) /
                        (c * (2 * ReadBox(Label20))));
    ShowControls({Text14, Text6});
    WriteText(Text14, Text1->Text());
    WriteText(Text6, Text2->Text());

    ShowCosBRow(SideC.Text(), Text2->Text(), Text1->Text());
    // The same rule with a and b exchanged: (188.2 + 144 - 169) / (2 × 13.72 × 12) is about 0.496.
    WriteBox(Text5, (c * c + std::pow(ReadBox(Label32), 2) - std::pow(ReadBox(Label34), 2)) /
                        (ReadBox(Label37) * (c * 2)));

    // The angles from the full cosines, before their cuts.
    AnglesFromCosines(trig::CannotSolve());

    // The area and the radius from the full angle C.
    ShowControls(RadiusRow());
    ShowControls(AreaControls());
    WriteText(Text26, Text1->Text());
    WriteText(Text27, Text2->Text());
    WriteBox(Text28, topics::DegMin(ReadBox(Text3), ReadBox(Text16)));
    // Read while Text28 still holds the full angle; its cut comes at the end and must stay there.
    // This sine serves both the area and the radius.
    const double sinC = std::sin(trig::Radians(ReadBox(Text28)));
    const double area = topics::WriteReadBack(Text30, ReadBox(Text27) * 0.5 * ReadBox(Text26) * sinC);
    topics::WriteRounded(Text30, area, 2);
    // Pairs the side with its opposite angle: 13.72 / 0.9165 / 2 is about 7.48.
    WriteBox(Text13, c / sinC / 2);

    trig::CutBox(Text4, 6);
    trig::CutBox(Text5, 6);
    trig::CutBox(Text28, 4);
    trig::CutBox(Text13, 4);
  };
  SolveFrame(guard, {Text17, Text4, Text5, Text7, Text8, Text9, Text10, Text13, Text28, Text30}, steps);
}
