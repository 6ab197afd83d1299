// Windows load on first use, keep their state while hidden and start afresh after Unload.

#include <QTest>
#include <gtest/gtest.h>

#include "forms_test_util.h"

#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "platform/forms/twips.h"
#include "platform/forms/window.h"

namespace {

int g_loads = 0;

class Topic : public forms::Form {
 public:
  Topic() : Form("Topic") {
    SetClientSize(9000, 6000);
    Text1 = new forms::TextBox(this, "Text1");
    Text1->Move(120, 120, 1092, 372);
    Command1 = new forms::CommandButton(this, "Command1");
    Command1->Move(2000, 120, 1200, 450);
    Frame1 = new forms::Frame(this, "Frame1");
    Frame1->Move(3000, 3000, 3000, 1500);
    for (int i : {0, 3, 5}) lblColor.Add(i, Frame1);
  }
  forms::TextBox* Text1;
  forms::CommandButton* Command1;
  forms::Frame* Frame1;
  forms::ControlArray<forms::Label> lblColor{"lblColor"};
  int loadsSeen = 0;

 protected:
  void Form_Load() override {
    loadsSeen = ++g_loads;
    Text1->setText("default");
  }
};

TEST(FormsWindow, LoadsOnFirstUseHideKeepsStateUnloadStartsAfresh) {
  g_loads = 0;
  forms::WindowSlot<Topic> topic;
  EXPECT_FALSE(topic.IsLoaded());
  EXPECT_EQ(topic->Text1->Text(), "default");  // reading a member loads the window
  EXPECT_EQ(g_loads, 1);
  topic->Text1->setText("typed");
  topic->Show();
  topic->Hide();
  topic->Show();
  EXPECT_EQ(g_loads, 1);
  EXPECT_EQ(topic->Text1->Text(), "typed");
  EXPECT_TRUE(topic.IsLoaded());

  Topic* first = topic.get();
  topic->Unload();
  EXPECT_FALSE(topic.IsLoaded());
  topic->Show();
  EXPECT_NE(topic.get(), first);
  EXPECT_EQ(g_loads, 2);
  EXPECT_EQ(topic->Text1->Text(), "default");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class Guarded : public forms::Form {
 public:
  Guarded() : Form("Guarded") {}
  int cancel = 1;
  int unloads = 0;

 protected:
  void Form_Unload(int& Cancel) override {
    ++unloads;
    Cancel = cancel;
  }
};

TEST(FormsWindow, UnloadCanBeCancelledAndClosingTheWindowUnloadsIt) {
  forms::WindowSlot<Guarded> g;
  g->Show();
  Guarded* first = g.get();
  first->close();
  EXPECT_EQ(first->unloads, 1);
  EXPECT_TRUE(g.IsLoaded());
  EXPECT_EQ(g.get(), first);
  first->cancel = 0;
  first->close();
  EXPECT_FALSE(g.IsLoaded());
  EXPECT_NE(g.get(), first);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A window without a caption must not be named after the program file, which the toolkit
// gives a window whose title is empty.
TEST(FormsWindow, AWindowWithoutACaptionHasABlankSystemTitle) {
  forms::Form untitled("untitled");
  forms::Form titled("titled");
  titled.setCaption(QStringLiteral("x"));
  titled.setCaption(QString());
  for (forms::Form* f : {&untitled, &titled}) {
    EXPECT_EQ(f->Caption(), QString());
    EXPECT_FALSE(f->windowTitle().isEmpty());
    EXPECT_TRUE(f->windowTitle().trimmed().isEmpty());
  }
  titled.setCaption(QStringLiteral("السبورة"));
  EXPECT_EQ(titled.windowTitle(), QStringLiteral("السبورة"));
  EXPECT_EQ(titled.Caption(), QStringLiteral("السبورة"));
}

TEST(FormsWindow, TwipsBecomeWholePixelsHalvesToEven) {
  struct Case {
    double twips;
    int pixels;
  };
  const Case cases[] = {{9000, 600}, {6000, 400}, {1092, 73}, {372, 25}, {337.5, 22}, {112.5, 8}, {7, 0}, {8, 1}};
  for (const Case& c : cases) EXPECT_EQ(forms::TwipsToPixels(c.twips), c.pixels) << c.twips;

  Topic t;
  EXPECT_EQ(t.size(), QSize(600, 400));
  EXPECT_EQ(t.image().size(), QSize(600, 400));  // the persistent image follows at once
  EXPECT_EQ(t.Text1->geometry(), QRect(8, 8, 73, 25));
  EXPECT_EQ(t.Text1->Width(), 1095);  // read back from whole pixels
  // Inside a frame, places are twips from the frame's corner.
  EXPECT_EQ(t.Frame1->geometry(), QRect(200, 200, 200, 100));
  t.lblColor[3]->Move(150, 300, 450, 300);
  EXPECT_EQ(t.lblColor[3]->geometry(), QRect(10, 20, 30, 20));
  // A bordered picture box in pixels: its scale starts inside the border.
  auto* Picture1 = new forms::PictureBox(&t, "Picture1");
  Picture1->Move(1500, 1500, 1500, 1500);
  Picture1->setScaleMode(forms::kScalePixels);
  auto* inner = new forms::Label(Picture1, "Label1");
  inner->Move(10, 10, 20, 20);
  EXPECT_EQ(inner->geometry(), QRect(12, 12, 20, 20));
  EXPECT_EQ(inner->Left(), 10);
  EXPECT_EQ(Picture1->image().size(), QSize(96, 96));
}

TEST(FormsWindow, ControlsAreFoundByTheirEstablishedNames) {
  Topic t;
  EXPECT_EQ(t.findChild<QWidget*>("Command1"), t.Command1);
  EXPECT_EQ(t.findChild<forms::Label*>("lblColor(3)"), t.lblColor[3]);
  EXPECT_EQ(t.findChild<forms::Label*>("lblColor(1)"), nullptr);
  EXPECT_EQ(t.objectName(), "Topic");
  EXPECT_EQ(t.lblColor.Indices(), (std::vector<int>{0, 3, 5}));
  EXPECT_THROW(t.lblColor[4], platform::StepFailure);
}

TEST(FormsWindow, ArrayHandlersReceiveTheIndex) {
  Topic t;
  t.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&t));
  std::vector<int> clicked;
  std::vector<int> downs;
  t.lblColor.On(&forms::Label::Click, [&](int Index) { clicked.push_back(Index); });
  t.lblColor.On(&forms::Label::MouseDown, [&](int Index, int Button, int, float, float) {
    downs.push_back(Index * 10 + Button);
  });
  t.lblColor[0]->Move(0, 0, 300, 300);
  t.lblColor[3]->Move(1500, 0, 300, 300);
  t.lblColor[5]->Move(600, 0, 300, 300);
  forms_test::Click(t.windowHandle(), Qt::LeftButton, QPoint(245, 205));  // lblColor(5)
  forms_test::Click(t.windowHandle(), Qt::RightButton, QPoint(205, 205));  // lblColor(0)
  EXPECT_EQ(clicked, (std::vector<int>{5}));
  EXPECT_EQ(downs, (std::vector<int>{51, 2}));
}

class Activated : public forms::Form {
 public:
  explicit Activated(const QString& name, QStringList* log) : Form(name), log_(log) {}

 protected:
  void Form_Activate() override { *log_ << objectName() + ".Activate"; }
  void Form_Deactivate() override { *log_ << objectName() + ".Deactivate"; }

 private:
  QStringList* log_;
};

TEST(FormsWindow, ActivateRunsWhenAnotherOfTheWindowsTakesOver) {
  QStringList log;
  Activated a("A", &log), b("B", &log);
  a.Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&a));
  b.Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&b));
  a.Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&a));
  EXPECT_EQ(log, (QStringList{"A.Activate", "A.Deactivate", "B.Activate", "B.Deactivate", "A.Activate"}));
  // Hidden and shown again, the window is activated anew.
  log.clear();
  a.Hide();
  a.Show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return log.size() == 2; }));
  EXPECT_EQ(log, (QStringList{"A.Deactivate", "A.Activate"}));
}

TEST(FormsWindow, KindsAndPlacement) {
  forms::Form palette("palko");
  palette.setBorderStyle(forms::kBorderNone);
  palette.setShowInTaskbar(false);
  palette.setTopMost(true);
  palette.setShowWithoutActivation(true);
  palette.setCaption(" ");
  EXPECT_TRUE(palette.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(palette.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(palette.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
  EXPECT_TRUE(palette.testAttribute(Qt::WA_ShowWithoutActivating));
  palette.Move(300, 7500, 10125, 1425);
  EXPECT_EQ(palette.pos(), QPoint(20, 500));
  EXPECT_EQ(palette.size(), QSize(675, 95));
  EXPECT_EQ(palette.Width(), 10125);
  // The width is whole pixels: a step of 200 twips moves it by 13 pixels here.
  palette.setWidth(palette.Width() + 200);
  EXPECT_EQ(palette.width(), 688);
  EXPECT_EQ(palette.Width(), 10320);

  forms::Form board("ds");
  board.setWindowState(forms::kWindowMaximized);
  board.Show();
  EXPECT_TRUE(board.windowState() & Qt::WindowMaximized);
  EXPECT_EQ(board.WindowState(), forms::kWindowMaximized);
}

// The window manager reads the size hints, not the flags: a fixed border must pin the
// minimum and maximum to each size the program sets, a sizable one must leave them open.
TEST(FormsWindow, FixedBordersFixTheSizeAndDropTheButtonsTheyHaveNot) {
  struct Case {
    int style;
    bool minButton, controlBox;
    bool fixed, hasMin, hasMax, hasClose;
  };
  const Case cases[] = {
      {forms::kBorderFixedSingle, true, true, true, true, false, true},
      {forms::kBorderFixedSingle, false, true, true, false, false, true},
      {forms::kBorderFixedDialog, true, false, true, false, false, false},
      {forms::kBorderFixedToolWindow, true, true, true, false, false, true},
      {forms::kBorderSizable, true, true, false, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    forms::Form w("w");
    w.setBorderStyle(c.style);
    w.setMinButton(c.minButton);
    w.setControlBox(c.controlBox);
    // Not shown in the task bar: the flags are worked out again after the size was set.
    w.SetClientSize(3000, 1500);
    w.setShowInTaskbar(false);
    EXPECT_EQ(w.size(), QSize(200, 100));
    EXPECT_EQ(w.minimumSize() == w.size() && w.maximumSize() == w.size(), c.fixed);
    w.setWidth(w.Width() + 1500);
    EXPECT_EQ(w.width(), 300);
    EXPECT_EQ(w.maximumWidth() == 300, c.fixed);
    EXPECT_EQ(bool(w.windowFlags() & Qt::WindowMinimizeButtonHint), c.hasMin);
    EXPECT_EQ(bool(w.windowFlags() & Qt::WindowMaximizeButtonHint), c.hasMax);
    EXPECT_EQ(bool(w.windowFlags() & Qt::WindowCloseButtonHint), c.hasClose);
  }
  // Made sizable again, the window can be resized once more.
  forms::Form w("w");
  w.setBorderStyle(forms::kBorderFixedDialog);
  w.SetClientSize(3000, 1500);
  w.setBorderStyle(forms::kBorderSizable);
  EXPECT_NE(w.minimumSize(), w.maximumSize());
}

// A fixed frame without a control box shows a title bar only while it has a caption: the
// system would otherwise title it with the program file's name.
TEST(FormsWindow, AFixedFrameWithoutControlBoxOrCaptionHasNoTitleBar) {
  forms::Form w("w");
  w.setBorderStyle(forms::kBorderFixedDialog);
  w.setControlBox(false);
  w.setCaption(QString());
  EXPECT_FALSE(w.windowFlags() & Qt::WindowTitleHint);
  w.setCaption(QStringLiteral("نافذة"));
  EXPECT_TRUE(w.windowFlags() & Qt::WindowTitleHint);
  w.setCaption(QString());
  EXPECT_FALSE(w.windowFlags() & Qt::WindowTitleHint);
  w.setControlBox(true);
  EXPECT_TRUE(w.windowFlags() & Qt::WindowTitleHint);
}

// A window that only shows controls keeps no pixels of its own until something draws on it;
// what it shows must not depend on that.
TEST(FormsWindow, AWindowShowsItsBackgroundAndWhatIsDrawnWhetherOrNotItHeldPixels) {
  class Plain : public forms::Form {
   public:
    Plain() : Form("Plain") { SetClientSize(600, 450); }  // 40 x 30 pixels
  };
  auto colourAt = [](QWidget& w, int x, int y) { return w.grab().toImage().pixel(x, y) & 0xFFFFFFu; };
  Plain w;
  w.setBackColor(platform::RGB(0, 0, 128));
  auto* Picture1 = new forms::PictureBox(&w, "Picture1");
  Picture1->Move(300, 150, 150, 150);
  Picture1->setBorderStyle(0);
  Picture1->setBackColor(platform::RGB(0, 128, 0));
  EXPECT_EQ(colourAt(w, 2, 2), 0x000080u);
  EXPECT_EQ(colourAt(w, 39, 29), 0x000080u);
  EXPECT_EQ(colourAt(w, 25, 15), 0x008000u);
  EXPECT_EQ(w.Image().image().pixel(39, 29) & 0xFFFFFFu, 0x000080u);
  w.setBackColor(platform::RGB(128, 0, 0));
  EXPECT_EQ(colourAt(w, 2, 2), 0x800000u);

  // A picture shows at its size over the colour; taken away, the colour alone again.
  QImage blue(10, 10, QImage::Format_RGB32);
  blue.fill(qRgb(0, 0, 255));
  w.setPicture(forms::Picture::FromImage(blue));
  EXPECT_EQ(colourAt(w, 5, 5), 0x0000FFu);
  EXPECT_EQ(colourAt(w, 12, 12), 0x800000u);
  w.setPicture(forms::Picture());
  EXPECT_EQ(colourAt(w, 5, 5), 0x800000u);

  w.setScaleMode(forms::kScalePixels);
  w.Line(0, 20, 40, 20, platform::RGB(255, 255, 0));
  Picture1->setScaleMode(forms::kScalePixels);
  Picture1->PSet(3, 3, platform::RGB(255, 255, 255));
  EXPECT_EQ(colourAt(w, 5, 20), 0xFFFF00u);
  EXPECT_EQ(colourAt(w, 5, 5), 0x800000u);
  EXPECT_EQ(colourAt(w, 23, 13), 0xFFFFFFu);
  EXPECT_EQ(colourAt(w, 25, 15), 0x008000u);
}

}  // namespace
