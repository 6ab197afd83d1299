/*
 * Gives the trigonometry windows their common behaviour: fitting the layout to the screen, running
 * one solution, refusing bad givens and building rows of formula controls. A solution goes through
 * SolveFrame, which first runs the window's guard and then its steps; helpers such as Need,
 * Quotient and CutBox leave a step by throwing a Refusal, whose text ends up in the notice. The
 * row builders place controls from right to left with a RowCursor and style them through the
 * shared look. Some restore look and others leave it changed, so a caller sets it again before
 * adding controls of its own.
 */
#include "topics/trigonometry/solver_window.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <exception>
#include <tuple>

#include "platform/forms/input.h"
#include "platform/forms/twips.h"
#include "platform/settings.h"
#include "topics/common/steps.h"
#include "topics/trigonometry/refusals.h"
#include "topics/trigonometry/trig_math.h"

namespace topics::trig {

// Turns a missing value into a Refusal, so a step can be written as plain arithmetic. Must be
// called under SolveFrame, or under another handler for Refusal.
double Need(std::optional<double> value, const QString& notice) {
  if (!value) throw Refusal(notice);
  return *value;
}

// The argument order matters: the known side, then the angle opposite the side sought, then the
// angle opposite the known side.
double SineRule(double knownSide, double soughtOpposite, double knownOpposite) {
  return Need(SineRuleSide(knownSide, soughtOpposite, knownOpposite), CannotSolve());
}

// Only an exact zero is refused here; a very small divisor goes through and may give a huge
// quotient.
double Quotient(double n, double d) {
  if (d == 0) throw Refusal(CannotSolve());
  return n / d;
}

// Works on the shown text and writes the result back to the same box, so later steps that read the
// box get the shortened value. No result counts as an overflow.
void CutBox(BoxRef box, int n) {
  const auto cut = CutShown(box.Text(), n);
  if (!cut) throw Refusal(topics::OverflowNotice());
  WriteText(box, *cut);
}

void WriteDegMin(BoxRef degrees, BoxRef minutes, double d) {
  const auto [whole, mins] = DegMinSplit(d);
  WriteBox(degrees, whole);
  WriteBox(minutes, mins);
}

// The right button marks the two groups in green and red, and a call with another button value
// puts them back to white. Controls in the table should therefore be white when unmarked.
void ColourRatios(const RatioColours& table, int Button) {
  const bool mark = Button == forms::kRightButton;
  for (auto* c : table.green) c->setForeColor(mark ? kGreen : kWhite);
  for (auto* c : table.red) c->setForeColor(mark ? kRed : kWhite);
}

SolverWindow::SolverWindow(const QString& name) : TopicWindow(name, platform::DedicationCaption()) {
  setBackColor(kBlack);
}

void SolverWindow::ResetQuestion() { ResetTo(ResetKind::HideAllShowQuestion); }

// BeforeFirstQuestion comes first so that whatever it changes in the layout is already in place
// when FitToScreen measures it.
void SolverWindow::Form_Load() {
  BeforeFirstQuestion();
  FitToScreen();
  ResetQuestion();
}

// Shrinks the layout in two passes: the first finds the furthest right and bottom edges, the
// second scales each control by one common factor. It starts from the current positions and the
// margin is not scaled, so a second run could shrink the window again.
void SolverWindow::FitToScreen() {
  const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  // Without a screen to measure, the layout keeps its designed size.
  if (!s) return;
  double right = 0, bottom = 0;
  const auto controls = AllControls();
  for (auto* c : controls) {
    // A line is kept as two end points and may run in either direction, so both ends are compared.
    if (auto* l = dynamic_cast<forms::Line*>(c)) {
      right = std::max({right, l->X1(), l->X2()});
      bottom = std::max({bottom, l->Y1(), l->Y2()});
    } else {
      right = std::max(right, c->Left() + c->Width());
      bottom = std::max(bottom, c->Top() + c->Height());
    }
  }
  // The room of a maximised window: the screen less its title bar.
  constexpr double kMargin = 300, kTitleBarPx = 40, kSmallest = 0.5;
  const QRect room = s->availableGeometry();
  // The tighter of width and height decides, held between 0.5 and 1. If the controls reach 20000
  // twips across and the room is 15225, the width gives 15225 / 20300 = 0.75. At the lower limit
  // the layout may still be larger than the screen, in exchange for readable text.
  const double scale = std::max(kSmallest, std::min({1.0, forms::PixelsToTwips(room.width()) / (right + kMargin),
                                                     forms::PixelsToTwips(room.height() - kTitleBarPx) /
                                                         (bottom + kMargin)}));
  // A layout that already fits is left alone, never enlarged.
  if (scale >= 1) return;
  for (auto* c : controls) {
    if (auto* l = dynamic_cast<forms::Line*>(c)) {
      l->SetPoints(l->X1() * scale, l->Y1() * scale, l->X2() * scale, l->Y2() * scale);
      continue;
    }
    c->Move(c->Left() * scale, c->Top() * scale, c->Width() * scale, c->Height() * scale);
    // The font shrinks by the same factor as its box, or the text would outgrow it.
    if (auto* t = dynamic_cast<forms::TextLook*>(c)) t->setFontSize(t->FontSize() * scale);
  }
}

void SolverWindow::Form_DblClick() { ResetQuestion(); }

// A window can switch this off through rightPressResets, as mfsk does, so that a right press
// leaves the solution in place.
void SolverWindow::Form_MouseDown(int Button, int Shift, float X, float Y) {
  if (rightPressResets && Button == forms::kRightButton) ResetQuestion();
}

// Guides are shown by the labels' own handlers; the mouse reaching the bare window means it has
// left the label, so they are cleared.
void SolverWindow::Form_MouseMove(int Button, int Shift, float X, float Y) { guides.HideAll(); }

void SolverWindow::Refuse(const QString& notice) {
  NoticeBox(notice);
  ResetQuestion();
}

// Runs one solution. The guard returns a notice to refuse or nothing to go on, and only then do
// the steps run, with targets handed to RunSteps. A failure in either part ends in Refuse;
// HandOverNow is reached only when the steps succeed.
void SolverWindow::SolveFrame(const std::function<std::optional<QString>()>& guard, std::vector<BoxRef> targets,
                              const std::function<void()>& steps) {
  // A given beyond the double range ("1e999") fails its very reading.
  std::optional<QString> refusal;
  // refusal is filled inside the lambda, so a guard that throws leaves it empty; the false result
  // then supplies the overflow notice.
  if (!platform::TryStep([&] { refusal = guard(); })) refusal = OverflowNotice();
  if (refusal) {
    Refuse(*refusal);
    return;
  }
  QString notice;
  // The handlers only record which notice applies and then rethrow, because RunSteps has to see
  // the failure itself to report it. Refusal is caught first so that its own text is kept over the
  // general one.
  const bool ok = RunSteps(std::move(targets), [&] {
    try {
      steps();
    } catch (const Refusal& r) {
      notice = r.text;
      throw;
    } catch (const std::exception&) {
      // What else fails here is a value beyond the double range.
      notice = topics::OverflowNotice();
      throw;
    }
  });
  if (!ok) {
    // The notice appears once RunSteps has returned, not from inside the handlers while the
    // exception is still under way.
    Refuse(notice);
    return;
  }
  HandOverNow();
}

// Adds a box for a given, which BlankOnClick then handles on a click. The colours apply to this
// box alone, as look is put back before returning.
forms::TextBox* SolverWindow::AddGiven(const QString& name, const QString& text, double left, double top,
                                       double width, double height, platform::Colour fore, platform::Colour back) {
  const Look kept = look;
  look.fore = fore;
  look.back = back;
  auto* box = AddBox(name, text, left, top, width, height);
  look = kept;
  BlankOnClick(box);
  return box;
}

forms::CommandButton* SolverWindow::AddSolverButton(const QString& name, const QString& caption,
                                                    platform::Colour face, double left, double top, double width,
                                                    double height) {
  const Look kept = look;
  look.font = ArabicBold(18, QStringLiteral("Arial"));
  look.back = face;
  look.fore = kBlack;
  auto* b = AddButton(name, caption, left, top, width, height);
  look = kept;
  return b;
}

// Stores the button in Command1 as well as returning it, so a window must call this before it
// attaches its Click handler.
forms::CommandButton* SolverWindow::AddSolve(double left, double top, double width, double height) {
  Command1 = AddSolverButton("Command1", QString::fromUtf8("الحل"), kLightYellow, left, top, width, height);
  Command1->setToolTipText(platform::DedicationCaption());
  return Command1;
}

forms::CommandButton* SolverWindow::AddErase(const QString& name, double left, double top, double width,
                                             double height) {
  auto* b = AddSolverButton(name, QString::fromUtf8("امسح"), kLightYellow, left, top, width, height);
  b->setToolTipText(platform::DedicationCaption());
  return b;
}

// Command3 takes the given position and Command2 stands to its right, 120 apart. With left 600 and
// width 1500, Command2 starts at 2220. Both start hidden.
void SolverWindow::AddStepButtons(double left, double top, double width, double height) {
  Command2 = Hidden(AddSolverButton("Command2", QString::fromUtf8("ثانيا"), kYellow, left + width + 120, top,
                                    width, height));
  Command3 = Hidden(AddSolverButton("Command3", QString::fromUtf8("ثالثا"), kButtonGreen, left, top, width, height));
}

// The two buttons share a left edge, and their tops, 330 and 1140, leave a gap of 150 between
// them.
forms::CommandButton* SolverWindow::AddSolveAndErase(const QString& eraseName) {
  AddSolve(600, 330, 1800, 660);
  return AddErase(eraseName, 600, 1140, 1800, 660);
}

// Sits 120 above the row in a smaller font, like a raised degree sign, and uses up 360 of the row.
forms::Label* SolverWindow::AddDegreeMark(const QString& name, RowCursor& row, double top) {
  const Look kept = look;
  look.font = ArabicBold(14);
  look.fore = kWhite;
  auto* mark = AddLabel(name, U8("ه"), row.Next(360), top - 120, 360, 540);
  look = kept;
  return mark;
}

forms::CommandButton* SolverWindow::AddFourth(double left, double top, double width, double height) {
  return Hidden(AddSolverButton("Command4", QString::fromUtf8("رابعا"), kButtonGreen, left, top, width, height));
}

std::vector<forms::Control*> AreaRow::Controls() const {
  std::vector<forms::Control*> all{title, equals, one, bar, two, cross1a, cross1b, first, cross2a, cross2b,
                                   second, cross3a, cross3b, sine, angle, equals2, value};
  // The factor 4 and its cross are built only when the row's spec names them, so they join the
  // list only then.
  if (four) all.insert(all.end(), {four, cross0a, cross0b});
  return all;
}

// Draws a multiplication sign as two diagonals, 180 across and centred on (x, y). White is set on
// the lines directly because callers may have another colour in look at the time.
std::pair<forms::Line*, forms::Line*> SolverWindow::AddCross(const char* first, const char* second, double x,
                                                           double y) {
  constexpr double h = 90;
  auto* a = Hidden(AddLine(first, x - h, y - h, x + h, y + h));
  auto* b = Hidden(AddLine(second, x - h, y + h, x + h, y - h));
  a->setBorderColor(kWhite);
  b->setBorderColor(kWhite);
  return {a, b};
}

forms::Label* SolverWindow::AddSquare(const char* name, RowCursor& row, double top) {
  const Look kept = look;
  look.font.size = 12;
  auto* e = Hidden(AddLabel(name, "2", row.Next(kExponentWidth), top - 90, kExponentWidth, 450));
  look = kept;
  return e;
}

// Lays out title = ½ × first × second × جا angle = value, with a leading 4 × when the spec asks
// for it. Only the fixed numbers are filled in; the factors, the angle and the value start empty.
// look is left changed.
AreaRow SolverWindow::AddAreaRow(double right, double top, const char* firstName, const char* secondName,
                                 platform::Colour factors, const AreaRowSpec& spec) {
  AreaRow r;
  // The fraction is two rows and a 60 gap high, so a single row centred beside it starts half a
  // row and 30 below top. Half a row further down is the height of the fraction bar, where the
  // crosses are centred.
  const double middle = top + kRow / 2 + 30;
  const double crossY = middle + kRow / 2;
  RowCursor a(right);
  auto cross = [&](const char* one, const char* other) {
    return AddCross(one, other, a.Next(kExponentWidth) + kExponentWidth / 2, crossY);
  };
  look.font = ArabicBold(20);
  look.fore = kRed;
  r.title = Hidden(AddLabel("Label38", spec.title, a.Next(spec.titleWidth), middle, spec.titleWidth, kRow));
  look.font = ArabicBold(20, QStringLiteral("Arial"));
  look.fore = kWhite;
  r.equals = Hidden(AddGlyph(spec.equalsName, "=", a.Next(kSignWidth), middle, kSignWidth, kRow));
  // Without the 4 its slots are not taken from the cursor, so the rest of the row closes up to the
  // right.
  if (spec.fourName) {
    r.four = Hidden(AddBox(spec.fourName, "4", a.Next(500), middle, 500, kRow));
    std::tie(r.cross0a, r.cross0b) = cross(spec.fourCrossA, spec.fourCrossB);
  }
  // One slot serves the 1, the bar and the 2, which stack above each other.
  const double half = a.Next(500);
  r.one = Hidden(AddBox("Text25", "1", half, top, 500, kRow));
  r.bar = Hidden(AddLine("Line31", half, top + kRow + 30, half + 500, top + kRow + 30));
  r.two = Hidden(AddLabel("Label41", "2", half, top + kRow + 60, 500, kRow));
  std::tie(r.cross1a, r.cross1b) = cross("Line13", "Line14");
  look.fore = factors;
  r.first = Hidden(AddBox(firstName, "", a.Next(1500), middle, 1500, kRow));
  std::tie(r.cross2a, r.cross2b) = cross("Line28", "Line29");
  r.second = Hidden(AddBox(secondName, "", a.Next(1500), middle, 1500, kRow));
  std::tie(r.cross3a, r.cross3b) = cross("Line26", "Line27");
  look.font = ArabicBold(20);
  look.fore = kWhite;
  r.sine = Hidden(AddLabel("Label42", QString::fromUtf8("جا"), a.Next(700), middle, 700, kRow));
  look.font = ArabicBold(20, QStringLiteral("Arial"));
  r.angle = Hidden(AddBox("Text28", "", a.Next(1300), middle, 1300, kRow));
  r.equals2 = Hidden(AddGlyph("Label40", "=", a.Next(kSignWidth), middle, kSignWidth, kRow));
  r.value = Hidden(AddBox("Text30", "", a.Next(2000), middle, 2000, kRow));
  return r;
}

// Lays out the angle's name = 180 - (Text7 + Text8) = Text9, on one line or broken after the first
// equals sign.
ThirdAngleRow SolverWindow::AddThirdAngleRow(double right, double top, const ThirdAngleLook& how) {
  ThirdAngleRow t{};
  RowCursor r(right);
  look.font = ArabicBold(20);
  look.fore = kWhite;
  t.Label45 = Hidden(AddLabel("Label45", how.heading, r.Next(3600), top, 3600, kRow));
  look.font = ArabicBold(20, QStringLiteral("Arial"));
  t.Label50 = Hidden(AddLabel("Label50", U8("ق"), r.Next(450), top, 450, kRow));
  // Brackets show the shape that encloses what stands between them: ")" at the right end.
  t.Label48 = Hidden(AddGlyph("Label48", ")", r.Next(240), top, 240, kRow));
  t.Label54 = Hidden(AddLabel("Label54", how.name, r.Next(how.nameWidth), top, how.nameWidth, kRow));
  t.Label49 = Hidden(AddGlyph("Label49", "(", r.Next(240), top, 240, kRow));
  t.Label53 = Hidden(AddGlyph("Label53", "=", r.Next(kSignWidth), top, kSignWidth, kRow));
  // The second line starts under the right edge of Label50, so the sum lines up with the formula
  // and not with the heading.
  RowCursor below(t.Label50->Left() + t.Label50->Width());
  // From here on s stands for whichever cursor is in use, and top moves down with it, so the
  // placing code below serves both layouts.
  RowCursor& s = how.twoLines ? below : r;
  if (how.twoLines) top += kRow + 100;
  t.Text29 = Hidden(AddBox("Text29", "180", s.Next(900), top, 900, kRow));
  t.Label52 = Hidden(AddGlyph("Label52", "-", s.Next(kSignWidth), top, kSignWidth, kRow));
  t.Label13 = Hidden(AddGlyph("Label13", ")", s.Next(240), top, 240, kRow));
  look.fore = how.copies;
  t.Text7 = Hidden(AddBox("Text7", "", s.Next(1100), top, 1100, kRow));
  look.fore = kWhite;
  t.Label14 = Hidden(AddGlyph("Label14", "+", s.Next(kSignWidth), top, kSignWidth, kRow));
  look.fore = how.copies;
  t.Text8 = Hidden(AddBox("Text8", "", s.Next(1100), top, 1100, kRow));
  look.fore = kWhite;
  t.Label12 = Hidden(AddGlyph("Label12", "(", s.Next(240), top, 240, kRow));
  t.Label15 = Hidden(AddGlyph("Label15", "=", s.Next(kSignWidth), top, kSignWidth, kRow));
  look.fore = how.third;
  t.Text9 = Hidden(AddBox("Text9", "", s.Next(1300), top, 1300, kRow));
  look.fore = kWhite;
  return t;
}

// Builds one fraction over جا and an angle, in a single slot of 2300. The numerator is either a
// letter or a box; the other pointer stays null from the value-initialisation, and callers must
// use the one they asked for.
SineFraction SolverWindow::AddSineFraction(RowCursor& r, double top, const char* numeratorName, bool letter,
                                           const char* barName, const char* sineName, const char* angleName,
                                           double letterWidth, double letterHeight) {
  constexpr double kFraction = 2300;
  SineFraction f{};
  const double left = r.Next(kFraction);
  const double barY = top + kRow + 30;
  const double below = top + kRow + 60;
  look.font = ArabicBold(20, QStringLiteral("Arial"));
  look.fore = kWhite;
  if (letter) {
    // The letter's bottom edge is fixed at the end of the first row, so a taller letter grows
    // upwards and stays clear of the bar.
    f.letter = Hidden(AddLabel(numeratorName, "", left + (kFraction - letterWidth) / 2, top + kRow - letterHeight,
                               letterWidth, letterHeight));
  } else {
    f.box = Hidden(AddBox(numeratorName, "", left + (kFraction - 1300) / 2, top, 1300, kRow));
  }
  f.bar = Hidden(AddLine(barName, left, barY, left + kFraction, barY));
  look.font = ArabicBold(20);
  f.sine = Hidden(AddLabel(sineName, U8("جا"), left + kFraction - 750, below, 700, kRow));
  look.font = ArabicBold(20, QStringLiteral("Arial"));
  f.angle = Hidden(AddBox(angleName, "", left, below, kFraction - 800, kRow));
  return f;
}

// Lays out three equal ratios from right to left: a lettered side, the known side in a box, then
// the other lettered side. The letters are left empty for the caller to caption.
RatioRow SolverWindow::AddRatioRow(double right, double top, double letterWidth, double letterHeight) {
  const double middle = top + kRow / 2 + 30;
  RowCursor r(right);
  RatioRow row{};
  const SineFraction x = AddSineFraction(r, top, "Label19", true, "Line5", "Label18", "Text12", letterWidth,
                                         letterHeight);
  row.Label17 = Hidden(AddGlyph("Label17", "=", r.Next(kSignWidth), middle, kSignWidth, kRow));
  const SineFraction given = AddSineFraction(r, top, "Text10", false, "Line6", "Label16", "Text11");
  row.Label28 = Hidden(AddGlyph("Label28", "=", r.Next(kSignWidth), middle, kSignWidth, kRow));
  const SineFraction y = AddSineFraction(r, top, "Label29", true, "Line24", "Label27", "Text17", letterWidth,
                                         letterHeight);
  // Only the letter is taken from the outer fractions and only the box from the middle one,
  // matching the flag each was built with.
  row.Label19 = x.letter, row.Line5 = x.bar, row.Label18 = x.sine, row.Text12 = x.angle;
  row.Text10 = given.box, row.Line6 = given.bar, row.Label16 = given.sine, row.Text11 = given.angle;
  row.Label29 = y.letter, row.Line24 = y.bar, row.Label27 = y.sine, row.Text17 = y.angle;
  return row;
}

// Lays out letter = given × جا angleUp / جا angleDown = value. The frame and the stroke are
// optional: a null name leaves the pointer null. The caller sets the letter's caption and the
// numbers.
SideRow SolverWindow::AddSideRow(const SideRowNames& n, double right, double top, double letterWidth,
                                 double letterHeight) {
  SideRow s{};
  const double middle = top + kRow / 2 + 30;
  RowCursor r(right);
  look.font = ArabicBold(20, QStringLiteral("Arial"));
  look.fore = kWhite;
  const double left = r.Next(letterWidth);
  // Centres the letter on the middle row whatever its height, so a letter taller than the row
  // reaches out equally above and below.
  const double letterTop = middle + (kRow - letterHeight) / 2;
  s.letter = Hidden(AddLabel(n.letter, "", left, letterTop, letterWidth, letterHeight));
  look.fore = kLightGreen;
  if (n.frame) {
    s.frame = Hidden(AddShape(n.frame, forms::kShapeRectangle, left - 30, letterTop - 30, letterWidth + 60,
                              letterHeight + 60));
  }
  look.fore = kCyan;
  if (n.stroke) s.stroke = Hidden(AddLine(n.stroke, left + 80, middle + 260, left + 230, middle + 80));
  look.fore = kWhite;
  s.equals = Hidden(AddGlyph(n.equals, "=", r.Next(kSignWidth), middle, kSignWidth, kRow));
  // Read before the numerator is placed and again after it, the cursor gives both ends of the bar,
  // which therefore follows any change in the widths between.
  const double numeratorRight = r.Right();
  s.given = Hidden(AddBox(n.given, "", r.Next(1300), top, 1300, kRow));
  const double crossX = r.Next(kExponentWidth) + kExponentWidth / 2;
  std::tie(s.crossA, s.crossB) = AddCross(n.crossA, n.crossB, crossX, top + kRow / 2);
  look.font = ArabicBold(20);
  s.sineUp = Hidden(AddLabel(n.sineUp, U8("جا"), r.Next(700), top, 700, kRow));
  look.font = ArabicBold(20, QStringLiteral("Arial"));
  s.angleUp = Hidden(AddBox(n.angleUp, "", r.Next(1400), top, 1400, kRow));
  const double numeratorLeft = r.Right();
  s.bar = Hidden(AddLine(n.bar, numeratorLeft, top + kRow + 30, numeratorRight, top + kRow + 30));
  // The denominator is 1400 for the angle and 700 for جا, 2100 in all, so starting 1050 left of
  // the numerator's middle centres it.
  const double downLeft = (numeratorLeft + numeratorRight) / 2 - 1050;
  look.font = ArabicBold(20);
  s.sineDown = Hidden(AddLabel(n.sineDown, U8("جا"), downLeft + 1400, top + kRow + 60, 700, kRow));
  look.font = ArabicBold(20, QStringLiteral("Arial"));
  s.angleDown = Hidden(AddBox(n.angleDown, "", downLeft, top + kRow + 60, 1400, kRow));
  s.equals2 = Hidden(AddGlyph(n.equals2, "=", r.Next(kSignWidth), middle, kSignWidth, kRow));
  look.fore = kYellow;
  s.value = Hidden(AddBox(n.value, "", r.Next(1500), middle, 1500, kRow));
  return s;
}

}  // namespace topics::trig
