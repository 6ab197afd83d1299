/*
 * Builds the rows of a worked solution by placing small controls from right to left. A piece takes
 * its place from the row's cursor, moves the cursor on by its width and joins the row's control
 * list, so the order of calls is the order on screen from the right. Bracketed, Head and
 * Difference are fixed sequences of the simpler pieces. Over runs two rows of its own and joins
 * them into the caller's row, relying on those lists to move the pieces afterwards.
 */
#include "topics/calculus/worked_rows.h"

#include <QFontMetrics>
#include <algorithm>

#include "platform/forms/twips.h"
#include "platform/settings.h"

namespace topics::calculus {

namespace {

// About 0.714, the ratio that kSolutionRow applies to kRow, so signs and brackets shrink in step
// with the rows.
constexpr double kScale = WorkedRowsWindow::kSolutionSize / 28;
constexpr double kSolutionSign = kSign * kScale;
constexpr double kSolutionBracket = kBracket * kScale;
constexpr double kGap = 40;  // between a fraction's lines and its bar

}  // namespace

WorkedRowsWindow::WorkedRowsWindow(const QString& name, std::initializer_list<const char*> names)
    : TopicWindow(name, platform::DedicationCaption()) {
  for (const char* n : names) reserved_.insert(n);
}

// Inserting is also the test: a reserved name fails to insert and the loop tries the next number.
// With "Label1" reserved the first automatic label is "Label2". Names passed straight to Word, Box
// and the others are not inserted here, so they have to be in the constructor's list, or an
// automatic piece could take the same name.
QString WorkedRowsWindow::NextName(const char* kind, int& number) {
  for (;;) {
    const QString n = QString("%1%2").arg(kind).arg(number++);
    if (reserved_.insert(n).second) return n;
  }
}

forms::Label* WorkedRowsWindow::Word(Row& r, const QString& text, const char* name) {
  const QFontMetrics fm(forms::QtFontOf(look.font));
  // Takes the larger of advance and bounding width, since a glyph's ink can reach beyond its
  // advance, and adds 6 pixels of slack so the text is not clipped.
  const int px = std::max(fm.horizontalAdvance(text), fm.boundingRect(text).width()) + 6;
  const double width = forms::PixelsToTwips(px);
  auto* l = AddLabel(name ? QString(name) : NextName("Label", labelNo_), text, r.at.Next(width), r.top, width,
                     kSolutionRow);
  r.controls.push_back(l);
  return l;
}

forms::Label* WorkedRowsWindow::Sign(Row& r, const QString& text, const char* name) {
  auto* l = AddGlyph(name ? QString(name) : NextName("Label", labelNo_), text, r.at.Next(kSolutionSign), r.top,
                     kSolutionSign, kSolutionRow);
  r.controls.push_back(l);
  return l;
}

forms::Label* WorkedRowsWindow::Bracket(Row& r, const QString& text, bool overFraction) {
  // Over a fraction the bracket runs from the top of the numerator to the bottom of the
  // denominator, matching the offsets Over uses. Otherwise it is 240 taller than the row, 120
  // above and 120 below.
  const double height = overFraction ? 2 * kSolutionRow + 2 * kGap : kSolutionRow + 240;
  const double width = overFraction ? 2.6 * kSolutionBracket : kSolutionBracket;
  const double top = overFraction ? r.top - kSolutionRow / 2 - kGap : r.top - 120;
  auto* l = AddTallBracket(NextName("Label", labelNo_), text, r.at.Next(width), top, width, height);
  r.controls.push_back(l);
  return l;
}

forms::TextBox* WorkedRowsWindow::Box(Row& r, const QString& text, double width, const char* name) {
  auto* b = AddBox(name ? QString(name) : NextName("Text", textNo_), text, r.at.Next(width), r.top, width,
                   kSolutionRow);
  b->setRightToLeft(false);
  r.controls.push_back(b);
  return b;
}

// The exponent is placed by its base, not by the cursor, which is just moved on by its width. The
// base should therefore be the piece laid last in the row, or the space is kept in the wrong
// place.
forms::TextBox* WorkedRowsWindow::Power(Row& r, forms::Control* base, const QString& text, const char* name) {
  auto* e = AddExponent(base, name ? QString(name) : NextName("Text", textNo_), text);
  e->setRightToLeft(false);
  r.at.Skip(e->Width());
  r.controls.push_back(e);
  return e;
}

forms::TextBox* WorkedRowsWindow::Bracketed(Row& r, double width, const char* name) {
  Bracket(r, ")");
  forms::TextBox* b = Box(r, QString(), width, name);
  Bracket(r, "(");
  return b;
}

// Returns null when no boxName is given, as the argument is then a plain letter.
forms::TextBox* WorkedRowsWindow::Head(Row& r, const QString& letter, const char* boxName) {
  Word(r, letter);
  forms::TextBox* arg = nullptr;
  if (boxName) {
    arg = Bracketed(r, kNumberWidth, boxName);
  } else {
    Bracket(r, ")");
    Word(r, QString::fromUtf8("س"));
    Bracket(r, "(");
  }
  Sign(r, "=");
  return arg;
}

void WorkedRowsWindow::Difference(Row& r) {
  const QString f = QString::fromUtf8("د"), x = QString::fromUtf8("س");
  Word(r, f);
  Bracket(r, ")");
  Word(r, x);
  Sign(r, "+");
  Word(r, QString::fromUtf8("هـ"));
  Bracket(r, "(");
  Sign(r, "-");
  Word(r, f);
  Bracket(r, ")");
  Word(r, x);
  Bracket(r, "(");
}

forms::Line* WorkedRowsWindow::Over(Row& r, const std::function<void(Row&)>& over,
                                    const std::function<void(Row&)>& under, const char* barName) {
  const double right = r.at.Right(), middle = r.top + kSolutionRow / 2;
  // Both rows start at the same right edge, so the distance each cursor has travelled is that
  // row's width. The callbacks must add their pieces through the row they are handed: a control
  // missing from its list would not be shifted below.
  Row upper{RowCursor(right), middle - kGap - kSolutionRow, {}};
  Row lower{RowCursor(right), middle + kGap, {}};
  over(upper);
  under(lower);
  const double wUpper = right - upper.at.Right(), wLower = right - lower.at.Right();
  const double width = std::max(wUpper, wLower);
  Row& narrower = wUpper < wLower ? upper : lower;
  // With widths 1200 and 700 the narrower row moves left by 250, half the difference, and the bar
  // is 1200 long.
  const double shift = std::abs(wUpper - wLower) / 2;
  for (forms::Control* c : narrower.controls) c->Move(c->Left() - shift, c->Top(), c->Width(), c->Height());
  r.controls.insert(r.controls.end(), upper.controls.begin(), upper.controls.end());
  r.controls.insert(r.controls.end(), lower.controls.begin(), lower.controls.end());
  forms::Line* bar =
      AddLine(barName ? QString(barName) : NextName("Line", lineNo_), right - width, middle, right, middle);
  bar->setBorderWidth(2);
  r.controls.push_back(bar);
  r.at.Skip(width + 60);
  return bar;
}

}  // namespace topics::calculus
