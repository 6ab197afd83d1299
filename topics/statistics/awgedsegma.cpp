#include "topics/statistics/awgedsegma.h"

#include "platform/basic.h"
#include "topics/common/boxes.h"
#include "topics/common/steps.h"
#include "topics/statistics/normal_math.h"

awgedsegma::awgedsegma()
    : NormalDrill("awgedsegma", QString::fromUtf8("اوجد سيجما"), "49", QString::fromUtf8("اوجد الانحراف المعيارى"),
                  5000) {}

// Draws an exercise (the generator reseeded first) and writes what the window shows of it.
void awgedsegma::Ask(bool checks) {
  platform::Randomize();
  topics::RunSteps({Text5, Text1, Text2, Text4}, [&] {
    const auto e = topics::normal::DrawSigmaExercise(checks);
    Mean = e.Mean;
    StdDev = e.StdDev;
    AreaSum = e.AreaSum;
    topics::WriteBox(Text5, Mean);
    topics::WriteBox(Text1, e.x1);
    topics::WriteBox(Text2, e.x2);
    topics::WriteFixed4(Text4, AreaSum);
  });
}

// The first exercise goes without the last two redraw tests and shows no answer.
void awgedsegma::Form_Load() { Ask(false); }

void awgedsegma::Command3_Click() {
  Ask(true);
  HideAnswer();
}

void awgedsegma::Command1_Click() { ShowAnswer(StdDev); }
