// Every exercise window as the program registers it, checked for what a teacher reads.

#include <gtest/gtest.h>

#include "common/caption_fit.h"
#include "topics/common/registry.h"

namespace {

TEST(ExerciseWindows, EveryCaptionFitsInsideItsLabel) {
  topics::TopicRegistry registry;
  topics::RegisterTopicWindows(registry);
  ASSERT_FALSE(registry.Entries().empty());
  for (const auto& entry : registry.Entries()) {
    forms::Form* w = registry.get(entry.kind);
    ASSERT_NE(w, nullptr) << entry.kind.toStdString();
    for (const std::string& cut : caption_fit::CutCaptions(w)) ADD_FAILURE() << cut;
  }
}

}  // namespace
