/*
 * Measures captions for row layout by adding a quarter of the font's height to the text's advance,
 * then converting pixels to twips.
 */
#include "topics/algebra/reading_row.h"

#include <QFontMetricsF>

#include "platform/forms/controls.h"
#include "platform/forms/twips.h"

namespace topics::algebra {

double CaptionWidth(const forms::FontSpec& font, const QString& caption) {
  const QFontMetricsF metrics(forms::QtFontOf(font));
  const double pixels = metrics.horizontalAdvance(caption) + metrics.height() * 0.25;
  return forms::PixelsToTwips(pixels);
}

}  // namespace topics::algebra
