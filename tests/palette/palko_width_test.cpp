// The palette's three width buttons: where each loop ends, and that it ends.

#include <gtest/gtest.h>

#include "palko_test_fixture.h"

namespace {

class PaletteWidth : public palko_test::PaletteTest {
 protected:
  palko& StartAt(int pixels) {
    palko& p = Start();
    p.resize(pixels, 95);
    events.doEvents = 0;
    return p;
  }
};

TEST_F(PaletteWidth, ButtonsMoveBetweenTheThreeWidths) {
  palko& p = StartAt(675);  // 10125 twips, as the board places it
  struct Step {
    void (palko::*click)();
    double width;  // twips afterwards
    int steps;
  };
  // 200 twips make 13 whole pixels (195 twips) a step.
  const Step steps[] = {{&palko::Command27_Click, 10125, 0},  // already over 10100
                        {&palko::Command1_Click, 14610, 23},  // just over 14480
                        {&palko::Command1_Click, 14610, 0},
                        {&palko::Command15_Click, 180, 74},   // just under 360
                        {&palko::Command27_Click, 10125, 51}};
  for (const Step& s : steps) {
    events.doEvents = 0;
    (p.*s.click)();
    EXPECT_EQ(p.Width(), s.width);
    EXPECT_EQ(p.height(), 95);
    EXPECT_EQ(events.doEvents, s.steps);  // one yield per step
  }
}

TEST_F(PaletteWidth, ALimitReachedExactlyTakesOneMoreStep) {
  palko& p = StartAt(24);  // exactly 360 twips
  p.Command15_Click();
  EXPECT_EQ(p.Width(), 165);
  EXPECT_EQ(events.doEvents, 1);
}

TEST_F(PaletteWidth, LoopsEndWhenTheWindowRefusesToChange) {
  palko& p = StartAt(675);
  p.setFixedWidth(675);  // a window manager that never grants the new width
  p.Command1_Click();
  EXPECT_EQ(p.Width(), 10125);
  EXPECT_EQ(events.doEvents, 23);
  p.setFixedWidth(400);
  events.doEvents = 0;
  p.Command15_Click();
  EXPECT_EQ(p.Width(), 6000);
  EXPECT_EQ(events.doEvents, 29);
}

TEST_F(PaletteWidth, AClickDuringALoopRunsWithinItsStep) {
  palko& p = StartAt(675);
  bool folded = false;
  events.onDoEvents = [&] {
    if (folded) return;
    folded = true;
    p.Command15_Click();  // the user folds while the palette widens
  };
  p.Command1_Click();
  // The widening goes on from the width it then reads, for the steps it had left.
  EXPECT_TRUE(folded);
  EXPECT_EQ(p.Width(), 180 + 22 * 195);
}

}  // namespace

namespace {

// A window manager answers each resize later; an answer to an earlier step that arrives in
// the middle of a fold must not undo the steps taken since.
TEST_F(PaletteWidth, LateAnswersOfTheWindowManagerDoNotStopAFoldShort) {
  palko& p = StartAt(974);  // the full width
  std::vector<int> asked;
  events.onDoEvents = [&] {
    asked.push_back(p.width());
    if (asked.size() % 10 == 0) p.resize(asked[asked.size() - 4], 95);  // three steps late
  };
  p.Command15_Click();
  EXPECT_EQ(p.Width(), 180);  // just under 360, as without late answers
  EXPECT_EQ(events.doEvents, 74);
}

}  // namespace
