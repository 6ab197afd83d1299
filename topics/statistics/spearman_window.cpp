/*
 * Builds the common Spearman window and runs its calculation as a chain of buttons. Command1 ranks
 * the data boxes into the rank labels, Command4 settles ties in those labels, and Command6 reads
 * the labels to fill the table and r. The captions and SortedX/SortedY therefore carry the state
 * between steps, and showing one step button at a time keeps the order. Changing the pair count or
 * drawing new data goes back to the first step. Derived classes supply the layout, the last pair
 * index and the random data.
 */
#include "topics/statistics/spearman_window.h"

#include <algorithm>
#include <vector>

#include "platform/basic.h"
#include "topics/statistics/correlation_look.h"
#include "topics/statistics/correlation_math.h"

namespace topics {

using namespace correlation;

namespace {

constexpr platform::Colour kOrange = platform::RGB(255, 160, 64);
constexpr platform::Colour kButtonFace = platform::RGB(192, 220, 255);

// The table inside Frame1: columns from right to left (ranks of x, ranks of y, d, d²).
constexpr double kColumnLeft[4] = {8500, 7300, 6100, 4900};
constexpr double kColumnWidth = 1100;
// Row i starts at 600 + 430 * i, so the last row runs from 3610 to 4010 and clears the sums at
// 4100.
constexpr double kFirstRowTop = 600, kRowPitch = 430, kCellHeight = 400, kSumTop = 4100;

using platform::LeadingBlank;
using platform::NumText;

}  // namespace

SpearmanWindow::SpearmanWindow(const Design& design) : TopicWindow(design.name, design.caption), design_(design) {
  SetClientSize(design.clientWidth, design.clientHeight);
  if (!design.maximized) setWindowState(forms::kWindowNormal);
  // Both builders read design_, the window's own copy, which the initialiser list has already
  // filled.
  BuildData();
  BuildFrame();
  views.frames = {Frame1};
}

forms::CommandButton* SpearmanWindow::Button(const char* name, const QString& caption, double left) {
  // These settings stay in `look` after the call, so a control added next must set its own colours
  // and font if it needs others.
  look.back = kButtonFace;
  look.fore = kBlack;
  look.font = Font(12);
  return AddButton(name, caption, left, design_.buttonTop, design_.buttonWidth, design_.buttonHeight);
}

void SpearmanWindow::BuildData() {
  const Design& d = design_;
  const char* xs[8] = {"5", "7", "8", "2", "7", "9", "10", "5"};
  const char* ys[8] = {"7", "6", "12", "4", "9", "2", "7", "5"};
  // Numbers read left to right, a minus sign in front, inside the right-to-left window.
  look.rightToLeft = false;
  for (int i = 0; i < 8; ++i) {
    // Pair 0 is at the right and the rest go left: with left0 8300 and pitch 1000, pair 3 starts
    // at 5300.
    const double left = d.left0 - i * d.pitch;
    look.back = kLightYellow;
    look.fore = kBlack;
    look.font = Font(d.boxFont);
    text1.Add(i, AddBox("text1", xs[i], left, d.xTop, d.boxWidth, d.boxHeight, nullptr, i));
    text2.Add(i, AddBox("text2", ys[i], left, d.yTop, d.boxWidth, d.boxHeight, nullptr, i));
    look.back = kBlack;
    look.fore = kOrange;
    look.font = Font(16);
    // The rank labels start hidden and empty; Command1_Click() fills them before showing them.
    lblx.Add(i, Hidden(AddLabel("lblx", "", left, d.lblxTop, d.boxWidth, 480, nullptr, i)));
    lbly.Add(i, Hidden(AddLabel("lbly", "", left, d.lblyTop, d.boxWidth, 480, nullptr, i)));
  }
  look.rightToLeft = true;
  look.back = kBlack;
  look.fore = kWhite;
  look.font = Font(20);
  Label21 = AddLabel("Label21", U8("س"), d.left0 + d.boxWidth + 60, d.xTop, 500, d.boxHeight);
  Label22 = AddLabel("Label22", U8("ص"), d.left0 + d.boxWidth + 60, d.yTop, 500, d.boxHeight);

  Command1 = Button("Command1", U8("رتب تصاعدى"), d.buttonLeft[0]);
  Command4 = Hidden(Button("Command4", U8("الرتب"), d.buttonLeft[1]));
  Command6 = Hidden(Button("Command6", U8("الجدول"), d.buttonLeft[2]));
  Command2 = Button("Command2", U8("زود,نقص"), d.buttonLeft[3]);
  Command3 = Button("Command3", U8("عشوائى"), d.buttonLeft[4]);
  Command5 = Button("Command5", d.finish, d.buttonLeft[5]);
  Command1->Click = [this] { Command1_Click(); };
  // The virtual call is resolved when the button is clicked, not here, so a derived class's
  // override runs although the handler is attached in the base constructor.
  Command4->Click = [this] { Command4_Click(); };
  Command6->Click = [this] { Command6_Click(); };
  Command2->Click = [this] { Command2_Click(); };
  Command3->Click = [this] { Command3_Click(); };
  Command5->Click = [this] { Command5_Click(); };
}

void SpearmanWindow::BuildFrame() {
  const Design& d = design_;
  look.back = kNavy;
  look.fore = kWhite;
  look.font = Font(16);
  Frame1 = Hidden(AddFrame("Frame1", d.frameLeft, d.frameTop, 9840, 5145));
  Frame1->DblClick = [this] { Frame1_DblClick(); };

  const char* headings[4] = {"رتب س", "رتب ص", "ف", "ف2"};
  const char* headingNames[4] = {"Label1", "Label2", "Label3", "Label4"};
  forms::ControlArray<forms::TextBox>* columns[4] = {&Text3, &Text4, &Text5, &Text6};
  forms::Label* heads[4];
  for (int c = 0; c < 4; ++c) {
    look.back = kNavy;
    look.fore = kWhite;
    look.font = Font(16);
    heads[c] = AddLabel(headingNames[c], U8(headings[c]), kColumnLeft[c], 100, kColumnWidth, 450, Frame1);
    look.back = kLightCyan;
    look.fore = kBlack;
    look.font = Font(14);
    look.rightToLeft = false;
    for (int i = 0; i < 8; ++i) {
      // The boxes are children of Frame1, so hiding the frame hides the whole table without
      // touching its texts.
      columns[c]->Add(i, AddBox(columns[c]->Name(), "", kColumnLeft[c], kFirstRowTop + i * kRowPitch,
                                kColumnWidth, kCellHeight, Frame1, i));
    }
    look.rightToLeft = true;
  }
  Label1 = heads[0], Label2 = heads[1], Label3 = heads[2], Label4 = heads[3];

  look.back = kNavy;
  look.fore = kYellow;
  look.font = Font(16);
  // The sum of d is a fixed caption, not a computed one: both rank columns add up to the same
  // total, so their differences cancel to zero.
  Label6 = AddLabel("Label6", U8("صفر"), kColumnLeft[2], kSumTop, kColumnWidth, 450, Frame1);
  look.rightToLeft = false;
  Label5 = AddLabel("Label5", "", kColumnLeft[3] - 100, kSumTop, kColumnWidth + 200, 450, Frame1);

  // r = 1 - 6 Σd² / (n (n² - 1)), right to left; the letter r reaches below the line.
  look.fore = kWhite;
  look.font = Font(20);
  look.rightToLeft = true;
  Label7 = AddLabel("Label7", U8("ر"), 4200, 1200, 400, 600, Frame1);
  Label8 = AddLabel("Label8", "=", 3800, 1200, 400, 500, Frame1);
  Label10 = AddLabel("Label10", "1", 3400, 1200, 400, 500, Frame1);
  Label11 = AddLabel("Label11", "-", 3000, 1200, 400, 500, Frame1);
  Label12 = AddLabel("Label12", "6", 2550, 850, 400, 500, Frame1);
  look.fore = kYellow;
  look.rightToLeft = false;
  Label14 = AddLabel("Label14", "", 1300, 850, 1250, 500, Frame1);
  Label15 = AddLabel("Label15", "", 1900, 1550, 1000, 500, Frame1);
  Label17 = AddLabel("Label17", "", 500, 1550, 1300, 500, Frame1);
  look.fore = kWhite;
  look.rightToLeft = true;
  Line1 = AddLine("Line1", 400, 1450, 2950, 1450, Frame1);
  Line1->setBorderWidth(2);
  Label18 = AddLabel("Label18", U8("ر"), 3300, 2700, 400, 600, Frame1);
  Label19 = AddLabel("Label19", "=", 2900, 2700, 400, 500, Frame1);
  look.fore = kYellow;
  look.rightToLeft = false;
  Label20 = AddLabel("Label20", "", 1300, 2700, 1600, 500, Frame1);
  Shape2 = AddShape("Shape2", forms::kShapeRectangle, 1150, 2600, 2700, 700, Frame1);
  Shape2->setBorderColor(kYellow);
  Shape2->setBorderWidth(2);

  look.rightToLeft = true;
  look.back = kButtonFace;
  look.fore = kBlack;
  look.font = Font(14);
  Command7 = AddButton("Command7", d.hideTable, 500, 4300, 2200, 550, Frame1);
  Command7->Click = [this] { Command7_Click(); };
}

// Last() comes from a derived class, and for one of them from a shared global; the clamp keeps it
// a valid index into the eight boxes and labels.
int SpearmanWindow::N() const { return std::clamp(Last(), 0, 7); }

void SpearmanWindow::ShowPair(int i, bool on) {
  text1[i]->setVisible(on);
  text2[i]->setVisible(on);
}

void SpearmanWindow::EmptyAllBoxes() { EmptyTextBoxes(this); }

void SpearmanWindow::EmptyRanks() {
  for (int i = 0; i <= N(); ++i) {
    lblx[i]->setCaption(QString());
    lbly[i]->setCaption(QString());
  }
}


void SpearmanWindow::Command1_Click() {
  const int n = N();
  // The data as the boxes hold them now.
  QStringList xs, ys;
  for (int i = 0; i <= n; ++i) {
    xs << text1[i]->Text();
    ys << text2[i]->Text();
  }
  // The unsorted texts are stored first and replaced after a successful ranking. After a failure
  // the lists thus hold the current data, not an earlier set. Their 11 entries leave room for
  // indices 0 to 7.
  for (int i = 0; i <= n; ++i) SortedX[i] = xs[i], SortedY[i] = ys[i];
  // Each row ranked by the two exchange sorts.
  std::vector<int> rx, ry;
  QStringList sx, sy;
  const bool ok = platform::TryStep([&] {
    rx = correlation::RankAscending(xs, &sx);
    ry = correlation::RankAscending(ys, &sy);
  });
  if (!ok) {
    // A number beyond the double range ranks nothing.
    EmptyRanks();
    // Leaves before the buttons change, so Command1 stays on offer and the ranking can be repeated
    // once the data is corrected.
    return;
  }
  for (int i = 0; i <= n; ++i) {
    SortedX[i] = sx[i], SortedY[i] = sy[i];
    // Ranks are whole numbers at this point; the captions are also the input that TiesStep() and
    // Command6_Click() read back.
    lblx[i]->setCaption(LeadingBlank(rx[i]));
    lbly[i]->setCaption(LeadingBlank(ry[i]));
  }
  // The ranks shown, the next step offered.
  for (int i = 0; i <= n; ++i) {
    lblx[i]->setVisible(true);
    lbly[i]->setVisible(true);
  }
  Command4->setVisible(true);
  Command1->setVisible(false);
}

void SpearmanWindow::TiesStep() {
  const int n = N();
  struct Row {
    // References, not copies: the loops below work on the members themselves, one row for x and
    // one for y.
    const QStringList& sorted;
    forms::ControlArray<forms::TextBox>& boxes;
    forms::ControlArray<forms::Label>& ranks;
  };
  const Row rows[2] = {{SortedX, text1, lblx}, {SortedY, text2, lbly}};
  // Both rows worked out before any label changes, so a failure leaves no half-done row.
  std::vector<std::optional<double>> averaged[2];
  const bool ok = platform::TryStep([&] {
    for (int r = 0; r < 2; ++r) {
      QStringList current;
      std::vector<double> ranks;
      for (int j = 0; j <= n; ++j) {
        current << rows[r].boxes[j]->Text();
        // The ranks come from the captions that Command1_Click() wrote, so that step must have run
        // first.
        ranks.push_back(platform::Val(rows[r].ranks[j]->Caption()));
      }
      // The stored list has 11 entries; mid(0, n + 1) cuts it to the pairs in use, so 5 pairs pass
      // 5 texts.
      averaged[r] = correlation::AverageTies(rows[r].sorted.mid(0, n + 1), current, ranks);
    }
  });
  if (!ok) {
    EmptyRanks();
    return;
  }
  for (int r = 0; r < 2; ++r) {
    for (int j = 0; j <= n; ++j) {
      // An entry without a value means the pair keeps the caption it already has.
      if (averaged[r][j]) rows[r].ranks[j]->setCaption(LeadingBlank(*averaged[r][j]));
    }
  }
  Command4->setVisible(false);
  Command6->setVisible(true);
}

void SpearmanWindow::Command6_Click() {
  const int n = N();
  // The table is shown.
  Frame1->setVisible(true);
  // Worked out from the rank labels alone.
  std::vector<double> rx, ry;
  correlation::SpearmanTable t;
  const bool ok = platform::TryStep([&] {
    for (int i = 0; i <= n; ++i) {
      rx.push_back(platform::Val(lblx[i]->Caption()));
      ry.push_back(platform::Val(lbly[i]->Caption()));
    }
    t = correlation::BuildSpearmanTable(rx, ry);
    // A result that is not finite counts as a failed step too, so the table and the formula are
    // blanked together instead of showing part of a calculation.
    platform::Finite(t.r);
  });
  for (int i = 0; i <= n; ++i) {
    Text3[i]->setText(ok ? lblx[i]->Caption() : QString());
    Text4[i]->setText(ok ? lbly[i]->Caption() : QString());
    // After a failure t.d may be empty; the conditional does not evaluate t.d[i] then, so no
    // missing element is read.
    Text5[i]->setText(ok ? NumText(t.d[i]) : QString());
    Text6[i]->setText(ok ? NumText(t.d[i] * t.d[i]) : QString());
  }
  Label5->setCaption(ok ? NumText(t.sumD2) : QString());
  Label14->setCaption(Label5->Caption());
  Label15->setCaption(ok ? NumText(t.n) : QString());
  Label17->setCaption(ok ? NumText(t.nn1) : QString());
  // With 8 pairs and squared differences summing to 10, the formula in the frame gives 1 - 60 /
  // 504 = 0.88095, which rounds to 0.881.
  Label20->setCaption(ok ? NumText(platform::RoundTo(t.r, 3)) : QString());
  HandOverNow();
}

void SpearmanWindow::MoreLess() {
  // Every box empty.
  EmptyAllBoxes();
  // The ranks of the pairs in force until now hidden.
  for (int i = 0; i <= N(); ++i) {
    // Must come before SetLast(), which changes N(): going from 8 pairs to 5, a later loop would
    // stop at index 4 and leave labels 5 to 7 on show.
    lblx[i]->setVisible(false);
    lbly[i]->setVisible(false);
  }
  // 1 to 4, from the first click on.
  PairStep = PairStep + 1;
  if (PairStep == 5) PairStep = 1;
  // 5, 6, 7 or 8 pairs.
  SetLast(PairStep + 3);
  // Pairs 0 to 4 are in use at every step, so the boxes at 5, 6 and 7 are the ones to switch.
  // Last() already returns the new index here.
  for (int i = 5; i <= 7; ++i) ShowPair(i, i <= Last());
  // Back to the first step.
  Command6->setVisible(false);
  Command4->setVisible(false);
  Command1->setVisible(true);
}

void SpearmanWindow::BackToData() {
  for (int i = 0; i <= N(); ++i) {
    // The captions are hidden but not emptied; the next successful ranking overwrites them before
    // showing them again.
    lblx[i]->setVisible(false);
    lbly[i]->setVisible(false);
  }
  Command6->setVisible(false);
  Command4->setVisible(false);
  Command1->setVisible(true);
}

}  // namespace topics
