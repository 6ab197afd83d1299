// Which commands one key press runs, and how a failing step ends it.

#include <QDir>
#include <QTemporaryDir>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "keys_fixture.h"

namespace board_keys {
// A failing case names the places by number rather than as raw bytes.
void PrintTo(KeySlot slot, std::ostream* os) { *os << static_cast<int>(slot); }
}  // namespace board_keys

namespace keys_test {
namespace {

using S = board_keys::KeySlot;

class Dispatch : public BoardKeysTest {
 protected:
  // Every place of the order records itself instead of acting.
  void RecordAll() {
    for (int place = 1; place <= board_keys::BoardKeys::kOrders; ++place) {
      const auto order = static_cast<S>(place);
      keys().Fill(order, [this, order] { ran.push_back(order); });
    }
  }
  std::vector<S> ran;
};

TEST_F(Dispatch, OrdersRunByKeyStateAndVisibility) {
  RecordAll();
  struct Case {
    const char* what;
    int code, shift;
    bool eraser, label;
    std::vector<S> orders;
  };
  const Case cases[] = {
      {"Alt+F11", k::F(11), 4, false, false, {S::AltColourStep, S::ToggleToolbar, S::LeaveUsLayout}},
      {"Alt+Enter", k::Return, 4, false, false, {S::AltColourStep}},
      {"Ctrl+Enter", k::Return, 2, false, false, {}},
      {"Shift+Enter", k::Return, 1, false, false, {S::PaintPartnersShifted}},
      {"Enter", k::Return, 0, false, false, {S::PaintPartners}},
      {"Enter, label shown", k::Return, 0, false, true, {}},
      {"Shift+F3", k::F(3), 1, false, false, {S::TriangleTool}},
      {"Ctrl+F3", k::F(3), 2, false, false, {S::TriangleTool}},
      {"Left, eraser shown", k::Left, 0, true, false, {S::EraserSmaller}},
      {"Left, eraser hidden", k::Left, 0, false, false, {S::NextPage}},
      {"Right, eraser shown", k::Right, 0, true, false, {S::EraserLarger}},
      {"Up, label shown", k::Up, 0, false, true, {S::TextLarger}},
      {"Up, label hidden", k::Up, 0, false, false, {S::PreviousSaved}},
      {"Down, label shown", k::Down, 0, false, true, {S::TextSmaller}},
      {"Backspace, label shown", k::Back, 0, false, true, {}},
      {"Backspace", k::Back, 0, false, false, {S::HideBoard}},
      {"F11", k::F(11), 0, false, false, {S::ToggleToolbar}},
      {"Shift+F11", k::F(11), 1, false, false, {S::ToggleToolbar, S::LeaveUsLayout}},
      {"Alt alone", k::Menu, 4, false, false, {S::AltColourStep}},
      {"Ctrl alone", k::Control, 2, false, false, {S::UndoSnapshot}},
      {"Ctrl+Alt+Delete", k::Delete, 6, false, false, {S::KeepPage}},
      {"Shift+Home", k::Home, 1, false, false, {S::EmptyPages}},
      {"Pause", k::Pause, 0, false, false, {S::Pause}},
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
  keys().Fill(S::SavePage, [this] {
    s().PageCount = 7;
    throw platform::StepFailure("disk full");
  });
  Key(k::F(6), 4);  // Alt+F6
  EXPECT_EQ(s().PageCount, 7);
  EXPECT_EQ(b().AltColorIndex, 0);  // the colour step did not run
}

TEST_F(Dispatch, PictureListKeysSkipFailingStepsToTheEndOfTheKeyPress) {
  EXPECT_EQ(keys().RuleOf(S::NextListed), board_keys::FailureRule::SkipsFailingSteps);
  EXPECT_EQ(keys().RuleOf(S::PreviousListed), board_keys::FailureRule::SkipsFailingSteps);
  std::vector<int> steps;
  keys().Fill(S::NextListed, [&] {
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
  keys().Fill(S::SavePage, [] { throw platform::StepFailure("disk full"); });
  Key(k::F(6), 4);
  EXPECT_EQ(b().AltColorIndex, 1);
}

TEST_F(Dispatch, AFailingInsertAbandonsOnlyItself) {
  EXPECT_EQ(keys().RuleOf(S::PaintViewer), board_keys::FailureRule::AbandonsOnlyItself);
  int after = 0;
  keys().Fill(S::PaintViewer, [&] {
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
