// The stand-alone Pearson window driven through its handlers: the worked table and its
// results, more or fewer pairs, random data, results without a value, failed builds and
// what goes to the board.

#include <gtest/gtest.h>

#include <QLocale>
#include <vector>

#include "platform/basic.h"
#include "tests/topics/correlation_fixture.h"
#include "topics/statistics/berson.h"

namespace {

// A loaded window with its board attached beforehand. It opens with eight worked pairs in the
// boxes, so a test may build without typing anything.
struct Fixture {
  berson w;
  MarkedBoard board;
  Fixture() {
    w.board = &board;
    w.Load();
  }
  // The order is Σx, Σy, Σxy, Σx², Σy²; it does not follow the label numbers.
  QStringList Sums() const {
    return {w.Label10->Caption(), w.Label9->Caption(), w.Label6->Caption(), w.Label5->Caption(),
            w.Label8->Caption()};
  }
  // The order matters, because later results read earlier boxes: the intercept uses the slope
  // shown in Text9, and the prediction uses both. With the opening data 51 - 0.663 · 166 =
  // -59.058, and with input 8 the prediction is -59.058 + 0.663 · 8 = -53.754.
  void ClickAllResults() {
    for (auto* l : {w.Label11, w.Label12, w.Label13, w.Label14, w.Label15, w.Label16, w.Label17}) l->Click();
  }
  // Lists the boxes in the order in which ClickAllResults fills them.
  QStringList Results() const {
    QStringList out;
    for (auto* b : {w.Text8, w.Text9, w.Text10, w.Text11, w.Text12, w.Text13, w.Text14}) out << b->Text();
    return out;
  }
  int PairsShown() const {
    int n = 0;
    for (int i = 0; i < 8; ++i) n += w.text1[i]->Visible() && w.text2[i]->Visible();
    return n;
  }
  // Overwrites only as many boxes as each list has entries, so a shorter list leaves old data in
  // the remaining pairs. A list may hold at most eight.
  void Type(const QStringList& x, const QStringList& y) {
    for (int i = 0; i < x.size(); ++i) w.text1[i]->setText(x[i]);
    for (int i = 0; i < y.size(); ++i) w.text2[i]->setText(y[i]);
  }
};

// The row checks follow one pair through the table: x is 184 and the product 11040, so y is 60.
// The slope is (8·68216 - 1328·408) / (8·221184 - 1328²) = 3904 / 5888, shown as 0.663.
TEST(BersonWindow, InitialPairsTabulatedAndEveryResultInTurn) {
  Fixture f;
  EXPECT_FALSE(f.w.Frame1->Visible());
  f.w.Command6->Click();
  EXPECT_TRUE(f.w.Frame1->Visible());
  EXPECT_EQ(f.Sums(), (QStringList{"1328", "408", "68216", "221184", "21176"}));
  EXPECT_EQ(f.w.Text3[2]->Text(), "184");
  EXPECT_EQ(f.w.Text5[2]->Text(), "11040");
  EXPECT_EQ(f.w.Text7[1]->Text(), "1600");
  EXPECT_EQ(f.w.SumXY, 68216);
  f.ClickAllResults();
  EXPECT_EQ(f.Results(), (QStringList{"0.938", "0.663", "-59.058", "1.326", "98.374", "-53.754", "106.33"}));
}

// German would write a decimal comma and Arabic may use its own digits. Since later results read
// the text of earlier boxes, a localised slope would also upset the intercept and the prediction.
TEST(BersonWindow, NumbersKeepThePointAndLatinDigitsInAnyLocale) {
  const QLocale before;
  for (auto language : {QLocale::German, QLocale::Arabic}) {
    QLocale::setDefault(QLocale(language));
    Fixture f;
    f.w.Command6->Click();
    f.ClickAllResults();
    EXPECT_EQ(f.Results(), (QStringList{"0.938", "0.663", "-59.058", "1.326", "98.374", "-53.754", "106.33"}));
    EXPECT_EQ(f.w.Label5->Caption(), "221184");
  }
  // The default locale is shared by the whole process, so the former one is put back for the tests
  // that follow.
  QLocale::setDefault(before);
}

TEST(BersonWindow, ResultsComeFromTheLastBuildAndTheShownCoefficients) {
  Fixture f;
  // The intercept before its slope counts the blank slope box 0: SumY / n.
  f.w.Command6->Click();
  f.w.Label13->Click();
  // 408 / 8, as nothing is subtracted while the slope box is blank.
  EXPECT_EQ(f.w.Text10->Text(), "51");
  // Changed data count only at the next build.
  f.Type({"1", "2", "3", "4", "5", "6", "7", "8"}, {"2", "4", "6", "8", "10", "12", "14", "16"});
  // The boxes already hold y = 2x, but the sums are still those of the first build, so the old
  // slope comes out.
  f.w.Label12->Click();
  EXPECT_EQ(f.w.Text9->Text(), "0.663");
  f.w.Command6->Click();
  f.w.Label12->Click();
  EXPECT_EQ(f.w.Text9->Text(), "2");
  // A prediction before its intercept: slope times input, the blank intercept 0.
  f.w.Text10->setText("");
  f.w.Label16->Click();
  // Slope 2 times the input 8. The intercept box was emptied first, because a value in it would be
  // added.
  EXPECT_EQ(f.w.Text13->Text(), "16");
}

// The opening eight pairs are followed by five, then each press adds one pair until eight wraps
// round to five again.
TEST(BersonWindow, MoreOrLessCyclesFromFivePairsAndEmptiesEveryBox) {
  Fixture f;
  f.w.Command6->Click();
  f.ClickAllResults();
  f.w.Command2->Click();
  EXPECT_EQ(f.PairsShown(), 5);
  // The index counts from zero, so it is one less than the number of pairs.
  EXPECT_EQ(f.w.LastPairIndex, 4);
  // Placed in whole pixels, 15 twips each.
  EXPECT_NEAR(f.w.Shape1->Width(), 8975, 7.5);
  // The tolerance is half a pixel, 7.5 of 15 twips, which is as far as rounding to whole pixels
  // can move an edge.
  EXPECT_NEAR(f.w.Shape1->Left(), 4600, 7.5);
  for (auto* b : f.w.findChildren<forms::TextBox*>()) EXPECT_EQ(b->Text(), "") << b->objectName().toStdString();
  // The frame and its sums stay as they were until the next build.
  EXPECT_TRUE(f.w.Frame1->Visible());
  EXPECT_EQ(f.w.Label10->Caption(), "1328");

  const std::vector<std::pair<int, std::pair<double, double>>> next{
      {6, {8200, 4370}}, {7, {10430, 2140}}, {8, {10800, 2200}}, {5, {8975, 4600}}};
  // The last entry returns to the width and left edge already checked for five pairs, so the shape
  // depends on the count and not on the number of presses.
  for (const auto& [pairs, shape] : next) {
    f.w.Command2->Click();
    EXPECT_EQ(f.PairsShown(), pairs);
    EXPECT_NEAR(f.w.Shape1->Width(), shape.first, 7.5);
    EXPECT_NEAR(f.w.Shape1->Left(), shape.second, 7.5);
  }
  // A build of the empty boxes sums to 0 everywhere.
  f.w.Command6->Click();
  EXPECT_EQ(f.Sums(), QStringList(5, "0"));
}

// Each prediction depends on its own input: changing Text15 empties Text13 alone, and Text14 goes
// only when Text16 changes.
TEST(BersonWindow, EditingAPredictionInputEmptiesItsPrediction) {
  Fixture f;
  f.w.Command6->Click();
  f.ClickAllResults();
  f.w.Text15->setText("9");
  EXPECT_EQ(f.w.Text13->Text(), "");
  EXPECT_EQ(f.w.Text14->Text(), "106.33");
  f.w.Text16->setText("7");
  EXPECT_EQ(f.w.Text14->Text(), "");
}

TEST(BersonWindow, RandomDataFillsOnlyThePairsInUse) {
  Fixture f;
  f.w.Command2->Click();  // 5 pairs
  // Building while the boxes are empty makes the sums 0, which lets the end of the test tell them
  // from the sums of the random data.
  f.w.Command6->Click();
  f.w.Command3->Click();
  for (int i = 0; i < 8; ++i) {
    // Five pairs are in use, so indices 0 to 4 get whole numbers, x in 10..29 and y in 1..10. The
    // hidden boxes must stay empty, or they would bring back old data when more pairs are shown.
    if (i <= 4) {
      const double x = platform::StrictNumber(f.w.text1[i]->Text());
      const double y = platform::StrictNumber(f.w.text2[i]->Text());
      EXPECT_TRUE(x >= 10 && x <= 29 && x == int(x)) << x;
      EXPECT_TRUE(y >= 1 && y <= 10 && y == int(y)) << y;
    } else {
      EXPECT_EQ(f.w.text1[i]->Text(), "");
      EXPECT_EQ(f.w.text2[i]->Text(), "");
    }
  }
  EXPECT_EQ(f.w.Text15->Text(), "");
  EXPECT_EQ(f.w.Text3[0]->Text(), "");
  // The former sums (of five empty pairs) still serve the results.
  EXPECT_EQ(f.w.Label10->Caption(), "0");
  f.w.Label13->Click();
  EXPECT_EQ(f.w.Text10->Text(), "0");
}

// With all x equal to 3, 8·72 - 24² = 0 leaves no r and no slope on x. The intercept still stands,
// as the blank slope counts as 0: 36 / 8 = 4.5. The other direction divides 0 by 336, a true slope
// of 0, with intercept 24 / 8 = 3.
TEST(BersonWindow, ResultsWithoutAValueStayEmptyAndNothingEnds) {
  struct Case {
    const char* what;
    QStringList x, y;
    QStringList results;  // after a build (none when x is empty)
  };
  const std::vector<Case> cases{
      {"before any build", {}, {}, {"", "", "0", "", "0", "0", "0"}},
      {"all x equal",
       {"3", "3", "3", "3", "3", "3", "3", "3"},
       {"1", "2", "3", "4", "5", "6", "7", "8"},
       {"", "", "4.5", "0", "3", "4.5", "3"}},
      {"all y equal",
       {"1", "2", "3", "4", "5", "6", "7", "8"},
       {"2", "2", "2", "2", "2", "2", "2", "2"},
       {"", "0", "2", "", "4.5", "2", "4.5"}},
  };
  for (const Case& k : cases) {
    Fixture f;
    // An empty list marks the case that clicks the results without any build.
    if (!k.x.isEmpty()) {
      f.Type(k.x, k.y);
      f.w.Command6->Click();
    }
    f.ClickAllResults();
    EXPECT_EQ(f.Results(), k.results) << k.what;
    EXPECT_TRUE(NonNumbersShown(f.w).isEmpty()) << k.what << ": " << NonNumbersShown(f.w).join(' ').toStdString();
  }
}

// The two values fail at different points: 1e200 is a valid double whose square is not, while
// 1e999 is already out of range itself. A good build comes first so that any leftover sum or
// result would show.
TEST(BersonWindow, FailedBuildLeavesNoSumsAndStillHandsOver) {
  for (const char* bad : {"1e200", "1e999"}) {
    Fixture f;
    f.w.Command6->Click();
    f.ClickAllResults();
    // Marked after the good build, so the hand-over seen below belongs to the failed one.
    f.board.Mark();
    f.w.text1[3]->setText(bad);
    f.w.Command6->Click();
    EXPECT_TRUE(f.board.HandedOver()) << bad;
    EXPECT_EQ(f.Sums(), QStringList(5, "")) << bad;
    EXPECT_EQ(f.Results(), QStringList(7, "")) << bad;
    // The table still shows the entry as typed, which lets the user see what broke the build.
    EXPECT_EQ(f.w.Text3[3]->Text(), bad);
    EXPECT_EQ(f.w.Text6[3]->Text(), "");  // the square of 1e200 is past the range
    EXPECT_EQ(f.w.Text7[0]->Text(), "");
    // The fields are reset together with the captions, so no earlier total stays behind the blank
    // labels.
    EXPECT_EQ(f.w.SumX, 0);
    EXPECT_EQ(f.w.SumY2, 0);
    // No result reuses the previous exercise's sums.
    f.ClickAllResults();
    // This state differs from a window that was never built: there the intercepts and predictions
    // give 0, here every result stays empty.
    EXPECT_EQ(f.w.Text8->Text(), "") << bad;
    EXPECT_EQ(f.Results(), QStringList(7, "")) << bad;
    EXPECT_TRUE(NonNumbersShown(f.w).isEmpty()) << NonNumbersShown(f.w).join(' ').toStdString();
    // Mended data builds again, and the results follow from it.
    f.w.text1[3]->setText("164");
    f.w.Command6->Click();
    f.ClickAllResults();
    EXPECT_NE(f.w.Text10->Text(), "") << bad;
  }
}

TEST(BersonWindow, OnlyTheTableGoesToTheBoard) {
  Fixture f;
  std::vector<std::pair<const char*, std::function<void()>>> clicks{
      {"Command2", [&] { f.w.Command2->Click(); }}, {"Command3", [&] { f.w.Command3->Click(); }},
      {"Label11", [&] { f.w.Label11->Click(); }},   {"Label13", [&] { f.w.Label13->Click(); }},
      {"Label17", [&] { f.w.Label17->Click(); }},   {"Command1", [&] { f.w.Command1->Click(); }},
      {"Frame1", [&] { f.w.Frame1->DblClick(); }},
  };
  // The marker is not renewed between clicks, so after one unwanted hand-over the later names fail
  // as well; the first name reported is the one to look at.
  for (const auto& [name, click] : clicks) {
    click();
    EXPECT_FALSE(f.board.HandedOver()) << name;
  }
  f.w.Command6->Click();
  EXPECT_TRUE(f.board.HandedOver());
  EXPECT_TRUE(f.w.Frame1->Visible());
  f.w.Frame1->DblClick();
  EXPECT_FALSE(f.w.Frame1->Visible());
  // Built again because the double-click has hidden the table, and Command1 needs a visible one to
  // hide.
  f.w.Command6->Click();
  f.w.Command1->Click();
  EXPECT_FALSE(f.w.Frame1->Visible());
}

// Five pairs, a visible table and sums of 0 all differ from the opening state, so finding them
// after Show proves that the window was kept and not loaded afresh.
TEST(BersonWindow, FinishHidesAndKeepsEverything) {
  Fixture f;
  f.w.Show();
  f.w.Command2->Click();
  f.w.Command6->Click();
  f.w.Command5->Click();
  EXPECT_FALSE(f.w.Visible());
  f.w.Show();
  EXPECT_EQ(f.PairsShown(), 5);
  EXPECT_TRUE(f.w.Frame1->Visible());
  EXPECT_EQ(f.w.Label10->Caption(), "0");
}

}  // namespace
