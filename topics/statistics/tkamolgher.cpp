/*
 * Turns the bounds of a normal variable into standard ones, using a mean and standard deviation
 * typed in two extra boxes. A bound is switched off by hiding its box, and StandardBounds() takes
 * that visibility as the signal to use a far value instead. Changing the mean or the deviation
 * clears the result.
 */
#include "topics/statistics/tkamolgher.h"

#include "platform/basic.h"
#include "topics/common/boxes.h"
#include "topics/statistics/normal_math.h"

namespace {
QString U8(const char* s) { return QString::fromUtf8(s); }
constexpr double kTopRow = 240, kRowHeight = 600;
// The standardised bound that stands for an infinite one.
constexpr double kFar = 10;
}  // namespace

tkamolgher::tkamolgher() : NormalCalculator("tkamolgher", U8("المتغير الطبيعى الغيرالمعيارى"), 8895, 2730) {
  AddFormulaRow({1650, 1800, U8("س"), "62", "70", U8(" القيمة هى"), 600, 2700, 18});
  UseLabelLook(18);
  Label9 = AddLabel("Label9", U8("الوسط"), 7455, kTopRow, 1200, kRowHeight);
  Label8 = AddLabel("Label8", "=", 7095, kTopRow, 330, kRowHeight);
  Label11 = AddLabel("Label11", U8("الانحراف"), 3960, kTopRow, 1500, kRowHeight);
  Label10 = AddLabel("Label10", "=", 3600, kTopRow, 330, kRowHeight);
  UseBoxLook(16);
  Text5 = AddBox("Text5", "50", 5850, kTopRow, 1100, kRowHeight);
  Text6 = AddBox("Text6", "10", 2400, kTopRow, 1100, kRowHeight);
  AddButtons(4800, 2580, 1035);
  // Attached after the boxes receive 50 and 10, so these starting texts do not trigger the
  // handlers.
  Text5->Change = [this] { Text5_Change(); };
  Text6->Change = [this] { Text6_Change(); };
}

std::pair<double, double> tkamolgher::StandardBounds() {
  const double mean = topics::ReadBox(Text5);
  const double sd = topics::ReadBox(Text6);
  // A standard deviation of 0 (an empty or non-numeric box reads so) has no standardised
  // bounds, even when both boxes are switched off.
  if (sd == 0) throw platform::StepFailure("standard deviation 0");
  // A switched-off bound's text is not read.
  const double z1 = Text1->Visible() ? topics::normal::Standardise(topics::ReadBox(Text1), mean, sd) : -kFar;
  // With mean 50 and deviation 10, the starting bounds 62 and 70 become 1.2 and 2.
  const double z2 = Text2->Visible() ? topics::normal::Standardise(topics::ReadBox(Text2), mean, sd) : kFar;
  return {z1, z2};
}

void tkamolgher::Label6_Click() {
  // The text stays as typed, unlike a bound replaced by a number; the hidden state alone makes
  // this bound infinite.
  Text2->setVisible(false);
  Label6->setVisible(false);
}

void tkamolgher::Label7_Click() {
  Text1->setVisible(false);
  Label7->setVisible(false);
}

// Switches both bounds on again with new texts; the mean and deviation keep what was typed.
void tkamolgher::Form_Click() {
  Text2->setText("10");
  Text1->setText("0");
  Text2->setVisible(true);
  Label6->setVisible(true);
  Text1->setVisible(true);
  Label7->setVisible(true);
  Text4->setText(QString());
}

// A result worked out with the old mean must not stay beside the new one.
void tkamolgher::Text5_Change() { Text4->setText(QString()); }
void tkamolgher::Text6_Change() { Text4->setText(QString()); }
