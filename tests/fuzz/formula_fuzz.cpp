// The plotters' formulas on any text: parsing and evaluating never throw, never run long,
// and give a finite value or a reason; the evaluator a plotter owns gives what the
// compiled formula gives, and a value is always written cleanly.

#include <cmath>
#include <cstdint>

#include "fuzz_check.h"
#include "platform/basic.h"
#include "platform/script/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const script::Formula f = script::Formula::Compile(text);
  script::ScriptControl control;
  for (double x : {-3.0, -1.0, -0.5, 0.0, 0.5, 1.0, 2.5, 1e6}) {
    const script::Result r = f.Evaluate(x);
    if (!f.valid()) fuzz::Expect(!r.ok(), "an invalid formula has no value", text);
    if (r.ok()) {
      fuzz::Expect(std::isfinite(r.value), "a value is finite", text);
      fuzz::Expect(fuzz::Clean(platform::NumText(r.value)), "a value is written cleanly", text);
    }
    fuzz::Expect(control.ExecuteStatement(QStringLiteral("X = ") + platform::NumText(x)).ok(), "X takes a number",
                 text);
    const script::Result e = control.Eval(text);
    fuzz::Expect(e.error == r.error && (!r.ok() || e.value == r.value || (e.value == 0 && r.value == 0)),
                 "Eval gives what the compiled formula gives", text);
  }
  return 0;
}
