/*
 * Fills a topic registry with the algebra windows. Each entry ties a key to a subject, an Arabic
 * title, a factory that makes the window on demand, and a script of typing and clicks that leads
 * to its result. The factories of the drills also hand over the registry itself, because those
 * windows open one another by key.
 */
#include "topics/algebra/akber.h"
#include "topics/algebra/aosyah1.h"
#include "topics/algebra/aosyah2.h"
#include "topics/algebra/asgher.h"
#include "topics/algebra/five.h"
#include "topics/algebra/four.h"
#include "topics/algebra/hnd1.h"
#include "topics/algebra/mkyas1.h"
#include "topics/algebra/mkyas2.h"
#include "topics/algebra/one.h"
#include "topics/algebra/onee.h"
#include "topics/algebra/three.h"
#include "topics/algebra/threem.h"
#include "topics/algebra/two.h"
#include "topics/algebra/yyy.h"
#include "topics/algebra/yyyy.h"
#include "topics/common/registry.h"

namespace topics {

// One line per window, anywhere in the list below; the topics list orders them by
// KindOrder. Each gives the steps that reveal its result and hand it over:
//   registry.Add("kind", AlgebraSubject(), QString::fromUtf8("..."), [] { return new kind; },
//                SolveScript().Type("Text1", "3").Click("Command1"));
void RegisterAlgebraWindows(TopicRegistry& registry) {
  registry.Add("one", AlgebraSubject(), QString::fromUtf8("متتابعة حسابية من شرطين"), [] { return new one; },
               SolveScript().Click("Command1"));
  registry.Add("yyyy", AlgebraSubject(), QString::fromUtf8("متتابعة حسابية من مجموع وحد"), [] { return new yyyy; },
               SolveScript().Click("Command1"));
  registry.Add("yyy", AlgebraSubject(), QString::fromUtf8("متتابعة حسابية بوسط هندسى"), [] { return new yyy; },
               SolveScript().Click("Command1"));
  registry.Add("two", AlgebraSubject(), QString::fromUtf8("من متتابعة حسابية الى هندسية"), [] { return new two; },
               SolveScript().Click("Command2"));
  registry.Add("three", AlgebraSubject(), QString::fromUtf8("اوجد عدد الحدود ليكون المجموع"), [] { return new three; },
               SolveScript().Click("Command1"));
  registry.Add("four", AlgebraSubject(), QString::fromUtf8("الحد والرتبة فى متتابعة حسابية"), [] { return new four; },
               SolveScript().Click("Command1"));
  registry.Add("five", AlgebraSubject(), QString::fromUtf8("الاوساط الحسابية"), [] { return new five; },
               SolveScript().Click("Command1"));
  // One click is enough, because the constructor already fills in a = 2, b = 3 and c = 1, which
  // asgher accepts since a is above zero.
  registry.Add("asgher", AlgebraSubject(), QString::fromUtf8("اصغر"), [] { return new asgher; },
               SolveScript().Click("Command1"));
  registry.Add("akber", AlgebraSubject(), QString::fromUtf8("اكبر"), [] { return new akber; },
               SolveScript().Click("Command1"));
  registry.Add("mkyas1", AlgebraSubject(), QString::fromUtf8("معادلة1"), [] { return new mkyas1; },
               SolveScript().Click("Command1"));
  registry.Add("mkyas2", AlgebraSubject(), QString::fromUtf8("معادلة2"), [] { return new mkyas2; },
               SolveScript().Click("Command1"));
  // The order of the two clicks is part of the script: Command1 comes before Command2.
  registry.Add("hnd1", AlgebraSubject(), QString::fromUtf8("متتابعة هندسية من حدين"), [] { return new hnd1; },
               SolveScript().Click("Command1").Click("Command2"));
  // The drills switch groups through the registry that made them.
  registry.Add("onee", AlgebraSubject(), QString::fromUtf8("دالة اسية مجموعة اولى"), [&registry] {
    // The registry is captured by reference and its address stored, so it must outlive both this
    // entry and the windows made from it. It is set after construction, so the constructor cannot
    // rely on it.
    auto* w = new onee;
    w->registry = &registry;
    return w;
  }, SolveScript().Click("Command1").Click("Command2"));
  // The key must stay "aosyah1", the text aosyah2 passes to show(). In the script Command1 moves
  // the count from 0 to question 1, and Command2 then writes its answer, 3.
  registry.Add("aosyah1", AlgebraSubject(), QString::fromUtf8("دالة اسية: المجموعة الاولى"), [&registry] {
    auto* w = new aosyah1;
    w->registry = &registry;
    return w;
  }, SolveScript().Click("Command1").Click("Command2"));
  // The counterpart of the entry above: aosyah1 asks for this key. The first question here has the
  // answers 2 and 0.
  registry.Add("aosyah2", AlgebraSubject(), QString::fromUtf8("دالة اسية: المجموعة الثانية"), [&registry] {
    auto* w = new aosyah2;
    w->registry = &registry;
    return w;
  }, SolveScript().Click("Command1").Click("Command2"));
  // Read as rows of coefficients with b on the right, the numbers are 1, 1, 1 = 6; 2, -1, 1 = 3;
  // and 1, 2, -1 = 2, whose only solution is 1, 2, 3. The indices skip 4 and 8 between rows.
  registry.Add("threem", AlgebraSubject(), QString::fromUtf8("ثلاث معادلات فى ثلاث مجاهيل"), [] { return new threem; },
               SolveScript()
                   .Type("Text1(1)", "1").Type("Text1(2)", "1").Type("Text1(3)", "1").Type("b(1)", "6")
                   .Type("Text1(5)", "2").Type("Text1(6)", "-1").Type("Text1(7)", "1").Type("b(2)", "3")
                   .Type("Text1(9)", "1").Type("Text1(10)", "2").Type("Text1(11)", "-1").Type("b(3)", "2")
                   .Click("Command1"));
}

}  // namespace topics
