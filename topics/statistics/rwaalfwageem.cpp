/*
 * Asks for one of three values tied by r² = a × c and shows the answer in a frame of its own. The
 * ticks choose the case, which names the two given boxes and selects the answer frame and box. A
 * question draws numbers into the given boxes; the answer is worked from the texts standing there,
 * so typed values work as well. AnswerCase links these steps and is refreshed from the ticks
 * before each draw and each answer. The formulas are assembled from single letters and strokes,
 * placed leftwards from a right end.
 */
#include "topics/statistics/rwaalfwageem.h"

#include "platform/basic.h"
#include "platform/services/msgbox.h"
#include "topics/common/boxes.h"
#include "topics/common/hand_over.h"

using topics::rac::Case;

namespace {

const platform::Colour kDarkRed = platform::RGB(128, 0, 0);
const platform::Colour kGreen = platform::RGB(0, 110, 0);
const platform::Colour kRed = platform::RGB(200, 0, 0);
const platform::Colour kWhite = platform::RGB(255, 255, 255);
const platform::Colour kYellow = platform::RGB(255, 255, 0);
const platform::Colour kLightCyan = platform::RGB(192, 255, 255);

}  // namespace

// Controls are made in the order of the running `look` style, and the handlers are attached last.
// Nothing set during the build can then reach a handler that uses frames or boxes not yet created.
rwaalfwageem::rwaalfwageem() : TopicWindow(QStringLiteral("rwaalfwageem"), QString::fromUtf8("العلاقة بين ر،أ،ج")) {
  setBackColor(kDarkRed);

  // The question.
  look.back = kGreen;
  Frame1 = AddFrame(QStringLiteral("Frame1"), 240, 120, 14760, 4200);
  Frame1->setCaption(QStringLiteral(" "));

  look.fore = kYellow;
  look.font.size = 24;
  Check1 = new forms::CheckBox(Frame1, QStringLiteral("Check1"));
  Check2 = new forms::CheckBox(Frame1, QStringLiteral("Check2"));
  Check3 = new forms::CheckBox(Frame1, QStringLiteral("Check3"));
  const char* ticks[3] = {"ر", "أ", "ج"};
  forms::CheckBox* checks[3] = {Check1, Check2, Check3};
  for (int i = 0; i < 3; ++i) {
    // These boxes are made with `new` and not through an Add call, so the style has to be applied
    // by hand.
    ApplyLook(checks[i]);
    checks[i]->setCaption(QString::fromUtf8(ticks[i]));
    checks[i]->Move(13200, 300 + 780 * i, 1200, 660);
  }
  // Ticking r and a makes c the value asked for, which agrees with the starting AnswerCase and
  // with the captions of Label1 and Label2 below.
  Check1->setValue(1);
  Check2->setValue(1);

  look.fore = kWhite;
  Label1 = AddLabel(QStringLiteral("Label1"), QString::fromUtf8("ر"), 11520, 540, 900, 660, Frame1);
  Label2 = AddLabel(QStringLiteral("Label2"), QString::fromUtf8("أ"), 11520, 1860, 900, 660, Frame1);
  look.fore = kLightCyan;
  look.back = kDarkRed;
  Text1 = AddBox(QStringLiteral("Text1"), QStringLiteral("0.8"), 8880, 540, 2520, 660, Frame1);
  Text2 = AddBox(QStringLiteral("Text2"), QStringLiteral("2.32"), 8880, 1860, 2520, 660, Frame1);

  look.back = kGreen;
  look.fore = kYellow;
  // Drawn in Frame1, the relation also sets Label3 to Label6, so the returned pair is not needed
  // here.
  auto [a, c] = RootRelation(Frame1, 8100, 1080);
  (void)a, (void)c;

  look.font.size = 20;
  look.fore = platform::RGB(0, 0, 0);
  look.back = platform::RGB(255, 255, 192);
  Command1 = AddButton(QStringLiteral("Command1"), QString::fromUtf8("سؤال"), 600, 3060, 2400, 780, Frame1);
  Command3 = AddButton(QStringLiteral("Command3"), QString::fromUtf8("الجواب"), 3300, 3060, 2400, 780, Frame1);
  Command2 = AddButton(QStringLiteral("Command2"), QString::fromUtf8("انتهاء"), 6000, 3060, 2400, 780, Frame1);

  // The answers, over one another below the question.
  look.back = kRed;
  look.fore = kWhite;
  // The three answer frames share one place, so at most one may be visible; Command3_Click hides
  // them all before it shows one.
  Frame2 = Hidden(AddFrame(QStringLiteral("Frame2"), 2400, 4560, 10440, 3960));
  Frame3 = Hidden(AddFrame(QStringLiteral("Frame3"), 2400, 4560, 10440, 3960));
  Frame4 = Hidden(AddFrame(QStringLiteral("Frame4"), 2400, 4560, 10440, 3960));
  for (forms::Frame* f : {Frame2, Frame3, Frame4}) f->setCaption(QStringLiteral(" "));
  SquareRelation(Frame2, 7800, 300);
  // a = r² / c in Frame2; Frame3 below has c = r² / a with the letters exchanged.
  Text3 = Quotient(Frame2, "أ", "ج", QStringLiteral("Text3"), 7800, 1800);
  SquareRelation(Frame3, 7800, 300);
  Text4 = Quotient(Frame3, "ج", "أ", QStringLiteral("Text4"), 7800, 1800);
  look.fore = kWhite;
  RootRelation(Frame4, 9600, 1500);
  // Continues the root relation: the root's bar ends at 9600 - 4800 = 4800, the sign fills 3960 to
  // 4560 and the box ends at 3840.
  Letter(Frame4, "=", 3960, 1500);
  look.fore = kLightCyan;
  look.back = kDarkRed;
  Text5 = AddBox(QStringLiteral("Text5"), QString(), 600, 1500, 3240, 660, Frame4);
  // Registers the answer frames with the base window, whose reset HideAnswers calls.
  views.frames = {Frame2, Frame3, Frame4};

  Check1->Click = [this] { Check1_Click(); };
  Check2->Click = [this] { Check2_Click(); };
  Check3->Click = [this] { Check3_Click(); };
  Command1->Click = [this] { Command1_Click(); };
  Command3->Click = [this] { Command3_Click(); };
  Command2->Click = [this] { Command2_Click(); };
  Text1->Change = [this] { Text1_Change(); };
  Text2->Change = [this] { Text2_Change(); };
}

// ---------------------------------------------------------------- the formulas

forms::Label* rwaalfwageem::Letter(QWidget* in, const char* text, double left, double top, double size) {
  const double kept = look.font.size;
  look.font.size = size;
  const double height = size * 27.5;
  forms::Label* l = AddLabel(QStringLiteral("Label%1").arg(nextLabel_++), QString::fromUtf8(text), left, top,
                             size * 25, height, in);
  // Transparent, so a letter's box does not cover a stroke or a neighbour it overlaps, as an
  // exponent does.
  l->setBackStyle(0);
  look.font.size = kept;
  return l;
}

forms::Line* rwaalfwageem::Stroke(QWidget* in, double x1, double y1, double x2, double y2) {
  forms::Line* l = AddLine(QStringLiteral("Line%1").arg(nextLine_++), x1, y1, x2, y2, in);
  l->setBorderWidth(2);
  return l;
}

// A multiplication sign from the two diagonals of a 240-twip square.
void rwaalfwageem::Times(QWidget* in, double left, double top) {
  Stroke(in, left, top, left + 240, top + 240);
  Stroke(in, left + 240, top, left, top + 240);
}

// The plus fills a 300-twip square, its bars crossing at 150; the minus lies at 420, clear of the
// plus.
void rwaalfwageem::PlusMinus(QWidget* in, double left, double top) {
  Stroke(in, left, top + 150, left + 300, top + 150);
  Stroke(in, left + 150, top, left + 150, top + 300);
  Stroke(in, left, top + 420, left + 300, top + 420);
}

// Every position is an offset from `right`, so one routine serves both frames. With right = 8100
// the root's bar runs from 6120 to 3300, with a at 5400 and c at 3720 below it.
std::pair<forms::Label*, forms::Label*> rwaalfwageem::RootRelation(QWidget* in, double right, double top) {
  forms::Label* r = Letter(in, "ر", right - 600, top);
  forms::Label* eq = Letter(in, "=", right - 1260, top);
  // Only the copy in the question frame fills the members; the one in Frame4 would otherwise
  // replace them. Frame1 must be set before the first call.
  if (in == Frame1) Label3 = r, Label4 = eq;
  PlusMinus(in, right - 1740, top + 120);
  // The root sign opens at the right, where the formula is read from.
  const double rootRight = right - 1980, rootLeft = right - 4800;
  // Hook, long rise and bar form one line: each stroke starts where the one before it ends, so a
  // moved corner has to be changed in both.
  Stroke(in, rootRight + 300, top + 420, rootRight + 150, top + 660);
  Stroke(in, rootRight + 150, top + 660, rootRight, top - 60);
  Stroke(in, rootRight, top - 60, rootLeft, top - 60);
  forms::Label* a = Letter(in, "أ", rootRight - 720, top);
  Times(in, rootRight - 1440, top + 240);
  forms::Label* c = Letter(in, "ج", rootRight - 2400, top);
  if (in == Frame1) Label5 = a, Label6 = c;
  return {a, c};
}

void rwaalfwageem::SquareRelation(QWidget* in, double right, double top) {
  Letter(in, "ر", right - 600, top);
  // The exponent stands 120 twips higher in size 14 and overlaps the letter's box by 50.
  Letter(in, "2", right - 900, top - 120, 14);
  Letter(in, "=", right - 1560, top);
  Letter(in, "أ", right - 2280, top);
  Times(in, right - 2880, top + 240);
  Letter(in, "ج", right - 3720, top);
}

forms::TextBox* rwaalfwageem::Quotient(QWidget* in, const char* value, const char* divisor, const QString& box,
                                       double right, double top) {
  Letter(in, value, right - 600, top + 420);
  Letter(in, "=", right - 1260, top + 420);
  Letter(in, "ر", right - 2160, top - 180);
  Letter(in, "2", right - 2460, top - 300, 14);
  // The fraction bar, with r² above it and the divisor below; the letter asked for and both equals
  // signs stand beside it at one height.
  Stroke(in, right - 2820, top + 600, right - 1500, top + 600);
  Letter(in, divisor, right - 2400, top + 720);
  Letter(in, "=", right - 3540, top + 420);
  // The result box needs its own colours. The caller's are put back afterwards, because the next
  // formula is drawn with them.
  const platform::Colour fore = look.fore, back = look.back;
  look.fore = kLightCyan;
  look.back = kDarkRed;
  forms::TextBox* t = AddBox(box, QString(), right - 7200, top + 420, 3480, 660, in);
  look.fore = fore, look.back = back;
  return t;
}

// ---------------------------------------------------------------- the handlers

void rwaalfwageem::Form_Load() {
  // Only a starting value: Ask takes the case from the ticks, and its draw replaces the numbers
  // the boxes were built with.
  AnswerCase = topics::rac::kC;
  HideAnswers();
  // The first drawing: one draw, whatever its product, and nothing handed over.
  Ask(false);
}

// Shared by the three ticks. The old givens belong to the previous case and are emptied; new ones
// come only with the next question. Unless exactly two are ticked, the case and the captions stay
// as they were.
void rwaalfwageem::CheckN_Click() {
  topics::EmptyBox(Text1);
  topics::EmptyBox(Text2);
  HideAnswers();
  CaseFromTicks();
}

void rwaalfwageem::Command1_Click() {
  HideAnswers();
  Ask(true);
  HandOverNow();
}

void rwaalfwageem::Command3_Click() {
  // The case comes first, since the frame and the box are both chosen by it.
  CaseFromTicks();
  HideAnswers();
  forms::Frame* frame = FrameOf(AnswerCase);
  frame->setVisible(true);
  forms::TextBox* box = BoxOf(AnswerCase);
  const std::optional<QString> answer = topics::rac::AnswerText(AnswerCase, Text1->Text(), Text2->Text());
  if (!answer) {
    // No value to show: a zero divisor, a negative product under the root, an overflow.
    topics::EmptyBox(box);
    // The frame stays visible with an empty box, and the picture is not handed over.
    return;
  }
  topics::WriteText(box, *answer);
  HandOverNow();
}

void rwaalfwageem::Command2_Click() { Hide(); }

// Draws only when exactly two boxes are ticked; otherwise the message appears and the givens stay.
// With `repeat` the draw goes on until √(a × c) is below 1, so that it can be a correlation
// coefficient. The case has to be settled before GivensOf, which picks two of the three drawn
// values by it.
void rwaalfwageem::Ask(bool repeat) {
  if (!CaseFromTicks()) {
    services::msgbox().MsgBox(QString::fromUtf8("يجب اختيارين فقط"), services::vbOKOnly, QString());
    return;
  }
  drawn = topics::rac::DrawQuestion(repeat);
  const topics::rac::GivenTexts givens = topics::rac::GivensOf(drawn, AnswerCase);
  topics::WriteText(Text1, givens.text1);
  topics::WriteText(Text2, givens.text2);
}

bool rwaalfwageem::CaseFromTicks() {
  const auto row = topics::rac::RowOf(Check1->Value() == 1, Check2->Value() == 1, Check3->Value() == 1);
  if (!row) return false;
  SetCase(row->answer);
  return true;
}

// Case and captions change together, as the meaning of Text1 and Text2 depends on both.
void rwaalfwageem::SetCase(Case c) {
  const topics::rac::CaseRow row = topics::rac::RowOf(c);
  AnswerCase = c;
  Label1->setCaption(row.label1);
  Label2->setCaption(row.label2);
}

void rwaalfwageem::HideAnswers() { ResetTo(topics::ResetKind::HideFrames); }

// Must agree with BoxOf: each case's box lies inside the frame given here, r in Frame4, a in
// Frame2 and c in Frame3.
forms::Frame* rwaalfwageem::FrameOf(Case c) const {
  return c == topics::rac::kR ? Frame4 : c == topics::rac::kA ? Frame2 : Frame3;
}

forms::TextBox* rwaalfwageem::BoxOf(Case c) const {
  return c == topics::rac::kR ? Text5 : c == topics::rac::kA ? Text3 : Text4;
}

