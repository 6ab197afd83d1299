// The discrete random variable window driven through its handlers: the table of the
// designed and typed data, its failures, the column button and the random rows.

#include <gtest/gtest.h>

#include <QTest>
#include <vector>

#include "platform/basic.h"
#include "tests/topics/marked_board.h"
#include "topics/common/registry.h"
#include "topics/statistics/twzeaa.h"

namespace {

// Drives the discrete random variable window through its buttons and reads the results back from
// its boxes. Data stand in text1 (values) and text2 (probabilities); Command2 changes the number
// of columns, Command3 fills random rows and Command6 builds the table in Frame1. The fixture
// marks the board before an action and asks afterwards whether anything was handed over. Random
// rows are scripted with values from the middle of each step: 2 out of 4 is 1.5 / 4 = 0.375.
double R(int x, int k) { return (x - 0.5) / k; }

// The scripted random values are shared by the whole program, so they are cleared even when a test
// stops early; otherwise the next test would draw from them.
struct Fixture : WindowOnMarkedBoard<twzeaa> {
  ~Fixture() { platform::ClearScriptedRnd(); }

  // Fills the columns from the first one on and leaves boxes beyond the given data as they are.
  // Both lists need the same length.
  void Type(const std::vector<QString>& x, const std::vector<QString>& f) {
    for (size_t i = 0; i < x.size(); ++i) {
      w.text1[static_cast<int>(i)]->setText(x[i]);
      w.text2[static_cast<int>(i)]->setText(f[i]);
    }
  }
  // Column count from a fresh window: the first click gives four columns.
  void FourColumns() { w.Command2_Click(); }

  // The texts from column 0 up to and including last.
  std::vector<QString> Column(const forms::ControlArray<forms::TextBox>& boxes, int last) const {
    std::vector<QString> out;
    for (int i = 0; i <= last; ++i) out.push_back(boxes[i]->Text());
    return out;
  }
  // Mean, variance, deviation and variation, in that order.
  std::vector<QString> Results() const {
    return {w.Text8->Text(), w.Text9->Text(), w.Text11->Text(), w.Text12->Text()};
  }
  // Every box of the window, data rows and table.
  QList<forms::TextBox*> Boxes() const { return w.findChildren<forms::TextBox*>(); }
};

using Texts = std::vector<QString>;

TEST(Twzeaa, DesignedDataTable) {
  Fixture f;
  twzeaa& w = f.w;
  EXPECT_EQ(w.Caption(), QString::fromUtf8("الوسط،التباين،الانحراف"));
  EXPECT_EQ(w.BackColor(), platform::RGB(128, 0, 0));
  // An index, not a count: the window opens with five columns.
  EXPECT_EQ(w.LastColumnIndex, 4);
  EXPECT_FALSE(w.Frame1->Visible());
  EXPECT_TRUE(w.text1[4]->Visible());
  EXPECT_FALSE(w.text1[5]->Visible());

  QTest::mouseClick(w.Command6, Qt::LeftButton);
  EXPECT_TRUE(w.Frame1->Visible());
  EXPECT_EQ(f.Column(w.Text3, 4), (Texts{"-1", "0", "1", "2", "3"}));
  EXPECT_EQ(f.Column(w.Text4, 4), (Texts{"0.2", "0.2", "0.1", "0.2", "0.3"}));
  EXPECT_EQ(f.Column(w.Text5, 4), (Texts{"-0.2", "0", "0.1", "0.4", "0.9"}));
  EXPECT_EQ(f.Column(w.Text6, 4), (Texts{"0.2", "0", "0.1", "0.8", "2.7"}));
  EXPECT_EQ(w.Label6->Caption(), "1.2");
  EXPECT_EQ(w.Label5->Caption(), "3.8");
  EXPECT_EQ(f.Results(), (Texts{"1.2", "2.36", "1.5362", "128.02 %"}));
  // The table shows as many columns as the data have, and the remaining boxes stay hidden.
  for (int i = 0; i < 8; ++i) {
    for (auto* box : {w.Text3[i], w.Text4[i], w.Text5[i], w.Text6[i]}) EXPECT_EQ(box->Visible(), i <= 4);
  }
  // The two sums stand 600 below the x·f box of the last column.
  EXPECT_EQ(w.Label5->Top(), w.Text5[4]->Top() + 600);
  EXPECT_EQ(w.Label6->Top(), w.Text5[4]->Top() + 600);
  EXPECT_TRUE(f.HandedOver());
}

TEST(Twzeaa, TypedTables) {
  struct Case {
    bool four;
    Texts x, f, results;
    bool frameRowsLaidOut;
  } cases[] = {
      {true, {"-1", "0", "1", "2"}, {"0.1", "0.2", "0.3", "0.4"}, {"1", "1", "1", "100 %"}, true},
      {false, {"1", "2", "3", "4", "5"}, {".2", ".2", ".2", ".2", ".2"}, {"3", "2", "1.4142", "47.14 %"}, true},
      {true, {"-1", "0", "1", "2"}, {"0.4", "0.3", "0.2", "0.1"}, {"0", "1", "1", ""}, true},
      {true, {"1", "1", "1", "1"}, {"0.5", "0.5", "0.5", "0.5"}, {"2", "-2", "", ""}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.f[0].toStdString() + " " + c.x[0].toStdString());
    Fixture f;
    // A previous table whose results must not stay beside the new data.
    f.w.Command6_Click();
    // Must come before the typing, since the column button empties the boxes.
    if (c.four) f.FourColumns();
    f.Type(c.x, c.f);
    f.Mark();
    f.w.Command6_Click();
    // A mean of 0 leaves only the variation empty. A variance of -2 is still shown, but has no
    // root, so the deviation and the variation are empty.
    EXPECT_EQ(f.Results(), c.results);
    EXPECT_TRUE(f.HandedOver());
    const int last = static_cast<int>(c.x.size()) - 1;
    EXPECT_EQ(f.w.Label5->Top(), f.w.Text5[last]->Top() + 600);
    // The column after the last one was visible in the earlier five-column table where four are
    // used now, so it must have been hidden again.
    EXPECT_FALSE(f.w.Text3[last + 1]->Visible());
  }
}

TEST(Twzeaa, AProbabilityThatIsNoNumberEmptiesTheWholeTable) {
  for (const char* bad : {"", "abc", "0,2"}) {
    SCOPED_TRACE(bad);
    Fixture f;
    twzeaa& w = f.w;
    w.Command6_Click();
    // Makes sure there are old results to remove; without them the empty boxes below would prove
    // nothing.
    ASSERT_EQ(w.Text12->Text(), "128.02 %");
    w.text2[2]->setText(QString::fromUtf8(bad));
    f.Mark();
    w.Command6_Click();
    // The frame opens and the hand-over takes place even though the table is empty.
    EXPECT_TRUE(w.Frame1->Visible());
    for (int i = 0; i <= 4; ++i) {
      for (auto* box : {w.Text3[i], w.Text4[i], w.Text5[i], w.Text6[i]}) EXPECT_EQ(box->Text(), "");
    }
    EXPECT_EQ(w.Label6->Caption(), "");
    EXPECT_EQ(w.Label5->Caption(), "");
    EXPECT_EQ(f.Results(), (Texts{"", "", "", ""}));
    EXPECT_TRUE(f.HandedOver());
  }
}

TEST(Twzeaa, ValuesBeyondTheDoubleRangeFailWithoutInfinity) {
  Fixture f;
  twzeaa& w = f.w;
  w.Command6_Click();
  w.text1[0]->setText("1e200");
  f.Mark();
  w.Command6_Click();
  // 1e200 × 0.2 = 2E+199 still fits, and the other products are too small to change the sum.
  EXPECT_EQ(w.Text5[0]->Text(), "2E+199");
  EXPECT_EQ(w.Label6->Caption(), "2E+199");
  // The square needs 1e400, beyond the double range. The whole x²·f row goes, and with it the sum
  // and the four results, the mean included.
  EXPECT_EQ(f.Column(w.Text6, 4), (Texts{"", "", "", "", ""}));
  EXPECT_EQ(w.Label5->Caption(), "");
  EXPECT_EQ(f.Results(), (Texts{"", "", "", ""}));
  EXPECT_TRUE(f.HandedOver());
  for (auto* box : f.Boxes()) {
    const QString t = box->Text().toLower();
    EXPECT_FALSE(t.contains("inf") || t.contains("nan") || t == "-0") << box->Name().toStdString();
  }
}

TEST(Twzeaa, TableRightAfterTheColumnButtonIsEmptyAndHandedOver) {
  Fixture f;
  twzeaa& w = f.w;
  w.Command6_Click();
  w.Command2_Click();
  f.Mark();
  w.Command6_Click();
  EXPECT_TRUE(w.Frame1->Visible());
  // The column button has emptied the data too, so the new table has nothing to work on, and
  // nothing of the previous one may remain.
  for (auto* box : f.Boxes()) EXPECT_EQ(box->Text(), "") << box->Name().toStdString();
  EXPECT_TRUE(f.HandedOver());
}

TEST(Twzeaa, ColumnButtonStepsThroughFourToEightColumns) {
  Fixture f;
  twzeaa& w = f.w;
  const struct {
    int columns;
    // From five columns the first click goes to four, then one more each time up to eight, and
    // back to four. The frame shape grows to the left: its right edge stays near 11,600, for
    // example 5780 + 5830 = 11610.
    double width, left;
  } want[] = {{4, 5780, 5830}, {5, 6975, 4600}, {6, 8200, 3370}, {7, 9430, 2140}, {8, 10600, 910}, {4, 5780, 5830}};
  for (const auto& c : want) {
    SCOPED_TRACE(c.columns);
    // Filled before the click, hidden boxes included, so that finding them empty afterwards really
    // shows the clearing.
    for (auto* box : f.Boxes()) box->setText("7");
    QTest::mouseClick(w.Command2, Qt::LeftButton);
    EXPECT_EQ(w.LastColumnIndex, c.columns - 1);
    for (int i = 0; i < 8; ++i) {
      EXPECT_EQ(w.text1[i]->Visible(), i < c.columns);
      EXPECT_EQ(w.text2[i]->Visible(), i < c.columns);
    }
    EXPECT_NEAR(w.Shape1->Width(), c.width, 15);  // to the pixel
    EXPECT_NEAR(w.Shape1->Left(), c.left, 15);
    for (auto* box : f.Boxes()) EXPECT_EQ(box->Text(), "") << box->Name().toStdString();
  }
  // Six clicks on the column button, and still nothing has reached the board.
  EXPECT_FALSE(f.HandedOver());
}

TEST(Twzeaa, RandomRowsAreRedrawnUntilTheySumToOne) {
  Fixture f;
  twzeaa& w = f.w;
  w.Command6_Click();
  f.FourColumns();
  platform::ScriptRnd({R(2, 3),                               // x from 0
                       R(2, 4), R(4, 4), R(3, 4), R(1, 4),    // redrawn
                       R(3, 4), R(3, 4), R(3, 4), R(1, 4),    // redrawn
                       R(1, 4), R(2, 4), R(3, 4), R(4, 4)});  // kept
  f.Mark();
  QTest::mouseClick(w.Command3, Qt::LeftButton);
  // Two drawings that miss 1 in doubles are passed over, and the third is written to the boxes.
  EXPECT_EQ(f.Column(w.text2, 3), (Texts{"0.1", "0.2", "0.3", "0.4"}));
  EXPECT_EQ(f.Column(w.text1, 3), (Texts{"0", "1", "2", "3"}));
  // The fifth column is not in use and receives no value.
  EXPECT_EQ(w.text1[4]->Text(), "");
  EXPECT_TRUE(f.HandedOver());
  // The table frame stays shown with its boxes emptied.
  EXPECT_TRUE(w.Frame1->Visible());
  EXPECT_EQ(w.Text8->Text(), "");

  w.Command6_Click();
  // E[X] = 0.2 + 0.6 + 1.2 = 2 and E[X²] = 0.2 + 1.2 + 3.6 = 5, so the variance is 5 - 4 = 1 and
  // the variation 100 × 1 / 2 = 50 %.
  EXPECT_EQ(f.Results(), (Texts{"2", "1", "1", "50 %"}));
}

TEST(Twzeaa, BackDoubleClickAndExit) {
  Fixture f;
  twzeaa& w = f.w;
  w.Command6_Click();
  QTest::mouseClick(w.Command1, Qt::LeftButton);
  EXPECT_FALSE(w.Frame1->Visible());
  w.Command6_Click();
  // A double-click on the table frame does the same as the back button.
  QTest::mouseDClick(w.Frame1, Qt::LeftButton, {}, QPoint(20, 300));
  EXPECT_FALSE(w.Frame1->Visible());
  // Marked only now, as the tables above have handed over; the check below concerns the exit
  // alone.
  f.Mark();
  QTest::mouseClick(w.Command5, Qt::LeftButton);
  EXPECT_FALSE(w.isVisible());
  EXPECT_FALSE(f.HandedOver());
  w.Show();
  EXPECT_EQ(w.text2[0]->Text(), ".2");
}

TEST(StatisticsList, DensityAndDiscreteWindowsAreListedUnderStatistics) {
  topics::TopicRegistry registry;
  topics::RegisterTopicWindows(registry);
  // The flags are needed because the checks sit inside the loop: a window that is not listed would
  // otherwise skip them unnoticed.
  bool density = false, discrete = false;
  for (const auto& e : registry.Entries()) {
    if (e.kind == "dalehksafh") {
      density = true;
      EXPECT_EQ(e.subject, topics::StatisticsSubject());
      EXPECT_EQ(e.listText, QString::fromUtf8("دالة الكثافة"));
    }
    if (e.kind == "twzeaa") {
      discrete = true;
      EXPECT_EQ(e.subject, topics::StatisticsSubject());
      EXPECT_EQ(e.listText, QString::fromUtf8("الوسط،التباين،الانحراف"));
    }
  }
  EXPECT_TRUE(density && discrete);
}

}  // namespace
