// Picture loading on any bytes: a picture within the size limits, or StepFailure; never a
// crash, an oversized allocation or a hang.

#include <QCoreApplication>
#include <cstdint>

#include "fuzz_check.h"
#include "platform/basic.h"
#include "platform/forms/picture.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // The toolkit finds its picture readers through the application.
  static QCoreApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  try {
    const forms::Picture p = forms::DecodePicture(bytes);
    const QString shown = QStringLiteral("%1 x %2").arg(p.width()).arg(p.height());
    fuzz::Expect(!p.isEmpty() && p.width() > 0 && p.height() > 0, "a decoded picture has pixels", shown);
    fuzz::Expect(p.width() <= 16384 && p.height() <= 16384 && qint64(p.width()) * p.height() <= (qint64(1) << 28),
                 "a decoded picture is within the limits", shown);
  } catch (const platform::StepFailure&) {
  }
  return 0;
}
