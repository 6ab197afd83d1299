#pragma once

// The absolute-value windows driven through their handlers, with exact fractions to check
// what they display against the inequality or equation itself.

#include <gtest/gtest.h>

#include <QString>
#include <cstdint>
#include <numeric>
#include <optional>
#include <ostream>

#include "platform/basic.h"
#include "platform/services/msgbox.h"
#include "tests/topics/fake_board.h"
#include "topics/algebra/absolute_value.h"

namespace abs_test {

// An exact fraction.
struct R {
  int64_t n = 0, d = 1;
  R(int64_t num = 0, int64_t den = 1) : n(num), d(den) {  // NOLINT: whole numbers convert
    if (d < 0) {
      n = -n;
      d = -d;
    }
    const int64_t g = std::gcd(n, d);
    if (g > 1) {
      n /= g;
      d /= g;
    }
  }
  friend R operator+(R x, R y) { return R(x.n * y.d + y.n * x.d, x.d * y.d); }
  friend R operator-(R x, R y) { return R(x.n * y.d - y.n * x.d, x.d * y.d); }
  friend R operator*(R x, R y) { return R(x.n * y.n, x.d * y.d); }
  friend bool operator==(R x, R y) { return x.n == y.n && x.d == y.d; }
  friend bool operator<(R x, R y) { return x.n * y.d < y.n * x.d; }
  friend bool operator<=(R x, R y) { return !(y < x); }
  friend std::ostream& operator<<(std::ostream& o, R x) { return o << x.n << "/" << x.d; }
};
inline R Abs(R x) { return x < R(0) ? R(0) - x : x; }
inline R Mid(R x, R y) { return (x + y) * R(1, 2); }
inline const R kNudge(1, 1000);

// A whole-number text as the windows write them.
inline int64_t Whole(const QString& text) {
  bool ok = false;
  const int64_t v = text.toLongLong(&ok);
  EXPECT_TRUE(ok) << "not a whole number: \"" << text.toStdString() << "\"";
  return v;
}

// What one fraction of a window shows: its whole box, or numerator over denominator with
// the bar (whose visibility the windows' own tables check); nothing when neither stands.
inline std::optional<R> Shown(const topics::Fraction& f) {
  const bool whole = f.whole->Visible();
  const bool fraction = f.numerator->Visible() && f.denominator->Visible();
  EXPECT_NE(whole, fraction) << f.numerator->objectName().toStdString() << ": one form only";
  if (whole) return R(Whole(f.whole->Text()));
  if (fraction) return R(Whole(f.numerator->Text()), Whole(f.denominator->Text()));
  return std::nullopt;
}

// Texts a user types, "" included.
inline void Type(forms::TextBox* box, const QString& text) { box->setText(text); }

// No box or label of the window shows a number that is not one.
inline void ExpectNoBadNumber(const forms::Form& w) {
  for (auto* box : w.findChildren<forms::TextBox*>()) {
    const QString t = box->Text().trimmed().toLower();
    EXPECT_FALSE(t.contains("nan") || t.contains("inf") || t == "-0")
        << box->objectName().toStdString() << " \"" << t.toStdString() << "\"";
  }
  for (auto* label : w.findChildren<forms::Label*>()) {
    const QString t = label->Caption().trimmed().toLower();
    EXPECT_FALSE(t.contains("nan") || t.contains("inf") || t == "-0") << label->objectName().toStdString();
  }
}

// What a control shows: its text (a box's or a label's) when visible.
struct Seen {
  QString text;
  bool visible = true;
};
inline QString TextOf(QWidget* control) {
  if (auto* box = qobject_cast<forms::TextBox*>(control)) return box->Text();
  if (auto* label = qobject_cast<forms::Label*>(control)) return label->Caption();
  return {};
}
// Controls named as the window names them; a hidden one's text is not looked at.
inline void ExpectSeen(const QWidget& window, const std::vector<std::pair<const char*, Seen>>& expected) {
  for (const auto& [name, seen] : expected) {
    auto* control = window.findChild<QWidget*>(name);
    ASSERT_NE(control, nullptr) << name;
    EXPECT_EQ(control->isVisibleTo(control->parentWidget()), seen.visible) << name;
    if (seen.visible && !seen.text.isNull()) {
      EXPECT_EQ(TextOf(control), seen.text) << name;
    }
  }
}
inline const Seen kHidden{QString(), false};
inline const Seen kShown{QString(), true};

// A loaded, shown window whose hand-overs go to a fake board and whose message boxes are
// recorded.
template <class Window>
struct Fixture {
  services::FakeMessageBoxes messages;
  FakeBoard board;
  Window w;

  Fixture() {
    services::SetMsgBox(&messages);
    w.board = &board;
    w.Load();
    w.show();
  }
  ~Fixture() {
    services::SetMsgBox(nullptr);
    platform::ClearScriptedRnd();
  }
  bool HandedOver() const { return board.handOvers > 0; }
  void Mark() { board.handOvers = 0; }
};

// b with the sign shown before it.
inline R Signed(const char* sign, int v) { return QString(sign) == "+" ? R(v) : R(-v); }

// The grid of the inequality windows: a 1..4, b 0..5, c 0..5, both signs, with and
// without the or-equal stroke.
template <class Fn>
void ForEachInequality(Fn fn) {
  for (int a = 1; a <= 4; ++a) {
    for (int b = 0; b <= 5; ++b) {
      for (int c = 0; c <= 5; ++c) {
        for (const char* sign : {"+", "-"}) {
          for (bool orEqual : {false, true}) {
            SCOPED_TRACE(testing::Message() << "|" << a << "x" << sign << b << "| : " << c << (orEqual ? " or equal" : ""));
            fn(a, sign, b, c, orEqual);
          }
        }
      }
    }
  }
}

// A Solve refused for its coefficient: one notice, titled and iconed as notices are, and
// nothing handed to the board.
template <class F>
void ExpectRefused(const F& f, const char* notice) {
  ASSERT_EQ(f.messages.calls.size(), 1);
  EXPECT_EQ(f.messages.calls[0].prompt, QString::fromUtf8(notice));
  EXPECT_EQ(f.messages.calls[0].style, services::vbOKOnly | services::vbInformation);
  EXPECT_FALSE(f.HandedOver());
}

// A scripted draw of whole numbers, each from its range lo..hi in the order drawn.
inline double DrawOf(int value, int lo, int hi) { return (value - lo + 0.5) / (hi - lo + 1); }

}  // namespace abs_test
