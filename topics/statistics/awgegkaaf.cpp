#include "topics/statistics/awgegkaaf.h"

#include "platform/basic.h"
#include "platform/settings.h"
#include "topics/common/boxes.h"
#include "topics/common/steps.h"
#include "topics/statistics/normal_math.h"

namespace {
QString U8(const char* s) { return QString::fromUtf8(s); }
}  // namespace

awgegkaaf::awgegkaaf()
    : NormalDrill("awgegkaaf", U8("س أقل من ك وأكبر من قيمة"), U8("ك"), U8("اوجد  ك"), 6600) {
  UseLabelLook(16);
  Label13 = AddLabel("Label13", U8("والانحراف المعيارى"), 1260, kRow1, 2700, kRowHeight);
  Label14 = AddLabel("Label14", "=", 930, kRow1, 330, kRowHeight);
  UseBoxLook(16);
  Text7 = AddBox("Text7", "10", 150, kRow1, 750, kRowHeight);
  Command1->setToolTipText(platform::DedicationCaption());

  Label7->Click = [this] { Label7_Click(); };
  Label11->DblClick = [this] { Label11_DblClick(); };
}

// Draws an exercise from the mean on and writes what the window shows of it.
void awgegkaaf::Ask(bool checks) {
  topics::RunSteps({Text5, Text7, Text1, Text4}, [&] {
    const auto e = topics::normal::DrawKExercise(Label7->Visible(), checks);
    Mean = e.Mean;
    StdDev = e.StdDev;
    UpperZ = e.UpperZ;
    AreaSum = e.AreaSum;
    topics::WriteBox(Text5, Mean);
    topics::WriteBox(Text7, StdDev);
    topics::WriteBox(Text1, e.x1);
    topics::WriteFixed4(Text4, AreaSum);
  });
}

// The first exercise goes without the last two redraw tests and shows no answer.
void awgegkaaf::Form_Load() {
  platform::Randomize();
  Ask(false);
}

void awgegkaaf::Command3_Click() {
  Text2->setText(U8("ك"));
  platform::Randomize();
  Ask(true);
  HideAnswer();
}

void awgegkaaf::Command1_Click() { ShowAnswer(Mean + StdDev * UpperZ); }

// The switch takes effect at the next question; the exercise shown stays.
void awgegkaaf::Label7_Click() {
  Label7->setVisible(false);
  Text1->setVisible(false);
}

void awgegkaaf::Label11_DblClick() {
  Label7->setVisible(true);
  Text1->setVisible(true);
}
