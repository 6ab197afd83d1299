#include "topics/common/registry.h"

namespace topics {

// One line per window, anywhere in the list below; the topics list orders them by
// KindOrder. Each gives the steps that reveal its result and hand it over:
//   registry.Add("kind", TrigonometrySubject(), QString::fromUtf8("..."), [] { return new kind; },
//                SolveScript().Type("Text1", "3").Click("Command1"));
void RegisterTrigonometryWindows(TopicRegistry& registry) {
  (void)registry;
}

}  // namespace topics
