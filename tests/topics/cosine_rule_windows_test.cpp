// What the two cosine-rule solvers share, run on both: the ways back to the question, a
// second Solve on the same givens, and the guide lines of the area row.

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "tests/topics/trig_fixture.h"
#include "topics/trigonometry/hel2.h"
#include "topics/trigonometry/hel3.h"

namespace {

// Each TYPED_TEST below is compiled and run once for hel2 and once for hel3, so it may only use
// controls that both windows have.
template <class W>
class CosineRuleWindows : public ::testing::Test {};
using Windows = ::testing::Types<hel2, hel3>;
TYPED_TEST_SUITE(CosineRuleWindows, Windows);

// The texts are keyed by object name and include those of hidden boxes, so comparing two of these
// maps compares everything the solver wrote.
std::map<QString, QString> EveryBoxText(const forms::Form& w) {
  std::map<QString, QString> texts;
  for (auto* box : w.findChildren<forms::TextBox*>()) texts[box->objectName()] = box->Text();
  return texts;
}

TYPED_TEST(CosineRuleWindows, BackToTheQuestionWithTheGivensAndSolvedAgain) {
  SolverOnFakes<TypeParam> f;
  f.Type({{"Text2", "13"}, {"Text1", "14"}});
  f.Solve();
  const auto solved = EveryBoxText(f.w);
  const std::vector<std::function<void()>> backs{
      [&] { QTest::mouseDClick(&f.w, Qt::LeftButton, {}, QPoint(5, 900)); },
      [&] { QTest::mousePress(&f.w, Qt::RightButton, {}, QPoint(5, 900)); },
      [&] { QTest::mouseClick(f.w.Command5, Qt::LeftButton); },
  };
  // Every way back needs a solution on show. The Solve at the end of one round provides it for the
  // next.
  for (auto& back : backs) {
    back();
    EXPECT_FALSE(f.w.Text30->isVisible());
    EXPECT_FALSE(f.w.Shape6->isVisible());
    EXPECT_FALSE(f.w.Command4->isVisible());
    for (auto* c : {f.w.Text1, f.w.Text2, f.w.Text3}) EXPECT_TRUE(c->isVisible());
    EXPECT_TRUE(f.w.Command1->isVisible());
    EXPECT_TRUE(f.w.Command5->isVisible());
    EXPECT_EQ(f.TextOf("Text2"), "13");
    // Marking resets the count, so exactly one hand-over must come from this Solve alone.
    f.Mark();
    f.Solve();
    EXPECT_EQ(f.HandOvers(), 1);
    EXPECT_EQ(f.board.last.width(), f.w.width());
    EXPECT_EQ(f.board.last.height(), f.w.height());
    EXPECT_EQ(EveryBoxText(f.w), solved);
    EXPECT_TRUE(f.w.Text30->isVisible());
  }
  // A left press on the window leaves the solution on show.
  QTest::mousePress(&f.w, Qt::LeftButton, {}, QPoint(5, 900));
  EXPECT_TRUE(f.w.Text30->isVisible());
}

TYPED_TEST(CosineRuleWindows, AreaLabelShowsItsGuideLinesAndTheBareWindowHidesThem) {
  SolverOnFakes<TypeParam> f;
  f.Solve();
  const std::vector<forms::Line*> guides{f.w.Line32, f.w.Line33, f.w.Line34};
  for (auto* l : guides) EXPECT_FALSE(l->isVisible());
  f.w.Label38->MouseMove(0, 0, 10, 10);
  for (auto* l : guides) EXPECT_TRUE(l->isVisible());
  // The handler takes twips: 75 and 13500 at 15 to the pixel are the point (5, 900), the bare spot
  // pressed in the test above.
  f.w.Form_MouseMove(0, 0, 75, 13500);
  for (auto* l : guides) EXPECT_FALSE(l->isVisible());
}

}  // namespace
