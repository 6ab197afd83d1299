/*
 * Drives a topic registry through real windows: it registers factories, asks for windows by key
 * and checks when they are built, loaded, kept and dropped. The fixture gives a test a fresh
 * registry with one "practice" entry and counts factory runs, so a rebuilt window can be told from
 * a kept one. Looking with peek builds nothing, while get and show build on demand. The list tests
 * click labels of a topic list and then look in the registry for the window that opened. The last
 * test works on the process-wide registry and list slot instead, so it unloads what it opened.
 */
#include <QCloseEvent>
#include <QCoreApplication>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "tests/topics/common_fixture.h"
#include "topics/common/registry.h"
#include "topics/common/topic_list.h"

namespace {

void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5)); }

// A close from the title bar, as the window manager sends it; then the deferred deletion.
void CloseFromTitleBar(QWidget* w) {
  // The guarded pointer turns null once the widget is destroyed. DeferredDelete events wait for an
  // event loop, which a test body does not run, so they are sent by hand; without that the window
  // would still exist at the check.
  QPointer<QWidget> p(w);
  w->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(p.isNull());
}

struct Registry : ::testing::Test {
  topics::TopicRegistry registry;
  // Factory runs over the whole test, unlike a window's own loads, which starts afresh with a new
  // window.
  int made = 0;
  void SetUp() override {
    registry.Add("practice", topics::AlgebraSubject(), QString::fromUtf8("تمرين القسمة"), [this] {
      ++made;
      return new practice;
    });
  }
};

TEST_F(Registry, GetLoadsOnceAndShowsNothing) {
  auto* w = registry.get<practice>("practice");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->loads, 1);
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(registry.get("practice"), w);
  EXPECT_EQ(w->loads, 1);
  EXPECT_EQ(made, 1);
  // An unknown key gives null; it does not fall back to another entry.
  EXPECT_EQ(registry.get("nobody"), nullptr);
}

TEST_F(Registry, FinishKeepsStateAndTitleBarCloseLoadsAgain) {
  auto* w = dynamic_cast<practice*>(registry.show("practice"));
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  w->Text1->setText("8");
  Click(w->Command1);
  ASSERT_TRUE(w->Label9->Visible());

  w->Hide();  // Finish
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(registry.show("practice"), w);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->Text1->Text(), "8");
  EXPECT_TRUE(w->Label9->Visible());
  // Text2 still holds its 3, so this is 8 / 3 to 15 significant digits, kept from before the hide.
  EXPECT_EQ(w->Text3->Text(), "2.66666666666667");
  EXPECT_EQ(w->loads, 1);

  CloseFromTitleBar(w);
  // The registry must forget a closed window, so the next show runs the factory a second time and
  // the box is back at its starting "6".
  EXPECT_EQ(registry.peek("practice"), nullptr);
  auto* again = dynamic_cast<practice*>(registry.show("practice"));
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(made, 2);
  EXPECT_EQ(again->loads, 1);
  EXPECT_EQ(again->Text1->Text(), "6");
  EXPECT_FALSE(again->Label9->Visible());

  again->Unload();  // a Back button that unloads
  // The old pointer serves only as an address to compare; made reaching 3 proves that a new window
  // was built.
  EXPECT_NE(registry.get("practice"), again);
  EXPECT_EQ(made, 3);
}

TEST_F(Registry, ListShowsEntriesUnderTheirHeadingsAndOpensThem) {
  // Registered after "practice", yet first in entries below, because the list goes by heading
  // order before registration order.
  registry.Add("second", topics::StatisticsSubject(), QString::fromUtf8("تمرين ثان"), [] { return new practice; });
  registry.Add("third", topics::AlgebraSubject(), QString::fromUtf8("تمرين ثالث"), [] { return new practice; });
  topics::TopicList list(registry);
  EXPECT_EQ(list.Caption(), QString::fromUtf8("التمارين"));
  ASSERT_EQ(list.headings.size(), 5u);
  QStringList headings;
  for (auto* h : list.headings) headings << h->Caption();
  EXPECT_EQ(headings, topics::Subjects());
  ASSERT_EQ(list.entries.size(), 3u);

  // Each entry stands in its heading's column, below it, in registration order.
  auto column = [&](forms::Label* l) {
    // A label belongs to the heading with the same x; -1 means that it lines up with none.
    for (size_t i = 0; i < list.headings.size(); ++i)
      if (list.headings[i]->x() == l->x()) return static_cast<int>(i);
    return -1;
  };
  EXPECT_EQ(list.entries[0]->Caption(), QString::fromUtf8("تمرين ثان"));
  EXPECT_EQ(column(list.entries[0]), 0);
  EXPECT_EQ(list.entries[1]->Caption(), QString::fromUtf8("تمرين القسمة"));
  EXPECT_EQ(column(list.entries[1]), 1);
  EXPECT_EQ(list.entries[2]->Caption(), QString::fromUtf8("تمرين ثالث"));
  EXPECT_EQ(column(list.entries[2]), 1);
  EXPECT_GT(list.entries[2]->y(), list.entries[1]->y());
  EXPECT_GT(list.entries[1]->y(), list.headings[1]->y());
  // The first subject reads first, at the right.
  EXPECT_GT(list.headings[0]->x(), list.headings[1]->x());

  list.Show();
  EXPECT_EQ(registry.peek("practice"), nullptr);
  Click(list.entries[1]);
  auto* w = dynamic_cast<practice*>(registry.peek("practice"));
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->loads, 1);
  EXPECT_EQ(w->Caption(), QString::fromUtf8("تمرين القسمة"));
}

TEST_F(Registry, ALongListFitsTheScreenAndItsLastEntryIsReachedByScrolling) {
  // Fifty entries under one heading push the last label out of the viewport, which the scrolling
  // checks depend on.
  for (int i = 0; i < 50; ++i)
    registry.Add(QStringLiteral("long%1").arg(i), topics::StatisticsSubject(), QString::fromUtf8("تمرين طويل %1").arg(i),
                 [] { return new practice; });
  topics::TopicList list(registry);
  list.Show();
  QCoreApplication::processEvents();
  const QRect room = list.screen()->availableGeometry();
  EXPECT_LE(list.height(), room.height());
  EXPECT_LE(list.width(), room.width());

  auto* area = list.findChild<QScrollArea*>(QStringLiteral("TopicScroll"));
  ASSERT_NE(area, nullptr);
  // True only if the whole label lies inside the viewport. Its corner is mapped into viewport
  // coordinates first, so the answer follows the scroll position.
  auto shown = [area](QWidget* w) {
    return area->viewport()->rect().contains(QRect(w->mapTo(area->viewport(), QPoint()), w->size()));
  };
  forms::Label* last = nullptr;
  for (auto* e : list.entries)
    if (e->Caption() == QString::fromUtf8("تمرين طويل 49")) last = e;
  ASSERT_NE(last, nullptr);
  EXPECT_FALSE(shown(last));  // below the shown part at first
  EXPECT_TRUE(shown(list.headings[0]));
  area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());  // as the wheel takes it
  QCoreApplication::processEvents();
  EXPECT_TRUE(shown(last));
  Click(last);
  auto* w = registry.peek("long49");
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
}

TEST_F(Registry, HeldWindowsAreReachedThroughTheirGetter) {
  // The window is a local and dies before the fixture's registry, so the test keeps ownership and
  // the registry reaches it through a getter that also loads it.
  practice held;
  registry.AddHeld("held", topics::OtherWindowsSubject(), QString::fromUtf8("شاشة"), [&held] {
    held.Load();
    return &held;
  });
  registry.Add("held", topics::AlgebraSubject(), "x", [] { return new practice; });  // ignored
  // The two are "practice" and "held": a repeated key neither adds nor replaces, or show would
  // return a new window.
  EXPECT_EQ(registry.Entries().size(), 2u);
  EXPECT_EQ(registry.show("held"), &held);
  EXPECT_EQ(held.loads, 1);
  EXPECT_TRUE(held.isVisible());
}

TEST(TopicListKey, MenuKeyOnTheBoardOpensTheListAndStillReachesTheBoardsKeys) {
  topics::Topics().Add("practice", topics::TrigonometrySubject(), QString::fromUtf8("تمرين القسمة"),
                       [] { return new practice; });
  forms::Form board("ds");
  board.setKeyPreview(true);
  board.setBackColor(platform::RGB(255, 255, 255));
  board.Line(10, 10, 200, 200, platform::RGB(255, 0, 0));
  // Taken before the list opens, to prove that opening it leaves the board's drawing untouched.
  const QImage pixels = board.image();
  std::vector<std::pair<int, int>> keys;
  int typed = 0;
  // Both hooks are set before the list key is added, so the test also shows that adding it leaves
  // them working.
  board.KeyDownHook = [&](int& KeyCode, int& Shift) { keys.emplace_back(KeyCode, Shift); };
  board.KeyPressHook = [&](int&) { ++typed; };
  topics::AddTopicListKey(board);
  board.Show();

  QTest::keyClick(&board, Qt::Key_A);
  EXPECT_FALSE(topics::TopicListSlot().IsLoaded());
  QTest::keyClick(&board, Qt::Key_Menu, Qt::AltModifier);
  ASSERT_TRUE(topics::TopicListSlot().IsLoaded());
  auto* list = topics::TopicListSlot().get();
  EXPECT_TRUE(list->isVisible());
  ASSERT_FALSE(keys.empty());
  EXPECT_EQ(keys.back(), std::make_pair(93, 4));  // the board's keys see it, Alt and all
  EXPECT_EQ(typed, 1);                         // only the "a" typed a character
  EXPECT_EQ(board.image(), pixels);

  // The test window stands under its heading and opens from the list, loading then.
  forms::Label* entry = nullptr;
  for (auto* e : list->entries)
    if (e->Caption() == QString::fromUtf8("تمرين القسمة")) entry = e;
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->x(), list->headings[3]->x());
  EXPECT_EQ(topics::Topics().peek("practice"), nullptr);
  Click(entry);
  auto* w = dynamic_cast<practice*>(topics::Topics().peek("practice"));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->loads, 1);
  EXPECT_TRUE(w->isVisible());
  // Both windows hang on process-wide holders and would otherwise stay loaded for later tests.
  w->Unload();
  list->Unload();
}

}  // namespace
