#include "platform/fonts.h"

#include <QFont>
#include <QStringList>

namespace platform {

void InstallFontSubstitutions() {
  const QStringList naskh{"Noto Naskh Arabic", "Amiri", "DejaVu Sans"};
  const QStringList sans{"Noto Sans Arabic", "DejaVu Sans"};
  QFont::insertSubstitutions("Arabic Transparent", naskh);
  QFont::insertSubstitutions("Simplified Arabic", naskh);
  QFont::insertSubstitutions("Andalus", QStringList{"Amiri", "Noto Naskh Arabic", "DejaVu Sans"});
  QFont::insertSubstitutions("Tahoma", sans);
  QFont::insertSubstitutions("Arial", sans);
  QFont::insertSubstitutions("MS Sans Serif", sans);
}

}  // namespace platform
