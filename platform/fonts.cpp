#include "platform/fonts.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace platform {

void InstallFontSubstitutions() {
  // The UI cuts of the Noto faces keep their marks inside the tight line heights that the
  // windows were laid out for; the plain cuts stand behind them where they are missing.
  const QStringList naskh{"Noto Naskh Arabic UI", "Noto Naskh Arabic", "Amiri", "DejaVu Sans"};
  const QStringList sans{"Noto Sans Arabic UI", "Noto Sans Arabic", "DejaVu Sans"};
  QFont::insertSubstitutions("Arabic Transparent", naskh);
  QFont::insertSubstitutions("Simplified Arabic", naskh);
  QFont::insertSubstitutions("Andalus", QStringList{"Amiri", "Noto Naskh Arabic", "DejaVu Sans"});
  QFont::insertSubstitutions("Tahoma", sans);
  QFont::insertSubstitutions("Arial", sans);
  QFont::insertSubstitutions("MS Sans Serif", sans);
}

}  // namespace platform

namespace platform {

bool RegisterSymbolFont(const QString& cursorsFolder) {
  static QStringList registered;  // each file once, however often the program asks
  const QString file = QFileInfo(QDir(cursorsFolder).filePath("fontvarlek.ttf")).absoluteFilePath();
  if (registered.contains(file)) return true;
  const int id = QFontDatabase::addApplicationFont(file);
  if (id < 0) return false;
  for (const QString& family : QFontDatabase::applicationFontFamilies(id)) {
    if (IsSymbolFace(family)) {
      registered.append(file);
      return true;
    }
  }
  QFontDatabase::removeApplicationFont(id);
  return false;
}

bool IsSymbolFace(const QString& family) {
  return family.compare(kSymbolFace, Qt::CaseInsensitive) == 0;
}

QString ToSymbolCodes(const QString& text) {
  QString out = text;
  for (QChar& c : out) {
    if (c.unicode() < 256) c = QChar(char16_t(0xF000 + c.unicode()));
  }
  return out;
}

}  // namespace platform
