/*
 * Holds the arithmetic of the exercise: choosing the case, drawing numbers, turning them into
 * texts and computing the answer from texts. The answer never sees the drawing, only what the
 * boxes show.
 */
#include "topics/statistics/rwaalfwageem_math.h"

#include <cmath>

#include "platform/basic.h"

namespace topics::rac {

namespace {

const QString& R() {
  static const QString s = QString::fromUtf8("ر");
  return s;
}
const QString& A() {
  static const QString s = QString::fromUtf8("أ");
  return s;
}
const QString& C() {
  static const QString s = QString::fromUtf8("ج");
  return s;
}

// 5u or u in single precision, rounded to 3 places and held as a single again.
float Drawn(float scale) {
  const float u = platform::RndSingle();
  return static_cast<float>(platform::RoundTo(static_cast<double>(scale * u), 3));
}

}  // namespace

CaseRow RowOf(Case answer) {
  switch (answer) {
    case kR: return {kR, A(), C()};
    case kA: return {kA, R(), C()};
    case kC: break;
  }
  return {kC, R(), A()};
}

std::optional<CaseRow> RowOf(bool r, bool a, bool c) {
  // With r and c ticked the count is 2 and a is asked for; one or three ticks give nothing.
  if (int(r) + int(a) + int(c) != 2) return std::nullopt;
  if (r && a) return RowOf(kC);
  if (r && c) return RowOf(kA);
  return RowOf(kR);
}

Drawing DrawQuestion(bool repeat) {
  Drawing d;
  // With `repeat`, a = 2.5 and c = 0.5 are rejected, as √1.25 is about 1.118; 1.6 and 0.4 give 0.8
  // and stay.
  do {
    d.a = Drawn(5);
    d.c = Drawn(5);
    d.r = Drawn(1);
    d.s = 1 + static_cast<int>(platform::Int(4 * platform::RndSingle()));
  } while (repeat && std::sqrt(d.a * d.c) >= 1);
  return d;
}

GivenTexts GivensOf(const Drawing& d, Case answer) {
  // The start values fit case kC; the other cases replace what differs.
  float g1 = d.r, g2 = d.a;
  if (answer == kA) g2 = d.c;
  if (answer == kR) g1 = d.a, g2 = d.c;
  if (d.s < 2) g1 = -g1, g2 = -g2;
  return {platform::SingleText(g1), platform::SingleText(g2)};
}

std::optional<QString> AnswerText(Case answer, const QString& text1, const QString& text2) {
  try {
    const double g1 = platform::Val(text1), g2 = platform::Val(text2);
    // r² / a and r² / c share one form: Text1 holds r and Text2 the divisor.
    const double v = answer == kR ? platform::Sqr(platform::Finite(g1 * g2)) : platform::Div(g1 * g1, g2);
    // r = 0.8 and a = 2.32 give 0.64 / 2.32 = 0.27586..., shown as 0.276.
    const double back = platform::Val(platform::NumText(v));
    double shown = platform::RoundTo(back, 3);
    // The root itself is not negative, so r takes its sign from a: -1.6 and -0.4 give -0.8.
    if (answer == kR && g1 < 0) shown = -shown;
    return platform::NumText(shown);
  } catch (const platform::StepFailure&) {
    return std::nullopt;
  }
}

}  // namespace topics::rac
