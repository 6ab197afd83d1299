// Which commands one key press runs, and how a failing step ends it.

#include <QDir>
#include <QTemporaryDir>
#include <stdexcept>
#include <vector>

#include "keys_fixture.h"

namespace keys_test {
namespace {

class Dispatch : public BoardKeysTest {
 protected:
  // Every place of the order records itself instead of acting.
  void RecordAll() {
    for (int order = 1; order <= board_keys::BoardKeys::kOrders; ++order)
      keys().Fill(order, [this, order] { ran.push_back(order); });
  }
  std::vector<int> ran;
};

TEST_F(Dispatch, OrdersRunByKeyStateAndVisibility) {
  RecordAll();
  struct Case {
    const char* what;
    int code, shift;
    bool eraser, label;
    std::vector<int> orders;
  };
  const Case cases[] = {
      {"Alt+F11", k::F(11), 4, false, false, {35, 37, 38}},
      {"Alt+Enter", k::Return, 4, false, false, {35}},
      {"Ctrl+Enter", k::Return, 2, false, false, {}},
      {"Shift+Enter", k::Return, 1, false, false, {30}},
      {"Enter", k::Return, 0, false, false, {31}},
      {"Enter, label shown", k::Return, 0, false, true, {}},
      {"Shift+F3", k::F(3), 1, false, false, {7}},
      {"Ctrl+F3", k::F(3), 2, false, false, {7}},
      {"Left, eraser shown", k::Left, 0, true, false, {1}},
      {"Left, eraser hidden", k::Left, 0, false, false, {18}},
      {"Right, eraser shown", k::Right, 0, true, false, {2}},
      {"Up, label shown", k::Up, 0, false, true, {4}},
      {"Up, label hidden", k::Up, 0, false, false, {21}},
      {"Down, label shown", k::Down, 0, false, true, {3}},
      {"Backspace, label shown", k::Back, 0, false, true, {}},
      {"Backspace", k::Back, 0, false, false, {6}},
      {"F11", k::F(11), 0, false, false, {37}},
      {"Shift+F11", k::F(11), 1, false, false, {37, 38}},
      {"Alt alone", k::Menu, 4, false, false, {35}},
      {"Ctrl alone", k::Control, 2, false, false, {5}},
      {"Ctrl+Alt+Delete", k::Delete, 6, false, false, {16}},
      {"Shift+Home", k::Home, 1, false, false, {24}},
      {"Pause", k::Pause, 0, false, false, {32}},
      {"Menu key", k::Apps, 0, false, false, {}},
      {"letter A", 65, 0, false, false, {}},
  };
  for (const Case& c : cases) {
    b().Shape1->setVisible(c.eraser);
    b().lbltxt->setVisible(c.label);
    ran.clear();
    Key(c.code, c.shift);
    EXPECT_EQ(ran, c.orders) << c.what;
  }
}

TEST_F(Dispatch, AFailingCommandEndsTheKeyPressButKeepsItsEarlierSteps) {
  keys().Fill(20, [this] {
    s().PageCount = 7;
    throw platform::StepFailure("disk full");
  });
  Key(k::F(6), 4);  // Alt+F6
  EXPECT_EQ(s().PageCount, 7);
  EXPECT_EQ(b().AltColorIndex, 0);  // the colour step did not run
}

TEST_F(Dispatch, PictureListKeysSkipFailingStepsToTheEndOfTheKeyPress) {
  EXPECT_EQ(keys().RuleOf(27), board_keys::FailureRule::SkipsFailingSteps);
  EXPECT_EQ(keys().RuleOf(28), board_keys::FailureRule::SkipsFailingSteps);
  std::vector<int> steps;
  keys().Fill(27, [&] {
    keys().Step([&] { throw platform::StepFailure("unreadable picture"); });
    keys().Step([&] { steps.push_back(2); });
    throw platform::StepFailure("outside a step");
  });
  // The colour step after it also skips its failing step: without a palette there is no
  // swatch to read, yet the pen colour is set.
  board::PalettePeek()->Unload();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  board::SetPaletteFactory(nullptr);
  ASSERT_NO_THROW(Key(k::PageUp, 4));
  EXPECT_EQ(steps, std::vector<int>{2});
  EXPECT_EQ(b().AltColorIndex, 1);
  EXPECT_EQ(s().PenColor, platform::RGB(255, 0, 0));

  // The next key press follows the usual rule again.
  keys().Fill(20, [] { throw platform::StepFailure("disk full"); });
  Key(k::F(6), 4);
  EXPECT_EQ(b().AltColorIndex, 1);
}

TEST_F(Dispatch, AFailingInsertAbandonsOnlyItself) {
  EXPECT_EQ(keys().RuleOf(29), board_keys::FailureRule::AbandonsOnlyItself);
  int after = 0;
  keys().Fill(29, [&] {
    throw platform::StepFailure("no viewer picture");
    after = 1;
  });
  Key(k::Insert, 4);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(b().AltColorIndex, 1);  // the dispatch went on
}

TEST_F(Dispatch, EscWithoutThePencilPointerStopsAfterThePointerStep) {
  QTemporaryDir elsewhere;  // a program folder without Cursors/
  paths.programFolder = elsewhere.path();
  s().FileStampMode = kTrue16;
  s().PencilMode = false;
  b().Image6->Move(0, 0, 40, 30);
  b().Shape1->show();
  b().setMousePointer(forms::kPointerCross);

  Key(k::Escape, 4);  // Alt+Esc
  EXPECT_EQ(s().FileStampMode, kFalse16);
  EXPECT_EQ(b().Image6->Width(), 500);
  EXPECT_EQ(b().Image6->Height(), 500);
  EXPECT_EQ(b().MousePointer(), forms::kPointerCustom);
  EXPECT_TRUE(b().Shape1->Visible());
  EXPECT_FALSE(s().PencilMode);
  EXPECT_EQ(b().AltColorIndex, 0);  // no colour step after the failure
}

}  // namespace
}  // namespace keys_test
