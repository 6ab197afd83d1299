/*
 * Runs a drill of seven exponential equations, with every question drawn from a line of text. The
 * constructor builds a top row of controls and one frame per question; BuildFrame picks the layout
 * and BuildRow turns the tokens into labels and lines. Command1 steps the count and shows the
 * matching frame, and Command2 looks up the answer in the same table. CurrentQuestion links the
 * two, while the number on show is what the next step counts from.
 */
#include "topics/algebra/exponential_drill.h"

#include <QStringList>
#include <algorithm>

#include "platform/basic.h"
#include "platform/forms/input.h"
#include "topics/algebra/reading_row.h"
#include "topics/algebra/sequence_look.h"
#include "topics/algebra/sequence_window.h"
#include "topics/common/boxes.h"
#include "topics/common/registry.h"

namespace topics::algebra {

namespace {

using namespace colours;  // NOLINT: the algebra windows' palette

QString U8(const char* s) { return QString::fromUtf8(s); }

constexpr platform::Colour kLime = platform::RGB(0, 255, 0);
constexpr platform::Colour kAqua = platform::RGB(0, 255, 255);
constexpr platform::Colour kPastelYellow = platform::RGB(255, 255, 192);
constexpr platform::Colour kPastelBlue = platform::RGB(192, 224, 255);
constexpr platform::Colour kPastelPink = platform::RGB(255, 192, 224);
constexpr platform::Colour kHatchGreen = platform::RGB(0, 128, 64);

constexpr double kRight = 18900;
constexpr double kTopRow = 200, kTopRowHeight = 1150;
constexpr double kFrameLeft = 200, kFrameTop = 1700, kFrameWidth = 18800, kFrameHeight = 8200;
constexpr double kFrameRight = kFrameWidth - 300;
constexpr double kQuestionSize = 48, kExponentScale = 0.55, kSmallInstructionSize = 24;
constexpr double kHatchCross = 7;

// False for an empty text and for anything mixed, such as "2-"; BuildRow uses it to choose the
// colour of a token.
bool IsDigits(const QString& t) {
  return !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); });
}

}  // namespace

// Any group but 2 yields the first. The tables are function statics, so the returned reference
// stays valid after the call.
const std::array<DrillQuestion, 7>& DrillGroup(int group) {
  // Spaces part the tokens, so an exponent of several pieces is held together by braces and
  // commas, as in ^{س,+,1}. Answers are written for right-to-left display, a minus following its
  // digit: "2-" is x = -2, which gives 3^1 - 3^0 = 2.
  static const std::array<DrillQuestion, 7> first{{
      {"د ( س ) = 3 ^س", "د ( 2 س - 1 ) + د ( 2 س - 3 ) = 270", "حل المعادلة", false, "3"},
      {"د ( س ) = 4 ^س", "د ( 2 س - 1 ) + د ( 2 س - 2 ) = 80", "حل المعادلة", false, "2"},
      {"د ( س ) = 7 ^س", "د ( 2 س + 1 ) - د ( 2 س - 3 ) = 16800", "حل المعادلة", false, "2"},
      {"د ( س ) = 5 ^{س,+,1}", "د ( س ) + د ( س - 1 ) = 750", "حل المعادلة", false, "3"},
      {"د ( س ) = 3 ^س", "د ( س + 3 ) - د ( س + 2 ) = 2", "حل المعادلة", false, "2-"},
      {"د ( س ) = 5 ^س ، ر ( س ) = 25 ^س", "د ( 2 س + 1 ) + ر ( س - 1 ) = 126", "حل المعادلة", true, "1"},
      {"د ( س ) = 4 ^س", "د ( س + 1 ) + د ( 1 - س ) = 17", "حل المعادلة", false, "1-،1"},
  }};
  // A null definition marks an equation that stands alone, which BuildFrame lays out differently.
  // In the last one, y = x^(1/3) gives y² - 5y + 4 = 0, so y is 1 or 4 and x is 1 or 64.
  static const std::array<DrillQuestion, 7> second{{
      {"د ( س ) = 7 ^س", "د ( س ) + د ( 2 - س ) = 50", "حل المعادلة", false, "2،0"},
      {"د ( س ) = 3 ^س", "د ( 2 س ) - 36 د ( س ) + د ( 5 ) = 0", "حل المعادلة", false, "2،3"},
      {nullptr, "9 ^س - 28 * 3 ^س + 27 = 0", "حل المعادلة", false, "3،0"},
      {nullptr, "7 ^س + 7 ^{2,-,س} = 50", "حل المعادلة", false, "2،0"},
      {nullptr, "4 ^س - 3 * 2 ^{س,+,2} + 32 = 0", "حل المعادلة", false, "2،3"},
      {nullptr, "3 ^{2,س,+,1} - 8 * 3 ^س - 3 = 0", "حل المعادلة", false, "1"},
      {nullptr, "س ^[2/3] - 5 س ^[1/3] + 4 = 0", "اوجد س", false, "1،64"},
  }};
  return group == 2 ? second : first;
}

// Places the top row leftwards from kRight, then builds all seven frames at once, so that a click
// later only has to change which one is visible.
ExponentialDrill::ExponentialDrill(const QString& name, const QString& caption, const Options& options)
    : TopicWindow(name, caption), options_(options) {
  setBackColor(kBlack);

  // The top row from the right: group button, question button, number, answer button,
  // answer.
  auto button = [&](const char* objectName, const QString& text, double width, platform::Colour face,
                    double& right) {
    // The helper takes right by reference: it moves it past the button and a gap of 200, leaving
    // it ready for the next control. The calls below must therefore stay in reading order.
    look.font = ArabicBold(15.75, "Arial");
    look.fore = kBlack;
    look.back = face;
    right -= width;
    forms::CommandButton* b = AddButton(objectName, text, right, kTopRow + 150, width, kTopRowHeight - 300);
    right -= 200;
    return b;
  };
  auto framed = [&](const char* shapeName, const QString& labelName, const QString& text, double width,
                    double& right, forms::Shape** shape) {
    right -= width;
    look.fore = kLightGreen;
    *shape = AddShape(shapeName, forms::kShapeRectangle, right, kTopRow, width, kTopRowHeight);
    (*shape)->setBorderColor(kLightGreen);
    (*shape)->setBorderWidth(3);
    (*shape)->setFillStyle(static_cast<int>(kHatchCross));
    (*shape)->setFillColor(kHatchGreen);
    // The label lies 45 inside the shape on each side and has no background of its own, so the
    // hatching shows behind the text.
    look.font = ArabicBold(kQuestionSize, "Arial");
    look.fore = kWhite;
    look.back = kBlack;
    forms::Label* l = AddLabel(labelName, text, right + 45, kTopRow + 45, width - 90, kTopRowHeight - 90);
    l->setBackStyle(0);
    right -= 200;
    return l;
  };
  double right = kRight;
  // The button grows with its caption but is never narrower than 2600. At that width the row's
  // left edges are 16300, 13700, 11800, 9400 and 5600; a wider caption pushes everything after it
  // to the left.
  Command3 = button("Command3", options.groupCaption,
                    std::max(2600.0, CaptionWidth(ArabicBold(15.75, "Arial"), options.groupCaption) + 300), kPastelBlue,
                    right);
  Command3->Click = [this] { Command3_Click(); };
  Command1 = button("Command1", U8("سؤال رقم"), 2400, kPastelPink, right);
  Command1->Click = [this] { Command1_Click(); };
  Command1->MouseDown = [this](int Button, int Shift, float X, float Y) { Command1_MouseDown(Button, Shift, X, Y); };
  // Starting at "0" makes the first press of Command1 lead to question 1.
  number_ = framed("Shape2", options.numberName, "0", 1700, right, &Shape2);
  Command2 = button("Command2", U8("الجواب"), 2200, kPastelYellow, right);
  Command2->Click = [this] { Command2_Click(); };
  Label5 = framed("Shape1", "Label5", "1", 3600, right, &Shape1);
  Label5->setRightToLeft(options.answerRightToLeft);

  const auto& group = DrillGroup(options.group);
  // Questions count from 1 and the table from 0, hence the i - 1 here but plain i for Frame.
  for (int i = 1; i <= 7; ++i) BuildFrame(i, group[static_cast<size_t>(i - 1)]);
  // Command1_Click hides exactly this list, so a frame left out of it would stay visible under the
  // next question.
  for (int i = 1; i <= 7; ++i) views.frames.push_back(Frame[static_cast<size_t>(i)]);
}

// Chooses among three layouts: the equation alone under its instruction, a definition with a small
// instruction between the rows, or a definition with the instruction at the left of the same row.
// All heights derive from the line height of the question font.
void ExponentialDrill::BuildFrame(int question, const DrillQuestion& q) {
  look.back = kBlack;
  forms::Frame* f = AddFrame(QStringLiteral("Frame%1").arg(question), kFrameLeft, kFrameTop, kFrameWidth, kFrameHeight);
  f->setBorderStyle(0);
  f->setCaption(QString());
  Frame[static_cast<size_t>(question)] = f;

  const forms::FontSpec large = ArabicBold(kQuestionSize, "Arial");
  const double line = SequenceWindow::LineHeightOf(large);
  const double row1 = 900, row2 = row1 + line * 1.9, row3 = row2 + line * 1.9;
  // A negative left asks for the text to end at the frame's right edge. parts_ runs on through all
  // frames and is shared with BuildRow, so no part number is used twice.
  auto instruction = [&](double size, platform::Colour fore, double left, double top) {
    look.font = ArabicBold(size);
    look.fore = fore;
    look.back = kBlack;
    const QString text = U8(q.instruction);
    const double width = CaptionWidth(look.font, text);
    return AddLabel(QStringLiteral("Frame%1Part%2").arg(question).arg(++parts_), text,
                    left < 0 ? kFrameRight - width : left, top, width, SequenceWindow::LineHeightOf(look.font), f);
  };
  // This test has to come first, since the other two layouts convert the definition to a string.
  if (!q.definition) {
    instruction(kQuestionSize, kLime, -1, row1);
    BuildRow(f, U8(q.equation), kFrameRight, row2, kYellow);
  } else if (q.smallInstruction) {
    BuildRow(f, U8(q.definition), kFrameRight, row1, kAqua);
    instruction(kSmallInstructionSize, kYellow, -1, row1 + line * 1.25);
    BuildRow(f, U8(q.equation), kFrameRight, row3 - line * 0.6, kYellow);
  } else {
    BuildRow(f, U8(q.definition), kFrameRight, row1, kAqua);
    instruction(kQuestionSize, kLime, 400, row1);
    BuildRow(f, U8(q.equation), kFrameRight, row2, kYellow);
  }
}

// Sets the tokens from the right edge leftwards, each as wide as its text, and returns the edge
// where the row stopped. The numbers colour applies to digits at full size only.
double ExponentialDrill::BuildRow(forms::Frame* frame, const QString& tokens, double right, double top,
                                  platform::Colour numbers) {
  const forms::FontSpec large = ArabicBold(kQuestionSize, "Arial");
  forms::FontSpec small = large;
  small.size = kQuestionSize * kExponentScale;
  const double line = SequenceWindow::LineHeightOf(large);
  const double smallLine = SequenceWindow::LineHeightOf(small);
  ReadingRow row(right, 40);
  // mid(5) drops the word "Frame" and keeps the question number, so the parts of Frame3 are named
  // Frame3Part and a number. This depends on the names BuildFrame gives.
  auto next = [&] { return QStringLiteral("Frame%1Part%2").arg(frame->objectName().mid(5)).arg(++parts_); };
  auto place = [&](const QString& text, const forms::FontSpec& font, double rowTop, double height, bool glyph) {
    look.font = font;
    look.back = kBlack;
    if (IsDigits(text)) look.fore = numbers;
    else if (text == U8("،")) look.fore = kRed;
    else look.fore = kWhite;
    const double width = CaptionWidth(font, text);
    const double left = row.Take(width);
    return glyph ? AddGlyph(next(), text, left, rowTop, width, height, frame)
                 : AddLabel(next(), text, left, rowTop, width, height, frame);
  };
  const double raised = top - smallLine * 0.35;
  for (const QString& t : tokens.split(' ', Qt::SkipEmptyParts)) {
    // Must be tested before the plain "^", which would match this token too. For "^[2/3]", of 6
    // characters, mid(2, 3) leaves "2/3".
    if (t.startsWith("^[")) {
      // A fractional exponent: numerator over a short bar over denominator.
      const QStringList parts = t.mid(2, t.size() - 3).split('/');
      look.font = small;
      look.fore = kYellow;
      look.back = kBlack;
      // Both numbers share one column as wide as the wider of them, so the row advances once for
      // the whole fraction.
      const double width = std::max(CaptionWidth(small, parts.value(0)), CaptionWidth(small, parts.value(1)));
      const double left = row.Take(width);
      const double numTop = top - smallLine * 0.55, denTop = numTop + smallLine;
      AddLabel(next(), parts.value(0), left, numTop, width, smallLine, frame);
      AddLabel(next(), parts.value(1), left, denTop, width, smallLine, frame);
      look.fore = kWhite;
      forms::Line* bar = AddLine(next(), left + 20, denTop - 10, left + width - 20, denTop - 10, frame);
      bar->setBorderWidth(2);
    } else if (t.startsWith('^')) {
      const QString body = t.mid(1);
      // "{س,+,1}" has 7 characters; mid(1, 5) strips the braces and the split gives three pieces.
      // An exponent without braces is a single piece.
      const QStringList parts = body.startsWith('{') ? body.mid(1, body.size() - 2).split(',') : QStringList{body};
      for (const QString& p : parts) {
        const bool sign = p == "+" || p == "-";
        forms::Label* l = place(p, small, raised, smallLine, sign);
        // place() has just coloured digits with the row's own colour; this overrides it, so
        // exponents are yellow even in an aqua definition.
        if (IsDigits(p)) l->setForeColor(kYellow);
      }
    } else if (t == "*") {
      // Two crossed short lines, centred on the row.
      const double size = line * 0.3;
      // The extra 80 leaves 40 free on either side of the cross.
      const double left = row.Take(size + 80) + 40;
      const double mid = top + line * 0.5;
      look.fore = kWhite;
      AddLine(next(), left, mid - size / 2, left + size, mid + size / 2, frame)->setBorderWidth(3);
      AddLine(next(), left, mid + size / 2, left + size, mid - size / 2, frame)->setBorderWidth(3);
    } else if (t == "(") {
      place(")", large, top, line, true);  // the opening bracket stands at the group's right end
    } else if (t == ")") {
      place("(", large, top, line, true);
    } else {
      // Signs are set as glyphs; everything else, whole words included, becomes an ordinary label.
      const bool glyph = t == "+" || t == "-" || t == "=";
      place(t, large, top, line, glyph);
    }
  }
  return row.Right();
}

// A window made without a registry of its own falls back on the common one, so switching groups
// works either way.
TopicRegistry& ExponentialDrill::Registry() const { return registry ? *registry : Topics(); }

void ExponentialDrill::ResetQuestion() { ResetTo(ResetKind::HideFrames); }

void ExponentialDrill::Form_Load() { ResetQuestion(); }

// Moves on by one and wraps: from 7 the count becomes 8 and is set back to 1, in the label as well
// as in CurrentQuestion. The old frame and answer are cleared first, so no answer stands beside a
// question it does not belong to.
void ExponentialDrill::Command1_Click() {
  HideControls(views.frames);
  WriteText(Label5, " ");
  WriteBox(number_, ReadBox(number_) + 1);
  CurrentQuestion = ReadBox(number_);
  if (CurrentQuestion == 8) {
    CurrentQuestion = 1;
    WriteText(number_, "1");
  }
  const int n = static_cast<int>(CurrentQuestion);
  if (n >= 1 && n <= 7) Frame[static_cast<size_t>(n)]->setVisible(true);
  if (options_.handsOverEachQuestion) HandOverNow();
}

// A right press starts the count again without hiding the question on show.
void ExponentialDrill::Command1_MouseDown(int Button, int Shift, float X, float Y) {
  // CurrentQuestion is left as it is, so Command2 can still answer the question on show, while the
  // next step starts from 0 and reaches question 1.
  if (Button != forms::kRightButton) return;
  WriteText(number_, "0");
  WriteText(Label5, " ");
}

// Before any question the answer keeps its text.
void ExponentialDrill::Command2_Click() {
  // Before the first question CurrentQuestion is empty and counts as 0, which the range test keeps
  // away from the table. The hand-over below still takes place.
  const int n = CurrentQuestion.IsEmpty() ? 0 : static_cast<int>(CurrentQuestion);
  if (n >= 1 && n <= 7) WriteText(Label5, U8(DrillGroup(options_.group)[static_cast<size_t>(n - 1)].answer));
  HandOverNow();
}

}  // namespace topics::algebra
