/*
 * Takes the two bounds of a standard normal probability straight from the boxes, with no mean or
 * deviation to apply.
 */
#include "topics/statistics/tkamol.h"

#include "topics/common/boxes.h"

namespace {
QString U8(const char* s) { return QString::fromUtf8(s); }
}  // namespace

tkamol::tkamol() : NormalCalculator("tkamol", U8("المتغير الطبيعى المعيارى"), 7200, 2235) {
  AddFormulaRow({0, 450, U8("ص"), "0", "2.5", U8(" القيمة هى"), 240, 1425, 18});
  AddButtons(3960, 1740, 1380);
}

std::pair<double, double> tkamol::StandardBounds() {
  // Hidden boxes are read as well, which is how the far bounds of 20 and -20 reach the
  // calculation.
  const double z1 = topics::ReadBox(Text1);
  const double z2 = topics::ReadBox(Text2);
  return {z1, z2};
}

// An infinite bound is a finite one far out, in a hidden box.
void tkamol::Label6_Click() {
  Text2->setText("20");
  Text2->setVisible(false);
  Label6->setVisible(false);
}

void tkamol::Label7_Click() {
  Text1->setText("-20");
  Text1->setVisible(false);
  Label7->setVisible(false);
}

// Brings back both bounds with their starting values and clears the result, which no longer
// matches them.
void tkamol::Form_Click() {
  Text2->setText("2.5");
  Text2->setVisible(true);
  Label6->setVisible(true);
  Text1->setText("0");
  Text1->setVisible(true);
  Label7->setVisible(true);
  Text4->setText(QString());
}
