/*
 * Turns three given probabilities into the fractions of two events and derives ten answers from
 * them. Whatever the third given is, ReadGivens first brings it to P(A∩B) as e/f and P(A∪B) as
 * g/h, so AnswerOf can work from the same eight fields. PlaceOf says where the answer appears, and
 * its choices for Label15 and Label26 must agree with those in AnswerOf. Generate goes the other
 * way: it draws P(A∩B) itself and derives the given that the window shows. Failures leave as
 * exceptions, before a result is returned.
 */
#include "topics/statistics/ehtmaal_math.h"

#include "platform/basic.h"
#include "topics/common/exercise.h"

namespace topics::ehtmaal {

using platform::Div;
using platform::Finite;
using platform::NumText;
using platform::StepFailure;
using platform::Val;

namespace {

constexpr int kTop = 37;

// A value written into a hidden box and read back with the lenient parse.
double Through(double v) { return Val(NumText(Finite(v))); }

bool IsBlank(QChar c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Whether the lenient parse finds a number at the start of the text at all: a box that
// holds none would read 0 and give an answer about givens nobody typed.
bool HasLeadingNumber(const QString& text) {
  // Blanks are dropped before the test, so "- 5" counts as a number.
  QString s;
  for (QChar c : text)
    if (!IsBlank(c)) s.append(c);
  qsizetype i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  auto digit = [&](qsizetype k) { return k < s.size() && s[k] >= '0' && s[k] <= '9'; };
  if (digit(i)) return true;
  // ".5" passes, while a lone "." holds no number.
  if (i < s.size() && s[i] == '.') return digit(i + 1);
  // Hexadecimal and octal forms need at least one valid digit after the prefix: "&HF" and "&O7"
  // pass, "&H" and "&O8" do not.
  if (i + 2 < s.size() && s[i] == QLatin1Char('&')) {
    const QChar kind = s[i + 1].toUpper();
    const QChar first = s[i + 2];
    if (kind == 'H') return first.isDigit() || QStringLiteral("abcdefABCDEF").contains(first);
    if (kind == 'O') return first >= '0' && first <= '7';
  }
  return false;
}

// A given box read with the lenient parse; an empty or non-numeric one fails.
double Lenient(const QString& text) {
  if (!HasLeadingNumber(text)) throw StepFailure("no number in a given box");
  return Finite(Val(text));
}

double Mul(double x, double y) { return Finite(x * y); }
double Sub(double x, double y) { return Finite(x - y); }
double Add(double x, double y) { return Finite(x + y); }

// m, g and h from a to f: the common denominator through tempmkaam, the union's numerator
// through tempbast, then the union reduced.
void Union(Fractions& x) {
  // Needs b, d and f other than 0. For 1/3, 3/8 and 1/4 the common denominator is 4 * 8 * 3 = 96
  // and the numerator below is 32 + 36 - 24 = 44, which reduces to 11/24.
  x.tempmkaam = NumText(Mul(Mul(x.f.value, x.d.value), x.b.value));
  x.m = Val(x.tempmkaam);
  const double a = x.a.value, c = x.c.value, e = x.e.value;
  const double top = Sub(Add(Mul(a, Div(x.m, x.b.value)), Mul(c, Div(x.m, x.d.value))),
                         Mul(e, Div(x.m, x.f.value)));
  x.tempbast = NumText(top);
  // The fraction is taken from the scratch texts, so it agrees with what the hidden boxes show.
  double g = Val(x.tempbast), h = Val(x.tempmkaam);
  ektaser(g, h);
  x.g = Field::Number(g);
  x.h = Field::Number(h);
}

// An answer written as it comes.
FractionText Plain(const QString& n, const QString& d) { return {n, d}; }

// An answer written, read back, reduced and written again.
FractionText Reduced(double n, double d) {
  double rn = Val(NumText(Finite(n))), rd = Val(NumText(Finite(d)));
  ektaser(rn, rd);
  return {NumText(rn), NumText(rd)};
}

}  // namespace

Field Field::Box(const QString& text) { return {Finite(platform::StrictNumber(text)), text, true}; }

QString Field::Written() const { return fromBox ? text : NumText(value); }

void ektaser(double& n, double& d) { ReduceFraction(n, d, kTop); }

// The order of the reads decides which bad box ends the call first. Nothing is returned in part: a
// throw discards the local fields.
Fractions ReadGivens(Given kind, const GivenTexts& t) {
  Fractions x;
  x.a = Field::Box(t[0]);
  x.b = Field::Box(t[1]);
  x.c = Field::Box(t[2]);
  x.d = Field::Box(t[3]);
  // A zero denominator would only surface as 0/0 somewhere below; say it here.
  if (x.b.value == 0 || x.d.value == 0) throw StepFailure("zero denominator");
  switch (kind) {
    case Given::Intersection:
      // e and f keep their typed texts here, while the other two kinds store computed numbers.
      x.e = Field::Box(t[4]);
      x.f = Field::Box(t[5]);
      if (x.f.value == 0) throw StepFailure("zero denominator");
      Union(x);
      break;
    case Given::Difference: {
      const double s = Lenient(t[5]);
      if (s == 0) throw StepFailure("zero denominator");
      // P(A∩B) = P(A) - P(A−B), taken over b * s. For 1/3 and 1/12 this is (1 * 12 - 3 * 1) / 36 =
      // 9/36, reduced to 1/4. The numerator box is read strictly although its denominator is read
      // leniently.
      const double tt = Through(Mul(x.b.value, Finite(platform::StrictNumber(t[4]))));
      double e = Sub(Mul(x.a.value, s), tt), f = Mul(x.b.value, s);
      ektaser(e, f);
      x.e = Field::Number(e);
      x.f = Field::Number(f);
      Union(x);
      break;
    }
    case Given::Union: {
      const double u = Lenient(t[4]), v = Lenient(t[5]);
      if (v == 0) throw StepFailure("zero denominator");
      // P(A∩B) = P(A) + P(B) - P(A∪B) over the product of the three denominators. For 1/3, 3/8 and
      // 11/24 that is (192 + 216 - 264) / 576 = 144/576, reduced to 1/4.
      const double f0 = Mul(x.d.value, Mul(x.b.value, v));
      double e = Sub(Add(Mul(x.a.value, Div(f0, x.b.value)), Mul(x.c.value, Div(f0, x.d.value))),
                     Mul(u, Div(f0, v)));
      double f = f0;
      ektaser(e, f);
      x.e = Field::Number(e);
      x.f = Field::Number(f);
      // The union is the given itself, so it is only reduced. Union() is not called in this case,
      // which leaves m at 0 and both scratch texts empty.
      double g = u, h = v;
      ektaser(g, h);
      x.g = Field::Number(g);
      x.h = Field::Number(h);
      break;
    }
  }
  return x;
}

// Circle 7 is left out because Shape7 is the rectangle of the window's strip. An answer's
// denominator box directly follows its numerator box.
AnswerPlace PlaceOf(Given kind, Answer answer) {
  const bool one = kind == Given::Intersection;
  // In ehtmaal2 and ehtmaal3 only the right column hands over.
  auto place = [&](int circle, int frame, int box, double top, double left, bool reduced, bool rightColumn) {
    return AnswerPlace{circle, frame, box, box + 1, top, left, reduced, one || rightColumn};
  };
  switch (answer) {
    case Answer::Label13: return place(1, 2, 11, 1830, 6135, false, true);
    case Answer::Label12: return place(2, 4, 7, 1830, 2845, false, false);
    // Label15 asks for P(A∪B) in the first two kinds and for P(A−B) when the union is given.
    case Answer::Label15:
      if (kind == Given::Intersection) return place(3, 3, 9, 2800, 1860, false, true);
      if (kind == Given::Difference) return place(3, 3, 9, 3930, 2220, false, true);
      return place(3, 3, 9, 3930, 4000, true, true);
    // Label26 asks for P(A−B) when the intersection is given and for P(A∩B) otherwise.
    case Answer::Label26:
      if (kind == Given::Intersection) return place(4, 5, 13, 4155, 4000, true, true);
      if (kind == Given::Difference) return place(4, 5, 13, 2745, 3570, false, true);
      return place(4, 5, 13, 2745, 2570, false, true);
    case Answer::Label28: return place(5, 6, 15, 5310, 4245, true, true);
    case Answer::Label52: return place(6, 7, 17, 6180, 2805, false, true);
    case Answer::Label67: return place(8, 8, 19, 2655, 225, false, false);
    case Answer::Label20: return place(9, 9, 21, 4155, 180, true, false);
    case Answer::Label79: return place(10, 10, 23, 5505, 180, true, false);
    case Answer::Label88: return place(11, 11, 25, 4690, 80, true, false);
  }
  throw StepFailure("unknown answer");
}

FractionText AnswerOf(Given kind, Answer answer, const Fractions& x) {
  const double a = x.a.value, b = x.b.value, c = x.c.value, d = x.d.value;
  const double e = x.e.value, f = x.f.value, g = x.g.value, h = x.h.value;
  // P(A−B) = (f·a − b·e) / (f·b)
  auto aOnly = [&] { return Reduced(Sub(Mul(f, a), Mul(b, e)), Mul(f, b)); };
  switch (answer) {
    // A complement keeps its denominator and is not reduced: 1 - 1/3 becomes (3 - 1)/3, with the 3
    // written as it was typed.
    case Answer::Label13: return Plain(NumText(Sub(b, a)), x.b.Written());
    case Answer::Label12: return Plain(NumText(Sub(d, c)), x.d.Written());
    case Answer::Label15:
      if (kind == Given::Union) return aOnly();
      return Plain(x.g.Written(), x.h.Written());
    case Answer::Label26:
      if (kind == Given::Intersection) return aOnly();
      return Plain(x.e.Written(), x.f.Written());
    // P(B−A): for 3/8 and 1/4 it is (4 * 3 - 8 * 1) / 32 = 4/32, reduced to 1/8.
    case Answer::Label28: return Reduced(Sub(Mul(f, c), Mul(d, e)), Mul(f, d));
    case Answer::Label52: return Plain(NumText(Sub(f, e)), x.f.Written());
    case Answer::Label67: return Plain(NumText(Sub(h, g)), x.h.Written());
    // 1 - P(B) + P(A∩B): the same fractions give (32 - 12 + 8) / 32 = 28/32, reduced to 7/8.
    case Answer::Label20: return Reduced(Add(Sub(Mul(f, d), Mul(f, c)), Mul(d, e)), Mul(f, d));
    case Answer::Label79: return Reduced(Add(Sub(Mul(f, b), Mul(f, a)), Mul(b, e)), Mul(f, b));
    // P(A∪B) - P(A∩B), the chance of exactly one event: 11/24 and 1/4 give (44 - 24) / 96 = 20/96,
    // reduced to 5/24.
    case Answer::Label88: return Reduced(Sub(Mul(f, g), Mul(h, e)), Mul(f, h));
  }
  throw StepFailure("unknown answer");
}

namespace {

// x in 1..k, then the replacement of a drawn value by 4.
double DrawUpTo(int k, bool sevenToFour, bool nineToFour = false) {
  const int x = Draw(1, k);
  if ((sevenToFour && x == 7) || (nineToFour && x == 9)) return 4;
  return x;
}

}  // namespace

Exercise Generate(Given kind, const Ranges& r) {
  // Reseeding stands outside the loop, so repeated passes continue one random sequence.
  platform::Randomize();
  Exercise out;
  for (;;) {
    ++out.passes;
    double a, b, c, d, e, f;
    do {
      a = Draw(1, 4);
      // Redrawing until a < b keeps the probability below 1; b = 1 can never pass.
      b = DrawUpTo(r.k1, true);
    } while (a >= b);
    ektaser(a, b);
    do {
      c = Draw(1, 4);
      d = DrawUpTo(r.k2, true);
    } while (c >= d);
    ektaser(c, d);
    do {
      e = Draw(1, 4);
      f = DrawUpTo(r.k3, r.fSevenToFour, r.fNineToFour);
    } while (e >= f);
    ektaser(e, f);
    // a/b + c/d + e/f >= 1, compared over the common denominator so that no rounding of
    // the three quotients lets a sum of exactly 1 through.
    if (a * d * f + c * b * f + e * b * d >= b * d * f) continue;
    // Two equal probabilities are refused. The fractions are already reduced, so 2/4 and 1/2 are
    // recognised as equal.
    if ((c == a && d == b) || (e == a && f == b) || (e == c && f == d)) continue;

    // The givens may be filled by a pass that is rejected further down; the next pass overwrites
    // them before anything is returned.
    out.givens[0] = NumText(a);
    out.givens[1] = NumText(b);
    out.givens[2] = NumText(c);
    out.givens[3] = NumText(d);
    if (kind == Given::Intersection) {
      out.givens[4] = NumText(e);
      out.givens[5] = NumText(f);
    } else if (kind == Given::Difference) {
      double n = Through(f * a - b * e), m = Through(f * b);
      ektaser(n, m);
      out.alftemp = NumText(n);
      out.baatemp = NumText(m);
      out.givens[4] = out.alftemp;
      out.givens[5] = out.baatemp;
    }

    Fractions& x = out.fields;
    x.a = Field::Number(a);
    x.b = Field::Number(b);
    x.c = Field::Number(c);
    x.d = Field::Number(d);
    x.e = Field::Number(e);
    x.f = Field::Number(f);
    Union(x);
    // P(A∩B) must be smaller than both P(A) and P(B), so that neither "only" answer is 0 or
    // negative. Drawn 1/4, 1/3 and 1/6 pass: 6 - 4 = 2 and 6 - 3 = 3.
    if (x.g.value <= 0 || f * a - b * e <= 0 || f * c - d * e <= 0) continue;

    // The union given has to wait for Union() above, which computes g and h.
    if (kind == Given::Union) {
      out.givens[4] = x.g.Written();
      out.givens[5] = x.h.Written();
    }
    return out;
  }
}

}  // namespace topics::ehtmaal
