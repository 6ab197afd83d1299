/*
 * Builds the question frame for f(x) = ±x² ± b·x ± c over an interval, keeps its signs and boxes
 * consistent, and supplies the substituted and expanded rows of the solution. The question's
 * controls are the only store of the givens: signs are read from label captions and numbers from
 * boxes. A derived window lays out its rows with the Add methods and keeps the results in the two
 * shared members. ShowFirstRows then makes the rows visible and copies the current givens into
 * them.
 */
#include "topics/calculus/quadratic_rate_window.h"

#include "platform/basic.h"
#include "platform/settings.h"
#include "topics/common/boxes.h"

namespace topics::calculus {

namespace {

QString U8(const char* s) { return QString::fromUtf8(s); }

constexpr platform::Colour kNavy = platform::RGB(0, 0, 128);

}  // namespace

QuadraticRateWindow::QuadraticRateWindow(const QString& name, const QString& question, const QString& randomName,
                                         const QString& solveName)
    : WorkedRowsWindow(name, {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8",
                              "Label9", "Label10", "Label51", "Label102", "Label103", "Label104", "Text1", "Text2",
                              "Text3", "Text24", "Text25", "Text26", "Text27", "Text28", "Text29", "Text30",
                              "Text31", "Text32", "Text33", "Line1", "Line2", "Line3", "Line4"}) {
  setBackColor(platform::SystemColour(platform::kWindowText));

  // The question, white on navy: the function on the first line, the interval below it.
  look.back = kNavy;
  look.fore = kWhite;
  look.font = Figures();
  Frame1 = AddFrame("Frame1", kFrameLeft, 100, kFrameWidth, 2900);
  Shape1 = AddShape("Shape1", forms::kShapeRectangle, 4300, 100, kFrameWidth - 4400, 2700, Frame1);
  const double top1 = 450, top2 = 1500;
  // The cursor starts near the right edge and each Next reserves the following place, so the order
  // of these statements is the order in which the line is read.
  RowCursor row(kRight - 100);
  look.font = topics::ArabicBold(24);
  Label1 = AddLabel("Label1", U8("اذا كانت "), row.Next(2300), top1, 2300, kRow, Frame1);
  look.font = Figures();
  Label2 = AddLabel("Label2", U8("د"), row.Next(500), top1, 500, kRow, Frame1);
  Label3 = AddTallBracket("Label3", ")", row.Next(kBracket), top1 - 150, kBracket, kRow + 300, Frame1);
  Label4 = AddLabel("Label4", U8("س"), row.Next(kLetter), top1, kLetter, kRow, Frame1);
  Label5 = AddTallBracket("Label5", "(", row.Next(kBracket), top1 - 150, kBracket, kRow + 300, Frame1);
  Label6 = AddGlyph("Label6", "=", row.Next(kEquals), top1, kEquals, kRow, Frame1);
  row.Skip(150);
  Label103 = AddGlyph("Label103", "+", row.Next(kSign), top1, kSign, kRow, Frame1);
  Label7 = AddLabel("Label7", U8("س"), row.Next(kLetter), top1, kLetter, kRow, Frame1);
  Text1 = AddExponent(Label7, "Text1", "2", Frame1);
  // The exponent is placed against Label7, not through the cursor, so its width has to be skipped
  // by hand or the next sign would take the same place.
  row.Skip(Text1->Width());
  Label8 = AddGlyph("Label8", "-", row.Next(kSign), top1, kSign, kRow, Frame1);
  Text2 = AddBox("Text2", "2", row.Next(1000), top1, 1000, kRow, Frame1);
  Label9 = AddLabel("Label9", U8("س"), row.Next(kLetter), top1, kLetter, kRow, Frame1);
  Label10 = AddGlyph("Label10", "-", row.Next(kSign), top1, kSign, kRow, Frame1);
  Text3 = AddBox("Text3", "3", row.Next(1000), top1, 1000, kRow, Frame1);

  RowCursor line(kRight - 100);
  look.font = topics::ArabicBold(24);
  const double questionWidth = 9200;
  Label102 = AddLabel("Label102", question, line.Next(questionWidth), top2 + 100, questionWidth, kRow, Frame1);
  look.font = Figures();
  Text28 = AddBox("Text28", "2", line.Next(1300), top2, 1300, kRow, Frame1);
  look.font = topics::ArabicBold(24);
  Label104 = AddLabel("Label104", U8("الى"), line.Next(1000), top2 + 100, 1000, kRow, Frame1);
  look.font = Figures();
  Text29 = AddBox("Text29", "2.1", line.Next(1300), top2, 1300, kRow, Frame1);
  for (forms::TextBox* box : {Text1, Text2, Text3, Text28, Text29}) box->setRightToLeft(false);

  look.fore = kWhite;
  Shape2 = AddShape("Shape2", forms::kShapeRectangle, 200, 400, 3900, 2000, Frame1);
  look.font = topics::ArabicBold(18);
  look.back = kOlive;
  randomButton = AddButton(randomName, U8("عشوائى"), 400, 600, 3500, 750, Frame1);
  look.back = kLightYellow;
  look.fore = kBlack;
  solveButton = AddButton(solveName, U8("الحل"), 400, 1450, 3500, 750, Frame1);
  solveButton->setToolTipText(platform::DedicationCaption());
  randomButton->setToolTipText(platform::DedicationCaption());

  // The solution's frame below the question; each window fills it with its rows.
  look.back = kBlack;
  look.fore = kWhite;
  Shape3 = AddShape("Shape3", forms::kShapeRectangle, kFrameLeft, 3100, kFrameWidth, 8000);
  Shape3->setBorderWidth(2);
  look.font = Arial(kSolutionSize);

  // Label103, Text2, Label8 and Label9 must stay in this list: the handlers below hide them, and
  // the question view is what brings them back.
  views.question = {Frame1, Shape1, Shape2, Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9,
                    Label10, Label102, Label103, Label104, Text1, Text2, Text3, Text28, Text29};
  views.buttons = {solveButton, randomButton};

  // The handlers are hooked up last, when the controls they use exist and the boxes already hold
  // their opening texts.
  Label8->Click = [this] { Label8_Click(); };
  Label10->Click = [this] { Label10_Click(); };
  Label103->Click = [this] { Label103_Click(); };
  Text1->Change = [this] { Text1_Change(); };
  Text2->Change = [this] { Text2_Change(); };
}

void QuadraticRateWindow::ResetQuestion() { ResetTo(topics::ResetKind::HideAllShowQuestion); }

void QuadraticRateWindow::Form_Load() { ResetQuestion(); }

void QuadraticRateWindow::Form_DblClick() { ResetQuestion(); }

// One SignCounter serves all three sign labels. StepSign is not given the caption, so the sign a
// click produces follows from the counter and not from what the label shows.
void QuadraticRateWindow::Label8_Click() { Label8->setCaption(SignCounter.StepSign()); }

void QuadraticRateWindow::Label10_Click() { Label10->setCaption(SignCounter.StepSign()); }

// A leading "+" is not written.
void QuadraticRateWindow::Label103_Click() {
  Label103->setCaption(SignCounter.StepSign());
  // Hiding leaves the caption in place, so GivensInRange and the Fill methods still read "+" from
  // the hidden label.
  if (Label103->Caption() == "+") Label103->setVisible(false);
}

// The exercise is a quadratic.
void QuadraticRateWindow::Text1_Change() { topics::WriteText(Text1, "2"); }

// A coefficient 1 is not written, and b = 0 leaves no x term; only the question view shows
// them again.
void QuadraticRateWindow::Text2_Change() {
  // Only the visibility changes here; the text stays, so later readings of b still find 1 or 0.
  if (topics::TextIs(Text2, "1")) Text2->setVisible(false);
  if (topics::TextIs(Text2, "0")) HideControls({Text2, Label8, Label9});
}

void QuadraticRateWindow::NewProblem() {
  // The reset comes before the boxes are written, so that what Text2_Change hides for a drawn b of
  // 1 is not shown again by the question view.
  ResetQuestion();
  platform::Randomize();
  topics::WriteBox(Text2, topics::Draw(1, 8));
  topics::WriteBox(Text3, topics::Draw(1, 3));
  // Equal values count as "-": b = 3, c = 3 gives "-", while b = 5, c = 2 gives "+". The caption
  // is set directly, without a step of SignCounter.
  Label8->setCaption(topics::ReadBox(Text3) >= topics::ReadBox(Text2) ? "-" : "+");
}

void QuadraticRateWindow::Refuse(const QString& notice) {
  ResetQuestion();
  topics::NoticeBox(notice);
}

bool QuadraticRateWindow::GivensInRange(
    const std::function<double(bool, bool, double, double, double)>& value) const {
  // The result of value is dropped; the call is made only to see whether a step fails. GivenH is
  // evaluated inside the same step, so an interval too wide for a double is reported the same way.
  // The arguments follow the parameter order of QuadraticRate.
  return platform::TryStep([&] {
    value(Label103->Caption() == "+", Label8->Caption() == "+", topics::ReadBox(Text28), GivenH(),
          topics::ReadBox(Text2));
  });
}

double QuadraticRateWindow::GivenH() const {
  // The opening values 2 and 2.1 give h of about 0.1. An x2 below x1 gives a negative h, and equal
  // ends give 0.
  return platform::Finite(topics::ReadBox(Text29) - topics::ReadBox(Text28));
}

void QuadraticRateWindow::ShowFirstRows(const std::vector<forms::Control*>& definition,
                                        const std::vector<forms::Control*>& substitutedRow,
                                        const std::vector<forms::Control*>& expandedRow) {
  // Each row is shown before it is filled, because filling hides the leading "+" and, for b = 0,
  // the x terms; showing the row afterwards would bring them back. The window must already have
  // stored the results of AddSubstituted and AddExpanded, since the Fill methods use those
  // pointers unchecked.
  ShowControls({Shape3});
  ShowControls(definition);
  ShowControls(substitutedRow);
  FillSubstituted(substituted);
  ShowControls(expandedRow);
  FillExpanded(expanded);
}

bool QuadraticRateWindow::NoLinearTerm() const { return topics::TextIs(Text2, "0"); }

// Any caption other than "+" is taken as a minus and turns into "+".
QString QuadraticRateWindow::Opposite(const QString& sign) { return sign == "+" ? "-" : "+"; }

// ---------------------------------------------------------------- row pieces

QuadraticRateWindow::Substituted QuadraticRateWindow::AddSubstituted(Row& r, platform::Colour first,
                                                                      platform::Colour second) {
  Substituted s{};
  // The look is shared by whatever is added next, so the colour found on entry is kept and put
  // back at the end.
  const platform::Colour was = look.fore;
  const double number = kCopyWidth;
  // ")" x + h "(" as its own group.
  auto xPlusH = [&] {
    // The row is read from right to left, so ")" opens a group and "(" closes it. The closing
    // bracket is returned so that an exponent can be attached to it.
    Bracket(r, ")");
    Word(r, U8("س"));
    Sign(r, "+");
    Word(r, U8("هـ"));
    return Bracket(r, "(");
  };
  look.fore = first;
  s.lead = Sign(r, "+");
  Power(r, xPlusH());
  // Marks where the b part begins. Everything added from here to the assign below, the sign, the
  // box and the whole x + h group, goes into bTerms, so the constant's sign must not be added
  // before that copy is taken.
  const size_t bFrom = r.controls.size();
  s.s1 = Sign(r, "-");
  s.b = Box(r, QString(), number);
  xPlusH();
  s.bTerms.assign(r.controls.begin() + static_cast<long>(bFrom), r.controls.end());
  s.s0 = Sign(r, "-");
  s.c = Box(r, QString(), number);
  look.fore = kRed;
  s.minus = Sign(r, "-", "Label51");
  look.fore = second;
  Bracket(r, ")");
  s.innerS2 = Sign(r, "+");
  Power(r, Word(r, U8("س")));
  s.innerS1 = Sign(r, "-");
  s.innerB = Box(r, QString(), number);
  forms::Label* x = Word(r, U8("س"));
  // The b term inside the brackets joins the same list, so one call hides both when b is 0.
  s.bTerms.insert(s.bTerms.end(), {s.innerS1, s.innerB, x});
  s.innerS0 = Sign(r, "-");
  s.innerC = Box(r, QString(), number);
  Bracket(r, "(");
  look.fore = was;
  return s;
}

void QuadraticRateWindow::FillSubstituted(const Substituted& s) {
  // The signs are copied unturned on both sides of the red minus. With "-", "+", b = 3, "-" and c
  // = 4 the row reads -(x + h)² + 3(x + h) - 4 - (-x² + 3x - 4).
  const QString s2 = Label103->Caption(), s1 = Label8->Caption(), s0 = Label10->Caption();
  s.s1->setCaption(s1);
  topics::WriteText(s.b, Text2->Text());
  s.s0->setCaption(s0);
  topics::WriteText(s.c, Text3->Text());
  s.innerS1->setCaption(s1);
  topics::WriteText(s.innerB, Text2->Text());
  s.innerS0->setCaption(s0);
  topics::WriteText(s.innerC, Text3->Text());
  s.lead->setCaption(s2);
  if (s2 == "+") s.lead->setVisible(false);
  // Inside the brackets the sign of x² is written even when it is "+", unlike at the head of the
  // row.
  s.innerS2->setCaption(s2);
  if (NoLinearTerm()) HideControls(s.bTerms);
}

QuadraticRateWindow::Expanded QuadraticRateWindow::AddExpanded(Row& r) {
  Expanded e{};
  const double number = kCopyWidth;
  // Squaring x + h gives three terms that share s2, and b·(x + h) gives two that share s1, hence
  // the repeated signs and the two b boxes. The subtracted terms follow without brackets.
  e.lead = Sign(r, "+");
  Power(r, Word(r, U8("س")));
  e.s2xh = Sign(r, "+");
  e.two = Box(r, "2", kTwoWidth);
  Word(r, U8("س"));
  Word(r, U8("هـ"));
  e.s2hh = Sign(r, "+");
  Power(r, Word(r, U8("هـ")));
  e.s1x = Sign(r, "-");
  e.bx = Box(r, QString(), number);
  forms::Label* x1 = Word(r, U8("س"));
  e.s1h = Sign(r, "-");
  e.bh = Box(r, QString(), number);
  forms::Label* h1 = Word(r, U8("هـ"));
  e.s0 = Sign(r, "-");
  e.c = Box(r, QString(), number);
  e.oppS2 = Sign(r, "-");
  e.oppX = Word(r, U8("س"));
  // The exponent starts empty and is copied from Text1 by FillExpanded.
  e.oppPower = Power(r, e.oppX, QString());
  e.oppS1 = Sign(r, "+");
  e.oppB = Box(r, QString(), number);
  forms::Label* x2 = Word(r, U8("س"));
  e.oppS0 = Sign(r, "+");
  e.oppC = Box(r, QString(), number);
  e.bTerms = {e.s1x, e.bx, x1, e.s1h, e.bh, h1, e.oppS1, e.oppB, x2};
  return e;
}

void QuadraticRateWindow::FillExpanded(const Expanded& e) {
  const QString s2 = Label103->Caption(), s1 = Label8->Caption(), s0 = Label10->Caption();
  e.lead->setCaption(s2);
  if (s2 == "+") e.lead->setVisible(false);
  e.s2xh->setCaption(s2);
  e.s2hh->setCaption(s2);
  e.s1x->setCaption(s1);
  topics::WriteText(e.bx, Text2->Text());
  e.s1h->setCaption(s1);
  topics::WriteText(e.bh, Text2->Text());
  e.s0->setCaption(s0);
  topics::WriteText(e.c, Text3->Text());
  // Removing the brackets turns each subtracted sign. For x² - 2x - 3 the row ends in - x² + 2x +
  // 3, which cancels against the earlier terms and leaves 2xh + h² - 2h, the form QuadraticChange
  // computes.
  e.oppS2->setCaption(Opposite(s2));
  e.oppX->setCaption(Label7->Caption());
  topics::WriteText(e.oppPower, Text1->Text());
  e.oppS1->setCaption(Opposite(s1));
  topics::WriteText(e.oppB, Text2->Text());
  e.oppS0->setCaption(Opposite(s0));
  topics::WriteText(e.oppC, Text3->Text());
  // With b = 0 the terms in x, in h and the subtracted one in x all go, leaving the square's terms
  // and the constants.
  if (NoLinearTerm()) HideControls(e.bTerms);
}

}  // namespace topics::calculus
