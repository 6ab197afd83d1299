#include "topics/common/registry.h"
#include "topics/statistics/ehtmaal1.h"
#include "topics/statistics/ehtmaal2.h"
#include "topics/statistics/ehtmaal3.h"

namespace topics {

// One line per exercise window, in the order the list shows them under each heading:
//   registry.Add("berson", StatisticsSubject(), QString::fromUtf8("..."), [] { return new berson; });
void RegisterTopicWindows(TopicRegistry& registry) {
  registry.Add("ehtmaal1", StatisticsSubject(), QString::fromUtf8("بمعلوميةأ،ب،التقاطع"), [] { return new ehtmaal1; });
  registry.Add("ehtmaal2", StatisticsSubject(), QString::fromUtf8("بمعلوميةأ،ب،أ-ب"), [] { return new ehtmaal2; });
  registry.Add("ehtmaal3", StatisticsSubject(), QString::fromUtf8("بمعلوميةأ،ب،الاتحاد"), [] { return new ehtmaal3; });
}

}  // namespace topics
