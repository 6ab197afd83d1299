#include "topics/common/registry.h"
#include "topics/trigonometry/atkmwm.h"
#include "topics/trigonometry/ertfaa.h"
#include "topics/trigonometry/ethbetan1.h"
#include "topics/trigonometry/hel1.h"
#include "topics/trigonometry/hel2.h"
#include "topics/trigonometry/hel3.h"
#include "topics/trigonometry/mfsk.h"
#include "topics/trigonometry/saarfy.h"

namespace topics {

// One line per window, anywhere in the list below; the topics list orders them by
// KindOrder. Each gives the steps that reveal its result and hand it over:
//   registry.Add("kind", TrigonometrySubject(), QString::fromUtf8("..."), [] { return new kind; },
//                SolveScript().Type("Text1", "3").Click("Command1"));
void RegisterTrigonometryWindows(TopicRegistry& registry) {
  registry.Add("hel1", TrigonometrySubject(), QString::fromUtf8("حل المثلث بمعلومية زاويتين وضلع"),
               [] { return new hel1; }, SolveScript().Click("Command1"));
  registry.Add("hel2", TrigonometrySubject(), QString::fromUtf8("حل المثلث بمعلومية اضلاعه الثلاثة"),
               [] { return new hel2; }, SolveScript().Click("Command1"));
  registry.Add("hel3", TrigonometrySubject(),
               QString::fromUtf8("حل المثلث بمعلومية ضلعين والزاوية المحصورة بينهما"), [] { return new hel3; },
               SolveScript().Click("Command1"));
  registry.Add("atkmwm", TrigonometrySubject(), QString::fromUtf8("قطرا متوازى الاضلاع ومساحته"),
               [] { return new atkmwm; }, SolveScript().Click("Command1"));
  registry.Add("ertfaa", TrigonometrySubject(), QString::fromUtf8("اوجد ارتفاع المنزل"), [] { return new ertfaa; },
               SolveScript().Click("Command1"));
  registry.Add("saarfy", TrigonometrySubject(), QString::fromUtf8("اوجد بعد الراصد عن قاعدة المنزل"),
               [] { return new saarfy; }, SolveScript().Click("Command1"));
  // The slideshow never hands over; a double-click is the step its script takes.
  registry.Add("ethbetan1", TrigonometrySubject(), QString::fromUtf8("اثبت أن (متطابقات مثلثية)"),
               [] { return new ethbetan1; }, SolveScript().DoubleClickWindow().NeverHandsOver());
  registry.Add("mfsk", TrigonometrySubject(), QString::fromUtf8("ارتفاع الصخرة تحت المنارة"), [] { return new mfsk; },
               SolveScript().Click("Command1"));
}

}  // namespace topics
