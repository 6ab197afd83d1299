/*
 * Solves a triangle from its three sides on top of the shared cosine-rule window. The constructor
 * adds the third side, the row of C and the radius and area rows to what the base lays out. On
 * solving, the sides are copied into the base's rows, the cosines are read from those rows, and
 * the angles, radius and area follow from them. The boxes are cut only at the end, so the results
 * rest on uncut values.
 */
#include "topics/trigonometry/hel2.h"

#include <cmath>

#include "topics/trigonometry/refusals.h"
#include "topics/trigonometry/trig_math.h"

namespace trig = topics::trig;
using topics::ReadBox;
using topics::WriteBox;
using topics::WriteText;
using trig::U8;

hel2::hel2() : CosineRuleWindow(QStringLiteral("hel2")) {
  Text2->setText("9");
  Text1->setText("11");

  // Continues the question's row where the shared part stopped, at questionRowLeft.
  trig::RowCursor q(questionRowLeft);
  std::tie(Label47, Line17, Label58, Text3, Label51) =
      AddSideGiven(q, "Label47", U8("ج"), "Line17", "Label58", "Text3", "Label51", U8("سم"));
  Text3->setText("8");
  look.font = topics::ArabicBold(22);
  look.fore = trig::kYellow;
  Label3 = AddLabel("Label3", U8("اوجد طول نصف قطر الدائرة الماررة برؤسه ومساحته"), kRight - 300 - 12000, 1140,
                    12000, kRow);

  look.font = topics::ArabicBold(18, QStringLiteral("Arial"));
  look.fore = trig::kWhite;
  Text15 = Hidden(AddBox("Text15", "", (Line2->X1() + Line2->X2()) / 2 + 200, (Line2->Y1() + Line2->Y2()) / 2 - 400,
                         1500, 600));

  // The returned height is where the next row goes, so the row of C and the radius row move along
  // when the cosine rows change.
  double top = LayOutCosineRows(2400, 1200);
  const trig::AngleRow rc = AddAngleRow("Label5", U8("ج"), "Shape3", "Label55", "Text11", "Label54", "Text12",
                                        "Line23", top);
  Label5 = rc.letter, Shape3 = rc.frame, Label55 = rc.equals, Text11 = rc.degrees, Label54 = rc.degreeMark;
  Text12 = rc.minutes, Line23 = rc.minuteMark;
  LayOutRadiusAndArea(top + kRow + 300);

  views.question = SharedQuestion();
  views.question.insert(views.question.end(), {Label47, Line17, Label51, Label3});
  Command1->Click = [this] { Command1_Click(); };
}

void hel2::Command1_Click() {
  auto guard = [this]() -> std::optional<QString> {
    const double a = ReadBox(Text2), b = ReadBox(Text1), c = ReadBox(Text3);
    if (!(a > 0 && b > 0 && c > 0)) return trig::SideNotPositive();
    // Equality is refused too: sides 9, 5 and 4 fall flat on one line and enclose no area.
    if (a >= b + c || b >= c + a || c >= a + b) return trig::NoTriangle();
    return std::nullopt;
  };
  auto steps = [this] {
    ShowControls({Shape6});
    ShowControls(FigureControls());
    // The order is the two sides that enclose the angle, then the opposite one. For 9, 11 and 8
    // the cosine of A is (121 + 64 - 81) / (2 × 11 × 8) = 104 / 176, about 0.591.
    ShowCosARow(Text1->Text(), Text3->Text(), Text2->Text());
    WriteBox(Text4, (std::pow(ReadBox(Label12), 2) + std::pow(ReadBox(Label14), 2) - std::pow(ReadBox(Label16), 2)) /
                        (ReadBox(Label20) * 2 * ReadBox(Label21)));

    ShowControls({Text14, Text15, Text6});
    WriteText(Text14, Text1->Text());
    WriteText(Text15, Text3->Text());
    WriteText(Text6, Text2->Text());

    ShowCosBRow(Text3->Text(), Text2->Text(), Text1->Text());
    WriteBox(Text5, (std::pow(ReadBox(Label27), 2) + std::pow(ReadBox(Label32), 2) - std::pow(ReadBox(Label34), 2)) /
                        (ReadBox(Label36) * 2 * ReadBox(Label37)));

    // The angles from the full cosines, before their cuts.
    AnglesFromCosines(trig::NoTriangle());

    // Needs AnglesFromCosines first, which sets AngleA and AngleB: 180 - 53.8 - 80.4 is about
    // 45.8.
    AngleC = trig::ThirdAngle(AngleA.Value(), AngleB.Value());
    ShowControls({Label5, Shape3, Label55, Text11, Label54, Text12, Line23});
    trig::WriteDegMin(Text11, Text12, topics::WriteReadBack(Text11, AngleC.Value()));

    ShowControls(RadiusRow());
    // Text6 must already hold a, the side opposite A: 9 / sin 53.8 / 2 is about 5.58.
    WriteBox(Text13, ReadBox(Text6) / std::sin(trig::Radians(AngleA.Value())) / 2);

    ShowControls(AreaControls());
    WriteText(Text26, Text1->Text());
    WriteText(Text27, Text3->Text());
    WriteText(Text28, AngleA.Text());
    const double area = topics::WriteReadBack(
        Text30, ReadBox(Text1) * 0.5 * ReadBox(Text3) * std::sin(trig::Radians(AngleA.Value())));
    // Rounds the full area and not the text of a cut box: 0.5 × 11 × 8 × sin 53.8 gives about
    // 35.5.
    topics::WriteRounded(Text30, area, 2);

    trig::CutBox(Text4, 6);
    trig::CutBox(Text5, 6);
    trig::CutBox(Text28, 4);
    trig::CutBox(Text13, 4);
  };
  SolveFrame(guard, {Text4, Text5, Text7, Text8, Text9, Text10, Text11, Text12, Text13, Text28, Text30}, steps);
}
