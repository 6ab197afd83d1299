#include "platform/basic.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace platform {

namespace {

bool IsBlank(QChar c) {
  const char16_t u = c.unicode();
  return u == u' ' || u == u'\t' || u == u'\r' || u == u'\n';
}

bool IsDigit(char16_t u) { return u >= u'0' && u <= u'9'; }

int DigitValue(char16_t u, int base) {
  int d = -1;
  if (u >= u'0' && u <= u'9') d = u - u'0';
  else if (u >= u'a' && u <= u'f') d = u - u'a' + 10;
  else if (u >= u'A' && u <= u'F') d = u - u'A' + 10;
  return d < base ? d : -1;
}

struct Scanned {
  double value = 0;
  qsizetype used = 0;    // characters that belong to the number
  bool hasDigits = false;
};

// Reads one number from the start of `s` (blanks already removed). The grammar is shared by
// the lenient and the strict reading so that both accept the same numbers.
Scanned ScanNumber(const QString& s) {
  Scanned r;
  const qsizetype n = s.size();
  qsizetype i = 0;
  bool negative = false;
  if (i < n && (s[i] == u'+' || s[i] == u'-')) {
    negative = s[i] == u'-';
    ++i;
  }

  if (i + 1 < n && s[i] == u'&') {
    const char16_t p = s[i + 1].unicode();
    const int base = (p == u'H' || p == u'h') ? 16 : (p == u'O' || p == u'o') ? 8 : 0;
    if (base != 0) {
      i += 2;
      double v = 0;
      qsizetype start = i;
      for (int d; i < n && (d = DigitValue(s[i].unicode(), base)) >= 0; ++i) v = v * base + d;
      if (!std::isfinite(v)) throw StepFailure("number too large");
      r.hasDigits = i > start;
      r.used = r.hasDigits ? i : 0;
      r.value = negative && v != 0 ? -v : v;
      return r;
    }
  }

  std::string buf;
  int leadExponent = 0;  // decimal exponent of the first significant digit
  bool seenSignificant = false;
  int intDigits = 0;
  for (; i < n && IsDigit(s[i].unicode()); ++i) {
    buf.push_back(static_cast<char>(s[i].unicode()));
    if (!seenSignificant && s[i] != u'0') seenSignificant = true;
    if (seenSignificant) ++intDigits;
  }
  leadExponent = intDigits - 1;
  bool any = !buf.empty();
  if (i < n && s[i] == u'.') {
    ++i;
    buf.push_back('.');
    int pos = 0;
    for (; i < n && IsDigit(s[i].unicode()); ++i) {
      buf.push_back(static_cast<char>(s[i].unicode()));
      ++pos;
      if (!seenSignificant && s[i] != u'0') {
        seenSignificant = true;
        leadExponent = -pos;
      }
      any = true;
    }
  }
  if (!any) return r;  // no digits: nothing read
  r.hasDigits = true;
  r.used = i;

  long exponent = 0;
  if (i < n) {
    const char16_t e = s[i].unicode();
    if (e == u'e' || e == u'E' || e == u'd' || e == u'D') {
      qsizetype j = i + 1;
      bool expNegative = false;
      if (j < n && (s[j] == u'+' || s[j] == u'-')) {
        expNegative = s[j] == u'-';
        ++j;
      }
      if (j < n && IsDigit(s[j].unicode())) {
        buf.push_back('e');
        if (expNegative) buf.push_back('-');
        for (; j < n && IsDigit(s[j].unicode()); ++j) {
          buf.push_back(static_cast<char>(s[j].unicode()));
          if (exponent < 1000000) exponent = exponent * 10 + (s[j].unicode() - u'0');
        }
        if (expNegative) exponent = -exponent;
        r.used = j;
      }
    }
  }

  double v = 0;
  const auto res = std::from_chars(buf.data(), buf.data() + buf.size(), v);
  if (res.ec == std::errc::result_out_of_range) {
    if (seenSignificant && leadExponent + exponent > 0) throw StepFailure("number too large");
    v = 0;  // too small for a double
  } else if (res.ec != std::errc()) {
    throw StepFailure("not a number");
  }
  if (!std::isfinite(v)) throw StepFailure("number too large");
  r.value = negative ? -v : v;
  if (r.value == 0) r.value = 0;  // no negative zero
  return r;
}

// General format ("%G" in the C locale, whatever the process locale), upper-case exponent.
template <class T>
QString CheckedToChars(T v, int precision) {
  if (!std::isfinite(v)) throw StepFailure("not a finite number");
  if (v == 0) return QStringLiteral("0");
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, precision);
  return QString::fromLatin1(buf, res.ptr - buf).replace(u'e', u'E');
}

}  // namespace

double Val(const QString& text) {
  QString s;
  s.reserve(text.size());
  for (QChar c : text)
    if (!IsBlank(c)) s.append(c);
  return ScanNumber(s).value;
}

double StrictNumber(const QString& text) {
  qsizetype a = 0, b = text.size();
  while (a < b && IsBlank(text[a])) ++a;
  while (b > a && IsBlank(text[b - 1])) --b;
  const QString s = text.mid(a, b - a);
  const Scanned r = ScanNumber(s);
  if (!r.hasDigits || r.used != s.size()) throw StepFailure("not a number: " + text.toStdString());
  return r.value;
}

QString NumText(double v) {
  // Near the largest double, 15 digits rounded up would read back as an overflow.
  constexpr double kTop = 1.79769313486231e308;
  if (std::isfinite(v) && std::fabs(v) > kTop) return v < 0 ? "-1.79769313486231E+308" : "1.79769313486231E+308";
  return CheckedToChars(v, 15);
}

QString SingleText(float v) { return CheckedToChars(v, 7); }

QString LeadingBlank(double v) {
  QString t = NumText(v);
  return v < 0 ? t : QLatin1Char(' ') + t;
}

QString FiveDecimalBlank(double v) {
  const double r = RoundTo(Finite(v), 5);
  QString t = NumText(r);
  const bool negative = t.startsWith(QLatin1Char('-'));
  const int digits = negative ? 1 : 0;
  if (t.mid(digits, 2) == QLatin1String("0.")) t.remove(digits, 1);
  return negative ? t : QLatin1Char(' ') + t;
}

QString Cut(const QString& text, int n) {
  if (n < 0) throw StepFailure("negative length");
  return text.left(n);
}

double RoundHalfEven(double v) {
  if (!std::isfinite(v)) return v;
  const double f = std::floor(v);
  const double d = v - f;  // exact for doubles
  double r;
  if (d > 0.5) r = f + 1;
  else if (d < 0.5) r = f;
  else r = std::fmod(f, 2.0) == 0 ? f : f + 1;
  return r == 0 ? 0.0 : r;
}

namespace {

// The significant digits of |v| in scientific form, with the exponent of the first one:
// 15 of them (what a box shows) or, with precision 0, the fewest that read back as v.
struct Digits {
  char d[32];
  int count = 0;
  int exp10 = 0;
};
Digits DecimalDigits(double v, int precision) {
  char sci[64];
  const std::to_chars_result res =
      precision > 0 ? std::to_chars(sci, sci + sizeof sci, std::fabs(v), std::chars_format::scientific, precision - 1)
                    : std::to_chars(sci, sci + sizeof sci, std::fabs(v), std::chars_format::scientific);
  Digits out;
  const char* e = std::find(sci, res.ptr, 'e');
  for (const char* c = sci; c < e; ++c)
    if (*c != '.') out.d[out.count++] = *c;
  std::from_chars(e[1] == '+' ? e + 2 : e + 1, res.ptr, out.exp10);
  return out;
}

}  // namespace

double RoundTo(double v, int places) {
  if (!std::isfinite(v) || v == 0) return v == 0 ? 0.0 : v;
  // The tie is decided on the digits a box shows. When all of them stand before the cut,
  // the value's own digits decide (a value from 1E+10 up still has decimals to round).
  Digits digits = DecimalDigits(v, 15);
  if (static_cast<long>(digits.exp10) + 1 + places >= digits.count) {
    digits = DecimalDigits(v, 0);
    if (static_cast<long>(digits.exp10) + 1 + places >= digits.count) return v;  // nothing beyond the cut
  }
  const long keep = static_cast<long>(digits.exp10) + 1 + places;
  if (keep < 0) return 0.0;

  const char* d = digits.d;
  bool up = d[keep] > '5';
  if (d[keep] == '5') {
    const bool exactHalf = std::all_of(d + keep + 1, d + digits.count, [](char c) { return c == '0'; });
    up = !exactHalf || (keep > 0 && (d[keep - 1] - '0') % 2 == 1);
  }

  // The kept digits as a whole count of 10^-places, one spare place for a carry.
  char number[64];
  int len = 0;
  number[len++] = '0';
  std::copy(d, d + keep, number + len);
  len += static_cast<int>(keep);
  if (up) {
    int i = len - 1;
    while (number[i] == '9') number[i--] = '0';
    ++number[i];  // stops at the leading '0' at the latest
  }
  number[len++] = 'e';
  len = static_cast<int>(std::to_chars(number + len, number + sizeof number, -places).ptr - number);
  double out = 0;
  std::from_chars(number, number + len, out);
  if (out == 0) return 0.0;
  return v < 0 ? -out : out;
}

double Fixed4(double v) {
  if (!std::isfinite(v)) throw StepFailure("not a finite number");
  const double r = RoundTo(v, 4);
  if (std::fabs(r) > 922337203685477.5807) throw StepFailure("fixed-point overflow");
  return r;
}

QString Fixed4Text(double v) {
  const double r = Fixed4(v);
  if (r == 0) return QStringLiteral("0");
  char buf[64];
  // The fewest digits that read back as r: never more than the four decimals it was
  // rounded to, and none of the binary noise beyond them.
  const auto res = std::to_chars(buf, buf + sizeof buf, r, std::chars_format::fixed);
  return QString::fromLatin1(buf, res.ptr - buf);
}

double Int(double v) { return std::floor(v); }
double Fix(double v) { return std::trunc(v); }

namespace {

template <class T>
T CheckedWhole(double v) {
  if (!std::isfinite(v)) throw StepFailure("not a finite number");
  const double r = RoundHalfEven(v);
  if (r < static_cast<double>(std::numeric_limits<T>::min()) ||
      r > static_cast<double>(std::numeric_limits<T>::max()))
    throw StepFailure("overflow");
  return static_cast<T>(r);
}

}  // namespace

int16_t CInt(double v) { return CheckedWhole<int16_t>(v); }
int32_t CLng(double v) { return CheckedWhole<int32_t>(v); }
int PixelRound(double v) { return CheckedWhole<int>(v); }

float CSng(double v) {
  if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max())
    throw StepFailure("overflow");
  return static_cast<float>(v);
}

double Finite(double v) {
  if (!std::isfinite(v)) throw StepFailure("overflow");
  return v;
}

double Div(double a, double b) {
  if (b == 0) throw StepFailure("division by zero");
  return Finite(a / b);
}

double Sqr(double v) {
  if (v < 0) throw StepFailure("root of a negative number");
  return Finite(std::sqrt(v));
}

double Log(double v) {
  if (!(v > 0)) throw StepFailure("logarithm of a number not above zero");
  return Finite(std::log(v));
}

}  // namespace platform
