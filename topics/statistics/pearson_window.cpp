/*
 * Builds the two-layer window of a Pearson exercise and fills it on demand. The data boxes lie on
 * the window itself, and a hidden frame over them holds the table and the results. Command6_Click
 * turns the data texts into cells and sums, keeps the sums in members and shows the frame. Each
 * later click on a result caption computes one value through ShowResult. The two intercepts and
 * the two predictions also read result boxes, so they need the slopes, and then the intercepts, to
 * be shown before them.
 */
#include "topics/statistics/pearson_window.h"

#include <algorithm>
#include <cmath>

#include "platform/settings.h"
#include "topics/common/boxes.h"
#include "topics/common/steps.h"
#include "topics/statistics/correlation_look.h"

namespace topics {

using namespace correlation;

namespace {

constexpr platform::Colour kLightGreen = platform::RGB(128, 255, 128);
constexpr platform::Colour kButtonFace = platform::RGB(255, 200, 120);

// All measures here are in twips.
constexpr double kBoxWidth = 800, kBoxHeight = 660;
constexpr double kShapeHeight = 2235;

// The table inside Frame1: column lefts from right to left (x, y, xy, x², y²).
constexpr double kColumnLeft[5] = {10150, 8850, 7550, 6250, 4950};
// Columns stand 1300 apart, so a cell of 1200 leaves a gap of 100 before its neighbour.
constexpr double kColumnWidth = 1200;
// Row i starts at 650 + 430 * i. The eighth starts at 3660 and ends at 4060, which leaves 140
// above the sums at 4200; a larger pitch has to move kSumTop too.
constexpr double kHeadingTop = 150, kFirstRowTop = 650, kRowPitch = 430, kCellHeight = 400;
constexpr double kSumTop = 4200, kSumHeight = 450;
// The results in the left part of the frame.
constexpr double kResultTop[7] = {150, 750, 1350, 1950, 2550, 3150, 3750};
constexpr double kResultHeight = 480;

// Places box i of eight evenly between the first and the last, rounded to whole twips. With a =
// 10000 and b = 3000, box 1 stands at 9000, box 0 exactly at a and box 7 exactly at b.
double Lerp(double a, double b, int i) { return std::round(a + (b - a) * i / 7.0); }

}  // namespace

// The design is copied into design_ first because both build steps read it. The view lists are
// filled last, as they store pointers to controls which those steps create.
PearsonWindow::PearsonWindow(const Design& design) : TopicWindow(design.name, design.caption), design_(design) {
  SetClientSize(11880, 5520);
  BuildData();
  BuildFrame();
  views.question = {Shape1, Label21, Label22};
  for (auto* b : text1.Members()) views.question.push_back(b);
  for (auto* b : text2.Members()) views.question.push_back(b);
  views.frames = {Frame1};
}

// Takes only left and width from the caller; top and height come from the design, so the buttons
// form one row. It leaves its colours and font in `look`, so a caller adding other controls
// afterwards has to set its own.
forms::CommandButton* PearsonWindow::TopButton(const char* name, const QString& caption, double left,
                                               double width) {
  look.back = kButtonFace;
  look.fore = kBlack;
  look.font = Font(14);
  return AddButton(name, caption, left, design_.buttonTop, width, design_.buttonHeight);
}

void PearsonWindow::BuildData() {
  const Design& d = design_;
  // Numbers read left to right, a minus sign in front, inside the right-to-left window.
  look.rightToLeft = false;
  Shape1 = AddShape("Shape1", forms::kShapeRectangle, d.shapeLeft, d.shapeTop, d.shapeWidth, kShapeHeight);
  Shape1->setBorderColor(kYellow);
  Shape1->setBorderWidth(3);

  // `look` is a running style: the Add calls that follow take their colours, font and direction
  // from it, so it has to be set before the control is made.
  look.back = kLightYellow;
  look.fore = kBlack;
  look.font = Font(20);
  const char* xs[8] = {"164", "152", "184", "164", "156", "168", "164", "176"};
  const char* ys[8] = {"52", "40", "60", "52", "42", "50", "52", "60"};
  for (int i = 0; i < 8; ++i) {
    // The x box of pair 0 has its own top, as the design lets it stand apart from the other seven.
    text1.Add(i, AddBox("text1", xs[i], Lerp(d.xLeft0, d.xLeft7, i), i == 0 ? d.xTop0 : d.xTop, kBoxWidth,
                        kBoxHeight, nullptr, i));
    text2.Add(i, AddBox("text2", ys[i], Lerp(d.yLeft0, d.yLeft7, i), d.yTop, kBoxWidth, kBoxHeight, nullptr, i));
  }

  // Back to right-to-left for the Arabic labels and for the controls added after them.
  look.rightToLeft = true;
  look.back = kBlack;
  look.fore = kWhite;
  look.font = Font(24);
  // Starts 40 twips beyond the right edge of pair 0's box: its left, plus the box width of 800,
  // plus 40.
  Label21 = AddLabel("Label21", U8("س"), d.xLeft0 + kBoxWidth + 40, d.xTop0, 500, kBoxHeight);
  Label22 = AddLabel("Label22", U8("ص"), d.yLeft0 + kBoxWidth + 40, d.yTop, 530, kBoxHeight);

  Command6 = TopButton("Command6", U8("الجدول"), 120, 1300);
  Command6->setToolTipText(platform::DedicationCaption());
  Command6->Click = [this] { Command6_Click(); };
}

void PearsonWindow::BuildFrame() {
  const Design& d = design_;
  look.back = kNavy;
  look.fore = kWhite;
  look.font = Font(16);
  // Hidden until Command6 is clicked; a double-click on it or Command1 hides it again.
  Frame1 = Hidden(AddFrame("Frame1", d.frameLeft, d.frameTop, 11730, 5400));
  Frame1->DblClick = [this] { Frame1_DblClick(); };

  // Headings, cells and sums of the five columns.
  const char* headings[5] = {" س", "ص", "س ص", "س2", "ص2"};
  // The control names do not follow the column order: the fourth heading is Label4, the fifth
  // Label7, and the sums run 10, 9, 6, 5, 8. The position in these arrays is what ties heading,
  // cells and sum to a column, so all of them, and the lists in Command6_Click, must keep the
  // order x, y, xy, x², y².
  const char* headingNames[5] = {"Label1", "Label2", "Label3", "Label4", "Label7"};
  const char* sumNames[5] = {"Label10", "Label9", "Label6", "Label5", "Label8"};
  forms::ControlArray<forms::TextBox>* columns[5] = {&Text3, &Text4, &Text5, &Text6, &Text7};
  forms::Label* heads[5];
  forms::Label* sums[5];
  for (int c = 0; c < 5; ++c) {
    look.back = kNavy;
    look.fore = kWhite;
    look.font = Font(16);
    heads[c] = AddLabel(headingNames[c], U8(headings[c]), kColumnLeft[c], kHeadingTop, kColumnWidth, 420, Frame1);
    look.back = kLightCyan;
    look.fore = kBlack;
    look.font = Font(14);
    // The cells and the sum of a column hold numbers and read left to right; the direction is
    // turned back at the end of the pass for the next Arabic heading.
    look.rightToLeft = false;
    for (int i = 0; i < 8; ++i) {
      columns[c]->Add(i, AddBox(columns[c]->Name(), " ", kColumnLeft[c], kFirstRowTop + i * kRowPitch,
                                kColumnWidth, kCellHeight, Frame1, i));
    }
    look.back = kNavy;
    look.fore = kYellow;
    look.font = Font(16);
    // Reaches 100 twips beyond its column on both sides, which leaves longer sums more room and
    // keeps them centred below the cells.
    sums[c] = AddLabel(sumNames[c], " ", kColumnLeft[c] - 100, kSumTop, kColumnWidth + 200, kSumHeight, Frame1);
    look.rightToLeft = true;
  }
  Label1 = heads[0], Label2 = heads[1], Label3 = heads[2], Label4 = heads[3], Label7 = heads[4];
  Label10 = sums[0], Label9 = sums[1], Label6 = sums[2], Label5 = sums[3], Label8 = sums[4];

  // The results: a clickable caption beside its box.
  auto caption = [&](const char* name, const char* text, int row, double left, double width) {
    look.back = kNavy;
    look.fore = kLightGreen;
    look.font = Font(14);
    look.rightToLeft = true;
    return AddLabel(name, U8(text), left, kResultTop[row], width, kResultHeight, Frame1);
  };
  // Each helper sets the whole style again, because caption and box alternate and each would
  // otherwise inherit the other's colours and direction.
  auto box = [&](const char* name, const char* text, int row, double left, double width) {
    look.back = kWhite;
    look.fore = kBlack;
    look.font = Font(14);
    look.rightToLeft = false;
    return AddBox(name, text, left, kResultTop[row], width, kResultHeight - 40, Frame1);
  };
  Label11 = caption("Label11", "معامل الارتباط", 0, 1750, 2950);
  Text8 = box("Text8", " ", 0, 250, 1400);
  Label12 = caption("Label12", "معامل انحدار ص على س", 1, 1750, 2950);
  Text9 = box("Text9", " ", 1, 250, 1400);
  Label13 = caption("Label13", "ب", 2, 1750, 2950);
  Text10 = box("Text10", " ", 2, 250, 1400);
  Label14 = caption("Label14", "معامل انحدار س على ص", 3, 1750, 2950);
  Text11 = box("Text11", " ", 3, 250, 1400);
  Label15 = caption("Label15", "د", 4, 1750, 2950);
  Text12 = box("Text12", " ", 4, 250, 1400);
  // The last two rows hold two boxes each: the given value from 1350 to 2050 and the result from
  // 150 to 1300. The caption therefore starts at 2100 instead of 1750.
  Label16 = caption("Label16", "ص عندما س تساوى", 5, 2100, 2600);
  Text15 = box("Text15", "8", 5, 1350, 700);
  Text13 = box("Text13", " ", 5, 150, 1150);
  Label17 = caption("Label17", "س عندما ص تساوى", 6, 2100, 2600);
  Text16 = box("Text16", "6", 6, 1350, 700);
  Text14 = box("Text14", " ", 6, 150, 1150);

  Label11->Click = [this] { Label11_Click(); };
  Label12->Click = [this] { Label12_Click(); };
  Label13->Click = [this] { Label13_Click(); };
  Label14->Click = [this] { Label14_Click(); };
  Label15->Click = [this] { Label15_Click(); };
  Label16->Click = [this] { Label16_Click(); };
  Label17->Click = [this] { Label17_Click(); };
  // A changed given empties its prediction, so no result stays beside a value it was not computed
  // from.
  Text15->Change = [this] { Text15_Change(); };
  Text16->Change = [this] { Text16_Change(); };

  look.rightToLeft = true;
  look.back = kButtonFace;
  look.fore = kBlack;
  look.font = Font(14);
  Command1 = AddButton("Command1", d.backToTable, 250, 4500, 3300, 550, Frame1);
  Command1->Click = [this] { Command1_Click(); };
}

void PearsonWindow::EmptyAllBoxes() { EmptyTextBoxes(this); }

void PearsonWindow::ShowPairs(int last) {
  // `spans` has four rows, for last = 4 to 7; any other value leaves the window as it is.
  if (last < 4 || last > 7) return;
  // Pairs 0 to 4 are not touched here. For last = 5, pair 5 is shown, 6 and 7 are hidden, and the
  // rectangle takes spans[1], width first and left second.
  for (int i = 5; i <= 7; ++i) {
    text1[i]->setVisible(i <= last);
    text2[i]->setVisible(i <= last);
  }
  Shape1->setWidth(design_.spans[last - 4][0]);
  Shape1->setLeft(design_.spans[last - 4][1]);
}


void PearsonWindow::Command6_Click() {
  // The table is shown.
  Frame1->setVisible(true);
  // Data copied, then every product, square and sum from what the cells show.
  const int last = std::clamp(LastIndex(), 0, 7);
  QStringList x, y;
  for (int i = 0; i <= last; ++i) {
    x << text1[i]->Text();
    y << text2[i]->Text();
  }
  const correlation::PearsonTable t = correlation::BuildPearsonTable(x, y);
  forms::ControlArray<forms::TextBox>* columns[5] = {&Text3, &Text4, &Text5, &Text6, &Text7};
  forms::Label* sums[5] = {Label10, Label9, Label6, Label5, Label8};
  for (int c = 0; c < 5; ++c) {
    for (int i = 0; i <= last; ++i) (*columns[c])[i]->setText(t.cells[c][i]);
    sums[c]->setCaption(t.sums[c]);
  }
  // The sums the results work from. A failed build leaves none behind, so no result
  // mixes the previous exercise with this one.
  const correlation::Sums s = t.values;
  // Kept in members because the results are computed later, one click at a time, from these sums
  // and not from the cells.
  SumX = s.x, SumY = s.y, SumXY = s.xy, SumX2 = s.x2, SumY2 = s.y2;
  TableFailed = !t.complete;
  if (!t.complete) {
    for (auto* b : {Text8, Text9, Text10, Text11, Text12, Text13, Text14}) b->setText(QString());
  }
  // Handed to the board in either case.
  HandOverNow();
}

void PearsonWindow::ShowResult(forms::TextBox* box, int places,
                               const std::function<std::optional<double>()>& value) {
  // The failed table is tested before `value` is called, so no formula runs on sums that do not
  // exist. A formula without a value, such as an empty optional from PearsonR, ends in an empty
  // box too.
  RunSteps({box}, [&] {
    if (TableFailed) {
      EmptyBox(box);
      return;
    }
    const std::optional<double> v = value();
    if (!v) {
      EmptyBox(box);
      return;
    }
    WriteText(box, correlation::ShownResult(*v, places));
  });
}

void PearsonWindow::Label11_Click() {
  ShowResult(Text8, 3, [this] { return correlation::PearsonR(Sums(), N()); });
}

void PearsonWindow::Label12_Click() {
  ShowResult(Text9, 3, [this] { return correlation::SlopeYOnX(Sums(), N()); });
}

void PearsonWindow::Label13_Click() {
  // Works with the slope as Text9 shows it, already rounded, so Label12 has to be clicked first.
  // This result keeps 4 places where the others keep 3.
  ShowResult(Text10, 4, [this] {
    return std::optional<double>(correlation::InterceptYOnX(Sums(), N(), ReadBox(Text9)));
  });
}

void PearsonWindow::Label14_Click() {
  ShowResult(Text11, 3, [this] { return correlation::SlopeXOnY(Sums(), N()); });
}

void PearsonWindow::Label15_Click() {
  // Takes the rounded slope from Text11, so Label14 comes first.
  ShowResult(Text12, 3, [this] {
    return std::optional<double>(correlation::InterceptXOnY(Sums(), N(), ReadBox(Text11)));
  });
}

void PearsonWindow::Label16_Click() {
  // y = slope * x + intercept, all three read from their boxes. With 0.663 in Text9, 8 in Text15
  // and -59.058 in Text10 it is 5.304 - 59.058 = -53.754.
  ShowResult(Text13, 3,
             [this] { return std::optional<double>(ReadBox(Text9) * ReadBox(Text15) + ReadBox(Text10)); });
}

void PearsonWindow::Label17_Click() {
  // The same line for x on y: Text11 times the given y in Text16, plus Text12, so Label14 and
  // Label15 come first.
  ShowResult(Text14, 3,
             [this] { return std::optional<double>(ReadBox(Text11) * ReadBox(Text16) + ReadBox(Text12)); });
}

}  // namespace topics
