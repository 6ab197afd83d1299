#include "topics/common/registry.h"

namespace topics {

// One line per exercise window, in the order the list shows them under each heading:
//   registry.Add("berson", StatisticsSubject(), QString::fromUtf8("..."), [] { return new berson; });
void RegisterTopicWindows(TopicRegistry& registry) { (void)registry; }

}  // namespace topics
