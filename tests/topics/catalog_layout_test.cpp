// Every exercise window as the program registers it, checked for what a teacher reads:
// no caption of a label loses the bottom of its letters or a word to the label's edge.

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include "platform/forms/controls.h"
#include "topics/common/registry.h"

namespace {

// Rows of the label's own rendering below `height` that hold ink, when the label is drawn
// three times as tall as it stands: those are the rows its real height cuts off.
int RowsCutOff(forms::Label* label) {
  const QSize size = label->size();
  label->resize(size.width(), size.height() * 3);
  const QImage img = label->grab().toImage();
  label->resize(size);
  const QRgb background = img.pixel(0, img.height() - 1);
  int rows = 0;
  for (int y = size.height(); y < img.height(); ++y) {
    for (int x = 0; x < img.width(); ++x) {
      if ((img.pixel(x, y) & 0xFFFFFF) != (background & 0xFFFFFF)) {
        ++rows;
        break;
      }
    }
  }
  return rows;
}

TEST(ExerciseWindows, EveryCaptionFitsInsideItsLabel) {
  topics::TopicRegistry registry;
  topics::RegisterTopicWindows(registry);
  ASSERT_FALSE(registry.Entries().empty());
  for (const auto& entry : registry.Entries()) {
    forms::Form* w = registry.get(entry.kind);
    ASSERT_NE(w, nullptr) << entry.kind.toStdString();
    for (auto* label : w->findChildren<forms::Label*>()) {
      if (label->Caption().trimmed().isEmpty()) continue;
      EXPECT_EQ(RowsCutOff(label), 0) << entry.kind.toStdString() << " " << label->objectName().toStdString()
                                      << " \"" << label->Caption().toStdString() << "\"";
    }
  }
}

}  // namespace
