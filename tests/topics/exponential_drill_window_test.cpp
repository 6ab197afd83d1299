// The exponential-equation drills through their buttons: the question count and its wrap,
// the frame on show, the answers of both groups checked against their equations, the right
// press, the hand-overs of each window and the switch between the groups.

#include <gtest/gtest.h>

#include <QTest>
#include <cmath>
#include <functional>
#include <type_traits>

#include "platform/services/msgbox.h"
#include "tests/topics/fake_board.h"
#include "topics/algebra/aosyah1.h"
#include "topics/algebra/aosyah2.h"
#include "topics/algebra/onee.h"
#include "topics/common/registry.h"

namespace {

QString U8(const char* s) { return QString::fromUtf8(s); }

template <class Window>
struct Fixture {
  FakeBoard board;
  Window w;
  // The board is attached before Load and show, so a hand-over made while the window opens would
  // be counted too.
  Fixture() {
    w.board = &board;
    w.Load();
    w.show();
  }
  QString Number() const {
    // The question count sits in Label70 on aosyah2 and in Label1 on the other two windows, hence
    // the choice by type.
    return w.template findChild<forms::Label*>(std::is_same_v<Window, aosyah2> ? "Label70" : "Label1")->Caption();
  }
  // Frame is read from index 1, so a frame's index is its question number. Returning a list lets a
  // test prove that exactly one frame is on show.
  std::vector<int> VisibleFrames() const {
    std::vector<int> out;
    for (int i = 1; i <= 7; ++i)
      if (w.Frame[static_cast<size_t>(i)]->isVisibleTo(&w)) out.push_back(i);
    return out;
  }
};

// An equation as lhs(x) - rhs, with f the group's function of the question.
using Equation = std::function<double(double)>;
double P(double b, double e) { return std::pow(b, e); }

// The answer texts as the tables give them, and the equations they answer.
struct Expected {
  const char* answer;
  Equation equation;
};
// Entry n - 1 belongs to question n. The first one traced: x = 3 gives 3^5 + 3^3 = 243 + 27 = 270,
// so the left side less 270 is 0.
const Expected kFirstGroup[] = {
    {"3", [](double x) { return P(3, 2 * x - 1) + P(3, 2 * x - 3) - 270; }},
    {"2", [](double x) { return P(4, 2 * x - 1) + P(4, 2 * x - 2) - 80; }},
    {"2", [](double x) { return P(7, 2 * x + 1) - P(7, 2 * x - 3) - 16800; }},
    {"3", [](double x) { return P(5, x + 1) + P(5, x) - 750; }},
    {"2-", [](double x) { return P(3, x + 3) - P(3, x + 2) - 2; }},
    {"1", [](double x) { return P(5, 2 * x + 1) + P(25, x - 1) - 126; }},
    {"1-،1", [](double x) { return P(4, x + 1) + P(4, 1 - x) - 17; }},
};
// Questions 1 and 4 share one equation. In the last, x is the base: 64 gives 16 - 5 * 4 + 4 = 0,
// and 1 gives 1 - 5 + 4 = 0.
const Expected kSecondGroup[] = {
    {"2،0", [](double x) { return P(7, x) + P(7, 2 - x) - 50; }},
    {"2،3", [](double x) { return P(3, 2 * x) - 36 * P(3, x) + P(3, 5); }},
    {"3،0", [](double x) { return P(9, x) - 28 * P(3, x) + 27; }},
    {"2،0", [](double x) { return P(7, x) + P(7, 2 - x) - 50; }},
    {"2،3", [](double x) { return P(4, x) - 3 * P(2, x + 2) + 32; }},
    {"1", [](double x) { return P(3, 2 * x + 1) - 8 * P(3, x) - 3; }},
    {"1،64", [](double x) { return P(x, 2.0 / 3) - 5 * P(x, 1.0 / 3) + 4; }},
};

// "1-،1" is -1 and 1: roots separated by "،", a trailing "-" for a negative one.
std::vector<double> Roots(const QString& answer) {
  std::vector<double> out;
  for (QString r : answer.split(U8("،"))) {
    const bool negative = r.endsWith('-');
    if (negative) r.chop(1);
    out.push_back(negative ? -r.toDouble() : r.toDouble());
  }
  return out;
}

// Walks one window through its seven questions, asking with Command1 and answering with Command2,
// then clicks once more for the wrap. The flag tells whether asking alone hands over a picture;
// answering does so in either case.
template <class Window>
void EveryQuestionInTurn(const Expected (&table)[7], bool handsOverEachQuestion) {
  Fixture<Window> f;
  EXPECT_TRUE(f.VisibleFrames().empty());
  EXPECT_EQ(f.Number(), "0");
  for (int n = 1; n <= 7; ++n) {
    SCOPED_TRACE(n);
    // Hand-overs are compared with the count at the start of the question, so one wrong count does
    // not spoil the checks of later questions.
    const int before = f.board.handOvers;
    f.w.Command1_Click();
    EXPECT_EQ(f.VisibleFrames(), std::vector<int>{n});
    EXPECT_EQ(f.Number(), QString::number(n));
    EXPECT_EQ(f.w.CurrentQuestion.Value(), n);
    // A new question blanks the previous answer with a single space, not with an empty string.
    EXPECT_EQ(f.w.Label5->Caption(), " ");
    EXPECT_EQ(f.board.handOvers, before + (handsOverEachQuestion ? 1 : 0));
    f.w.Command2_Click();
    const Expected& e = table[n - 1];
    EXPECT_EQ(f.w.Label5->Caption(), U8(e.answer));
    EXPECT_EQ(f.board.handOvers, before + (handsOverEachQuestion ? 2 : 1));
    // The table is checked as well as the window: each root is put back into its equation. The
    // tolerance is needed because std::pow with an exponent such as 1.0 / 3 is not exact.
    for (double x : Roots(U8(e.answer))) EXPECT_NEAR(e.equation(x), 0, 1e-9) << "root " << x;
  }
  // After the seventh the count starts again at the first.
  f.w.Command1_Click();
  EXPECT_EQ(f.VisibleFrames(), std::vector<int>{1});
  EXPECT_EQ(f.Number(), "1");
  EXPECT_EQ(f.w.Label5->Caption(), " ");
}

TEST(ExponentialDrills, EveryQuestionOfBothGroupsAndItsAnswer) {
  // onee and aosyah1 ask the same questions, but onee hands over twice for each, once when asked
  // and once when answered, and aosyah1 only when answered.
  EveryQuestionInTurn<onee>(kFirstGroup, true);
  EveryQuestionInTurn<aosyah1>(kFirstGroup, false);
  EveryQuestionInTurn<aosyah2>(kSecondGroup, false);
}

TEST(ExponentialDrills, AnswerBeforeAnyQuestionKeepsItsTextAndStillHandsOver) {
  Fixture<aosyah1> f;
  EXPECT_TRUE(f.w.CurrentQuestion.IsEmpty());
  f.w.Command2_Click();
  // With CurrentQuestion empty no answer is chosen, so the label keeps the text it opened with.
  EXPECT_EQ(f.w.Label5->Caption(), "1");
  EXPECT_EQ(f.board.handOvers, 1);
}

TEST(ExponentialDrills, ARightPressRestartsTheCountAndKeepsTheQuestion) {
  Fixture<aosyah2> f;
  for (int i = 0; i < 3; ++i) f.w.Command1_Click();
  f.w.Command2_Click();
  // Press and release are sent apart with the right button; together they must not count as a
  // click, or the frame would move on from 3.
  QTest::mousePress(f.w.Command1, Qt::RightButton);
  QTest::mouseRelease(f.w.Command1, Qt::RightButton);
  EXPECT_EQ(f.Number(), "0");
  EXPECT_EQ(f.w.Label5->Caption(), " ");
  EXPECT_EQ(f.VisibleFrames(), std::vector<int>{3});  // no click ran
  EXPECT_EQ(f.w.CurrentQuestion.Value(), 3);
  // The answer follows CurrentQuestion and not the number on show: the count reads 0, yet the
  // third question's roots 3 and 0 come back.
  f.w.Command2_Click();
  EXPECT_EQ(f.w.Label5->Caption(), U8("3،0"));
  QTest::mouseClick(f.w.Command1, Qt::LeftButton);
  // The next question comes from the restarted count, so frame 1 follows frame 3 instead of frame
  // 4.
  EXPECT_EQ(f.VisibleFrames(), std::vector<int>{1});
  EXPECT_EQ(f.Number(), "1");
}

TEST(ExponentialDrills, AnswersReadInTheirWindowsDirection) {
  Fixture<onee> first;
  Fixture<aosyah1> again;
  Fixture<aosyah2> second;
  // Only onee lays its answer out left to right. This matters for texts such as "1-،1", where the
  // reading direction decides on which side the minus appears.
  EXPECT_FALSE(first.w.Label5->RightToLeft());
  EXPECT_TRUE(again.w.Label5->RightToLeft());
  EXPECT_TRUE(second.w.Label5->RightToLeft());
  EXPECT_EQ(first.w.Caption(), U8("دالة اسية مجموعة اولى"));
  EXPECT_EQ(second.w.Command3->Caption(), U8("عودة للمجموعة الاولى"));
  EXPECT_EQ(again.w.Command3->Caption(), U8("مجموعة ثانية"));
}

TEST(ExponentialDrills, GroupButtonsSwitchAndHiddenWindowsKeepTheirState) {
  services::FakeMessageBoxes messages;
  services::SetMsgBox(&messages);
  // Declared outside the registry's block so that it outlives the windows that point to it.
  FakeBoard board;
  {
    topics::TopicRegistry registry;
    topics::RegisterAlgebraWindows(registry);
    auto* first = registry.get<onee>("onee");
    ASSERT_TRUE(first);
    first->board = &board;
    registry.show("onee");
    first->Command1_Click();
    first->Command1_Click();
    first->Command2_Click();
    first->Command3_Click();
    EXPECT_FALSE(first->isVisible());
    // peek looks the window up, so finding it here shows that the button click made it. The cast
    // checks that the name leads to the expected class.
    auto* second = dynamic_cast<aosyah2*>(registry.peek("aosyah2"));
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->isVisible());
    second->board = &board;
    second->Command1_Click();
    // Back goes to aosyah1, even when the second group came from onee.
    second->Command3_Click();
    EXPECT_FALSE(second->isVisible());
    auto* again = dynamic_cast<aosyah1*>(registry.peek("aosyah1"));
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->isVisible());
    again->board = &board;
    again->Command3_Click();
    EXPECT_FALSE(again->isVisible());
    // The same pointer as before: aosyah1 brings back the existing second group, with its count of
    // 1 and its first frame, instead of a fresh window.
    EXPECT_EQ(registry.peek("aosyah2"), second);
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(second->Label70->Caption(), "1");
    EXPECT_TRUE(second->Frame[1]->isVisibleTo(second));

    registry.show("onee");
    EXPECT_EQ(registry.peek("onee"), first);
    // Two questions were asked before the switch, so the count is 2; the second question's answer
    // also happens to be 2.
    EXPECT_EQ(first->Label1->Caption(), "2");
    EXPECT_EQ(first->Label5->Caption(), "2");
    EXPECT_TRUE(first->Frame[2]->isVisibleTo(first));
  }
  services::SetMsgBox(nullptr);
}

}  // namespace
