// How topic windows meet the user: guide lines, blanking clicks, notices, the hand-over to
// a board sink, and the guard around every handler.

#include <QTest>
#include <gtest/gtest.h>
#include <limits>

#include "platform/services/msgbox.h"
#include "platform/settings.h"
#include "tests/topics/fake_board.h"
#include "tests/topics/kit_window.h"
#include "topics/common/boxes.h"
#include "topics/common/exercise.h"
#include "topics/common/guide_lines.h"

namespace {

void Move(QWidget* w, QPoint at = {5, 5}) { QTest::mouseMove(w, at); }
void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5)); }

// A move event straight to a widget, as the pointer over it would send.
void MoveOver(QWidget* w, QPoint at) {
  QMouseEvent e(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

struct Messages {
  services::FakeMessageBoxes fake;
  Messages() { services::SetMsgBox(&fake); }
  ~Messages() { services::SetMsgBox(nullptr); }
};

TEST(GuideLines, ShownOverTheirTriggerHiddenByTheWindowsOwnMoves) {
  kitwindow w;
  auto* label = w.AddLabel("Label12", "a", 6000, 600, 900, 495);
  auto* box = w.AddBox("Text12", "1", 6000, 1500, 900, 495);
  auto* line1 = kitwindow::Hidden(w.AddLine("Line7", 600, 300, 3000, 300));
  auto* line2 = kitwindow::Hidden(w.AddLine("Line8", 600, 900, 3000, 900));
  auto* line3 = kitwindow::Hidden(w.AddLine("Line9", 600, 3600, 3000, 3600));
  auto* shape = w.AddShape("Shape1", forms::kShapeRectangle, 600, 2400, 1500, 600);
  topics::GuideLines guides;
  guides.Add(label, {line1, line2});
  guides.Add(box, {line3});
  w.onMove = [&] { guides.HideAll(); };
  int ownMoves = 0;
  label->MouseMove = [&](int, int, float, float) { ++ownMoves; };
  guides.Add(label, {});  // a second binding keeps the first
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));

  MoveOver(label, {5, 5});
  EXPECT_EQ(ownMoves, 1);  // bound before the second Add: kept
  EXPECT_TRUE(line1->isVisible() && line2->isVisible());
  EXPECT_FALSE(line3->isVisible());
  MoveOver(box, {5, 5});
  EXPECT_TRUE(line3->isVisible());

  // Lines and shapes let the move through to the window, which hides every guide.
  const int before = w.moves;
  Move(&w, shape->geometry().center());
  EXPECT_GT(w.moves, before);
  EXPECT_FALSE(line1->isVisible() || line2->isVisible() || line3->isVisible());
  MoveOver(label, {5, 5});
  Move(&w, line1->geometry().center());
  EXPECT_FALSE(line1->isVisible());
}

TEST(BlankOnClick, EveryClickWritesOneBlankAndRunsChange) {
  kitwindow w;
  auto* box = w.AddBox("Text1", "45", 6000, 600, 900, 495);
  int changes = 0, clicks = 0;
  box->Change = [&] { ++changes; };
  box->Click = [&] { ++clicks; };
  topics::BlankOnClick(box);
  w.show();
  Click(box);
  EXPECT_EQ(box->Text(), " ");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(clicks, 1);
  Click(box);  // already blank: no change to run
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(clicks, 2);
}

TEST(NoticeBox, InformationAndOkUnderTheDedicationTitle) {
  Messages m;
  topics::NoticeBox(QString::fromUtf8("لا يمكن القسمة على صفر"));
  ASSERT_EQ(m.fake.calls.size(), 1);
  EXPECT_EQ(m.fake.calls[0].prompt, QString::fromUtf8("لا يمكن القسمة على صفر"));
  EXPECT_EQ(m.fake.calls[0].style, services::vbOKOnly | services::vbInformation);
  EXPECT_EQ(m.fake.calls[0].title, platform::DedicationCaption());
}

TEST(HandOverNow, OnePictureOfTheClientAreaPerCall) {
  kitwindow w;
  w.AddLabel("Label1", "x", 600, 600, 900, 495);
  FakeBoard board;
  w.board = &board;
  w.show();
  w.HandOverNow();
  EXPECT_EQ(board.handOvers, 1);
  EXPECT_EQ(board.last.width(), 600);  // 9000 twips
  EXPECT_EQ(board.last.height(), 300);
  w.HandOverNow();
  EXPECT_EQ(board.handOvers, 2);
  const QImage page = board.Painted();
  EXPECT_EQ(page.size(), QSize(1920, 1080));
  EXPECT_EQ(page.pixel(10, 10) & 0xFFFFFF, 0x000000u);  // the black window
  EXPECT_EQ(page.pixel(1000, 800) & 0xFFFFFF, 0xFFFFFFu);  // the board beyond it
}

// A window whose handlers fail on a value beyond the double range, as "1e999" typed into a
// box would make them.
struct failing : kitwindow {
  forms::TextBox *Text1, *Text2, *Text3;
  forms::CommandButton* Command1;
  forms::Label* Label1;
  bool after = false;
  failing() {
    Text1 = AddBox("Text1", "2", 6000, 600, 900, 495);
    Text2 = AddBox("Text2", "old", 6000, 1200, 900, 495);
    Text3 = AddBox("Text3", "old", 6000, 1800, 900, 495);
    Label1 = AddLabel("Label1", "a", 3000, 600, 900, 495);
    Command1 = AddButton("Command1", QString::fromUtf8("الحل"), 600, 3000, 1500, 600);
    Command1->Click = [this] { Command1_Click(); };
    Text1->Change = [this] { Text1_Change(); };
    Label1->Click = [this] { Label1_Click(); };
  }
  void Steps() {
    topics::WriteBox(Text2, topics::ReadBox(Text1) * 2);
    topics::WriteBox(Text3, topics::ReadBox(Text1) * std::numeric_limits<double>::max());
    after = true;
  }
  void Command1_Click() {
    Steps();
    HandOverNow();
  }
  void Text1_Change() { Steps(); }
  void Label1_Click() { Steps(); }
  void Form_DblClick() override { Steps(); }
};

TEST(HandlerGuard, AFailedStepNeverEndsTheProgram) {
  struct Case {
    const char* name;
    std::function<void(failing&)> act;
    bool notice;
  };
  const Case cases[] = {
      {"Solve", [](failing& w) { Click(w.Command1); }, true},
      {"Solve by key", [](failing& w) {
         w.Command1->setFocus();
         QTest::keyClick(w.Command1, Qt::Key_Space);
       }, true},
      {"change", [](failing& w) { QTest::keyClicks(w.Text1, "5"); }, false},
      {"label click", [](failing& w) { Click(w.Label1); }, false},
      {"window double-click", [](failing& w) { QTest::mouseDClick(&w, Qt::LeftButton, {}, QPoint(2, 2)); }, false},
  };
  for (const Case& c : cases) {
    Messages m;
    failing w;
    FakeBoard board;
    w.board = &board;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    c.act(w);
    EXPECT_FALSE(w.after) << c.name;
    // What the failed handler wrote is gone; what it never reached keeps its text.
    EXPECT_EQ(w.Text2->Text(), "") << c.name;
    EXPECT_EQ(w.Text3->Text(), "old") << c.name;
    EXPECT_EQ(board.handOvers, 0) << c.name;
    ASSERT_EQ(m.fake.calls.size(), c.notice ? 1 : 0) << c.name;
    if (c.notice) {
      EXPECT_EQ(m.fake.calls[0].prompt, topics::OverflowNotice());
      EXPECT_EQ(m.fake.calls[0].style, services::vbOKOnly | services::vbInformation);
      EXPECT_EQ(m.fake.calls[0].title, platform::DedicationCaption());
    }
    // The window goes on working.
    w.Text1->setText("");
    Click(w.Command1);
    EXPECT_TRUE(w.after) << c.name;
    EXPECT_EQ(board.handOvers, 1) << c.name;
  }
}

TEST(HandlerGuard, AFailureEmptiesWhatTheHandlerWroteLastTime) {
  Messages m;
  failing w;
  FakeBoard board;
  w.board = &board;
  w.show();
  w.Text1->Change = nullptr;
  w.Text1->setText("0");
  Click(w.Command1);
  EXPECT_EQ(w.Text2->Text(), "0");
  EXPECT_EQ(w.Text3->Text(), "0");
  ASSERT_TRUE(w.after);
  // Read before anything is written: the number is beyond the double range.
  w.Text1->setText("1e999");
  w.after = false;
  w.Text2->setText("typed");
  Click(w.Command1);
  EXPECT_FALSE(w.after);
  EXPECT_EQ(w.Text2->Text(), "");
  EXPECT_EQ(w.Text3->Text(), "");
  EXPECT_EQ(board.handOvers, 1);
  EXPECT_EQ(m.fake.calls.size(), 1);
}

}  // namespace
