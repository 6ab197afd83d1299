// Runs every file of the given corpus folders (or the given files) once through a fuzz
// target's entry point, built with the normal compiler: an input that once broke a
// promise stays fixed. A broken promise aborts; an input whose run grows the process's
// peak memory by more than 64 MiB fails too.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <sys/resource.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMeasureMemory = false;  // the sanitizer's own bookkeeping is resident too
#else
constexpr bool kMeasureMemory = true;
#endif
constexpr long kMaxGrowthKb = 64L * 1024;

long PeakKb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
  if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
  QStringList inputs;
  for (int i = 1; i < argc; ++i) {
    const QString arg = QFile::decodeName(argv[i]);
    if (QFileInfo(arg).isDir()) {
      const QDir dir(arg);
      for (const QString& n : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name)) inputs << dir.filePath(n);
    } else {
      inputs << arg;
    }
  }
  if (inputs.isEmpty()) {
    std::fprintf(stderr, "no inputs to replay\n");
    return 2;
  }
  for (const QString& path : inputs) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
      std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
      return 2;
    }
    const QByteArray bytes = f.readAll();
    std::fprintf(stderr, "%s\n", qPrintable(QFileInfo(path).fileName()));
    const long before = PeakKb();
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size()));
    if (kMeasureMemory && PeakKb() - before > kMaxGrowthKb) {
      std::fprintf(stderr, "%s: peak memory grew by %ld KiB\n", qPrintable(path), PeakKb() - before);
      return 1;
    }
  }
  std::printf("%lld inputs replayed\n", static_cast<long long>(inputs.size()));
  return 0;
}
