/*
 * Works out the correlation coefficient from six ready sums instead of from pairs of values. The
 * random button draws a set of sums and writes it to Text1 to Text6; the correlation button reads
 * those boxes back, so typed changes count, and shows r with its kind before handing the window's
 * picture over. Both go through BlankResult when there is no r to show for the sums. The formula
 * is drawn once in the constructor and is only decoration.
 */
#include "topics/statistics/berson2.h"

#include <optional>

#include "platform/basic.h"
#include "topics/common/boxes.h"
#include "topics/common/hand_over.h"

using topics::ready_sums::Sums;

namespace {

// A root sign over the radicand [left, right], written from the right as the formula reads:
// the bar, the long stroke down and the short stroke back up.
void RootSign(forms::Line* bar, forms::Line* stroke, forms::Line* tick, double left, double right, double top,
              double bottom) {
  bar->SetPoints(left, top, right, top);
  // The sign takes up 300 twips to the right of the radicand. With right 6000 and bottom 5190 the
  // long stroke ends at 6150, 5190 and the short one at 6300, 4990.
  stroke->SetPoints(right, top, right + 150, bottom);
  tick->SetPoints(right + 150, bottom, right + 300, bottom - 200);
}

}  // namespace

berson2::berson2() : TopicWindow(QStringLiteral("berson2"), QString::fromUtf8("بيرسون قيم جاهزة")) {
  // Replaces the maximised state set by the base constructor, so that the client size below
  // applies.
  setWindowState(forms::kWindowNormal);
  SetClientSize(8085, 6420);
  look.font.size = 14;

  // The sums and their captions.
  const double tops[6] = {210, 810, 1380, 1950, 2505, 3075};
  const char* captions[6] = {"مجموع س", "مجموع ص", " مجموع س ص", "مجموع س2", "مجموع ص2", "عدد القيم"};
  // Addresses of the member pointers, so the loop can fill the members. The order of the rows is a
  // contract: Command1_Click writes and Command3_Click reads Text1 to Text6 as x, y, xy, x2, y2
  // and the count.
  forms::Label** labels[6] = {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6};
  forms::TextBox** boxes[6] = {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6};
  for (int i = 0; i < 6; ++i) {
    // The colours are switched twice per row, since each Add call takes the look as it is at that
    // moment.
    look.fore = platform::RGB(255, 255, 0);
    look.back = platform::RGB(0, 0, 0);
    *labels[i] = AddLabel(QStringLiteral("Label%1").arg(i + 1), QString::fromUtf8(captions[i]), 4335, tops[i], 2100,
                          435);
    look.fore = platform::RGB(0, 0, 128);
    look.back = platform::RGB(255, 255, 255);
    *boxes[i] = AddBox(QStringLiteral("Text%1").arg(i + 1), QStringLiteral(" "), 2550, tops[i], 1575, 435);
  }

  // r and its kind.
  look.font.size = 16;
  // Still in the dark blue on white that the loop set last for the boxes.
  Text8 = AddBox(QStringLiteral("Text8"), QStringLiteral(" "), 645, 1755, 1575, 495);
  look.fore = platform::RGB(255, 0, 0);
  look.back = platform::RGB(0, 0, 0);
  Label13 = AddLabel(QStringLiteral("Label13"), QStringLiteral(" "), 540, 2715, 1815, 495);

  // The formula, which nothing changes.
  look.font.size = 12;
  look.fore = platform::RGB(255, 255, 255);
  Shape1 = AddShape(QStringLiteral("Shape1"), forms::kShapeRectangle, 105, 3705, 7695, 1875);
  look.font.size = 16;
  Label10 = AddLabel(QStringLiteral("Label10"), QString::fromUtf8("ر"), 7050, 4170, 450, 495);
  Label12 = AddLabel(QStringLiteral("Label12"), QString::fromUtf8("="), 6600, 4170, 450, 495);
  look.font.size = 12;
  Label7 = AddLabel(QStringLiteral("Label7"), QString::fromUtf8("ن مج س ص - مج س   مج ص"), 900, 3810, 5400, 435);
  Line1 = AddLine(QStringLiteral("Line1"), 300, 4350, 6450, 4350);
  Label8 = AddLabel(QStringLiteral("Label8"), QString::fromUtf8("ن مج س2 - مج(س)2"), 3600, 4680, 2400, 435);
  Label9 = AddLabel(QStringLiteral("Label9"), QString::fromUtf8("ن مج ص2 - مج(ص)2"), 600, 4680, 2400, 435);
  // The six root lines start without a place; RootSign gives them their points below.
  Line2 = AddLine(QStringLiteral("Line2"), 0, 0, 0, 0);
  Line3 = AddLine(QStringLiteral("Line3"), 0, 0, 0, 0);
  Line4 = AddLine(QStringLiteral("Line4"), 0, 0, 0, 0);
  Line5 = AddLine(QStringLiteral("Line5"), 0, 0, 0, 0);
  Line6 = AddLine(QStringLiteral("Line6"), 0, 0, 0, 0);
  Line7 = AddLine(QStringLiteral("Line7"), 0, 0, 0, 0);
  RootSign(Line2, Line3, Line4, 3600, 6000, 4590, 5190);
  RootSign(Line5, Line6, Line7, 600, 3000, 4590, 5190);

  // The buttons.
  look.font.size = 14;
  look.fore = platform::RGB(0, 0, 0);
  look.back = platform::RGB(192, 220, 255);
  Command1 = AddButton(QStringLiteral("Command1"), QString::fromUtf8("عشوائى"), 240, 195, 1935, 555);
  Command3 = AddButton(QStringLiteral("Command3"), QString::fromUtf8("معامل الارتباط"), 240, 945, 1935, 555);
  Command2 = AddButton(QStringLiteral("Command2"), QString::fromUtf8("خروج"), 240, 5775, 1935, 495);
  Command1->Click = [this] { Command1_Click(); };
  Command3->Click = [this] { Command3_Click(); };
  Command2->Click = [this] { Command2_Click(); };
}

void berson2::Form_Load() { Command1_Click(); }

// Clears what is shown, not CorrelationR. The single space is the same blank the two controls are
// created with.
void berson2::BlankResult() {
  topics::WriteText(Text8, QStringLiteral(" "));
  Label13->setCaption(QStringLiteral(" "));
}

void berson2::Command1_Click() {
  // Comes before the new sums are written, so an old r never stands beside them.
  BlankResult();
  platform::Randomize();
  const Sums s = topics::ready_sums::DrawSums();
  SumX = s.x, SumY = s.y, SumXY = s.xy, SumX2 = s.x2, SumY2 = s.y2, ValueCount = s.n;
  // Zero stands in when the drawn sums have no defined r. The value is not shown; Command3_Click
  // works r out again from the boxes.
  CorrelationR = topics::ready_sums::CorrelationR(s).value_or(0);
  topics::WriteBox(Text1, SumX);
  topics::WriteBox(Text2, SumY);
  topics::WriteBox(Text3, SumXY);
  topics::WriteBox(Text4, SumX2);
  topics::WriteBox(Text5, SumY2);
  topics::WriteBox(Text6, ValueCount);
}

// `r` stays empty both when a box cannot be read and when the sums define no r, so one test covers
// both. A failed read is stopped by TryStep and does not reach DeliverEvent, which would show its
// notice for a button.
void berson2::Command3_Click() {
  std::optional<double> r;
  // A sum too large to read leaves r undefined like the spreads that are not positive.
  platform::TryStep([&] {
    SumX = topics::ReadBox(Text1);
    SumY = topics::ReadBox(Text2);
    SumXY = topics::ReadBox(Text3);
    SumX2 = topics::ReadBox(Text4);
    SumY2 = topics::ReadBox(Text5);
    ValueCount = topics::ReadBox(Text6);
    r = topics::ready_sums::CorrelationR({SumX, SumY, SumXY, SumX2, SumY2, ValueCount});
  });
  if (!r) {
    // No r to show: the previous one must not stand beside the new sums.
    BlankResult();
    return;
  }
  CorrelationR = *r;
  topics::WriteFixed4(Text8, CorrelationR);
  // The kind is judged from the computed value, not from the text written to Text8.
  Label13->setCaption(topics::ready_sums::KindOf(CorrelationR));
  // Last, so that the picture already contains r and its kind. Without an r nothing is handed
  // over.
  HandOverNow();
}

void berson2::Command2_Click() { Hide(); }

