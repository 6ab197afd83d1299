/*
 * Enters the statistics windows in the registry that is passed in. Each entry joins a name, the
 * common subject, a caption, a factory and a script of clicks. The function itself makes no
 * window; a factory makes a new one each time it is called and returns the bare pointer. Two of
 * the factories also give their window the registry, which the others do without.
 */
#include "topics/common/registry.h"
#include "topics/statistics/ehtmaal1.h"
#include "topics/statistics/ehtmaal2.h"
#include "topics/statistics/ehtmaal3.h"
#include "topics/statistics/ber.h"
#include "topics/statistics/berson.h"
#include "topics/statistics/berson2.h"
#include "topics/statistics/sber.h"
#include "topics/statistics/sberman.h"
#include "topics/statistics/rwaalfwageem.h"
#include "topics/statistics/awgedsegma.h"
#include "topics/statistics/awgegkaaf.h"
#include "topics/statistics/tkamol.h"
#include "topics/statistics/tkamolgher.h"
#include "topics/statistics/dalehksafh.h"
#include "topics/statistics/twzeaa.h"

namespace topics {

// One line per window, in the order the list shows them under the heading, each with the
// clicks that reveal its result and hand it over:
//   registry.Add("berson", StatisticsSubject(), QString::fromUtf8("..."), [] { return new berson; },
//                SolveScript().Click("Command1"));
void RegisterStatisticsWindows(TopicRegistry& registry) {
  // Script steps name their control by a plain string, so the compiler does not notice when a
  // window renames it. In the three ehtmaal windows the click goes to Label13.
  registry.Add("ehtmaal1", StatisticsSubject(), QString::fromUtf8("بمعلوميةأ،ب،التقاطع"), [] { return new ehtmaal1; }, SolveScript().Click("Label13"));
  registry.Add("ehtmaal2", StatisticsSubject(), QString::fromUtf8("بمعلوميةأ،ب،أ-ب"), [] { return new ehtmaal2; }, SolveScript().Click("Label13"));
  registry.Add("ehtmaal3", StatisticsSubject(), QString::fromUtf8("بمعلوميةأ،ب،الاتحاد"), [] { return new ehtmaal3; }, SolveScript().Click("Label13"));
  registry.Add("berson", StatisticsSubject(), QString::fromUtf8("بيرسون "), [] { return new berson; }, SolveScript().Click("Command6"));
  // The linked pair find each other through the registry that made them.
  registry.Add("sber", StatisticsSubject(), QString::fromUtf8("سبيرمان"), [&registry] {
    auto* w = new sber;
    // The constructor has already run at this point, so it cannot use the registry; handlers that
    // run after the factory returns can. The lambda holds the registry by reference, which means
    // the registry must outlive the factory and stay at its address.
    w->registry = &registry;
    return w;
  }, SolveScript().Click("Command1").Click("Command4").Click("Command6"));
  registry.Add("ber", StatisticsSubject(), QString::fromUtf8("بيرسون مع سبيرمان"), [&registry] {
    auto* w = new ber;
    w->registry = &registry;
    return w;
  }, SolveScript().Click("Command6"));
  registry.Add("sberman", StatisticsSubject(), QString::fromUtf8(" سبيرمان وفرلك"), [] { return new sberman; }, SolveScript().Click("Command1").Click("Command4").Click("Command6"));
  registry.Add("berson2", StatisticsSubject(), QString::fromUtf8("بيرسون قيم جاهزة"), [] { return new berson2; }, SolveScript().Click("Command3"));
  registry.Add("rwaalfwageem", StatisticsSubject(), QString::fromUtf8("العلاقة بين ر،أ،ج"), [] { return new rwaalfwageem; }, SolveScript().Click("Command1"));
  // The order matters: Command1 writes the numerators that Command2 reads from the boxes. Command2
  // hands the result over itself, so no third click follows.
  registry.Add("dalehksafh", StatisticsSubject(), QString::fromUtf8("دالة الكثافة"), [] { return new dalehksafh; }, SolveScript().Click("Command1").Click("Command2"));
  registry.Add("tkamol", StatisticsSubject(), QString::fromUtf8("المتغير الطبيعى المعيارى"), [] { return new tkamol; }, SolveScript().Click("Command1"));
  registry.Add("tkamolgher", StatisticsSubject(), QString::fromUtf8("المتغير الطبيعى الغيرالمعيارى"), [] { return new tkamolgher; }, SolveScript().Click("Command1"));
  registry.Add("awgegkaaf", StatisticsSubject(), QString::fromUtf8("س أقل من ك وأكبر من قيمة"), [] { return new awgegkaaf; }, SolveScript().Click("Command1"));
  registry.Add("awgedsegma", StatisticsSubject(), QString::fromUtf8("اوجد سيجما"), [] { return new awgedsegma; }, SolveScript().Click("Command1"));
  registry.Add("twzeaa", StatisticsSubject(), QString::fromUtf8("الوسط،التباين،الانحراف"), [] { return new twzeaa; }, SolveScript().Click("Command6"));
}

}  // namespace topics
