#pragma once

// What the calculus windows' tests share: a loaded window on a fake board with fake
// message boxes, exact fractions for the textbook values, and the check that no box of a
// window shows a value that is no number.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <numeric>
#include <ostream>
#include <vector>

#include "platform/basic.h"
#include "platform/forms/controls.h"
#include "platform/services/msgbox.h"
#include "platform/settings.h"
#include "tests/topics/fake_board.h"

namespace calculus_test {

// An exact fraction in lowest terms.
class Fraction {
 public:
  Fraction(int64_t n = 0, int64_t d = 1) : n_(n), d_(d) {  // NOLINT: whole numbers convert
    if (d_ < 0) n_ = -n_, d_ = -d_;
    const int64_t g = std::gcd(n_, d_);
    if (g > 1) n_ /= g, d_ /= g;
  }
  // Two number texts as a window shows them, one over the other.
  static Fraction Of(const QString& n, const QString& d) { return {n.toLongLong(), d.toLongLong()}; }
  // A terminating decimal as a window writes it: "-0.25" is -1/4.
  static Fraction Decimal(const QString& text) {
    const int point = text.indexOf('.');
    if (point < 0) return text.toLongLong();
    int64_t d = 1;
    for (int i = point + 1; i < text.size(); ++i) d *= 10;
    return {QString(text).remove(point, 1).toLongLong(), d};
  }
  friend Fraction operator+(Fraction x, Fraction y) { return {x.n_ * y.d_ + y.n_ * x.d_, x.d_ * y.d_}; }
  friend Fraction operator-(Fraction x, Fraction y) { return {x.n_ * y.d_ - y.n_ * x.d_, x.d_ * y.d_}; }
  friend Fraction operator*(Fraction x, Fraction y) { return {x.n_ * y.n_, x.d_ * y.d_}; }
  friend Fraction operator/(Fraction x, Fraction y) { return {x.n_ * y.d_, x.d_ * y.n_}; }
  double Value() const { return static_cast<double>(n_) / static_cast<double>(d_); }
  friend bool operator==(Fraction x, Fraction y) { return x.n_ == y.n_ && x.d_ == y.d_; }
  friend std::ostream& operator<<(std::ostream& o, Fraction x) { return o << x.n_ << "/" << x.d_; }

 private:
  int64_t n_, d_;
};

// x raised to a whole power, negative powers included.
inline Fraction Power(Fraction x, int e) {
  Fraction r = 1;
  for (int i = 0; i < (e < 0 ? -e : e); ++i) r = r * x;
  return e < 0 ? Fraction(1) / r : r;
}

// A window loaded on a fake board, its message boxes faked.
template <class Window>
struct OnBoard {
  services::FakeMessageBoxes messages;
  FakeBoard board;
  int marked = 0;
  Window* w = nullptr;

  OnBoard() {
    services::SetMsgBox(&messages);
    w = new Window;
    w->board = &board;
    w->Load();
    w->show();
  }
  ~OnBoard() {
    delete w;
    services::SetMsgBox(nullptr);
    platform::ClearScriptedRnd();
  }
  // From here on, HandOvers counts.
  void Mark() { marked = board.handOvers; }
  int HandOvers() const { return board.handOvers - marked; }
  bool HandedOver() const { return HandOvers() > 0; }

  // The one notice shown since the last call, with the title and icon of the notices.
  void ExpectOneNotice(const QString& text) {
    ASSERT_EQ(messages.calls.size(), 1);
    EXPECT_EQ(messages.calls[0].prompt, text);
    EXPECT_EQ(messages.calls[0].title, platform::DedicationCaption());
    EXPECT_EQ(messages.calls[0].style, services::vbOKOnly | services::vbInformation);
    messages.calls.clear();
  }
  // A Solve of givens the window refuses: its one notice, nothing handed over and no box
  // showing a value that is no number.
  template <class Solve>
  void ExpectSolveRefused(Solve solve, const QString& notice) {
    Mark();
    solve();
    ExpectOneNotice(notice);
    EXPECT_FALSE(HandedOver());
    ExpectNoNumberGoneWrong();
  }
  void ExpectNoNumberGoneWrong() const {
    for (auto* box : w->template findChildren<forms::TextBox*>()) ExpectNumberText(box->Text(), box->objectName());
    for (auto* label : w->template findChildren<forms::Label*>())
      ExpectNumberText(label->Caption(), label->objectName());
  }
  // No label or box on show covers another: a line laid out again after Solve keeps clear of
  // its neighbours.
  void ExpectNothingOverlaps() const {
    std::vector<QWidget*> shown;
    for (auto* c : w->template findChildren<QWidget*>()) {
      const bool text = qobject_cast<forms::Label*>(c) || qobject_cast<forms::TextBox*>(c);
      if (text && c->isVisibleTo(w)) shown.push_back(c);
    }
    for (size_t i = 0; i < shown.size(); ++i) {
      for (size_t j = i + 1; j < shown.size(); ++j) {
        const QRect both = shown[i]->geometry().intersected(shown[j]->geometry());
        EXPECT_FALSE(both.width() > 1 && both.height() > 1)
            << shown[i]->objectName().toStdString() << " covers " << shown[j]->objectName().toStdString();
      }
    }
  }
  static void ExpectNumberText(const QString& text, const QString& name) {
    const QString t = text.trimmed().toLower();
    EXPECT_FALSE(t.contains("nan") || t.contains("inf") || t == "-0") << name.toStdString() << " " << t.toStdString();
  }
};

// The help text of the two tangent-slope windows, its three lines joined by CR LF.
inline QString SlopeHelpText() {
  return QString::fromUtf8(" غير المعاملات وانقر اولا  \r\nلمسح الحل اضغط على الزر الايمن على سطح النافذة \r\n"
                           "يمكنك تغيير الاشارات فى السؤال بالنقر عليها ");
}

// A move event straight to a widget, as the pointer over it sends one.
inline void MoveOver(QWidget* w, QPoint at = {5, 5}) {
  QMouseEvent e(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

// A label drawn left to right with the same look, as the shape a bracket must have.
inline QImage Reference(forms::Label* like, const QString& caption) {
  QWidget parent;
  parent.setLayoutDirection(Qt::LeftToRight);
  forms::Label ref(&parent, "ref");
  ref.setFontSpec(like->fontSpec());
  ref.setForeColor(like->ForeColor());
  ref.setBackColor(like->BackColor());
  ref.setAlignment(like->Alignment());
  ref.setCaption(caption);
  ref.resize(like->size());
  return ref.grab().toImage().convertToFormat(QImage::Format_RGB32);
}
inline QImage Rendered(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The value a draw Draw(lo, hi) turns into `v`.
inline double DrawOf(int v, int lo, int hi) { return (v - lo + 0.5) / (hi - lo + 1); }

}  // namespace calculus_test
