// The triangle solvers in the topics list: under their heading, in the order of their
// kinds, each opening its own window.

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/settings.h"
#include "topics/common/registry.h"
#include "topics/trigonometry/atkmwm.h"
#include "topics/trigonometry/ertfaa.h"
#include "topics/trigonometry/ethbetan1.h"
#include "topics/trigonometry/hel1.h"
#include "topics/trigonometry/hel2.h"
#include "topics/trigonometry/hel3.h"
#include "topics/trigonometry/mfsk.h"
#include "topics/trigonometry/saarfy.h"

// Fills a registry with the topic windows, takes the entries under the trigonometry subject and
// checks their order, their Arabic list texts and the window class behind each of eight kinds. The
// lookup by kind feeds both the order and the text checks; the windows are then opened through the
// same registry.
TEST(TrigonometryCatalog, TriangleSolversListedInOrderAndOpening) {
  topics::TopicRegistry registry;
  topics::RegisterTopicWindows(registry);
  const auto entries = topics::SubjectEntries(registry, topics::TrigonometrySubject());
  auto place = [&](const char* kind) {
    // A kind that is not listed is reported by name, and its place then counts as the number of
    // entries.
    const auto it = std::find_if(entries.begin(), entries.end(), [&](auto* e) { return e->kind == kind; });
    EXPECT_NE(it, entries.end()) << kind;
    return it - entries.begin();
  };
  const char* const order[] = {"hel1", "atkmwm", "hel2", "hel3", "ethbetan1", "mfsk", "ertfaa", "saarfy"};
  // Comparing neighbours is enough: seven strict steps fix the order of eight kinds, while other
  // entries may still stand between them.
  for (size_t i = 1; i < std::size(order); ++i) EXPECT_LT(place(order[i - 1]), place(order[i])) << order[i];
  const std::pair<const char*, const char*> texts[] = {
      {"hel1", "حل المثلث بمعلومية زاويتين وضلع"},
      {"hel2", "حل المثلث بمعلومية اضلاعه الثلاثة"},
      {"hel3", "حل المثلث بمعلومية ضلعين والزاوية المحصورة بينهما"},
      {"atkmwm", "قطرا متوازى الاضلاع ومساحته"},
      {"ethbetan1", "اثبت أن (متطابقات مثلثية)"},
      {"mfsk", "ارتفاع الصخرة تحت المنارة"},
      {"ertfaa", "اوجد ارتفاع المنزل"},
      {"saarfy", "اوجد بعد الراصد عن قاعدة المنزل"},
  };
  for (auto [kind, text] : texts) {
    EXPECT_EQ(entries[static_cast<size_t>(place(kind))]->listText, QString::fromUtf8(text));
  }
  forms::Form* w = registry.show("hel1");
  // The registry hands back the base form, so the cast is what proves that the kind is tied to the
  // right class; a null pointer fails it too.
  EXPECT_NE(dynamic_cast<hel1*>(w), nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->Caption(), platform::DedicationCaption());
  EXPECT_NE(dynamic_cast<hel2*>(registry.show("hel2")), nullptr);
  EXPECT_NE(dynamic_cast<hel3*>(registry.show("hel3")), nullptr);
  EXPECT_NE(dynamic_cast<atkmwm*>(registry.show("atkmwm")), nullptr);
  EXPECT_NE(dynamic_cast<ethbetan1*>(registry.show("ethbetan1")), nullptr);
  EXPECT_NE(dynamic_cast<mfsk*>(registry.show("mfsk")), nullptr);
  EXPECT_NE(dynamic_cast<ertfaa*>(registry.show("ertfaa")), nullptr);
  EXPECT_NE(dynamic_cast<saarfy*>(registry.show("saarfy")), nullptr);
  // Asks for the kinds a second time, after they have been opened above.
  for (const char* kind : order) EXPECT_EQ(registry.show(kind)->Caption(), platform::DedicationCaption()) << kind;
}
