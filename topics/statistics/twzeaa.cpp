/*
 * Shows a discrete distribution as two rows of boxes, x and its probability, and derives a table
 * with mean, variance, standard deviation and coefficient of variation. LastColumnIndex decides
 * how many columns are in use, and the load, the column button, the random draw and the table all
 * depend on it. The table step passes the box texts to discrete::Tabulate() and writes back the
 * texts it returns, so the arithmetic stays out of the window. The table's frame covers the data
 * rows until it is hidden again.
 */
#include "topics/statistics/twzeaa.h"

#include "platform/basic.h"
#include "platform/settings.h"
#include "topics/common/boxes.h"
#include "topics/common/hand_over.h"
#include "topics/statistics/discrete_math.h"

namespace {

namespace discrete = topics::discrete;

QString U8(const char* s) { return QString::fromUtf8(s); }

constexpr platform::Colour kDarkRed = platform::RGB(128, 0, 0);
constexpr platform::Colour kWhite = platform::RGB(255, 255, 255);
constexpr platform::Colour kBlack = platform::RGB(0, 0, 0);
constexpr platform::Colour kYellow = platform::RGB(255, 255, 0);
constexpr platform::Colour kPaleYellow = platform::RGB(255, 255, 192);

forms::FontSpec Font(double size) { return topics::ArabicBold(size); }

// Listed from right to left, so index 0 is the rightmost column; the probability row below has its
// own, slightly different positions.
constexpr double kValueLeft[8] = {9675, 8460, 7260, 6060, 4860, 3660, 2445, 1245};
constexpr double kChanceLeft[8] = {9630, 8430, 7230, 6030, 4830, 3630, 2430, 1230};
constexpr const char* kValueText[8] = {"-1", "0", "1", "2", "3", "4", "5", "6"};
// The first five add up to 1, as a distribution needs: .2 + .2 + .1 + .2 + .3.
constexpr const char* kChanceText[8] = {".2", ".2", ".1", ".2", ".3", "50", "52", "60"};
constexpr double kRowTop[8] = {645, 1125, 1620, 2115, 2595, 3090, 3570, 4050};
constexpr double kResultTop[4] = {660, 1455, 2310, 3180};

}  // namespace

twzeaa::twzeaa() : TopicWindow(QStringLiteral("twzeaa"), U8("الوسط،التباين،الانحراف")) {
  setWindowState(forms::kWindowNormal);
  SetClientSize(11880, 5370);
  setBackColor(kDarkRed);
  // The window itself runs left to right; Arabic captions are switched to right-to-left one group
  // at a time through look.rightToLeft, and number boxes are switched back.
  setLayoutDirection(Qt::LeftToRight);
  look.rightToLeft = false;

  look.back = kPaleYellow;
  look.fore = kBlack;
  look.font = Font(9);
  Command5 = AddButton("Command5", U8("خروج"), 60, 0, 1000, 255);
  Command2 = AddButton("Command2", U8("زود,نقص"), 1155, 0, 780, 255);
  Command3 = AddButton("Command3", U8("عشوائى"), 1995, 0, 975, 255);
  Command6 = AddButton("Command6", U8("الجدول"), 3030, 0, 1000, 255);
  Command6->setToolTipText(platform::DedicationCaption());

  look.back = kDarkRed;
  look.fore = kYellow;
  Shape1 = AddShape("Shape1", forms::kShapeRectangle, 3345, 1125, 8280, 2235);
  Shape1->setBorderWidth(2);
  look.font = Font(22);
  look.rightToLeft = true;
  Label21 = AddLabel("Label21", U8("س"), 10650, 1215, 700, 660);
  Label22 = AddLabel("Label22", U8("ص"), 10650, 2280, 700, 660);

  look.back = kWhite;
  look.fore = kBlack;
  look.font = Font(20);
  look.rightToLeft = false;
  for (int i = 0; i < 8; ++i) {
    text1.Add(i, AddBox("text1", kValueText[i], kValueLeft[i], 1215, 800, 660, nullptr, i));
    text2.Add(i, AddBox("text2", kChanceText[i], kChanceLeft[i], 2280, 800, 660, nullptr, i));
    // Uses the same constant that Form_Load() stores in LastColumnIndex, so the visible columns
    // and the index agree at the start.
    if (i > discrete::kLoadLastColumn) HideControls({text1[i], text2[i]});
  }

  // The table frame lies over the data rows once shown.
  look.back = kDarkRed;
  look.fore = kYellow;
  look.font = Font(14);
  look.rightToLeft = true;  // the Arabic captions read right to left
  Frame1 = Hidden(AddFrame("Frame1", 210, 675, 12135, 5370));
  Frame1->setCaption(" ");
  Frame1->DblClick = [this] { Frame1_DblClick(); };
  look.font = Font(11);
  Label1 = AddLabel("Label1", U8(" س ر"), 10410, 150, 1200, 450, Frame1);
  Label2 = AddLabel("Label2", U8("د(س )ر"), 9150, 150, 1200, 450, Frame1);
  Label3 = AddLabel("Label3", U8("س ر.د(س)ر"), 7770, 150, 1200, 450, Frame1);
  Label4 = AddLabel("Label4", U8("س2 ر.د(س)ر"), 6345, 150, 1230, 450, Frame1);
  Line1 = AddLine("Line1", 6300, 610, 11650, 610, Frame1);
  Line2 = AddLine("Line2", 10380, 150, 10380, 4550, Frame1);
  Line3 = AddLine("Line3", 9060, 150, 9060, 4550, Frame1);
  Line4 = AddLine("Line4", 7650, 150, 7650, 4550, Frame1);
  look.back = kWhite;
  look.fore = kBlack;
  look.font = Font(14);
  look.rightToLeft = false;
  for (int i = 0; i < 8; ++i) {
    // All eight rows are created here; Command6_Click() later shows just those that belong to
    // columns in use.
    Text3.Add(i, AddBox("Text3", "", 10410, kRowTop[i], 1200, 450, Frame1, i));
    Text4.Add(i, AddBox("Text4", "", 9150, kRowTop[i], 1200, 450, Frame1, i));
    Text5.Add(i, AddBox("Text5", "", 7770, kRowTop[i], 1200, 450, Frame1, i));
    Text6.Add(i, AddBox("Text6", "", 6345, kRowTop[i], 1200, 450, Frame1, i));
  }
  look.back = kDarkRed;
  look.fore = kYellow;
  // Placed for a table of five rows, at 2595 + 600 = 3195; Command6_Click() moves both sums when
  // the row count differs.
  Label6 = AddLabel("Label6", "", 7770, kRowTop[4] + 600, 1200, 450, Frame1);
  Label5 = AddLabel("Label5", "", 6345, kRowTop[4] + 600, 1200, 450, Frame1);

  look.font = Font(16);
  look.rightToLeft = true;
  // Each of these four arrays holds a single label, at index 1, 2, 3 or 4 and not at 0, so they
  // must be reached by that index.
  Label7.Add(1, AddLabel("Label7", U8("الوسط"), 2400, kResultTop[0], 2400, 450, Frame1, 1));
  Label8.Add(2, AddLabel("Label8", U8("التباين"), 2400, kResultTop[1], 2400, 450, Frame1, 2));
  Label9.Add(3, AddLabel("Label9", U8("الانحراف"), 2400, kResultTop[2], 2400, 450, Frame1, 3));
  Label10.Add(4, AddLabel("Label10", U8("معامل الختلاف"), 2400, kResultTop[3], 2400, 450, Frame1, 4));
  look.back = kWhite;
  look.fore = kBlack;
  look.rightToLeft = false;
  Text8 = AddBox("Text8", "", 300, kResultTop[0], 2000, 450, Frame1);
  Text9 = AddBox("Text9", "", 300, kResultTop[1], 2000, 450, Frame1);
  Text11 = AddBox("Text11", "", 300, kResultTop[2], 2000, 450, Frame1);
  Text12 = AddBox("Text12", "", 300, kResultTop[3], 2000, 450, Frame1);
  look.back = kPaleYellow;
  look.font = Font(12);
  Command1 = AddButton("Command1", U8("عودة"), 300, 4200, 1200, 450, Frame1);

  Command5->Click = [this] { Command5_Click(); };
  Command2->Click = [this] { Command2_Click(); };
  Command3->Click = [this] { Command3_Click(); };
  Command6->Click = [this] { Command6_Click(); };
  Command1->Click = [this] { Command1_Click(); };
}

void twzeaa::Form_Load() { LastColumnIndex = discrete::kLoadLastColumn; }


// Both data rows and every box of the table; labels keep their captions.
void twzeaa::EmptyEveryBox() {
  for (int i = 0; i < 8; ++i) {
    for (auto* box : {text1[i], text2[i], Text3[i], Text4[i], Text5[i], Text6[i]}) topics::EmptyBox(box);
  }
  for (auto* box : {Text8, Text9, Text11, Text12}) topics::EmptyBox(box);
}

// Column count: 4, 5, 6, 7, 8 columns in turn.
void twzeaa::Command2_Click() {
  // Everything is emptied before the index changes, so a column that is hidden now comes back
  // blank and the table keeps no results of the old data.
  EmptyEveryBox();
  ColumnStep = discrete::NextColumnStep(ColumnStep);
  const discrete::ColumnCount count = discrete::ColumnCountOf(ColumnStep);
  // The column count, the outline's width and its left edge come from one ColumnCount value, which
  // keeps the outline matched to the visible columns.
  LastColumnIndex = count.last;
  // Starts at 4 because columns 0 to 3 are in use at every count.
  for (int i = 4; i < 8; ++i) {
    text1[i]->setVisible(i <= LastColumnIndex);
    text2[i]->setVisible(i <= LastColumnIndex);
  }
  Shape1->setWidth(count.shapeWidth);
  Shape1->setLeft(count.shapeLeft);
}

// Random data: consecutive x, tenths for f summing to 1.
void twzeaa::Command3_Click() {
  // Also clears the table, whose results would no longer belong to the new data.
  EmptyEveryBox();
  platform::Randomize();
  const discrete::Rows rows = discrete::DrawRows(LastColumnIndex);
  for (int i = 0; i <= LastColumnIndex; ++i) {
    topics::WriteText(text2[i], rows.f[static_cast<size_t>(i)]);
    topics::WriteText(text1[i], rows.x[static_cast<size_t>(i)]);
  }
  HandOverNow();
}

// The table. A failed step leaves its boxes and those of every later step empty, and the
// window is handed over all the same.
void twzeaa::Command6_Click() {
  // Old results go first: a step that fails below writes nothing, and its boxes must then be blank
  // instead of showing the previous table.
  for (int i = 0; i <= LastColumnIndex; ++i) {
    for (auto* box : {Text3[i], Text4[i], Text5[i], Text6[i]}) topics::EmptyBox(box);
  }
  for (topics::BoxRef box : {topics::BoxRef(Label6), topics::BoxRef(Label5), topics::BoxRef(Text8),
                             topics::BoxRef(Text9), topics::BoxRef(Text11), topics::BoxRef(Text12)})
    topics::EmptyBox(box);

  // Shown before the calculation, so the frame appears even when the data cannot be tabulated.
  Frame1->setVisible(true);
  std::vector<QString> x, f;
  for (int i = 0; i <= LastColumnIndex; ++i) {
    // The texts are passed on unread; turning them into numbers, and coping with those that are
    // not numbers, is left to Tabulate().
    x.push_back(text1[i]->Text());
    f.push_back(text2[i]->Text());
  }
  const discrete::Table t = discrete::Tabulate(x, f);
  auto column = [](const forms::ControlArray<forms::TextBox>& boxes, const std::vector<QString>& texts) {
    // Writes as many boxes as there are texts, so a column that comes back short leaves its
    // remaining rows as emptied above.
    for (size_t i = 0; i < texts.size(); ++i) topics::WriteText(boxes[static_cast<int>(i)], texts[i]);
  };
  column(Text3, t.x);
  column(Text4, t.f);
  column(Text5, t.xf);
  // The sums of x times f and of x squared times f. For the first five starting columns they are
  // 1.2 and 3.8, so the mean is 1.2 and the variance 3.8 - 1.44 = 2.36.
  topics::WriteText(Label6, t.sumXf);
  column(Text6, t.x2f);
  topics::WriteText(Label5, t.sumX2f);
  // The rows and sums are arranged only for a complete set of columns.
  if (t.ColumnsDone()) {
    for (int i = 0; i < 8; ++i) {
      for (auto* box : {Text3[i], Text4[i], Text5[i], Text6[i]}) box->setVisible(i <= LastColumnIndex);
    }
    // The sums sit 600 below the top of the last row in use: 3195 for five columns, 3690 for six,
    // 4650 for eight.
    const double below = Text5[LastColumnIndex]->Top() + 600;
    Label5->setTop(below);
    Label6->setTop(below);
  }
  topics::WriteText(Text8, t.mean);
  topics::WriteText(Text9, t.variance);
  topics::WriteText(Text11, t.deviation);
  topics::WriteText(Text12, t.variation);
  HandOverNow();
}

// Hides the frame without clearing it; the data rows appear again, and the next Command6_Click()
// rebuilds the table from them.
void twzeaa::Command1_Click() { Frame1->setVisible(false); }

void twzeaa::Frame1_DblClick() { Frame1->setVisible(false); }

// The window is hidden, not closed, so this handler leaves its data and column count as they are.
void twzeaa::Command5_Click() { Hide(); }
