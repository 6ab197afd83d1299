#include "topics/calculus/aaab.h"
#include "topics/calculus/anm.h"
#include "topics/calculus/dalehtgh.h"
#include "topics/calculus/haaseldrb.h"
#include "topics/calculus/kesmah.h"
#include "topics/calculus/mtkesmh.h"
#include "topics/calculus/mtwsett.h"
#include "topics/calculus/mylmmaas.h"
#include "topics/calculus/nkano.h"
#include "topics/calculus/nkanoon.h"
#include "topics/common/registry.h"

namespace topics {

// One line per window, anywhere in the list below; the topics list orders them by
// KindOrder. Each gives the steps that reveal its result and hand it over:
//   registry.Add("kind", CalculusSubject(), QString::fromUtf8("..."), [] { return new kind; },
//                SolveScript().Type("Text1", "3").Click("Command1"));
void RegisterCalculusWindows(TopicRegistry& registry) {
  registry.Add("nkano", CalculusSubject(), QString::fromUtf8("النهاية بالتحليل"), [] { return new nkano; },
               SolveScript().Click("Command1"));
  registry.Add("nkanoon", CalculusSubject(), QString::fromUtf8("النهاية بالقانون"), [] { return new nkanoon; },
               SolveScript().Click("Command1"));
  registry.Add("mylmmaas", CalculusSubject(), QString::fromUtf8("ميل المماس لكثيرة حدود"), [] { return new mylmmaas; },
               SolveScript().Click("Command1"));
  // Its Solve hands nothing over; Random hands over the question.
  registry.Add("kesmah", CalculusSubject(), QString::fromUtf8("ميل المماس لخارج قسمة دالتين"),
               [] { return new kesmah; }, SolveScript().Click("Command1").Click("Command5"));
  registry.Add("anm", CalculusSubject(), QString::fromUtf8("اوجد النقط الواقعة على ... ميل المماس معلوم"),
               [] { return new anm; }, SolveScript().Click("Command1"));
  registry.Add("aaab", CalculusSubject(), QString::fromUtf8("أوجد أ ، ب"), [] { return new aaab; },
               SolveScript().Click("Command1"));
  registry.Add("haaseldrb", CalculusSubject(), QString::fromUtf8("مشتقة حاصل ضرب دالتين"),
               [] { return new haaseldrb; }, SolveScript().Click("Command1"));
  registry.Add("dalehtgh", CalculusSubject(), QString::fromUtf8("التغير فى الدالة"), [] { return new dalehtgh; },
               SolveScript().Click("Command1"));
  // Its Solve hands nothing over.
  registry.Add("mtwsett", CalculusSubject(), QString::fromUtf8("متوسط التغير"), [] { return new mtwsett; },
               SolveScript().Click("Command7").NeverHandsOver());
  registry.Add("mtkesmh", CalculusSubject(), QString::fromUtf8("متوسط التغير لدالة كسرية"), [] { return new mtkesmh; },
               SolveScript().Click("Command1"));
}

}  // namespace topics
