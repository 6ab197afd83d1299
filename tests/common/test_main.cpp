#include <QApplication>
#include <gtest/gtest.h>

#include <QDir>

#include "common/source_dir.h"
#include "platform/fonts.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  platform::InstallFontSubstitutions();
  // Tests and benchmarks draw in the symbol face like the program does.
  platform::RegisterSymbolFont(QDir(SourceDir()).filePath("Cursors"));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
