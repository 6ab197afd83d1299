/*
 * Builds and solves the two-sighting tower problem, with a table of differences picking what the
 * last sine rule yields. Construction lays out the question, a fixed drawing and the solution
 * rows, and most solution controls are created hidden. Solving checks the givens, then works down
 * the rows, and the text boxes carry the data: each step writes its result to a box and later
 * steps read it back from there. The steps therefore depend on their order, and a value cut for
 * display is also the value the next step computes with.
 */
#include "topics/trigonometry/tower_window.h"

#include <cmath>

#include "topics/trigonometry/refusals.h"
#include "topics/trigonometry/trig_math.h"

namespace topics::trig {

namespace {

// The tower's top A and foot B, the nearer point C and the first point D.
constexpr double kAx = 8400, kAy = 2800, kBy = 9600, kCx = 5000, kDx = 1400;
constexpr double kValueWidth = 1500;

}  // namespace

// The table is kept by reference and read again at each Solve, so it must outlive the window. The
// two layout calls come first because the code below uses what they create, such as the question
// controls and buttons.
TowerWindow::TowerWindow(const QString& name, const TowerDifferences& how) : HeightsWindow(name), differences(how) {
  LayOutQuestion();
  LayOutFigure();

  DifferenceLook first;
  first.heading = U8("فى المثلث أ ج د");
  first.name = U8("ج أ د");
  first.layout = DifferenceLayout::HeadingAbove;
  first.headingColour = how.headings;
  first.step = how.steps;
  acd = AddDifferenceRow({"Label45", "Label39", "Label40", "Label12", "Label41", "Label13", "Text7", "Label14", "Text8",
                          "Label15", "Text9"},
                         first, 2500);
  // The flags choose each fraction's numerator: true makes a letter label, false a box. Only the
  // matching pointer may be used later, here ac.a.letter and ac.b.box; the `wanted` row has them
  // the other way round. A null frame name leaves the side letter unframed.
  ac = AddSineRow({"Label19", "Line5", "Label18", "Text12", true, "Label17", "Text10", "Line6", "Label16", "Text11",
                   false,
                   {"Label23", how.squares ? "Shape1" : nullptr, nullptr, "Label21", "Text15", "Line8", "Line9",
                    "Label22", "Text14", "Line7", "Label20", "Text13", "Label24", "Text16"}},
                  4300);
  // Starts as a copy of the first look, so the heading and step colours carry over and only the
  // differing fields are set.
  DifferenceLook third = first;
  third.heading = U8("فى المثلث أ ب ج");
  third.name = U8("ج أ ب");
  third.layout = DifferenceLayout::OneRow;
  third.first = "90";
  abc = AddDifferenceRow({"Label29", "Label42", "Label43", "Label28", "Label44", "Label27", "Text19", "Label26",
                          "Text18", "Label25", "Text17"},
                         third, 6200);
  wanted = AddSineRow({"Text26", "Line14", "Label36", "Text24", false, "Label37", "Label30", "Line13", "Label38",
                       "Text25", true,
                       {"Label31", how.squares ? "Shape2" : nullptr, nullptr, "Label33", "Text21", "Line10", "Line11",
                        "Label32", "Text22", "Line12", "Label34", "Text23", "Label35", "Text20"}},
                      7200);
  ac.a.letter->setCaption(U8("أج"));
  ac.side.letter->setCaption(U8("أج"));
  wanted.b.letter->setCaption(how.wantedSide);
  wanted.side.letter->setCaption(how.wantedSide);
  // The right angle at the tower's foot does not depend on the givens, so its two boxes are filled
  // once here and no step of Solve writes them.
  WriteText(wanted.a.angle, "90");
  WriteText(wanted.side.angleDown, "90");

  // The figure reaches below the last rows.
  constexpr double bottom = 10600;
  // Without this step the three pointers stay null, so Solve must test the same flag before it
  // shows or writes them.
  if (how.distanceStep) {
    RowCursor r(kRight - 300);
    look.font = ArabicBold(20);
    look.fore = kWhite;
    Label46 = Hidden(AddLabel("Label46", U8(" بعد الراصد عن قاعدة المنزل"), r.Next(5600), 9300, 5600, kRow));
    look.font = ArabicBold(20, QStringLiteral("Arial"));
    Label47 = Hidden(AddGlyph("Label47", "=", r.Next(kSignWidth), 9300, kSignWidth, kRow));
    look.fore = kYellow;
    Text27 = Hidden(AddBox("Text27", "", r.Next(2100), 9300, 2100, kRow));
  }
  look.fore = kWhite;
  solutionFrame = Hidden(AddShape(how.solutionFrame, forms::kShapeRoundedRectangle, 300, 2200, kRight, bottom - 2200));
  AddStepButtons(600, bottom + 300, 1500, 600);

  // ResetQuestion hides every control and then shows this list, so a new question control must be
  // added here or it vanishes on the first reset.
  views.question = {Text1, Text2, Text3, Label1, Label2, Label3, Label4, questionFrame, Command4, Command1};
  Command1->Click = [this] { Command1_Click(); };
  Command4->Click = [this] { Command4_Click(); };
  // A right press leaves the solution on show in this window; Command4 leads back to the question.
  rightPressResets = false;
}

// The cursors run from the right edge leftwards, so the order of the Next calls is the reading
// order of the sentence; swapping two calls swaps their places. The default givens 40, 50 and 55
// pass the guard of Solve. `look` is shared state: its font and colour apply to whatever is added
// after they are set.
void TowerWindow::LayOutQuestion() {
  constexpr double t1 = 330, t2 = 1140;
  RowCursor q(kRight);
  look.font = ArabicBold(22);
  look.fore = kYellow;
  Label1 = AddLabel("Label1", U8("من نقطة على سطح الارض رصدت زاوية ارتفاع قمة برج فكانت"), q.Next(11600), t1, 11600,
                    kRow);
  Text1 = AddGiven("Text1", "40", q.Next(1300), t1, 1300, kRow);
  Label2 = AddLabel("Label2", U8(" ولما سار فى اتجاه المنزل مسافة"), q.Next(6600), t1, 6600, kRow);
  Text2 = AddGiven("Text2", "50", q.Next(1300), t1, 1300, kRow);
  RowCursor q2(kRight);
  Label3 = AddLabel("Label3", U8("كانت الزاوية"), q2.Next(2700), t2, 2700, kRow);
  Text3 = AddGiven("Text3", "55", q2.Next(1300), t2, 1300, kRow);
  q2.Next(300);
  Label4 = AddLabel("Label4", differences.request, q2.Next(7000), t2, 7000, kRow);
  look.fore = kWhite;
  questionFrame = AddShape(differences.questionFrame, forms::kShapeRoundedRectangle, 300, 150, kRight, 1850);
  Command4 = AddSolveAndErase("Command4");
}

// Draws the figure at fixed coordinates, with y growing downwards, so it illustrates the problem
// and does not follow the givens: the drawn angle at C has tangent 6800 / 3400, about 63 degrees,
// whatever is typed.
void TowerWindow::LayOutFigure() {
  look.fore = differences.figure;
  Line2 = Hidden(AddLine("Line2", kAx, kAy, kAx, kBy));
  Line4 = Hidden(AddLine("Line4", kAx, kBy, kDx, kBy));
  Line1 = Hidden(AddLine("Line1", kDx, kBy, kAx, kAy));
  Line3 = Hidden(AddLine("Line3", kCx, kBy, kAx, kAy));
  for (auto* l : {Line1, Line2, Line3, Line4}) l->setBorderWidth(differences.figureWidth);
  look.font = ArabicBold(22, QStringLiteral("Arial"));
  look.fore = kGreen;
  Label11 = Hidden(AddLabel("Label11", U8("أ"), kAx + 100, kAy - 600, 600, kLetterRow));
  Label9 = Hidden(AddLabel("Label9", U8("ب"), kAx + 100, kBy - 200, 600, kLetterRow));
  Label8 = Hidden(AddLabel("Label8", U8("ج"), kCx - 300, kBy + 100, 600, kLetterRow));
  Label10 = Hidden(AddLabel("Label10", U8("د"), kDx - 700, kBy - 200, 600, kLetterRow));
  look.font = ArabicBold(18, QStringLiteral("Arial"));
  Text4 = Hidden(AddBox("Text4", "", kDx + 1300, kBy - 700, kValueWidth, 600));
  Text5 = Hidden(AddBox("Text5", "", kCx + 700, kBy - 700, kValueWidth, 600));
  // Centred under the segment D C: (1400 + 5000) / 2 − 1500 / 2 gives a left edge of 2450.
  Text6 = Hidden(AddBox("Text6", "", (kDx + kCx) / 2 - kValueWidth / 2, kBy + 150, kValueWidth, 600));
}

// Overrides the font sizes the layouts gave to text boxes, such as the 18 points of the figure's
// boxes; labels keep theirs.
void TowerWindow::BeforeFirstQuestion() {
  for (auto* c : AllControls()) {
    if (auto* box = dynamic_cast<forms::TextBox*>(c)) box->setFontSize(26);
  }
}

void TowerWindow::Command4_Click() { ResetQuestion(); }

void TowerWindow::Command1_Click() {
  // The checks run in this order and the first failure picks the notice. Together they give 0 ≤ α
  // < β < 90, so β − α lies strictly between 0 and 90 and its sine, the divisor of the first sine
  // rule, is not 0. The negated comparisons also turn away a NaN.
  auto guard = [this]() -> std::optional<QString> {
    if (!(ReadBox(Text2) > 0)) return DistanceNotPositive();
    const double alpha = ReadBox(Text1), beta = ReadBox(Text3);
    if (alpha < 0 || !(beta < 90)) return ElevationOutOfRange();
    if (!(alpha < beta)) return SecondNotAboveFirst();
    return std::nullopt;
  };
  auto steps = [this] {
    solutionFrame->setVisible(true);

    ShowControls({Line1, Line2, Line3, Line4, Text4, Text5, Text6});
    WriteText(Text4, Text1->Text());
    WriteText(Text5, Text3->Text());
    WriteText(Text6, Text2->Text());

    ShowControls(acd.Controls());
    ShowControls({Label8, Label9, Label10, Label11});
    WriteText(acd.first, Text5->Text());
    WriteText(acd.second, Text4->Text());
    // β is the exterior angle at C of triangle A C D, so the angle at A is β − α: 55 − 40 = 15.
    WriteBox(acd.result, ReadBox(acd.first) - ReadBox(acd.second));

    ShowControls(ac.Controls());
    WriteText(ac.b.box, Text6->Text());
    WriteText(ac.side.given, Text6->Text());
    WriteText(ac.a.angle, Text4->Text());
    WriteText(ac.side.angleUp, Text4->Text());
    // In the sine rule each side pairs with the angle facing it: D C faces the angle just found at
    // A, and the sought side A C faces α at D.
    WriteText(ac.b.angle, acd.result->Text());
    WriteText(ac.side.angleDown, acd.result->Text());
    WriteBox(ac.side.value, SineRule(ReadBox(ac.side.given), ReadBox(ac.side.angleUp), ReadBox(acd.result)));
    // Keeps five characters, the point included: 50 × sin 40 / sin 15 = 124.177… becomes "124.1".
    // A whole part of six or more digits is refused, which ends the Solve. The cut must come
    // before the text is copied into the last row, which goes on with 124.1.
    CutBox(ac.side.value, 5);

    ShowControls(abc.Controls());
    WriteText(abc.second, Text5->Text());
    WriteBox(abc.result, 90 - ReadBox(abc.second));

    // The division by جا 90 stays on show and is not carried out.
    ShowControls(wanted.Controls());
    WriteText(wanted.a.box, ac.side.value->Text());
    WriteText(wanted.side.given, ac.side.value->Text());
    // In triangle A B C the angle β at C faces the height A B, while 90 − β at A faces the base C
    // B. With the default givens the last row gives 124.1 × sin 55, cut to "101.6", or 124.1 × sin
    // 35, cut to "71.18".
    const QString opposite = differences.oppositeIsBeta ? Text5->Text() : abc.result->Text();
    WriteText(wanted.b.angle, opposite);
    WriteText(wanted.side.angleUp, opposite);
    // Leaving out the divisor does not change the result, since the sine of 90 degrees is 1.
    WriteBox(wanted.side.value, ReadBox(wanted.side.given) * std::sin(Radians(ReadBox(wanted.side.angleUp))));
    CutBox(wanted.side.value, 5);

    if (differences.distanceStep) {
      ShowControls({Label46, Label47, Text27});
      // The base C B plus the walked distance D C gives D B, the distance from the first point:
      // 71.18 + 50 = 121.18. The sum has this meaning only when the wanted side is C B, that is
      // when oppositeIsBeta is false.
      WriteBox(Text27, ReadBox(wanted.side.value) + ReadBox(Text2));
    }
  };
  // Lists exactly the boxes the steps write; a step that writes a new box needs its entry here.
  // The constant 90s are left out because no step touches them.
  std::vector<BoxRef> targets{Text4,        Text5,         Text6,           acd.first,         acd.second,
                              acd.result,   ac.b.box,      ac.side.given,   ac.a.angle,        ac.side.angleUp,
                              ac.b.angle,   ac.side.angleDown, ac.side.value, abc.second,       abc.result,
                              wanted.a.box, wanted.side.given, wanted.b.angle, wanted.side.angleUp,
                              wanted.side.value};
  // Null in a window without the distance step, so it joins the list only where it was created.
  if (Text27) targets.push_back(Text27);
  SolveFrame(guard, targets, steps);
}

}  // namespace topics::trig
