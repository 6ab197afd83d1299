/*
 * Checks how pending events are run and how a sent key reaches the focused control, first with
 * QtEvents on Qt's real event loop and then with the installed fake, which counts the waits and
 * notes the keys.
 */
#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/services/events.h"
#include "services_fixture.h"

using namespace services;

TEST(ServicesEvents, DoEventsRunsPendingEventsAndMayNest) {
  QtEvents ev;
  QStringList order;
  QTimer::singleShot(0, qApp, [&] {
    order << "outer";
    QTimer::singleShot(0, qApp, [&] { order << "inner"; });
    ev.DoEvents();  // from inside an event: the inner one runs here
    order << "outer done";
  });
  ev.DoEvents();
  EXPECT_EQ(order, QStringList({"outer", "inner", "outer done"}));
}

TEST(ServicesEvents, TabGoesToTheFocusedControlAfterTheHandler) {
  QtEvents ev;
  QWidget form;
  auto* layout = new QVBoxLayout(&form);
  auto* first = new QLineEdit(&form);
  auto* second = new QLineEdit(&form);
  layout->addWidget(first);
  layout->addWidget(second);
  form.show();
  form.activateWindow();
  first->setFocus();
  // Lets the form become active; without that no widget holds the focus and Tab has nowhere to go.
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), first);

  bool stillFirstInHandler = false;
  QTimer::singleShot(0, qApp, [&] {
    EXPECT_TRUE(ev.SendKeys("{TAB}"));
    stillFirstInHandler = QApplication::focusWidget() == first;
  });
  // One round runs the handler; the others give the key it sent time to arrive and move the focus.
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  EXPECT_TRUE(stillFirstInHandler) << "the key must wait for the handler to return";
  EXPECT_EQ(QApplication::focusWidget(), second);
  // A key name that SendKeys does not take gives false.
  EXPECT_FALSE(ev.SendKeys("{F13}"));
}

TEST(ServicesEvents, FakeCountsAndRunsWhatTheTestWantsDuringTheWait) {
  Installed<FakeEvents, SetEvents> fake;
  int clicks = 0;
  fake.onDoEvents = [&] { ++clicks; };
  for (int i = 0; i < 3; ++i) events().DoEvents();
  events().SendKeys("{TAB}");
  EXPECT_EQ(fake.doEvents, 3);
  EXPECT_EQ(clicks, 3);
  EXPECT_EQ(fake.sent, QStringList({"{TAB}"}));
}
