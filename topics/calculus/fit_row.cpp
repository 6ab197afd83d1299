#include "topics/calculus/fit_row.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

#include "platform/forms/controls.h"
#include "platform/forms/twips.h"

namespace topics::calculus {

namespace {

double WholePixels(double twips) { return std::round(twips / forms::kTwipsPerPixel) * forms::kTwipsPerPixel; }

// Room beside the text, in pixels, so that a box never cuts its first or last figure.
constexpr int kMargin = 24;

}  // namespace

double FitRow(double right, const std::vector<forms::Control*>& row, double minBox) {
  right = WholePixels(right);
  for (forms::Control* control : row) {
    if (!control->Visible()) continue;
    double width = control->Width();
    if (auto* box = dynamic_cast<forms::TextBox*>(control)) {
      const QFontMetrics metrics(forms::QtFontOf(box->fontSpec()));
      width = std::max(minBox, forms::PixelsToTwips(metrics.horizontalAdvance(box->Text()) + kMargin));
    }
    width = WholePixels(width);
    right -= width;
    control->Move(right, control->Top(), width, control->Height());
  }
  return right;
}

}  // namespace topics::calculus
