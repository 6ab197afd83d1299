#pragma once

// A calculus window whose worked solution is written as rows of small pieces (letters,
// signs, brackets, number boxes, raised exponents, fractions), each row placed from the
// right edge leftwards in a size smaller than the question's, so the longest row fits.
// Pieces the window does not name take the next free "LabelN", "TextN" or "LineN".

#include <QString>
#include <functional>
#include <initializer_list>
#include <set>
#include <vector>

#include "platform/forms/controls.h"
#include "topics/calculus/calculus_look.h"
#include "topics/common/topic_window.h"

namespace topics::calculus {

class WorkedRowsWindow : public topics::TopicWindow {
  Q_OBJECT

 public:
  // Boxes of the solution: a number the window computes, a copy of a given, the fixed 2.
  static constexpr double kNumberWidth = 900;
  static constexpr double kCopyWidth = 650;
  static constexpr double kTwoWidth = 450;
  static constexpr double kSolutionSize = 20;
  static constexpr double kSolutionRow = kRow * kSolutionSize / 28;

 protected:
  // `names` are the names the window gives its own controls, kept from the automatic ones.
  WorkedRowsWindow(const QString& name, std::initializer_list<const char*> names);

  // One row, placed from its right edge leftwards; `top` is the top of its middle line.
  struct Row {
    RowCursor at;
    double top;
    std::vector<forms::Control*> controls;
  };
  Row StartRow(double top) const { return Row{RowCursor(kRight - 200), top, {}}; }
  forms::Label* Word(Row& r, const QString& text, const char* name = nullptr);
  forms::Label* Sign(Row& r, const QString& text, const char* name = nullptr);
  // A bracket as tall as the row, or as a fraction's two lines.
  forms::Label* Bracket(Row& r, const QString& text, bool overFraction = false);
  forms::TextBox* Box(Row& r, const QString& text, double width, const char* name = nullptr);
  forms::TextBox* Power(Row& r, forms::Control* base, const QString& text = QStringLiteral("2"),
                        const char* name = nullptr);
  // A number box in brackets: ")" box "(".
  forms::TextBox* Bracketed(Row& r, double width, const char* name = nullptr);
  // The head letter(arg) =, the argument "س"; or a box when boxName is given.
  forms::TextBox* Head(Row& r, const QString& letter, const char* boxName = nullptr);
  // f(x + h) − f(x), in letters.
  void Difference(Row& r);
  // A fraction at the row's place: `over` lays out the numerator above the middle line and
  // `under` the denominator below it, the narrower centred on the wider, the bar between.
  forms::Line* Over(Row& r, const std::function<void(Row&)>& over, const std::function<void(Row&)>& under,
                    const char* barName = nullptr);

 private:
  QString NextName(const char* kind, int& number);
  std::set<QString> reserved_;
  int labelNo_ = 1, textNo_ = 1, lineNo_ = 1;
};

}  // namespace topics::calculus
