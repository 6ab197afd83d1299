// The number rules on any text and any double: reading gives a finite value and never -0,
// or fails with StepFailure; writing never shows "nan", "inf" or "-0"; a written value
// reads back as itself to 15 digits and is written the same again; the four-place value
// is what its text reads back as.

#include <cmath>
#include <cstdint>
#include <cstring>

#include "fuzz_check.h"
#include "platform/basic.h"

namespace {

using fuzz::Clean;
using fuzz::Expect;
using platform::StepFailure;

QString Show(double v) { return QString::number(v, 'g', 17); }

// Every way a value is written, and what is promised of each.
void CheckWriting(double v) {
  const QString t = platform::NumText(v);
  Expect(Clean(t), "NumText is clean", t);
  double w = 0;
  try {
    w = platform::Val(t);
  } catch (const StepFailure&) {
    fuzz::Broken("NumText reads back", t);
  }
  Expect(std::fabs(w - v) <= std::fabs(v) * 1e-14 || (std::fabs(v) < 1e-300 && std::fabs(w - v) < 1e-300),
         "NumText holds 15 digits", Show(v) + " " + t);
  Expect(platform::NumText(w) == t, "a written value is written the same again", t);
  Expect(platform::StrictNumber(t) == w, "both readings read NumText alike", t);
  const QString lead = platform::LeadingBlank(v);
  Expect(Clean(lead) && (v < 0) != lead.startsWith(QLatin1Char(' ')), "LeadingBlank", lead);

  if (std::fabs(v) <= 3.4e38) {
    const QString s = platform::SingleText(static_cast<float>(v));
    Expect(Clean(s), "SingleText is clean", s);
  }
  if (std::fabs(v) < 9.2e14) {
    const double r = platform::Fixed4(v);
    const QString f = platform::Fixed4Text(v);
    Expect(Clean(f), "Fixed4Text is clean", f);
    const qsizetype point = f.indexOf(QLatin1Char('.'));
    Expect(point < 0 || f.size() - point - 1 <= 4, "Fixed4Text has four decimals at most", f);
    Expect(platform::Val(f) == r, "Fixed4 is the value its text shows", Show(v) + " " + Show(r) + " " + f);
    Expect(std::fabs(r - v) <= 0.00005 + std::fabs(v) * 1e-14, "Fixed4 rounds to the nearest four places",
           Show(v) + " " + Show(r));
  }
  for (int places : {0, 2, 4, 9}) {
    const double r = platform::RoundTo(v, places);
    Expect(std::isfinite(r) && !(r == 0 && std::signbit(r)), "RoundTo is finite and no -0", Show(v));
    Expect(platform::RoundTo(r, places) == r, "RoundTo keeps a rounded value", Show(v) + " " + Show(r));
  }
  // The checked conversions fail only with StepFailure.
  try { platform::CInt(v); } catch (const StepFailure&) {}
  try { platform::CLng(v); } catch (const StepFailure&) {}
  try { platform::CSng(v); } catch (const StepFailure&) {}
  try { platform::PixelRound(v); } catch (const StepFailure&) {}
}

void CheckReading(const QString& text) {
  double v = 0;
  try {
    v = platform::Val(text);
  } catch (const StepFailure&) {
    return;
  }
  Expect(std::isfinite(v) && !(v == 0 && std::signbit(v)), "Val is finite and no -0", text);
  try {
    const double s = platform::StrictNumber(text);
    Expect(s == v, "a strict number reads as Val reads it", text);
  } catch (const StepFailure&) {
  }
  CheckWriting(v);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CheckReading(QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  if (size >= sizeof(double)) {
    double v;
    std::memcpy(&v, data, sizeof v);
    if (std::isfinite(v)) CheckWriting(v == 0 ? 0.0 : v);
  }
  return 0;
}
