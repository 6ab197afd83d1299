#pragma once

// What the three rate windows' tests share: decimal texts as exact fractions, and the
// quadratic of the change and average-rate windows evaluated exactly.

#include <QString>
#include <cstdint>

#include "tests/topics/calculus_fixture.h"

namespace rate_test {

using calculus_test::Fraction;

// "-1.25" as -5/4; a text as a window writes it (no exponent).
inline Fraction Dec(const QString& text) {
  QString t = text.trimmed();
  const bool negative = t.startsWith('-');
  if (negative) t = t.mid(1);
  const auto point = t.indexOf('.');
  int64_t scale = 1;
  QString digits = t;
  if (point >= 0) {
    for (int i = point + 1; i < t.size(); ++i) scale *= 10;
    digits.remove(point, 1);
  }
  const int64_t n = digits.toLongLong();
  return Fraction(negative ? -n : n, scale);
}

// The givens of f(x) = s2 x² s1 b x s0 c from x1 to x2, as typed.
struct Quadratic {
  const char *s2, *s1, *b, *s0, *c, *x1, *x2;

  static int Sign(const char* s) { return QString(s) == "+" ? 1 : -1; }
  Fraction F(Fraction x) const {
    return Fraction(Sign(s2)) * x * x + Fraction(Sign(s1)) * Dec(b) * x + Fraction(Sign(s0)) * Dec(c);
  }
  Fraction Change() const { return F(Dec(x2)) - F(Dec(x1)); }
  // The average rate, or the derivative at x1 when the interval is empty.
  Fraction Rate() const {
    const Fraction h = Dec(x2) - Dec(x1);
    if (h == Fraction(0)) return Fraction(2 * Sign(s2)) * Dec(x1) + Fraction(Sign(s1)) * Dec(b);
    return Change() / h;
  }
};

// Types the givens into the question of either quadratic window.
template <class Window>
void Type(Window& w, const Quadratic& q) {
  w.Label103->setCaption(q.s2);
  w.Label8->setCaption(q.s1);
  w.Text2->setText(q.b);
  w.Label10->setCaption(q.s0);
  w.Text3->setText(q.c);
  w.Text28->setText(q.x1);
  w.Text29->setText(q.x2);
}

}  // namespace rate_test
