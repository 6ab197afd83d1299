// Controls: change events, layers, pointers, scroll bars, lists and timers.

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "forms_test_util.h"

#include "common/source_dir.h"
#include "platform/cursors.h"
#include "platform/forms/controls.h"
#include "platform/forms/cursors.h"
#include "platform/forms/window.h"

namespace {

// Sizes are in twips, 15 to the pixel, so the client area is 200 x 200 pixels. Controls created
// with new take the window or a frame in it as parent, which deletes them with itself; the tests
// therefore delete nothing.
class Window : public forms::Form {
 public:
  Window() : Form("Window") { SetClientSize(3000, 3000); }
};

TEST(FormsControls, ChangeRunsOnlyWhenTheTextDiffers) {
  Window w;
  auto* Label1 = new forms::Label(&w, "Label1");
  auto* Text1 = new forms::TextBox(&w, "Text1");
  int labelChanges = 0;
  int textChanges = 0;
  Label1->Change = [&] { ++labelChanges; };
  Text1->Change = [&] { ++textChanges; };

  Label1->setCaption("a");
  Label1->setCaption("a");
  Label1->setCaption("b");
  EXPECT_EQ(labelChanges, 2);

  // A new text box holds its own name as text, so assigning "Text1" is the no-change case.
  Text1->setText("Text1");  // the stored text: no change
  EXPECT_EQ(textChanges, 0);
  Text1->setText("5");
  Text1->setText("5");
  EXPECT_EQ(textChanges, 1);
  QTest::keyClicks(Text1, "7");  // typing changes it too
  EXPECT_EQ(textChanges, 2);
  EXPECT_EQ(Text1->Text(), "57");

  Text1->setText("abcdef");
  Text1->setSelStart(2);
  Text1->setSelLength(3);
  EXPECT_EQ(Text1->SelText(), "cde");
  // Replacing "cde", the three characters from position 2, turns "abcdef" into "abXf". The caret
  // ends behind the inserted text at 2 + 1 = 3 with nothing selected.
  Text1->setSelText("X");
  EXPECT_EQ(Text1->Text(), "abXf");
  EXPECT_EQ(Text1->SelStart(), 3);
  EXPECT_EQ(Text1->SelLength(), 0);
}

TEST(FormsControls, LightweightControlsLieBetweenTheImageAndWindowedControls) {
  Window w;
  auto* Command1 = new forms::CommandButton(&w, "Command1");
  auto* Label1 = new forms::Label(&w, "Label1");  // made later, still below the button
  auto* Shape1 = new forms::Shape(&w, "Shape1");
  // All three share one rectangle, so childAt(20, 20) tells which of them lies on top.
  for (QWidget* c : std::initializer_list<QWidget*>{Command1, Label1, Shape1}) c->setGeometry(10, 10, 50, 50);
  w.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  EXPECT_EQ(w.childAt(20, 20), Command1);
  // childAt passes over hidden widgets, so hiding the button uncovers the layer below it.
  Command1->hide();
  EXPECT_EQ(w.childAt(20, 20), Label1);  // the shape above it takes no mouse
  // Qt keeps children in stacking order, the lowest first. ZOrder(1) sends the label to index 0;
  // ZOrder(0) raises it above the shape but still leaves it under the button, because it moves
  // only within its own layer.
  Label1->ZOrder(1);
  EXPECT_EQ(w.children().indexOf(Label1), 0);
  Label1->ZOrder(0);
  EXPECT_GT(w.children().indexOf(Label1), w.children().indexOf(Shape1));
  EXPECT_LT(w.children().indexOf(Label1), w.children().indexOf(Command1));
}

TEST(FormsControls, VisibleAndEnabledAreTheControlsOwnFlags) {
  Window w;
  auto* Frame1 = new forms::Frame(&w, "Frame1");
  auto* Label1 = new forms::Label(Frame1, "Label1");
  // The window has not been shown here, so QWidget::isVisible would be false; Visible reports the
  // control's own flag, whatever its window or container does.
  EXPECT_TRUE(Label1->Visible());
  Frame1->setVisible(false);
  Frame1->setEnabled(false);
  EXPECT_TRUE(Label1->Visible());
  EXPECT_TRUE(Label1->Enabled());
  // Setting the flag through the Control base has to reach the widget as well, which isHidden
  // confirms.
  forms::Control* asControl = Label1;
  asControl->setVisible(false);
  EXPECT_FALSE(Label1->Visible());
  EXPECT_TRUE(Label1->isHidden());
  EXPECT_FALSE(Frame1->Visible());
  EXPECT_FALSE(Frame1->Enabled());
}

// A 16 x 16 cursor file with its hot spot at hx, hy.
QByteArray CursorFile(int hx, int hy) {
  QByteArray d;
  QDataStream s(&d, QIODevice::WriteOnly);
  // QDataStream writes big-endian unless told otherwise, while cursor files are little-endian.
  s.setByteOrder(QDataStream::LittleEndian);
  // The colour part takes 4 bytes a pixel, 1024 in all. The mask takes one bit a pixel, and its
  // rows are padded to 4 bytes: 16 bits fill 2 bytes, padded to 4, times 16 rows is 64.
  const quint32 xorBytes = 16 * 16 * 4, andBytes = 16 * 4;
  // Type 2 marks a cursor rather than an icon, and one image follows.
  s << quint16(0) << quint16(2) << quint16(1);
  // A cursor entry keeps the hot spot where an icon entry keeps planes and bit depth. The image
  // data is 40 + 1024 + 64 = 1128 bytes long and starts at 22, after the 6-byte header and this
  // 16-byte entry.
  s << quint8(16) << quint8(16) << quint8(0) << quint8(0) << quint16(hx) << quint16(hy)
    << quint32(40 + xorBytes + andBytes) << quint32(22);
  // The height is given as 32, twice the real 16, because the colour rows and the mask rows are
  // counted together.
  s << quint32(40) << qint32(16) << qint32(32) << quint16(1) << quint16(32) << quint32(0)
    << quint32(xorBytes + andBytes) << qint32(0) << qint32(0) << quint32(0) << quint32(0);
  // The bytes run blue, green, red, alpha, so the pixels are opaque red.
  for (int i = 0; i < 16 * 16; ++i) s << quint8(0) << quint8(0) << quint8(255) << quint8(255);
  for (quint32 i = 0; i < andBytes; ++i) s << quint8(0);
  return d;
}

TEST(FormsControls, CustomPointerComesFromACursorFileWithItsHotSpot) {
  QTemporaryDir dir;
  const QString path = dir.filePath("pencil.cur");
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(CursorFile(3, 12));
  // Closing flushes the bytes to disk before setMouseIcon opens the same path through another file
  // object.
  f.close();

  Window w;
  w.setMousePointer(forms::kPointerCustom);
  EXPECT_TRUE(w.setMouseIcon(path));
  EXPECT_EQ(w.cursor().shape(), Qt::BitmapCursor);
  EXPECT_EQ(w.cursor().hotSpot(), QPoint(3, 12));
  // A missing file leaves the pointer as it was.
  EXPECT_FALSE(w.setMouseIcon(dir.filePath("missing.cur")));
  EXPECT_EQ(w.cursor().hotSpot(), QPoint(3, 12));
  EXPECT_EQ(w.MousePointer(), 99);

  auto* Label1 = new forms::Label(&w, "Label1");
  Label1->setMousePointer(forms::kPointerCross);
  EXPECT_EQ(Label1->cursor().shape(), Qt::CrossCursor);
  Label1->setMousePointer(forms::kPointerSizeNWSE);
  EXPECT_EQ(Label1->cursor().shape(), Qt::SizeFDiagCursor);
  // The default pointer removes the label's own cursor instead of setting an arrow, so Qt shows
  // the parent's cursor over it again.
  Label1->setMousePointer(forms::kPointerDefault);
  EXPECT_FALSE(Label1->testAttribute(Qt::WA_SetCursor));
}

// Pointers are read once a run: the board sets its pointer on every mouse move.
TEST(FormsControls, ACursorFileIsReadOnceARunAndAnewInTheNextRun) {
  QTemporaryDir dir;
  const QString path = dir.filePath("pencil.cur");
  // The local QFile closes when the lambda returns, so the bytes are on disk before the next Load.
  // A failed ASSERT leaves only the lambda, not the test.
  auto write = [&](const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  };
  platform::CursorFiles run;
  bool ok = true;
  run.Load(path, &ok);
  EXPECT_FALSE(ok);  // not there yet: looked for again next time
  write(CursorFile(3, 12));
  EXPECT_EQ(run.Load(path, &ok).hotSpot(), QPoint(3, 12));
  EXPECT_TRUE(ok);
  ASSERT_TRUE(QFile::remove(path));
  EXPECT_EQ(run.Load(path, &ok).hotSpot(), QPoint(3, 12));  // from memory, not the file
  EXPECT_TRUE(ok);

  // Changed on disk before the program starts again: the next run reads the new file.
  write(CursorFile(9, 4));
  platform::CursorFiles nextRun;
  EXPECT_EQ(nextRun.Load(path, &ok).hotSpot(), QPoint(9, 4));
  // Each CursorFiles object has a memory of its own: the first still answers 3, 12 after the
  // second has read 9, 4 from the same path.
  EXPECT_EQ(run.Load(path).hotSpot(), QPoint(3, 12));
}

TEST(FormsControls, TheProgramsCursorsBecomePointers) {
  Window w;
  auto* Label1 = new forms::Label(&w, "Label1");
  Label1->setMousePointer(forms::kPointerCustom);
  // These files are read from the source tree, so the test needs SourceDir to name a folder that
  // contains Cursors.
  for (const char* name : {"pencil.cur", "handgrab.cur", "fill.cur", "eraser.cur", "pick.cur"}) {
    EXPECT_TRUE(Label1->setMouseIcon(QDir(SourceDir()).filePath(QStringLiteral("Cursors/") + name))) << name;
    EXPECT_EQ(Label1->cursor().shape(), Qt::BitmapCursor) << name;
  }
}

TEST(FormsControls, ScrollBarsRunChangeAndRefuseValuesOutsideTheirRange) {
  Window w;
  auto* HScroll1 = new forms::HScrollBar(&w, "HScroll1");
  HScroll1->setMin(0);
  HScroll1->setMax(1000);
  int changes = 0;
  HScroll1->Change = [&] { ++changes; };
  HScroll1->setValue(10);
  HScroll1->setValue(10);
  HScroll1->setValue(0);
  // The steps 0 to 10 and 10 to 0 count; the repeated 10 does not.
  EXPECT_EQ(changes, 2);
  // A value past the maximum is refused by an exception, not clamped to 1000, and the bar keeps
  // the 0 it had.
  EXPECT_THROW(HScroll1->setValue(1001), platform::StepFailure);
  EXPECT_EQ(HScroll1->Value(), 0);
}

TEST(FormsControls, ComboBoxTextSelectionAndList) {
  Window w;
  auto* Combo1 = new forms::ComboBox(&w, "Combo1");
  int changes = 0, clicks = 0;
  Combo1->Change = [&] { ++changes; };
  Combo1->Click = [&] { ++clicks; };
  Combo1->AddItem("Arial");
  Combo1->AddItem("Tahoma");
  EXPECT_EQ(Combo1->Text(), "Combo1");  // adding entries keeps the text
  Combo1->setText("Arabic Transparent");
  EXPECT_EQ(changes, 1);
  // "Arabic" and the space take positions 0 to 6, so the second word starts at 7 and is 11
  // characters long.
  Combo1->setSelStart(7);
  Combo1->setSelLength(11);
  EXPECT_EQ(Combo1->SelText(), "Transparent");
  // Choosing an entry from code runs Click just as a user's choice would, and copies the entry
  // into the text.
  Combo1->setListIndex(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Combo1->Text(), "Tahoma");
  EXPECT_EQ(Combo1->ListCount(), 2);
  EXPECT_EQ(Combo1->List(0), "Arial");
}

TEST(FormsControls, OptionButtonsFormOneGroupPerContainer) {
  Window w;
  auto* Frame1 = new forms::Frame(&w, "Frame1");
  auto* Option1 = new forms::OptionButton(&w, "Option1");
  auto* Option2 = new forms::OptionButton(&w, "Option2");
  // This one has the frame as parent, so it belongs to another group than the first two and keeps
  // its value when Option2 is set.
  auto* Option3 = new forms::OptionButton(Frame1, "Option3");
  std::vector<QString> clicks;
  // The pointer o is captured by value because it changes with each pass of the loop; clicks is
  // shared by reference.
  for (auto* o : {Option1, Option2, Option3}) o->Click = [&clicks, o] { clicks.push_back(o->Name()); };
  Option1->setValue(true);
  Option3->setValue(true);
  Option2->setValue(true);
  EXPECT_FALSE(Option1->Value());
  EXPECT_TRUE(Option2->Value());
  EXPECT_TRUE(Option3->Value());
  // Option1 is switched off when Option2 goes on, and that runs no Click: three settings give
  // three entries.
  EXPECT_EQ(clicks, (std::vector<QString>{"Option1", "Option3", "Option2"}));

  auto* Check1 = new forms::CheckBox(&w, "Check1");
  int checks = 0;
  Check1->Click = [&] { ++checks; };
  Check1->setValue(1);
  Check1->setValue(1);
  EXPECT_EQ(checks, 1);
  EXPECT_EQ(Check1->Value(), 1);
}

TEST(FormsControls, LabelAutoSizeAndLinePlacement) {
  Window w;
  auto* Label1 = new forms::Label(&w, "Label1");
  Label1->setFontName("Arial");
  Label1->setFontSize(12);
  Label1->setAutoSize(true);
  Label1->setCaption("WWWW");
  const int wide = Label1->width();
  // With AutoSize on, a new caption measures the label again, so it shrinks as well as grows.
  Label1->setCaption("W");
  EXPECT_LT(Label1->width(), wide);
  EXPECT_GE(Label1->height(), QFontMetrics(Label1->font()).height());
  EXPECT_EQ(Label1->font().pixelSize(), 16);  // 12 points at 96 to the inch

  auto* Line1 = new forms::Line(&w, "Line1");
  Line1->SetPoints(1500, 300, 150, 1500);  // pixels (100, 20) to (10, 100)
  EXPECT_TRUE(Line1->testAttribute(Qt::WA_TransparentForMouseEvents));
  // Divided by 15 the ends are (100, 20) and (10, 100). The rectangle is put in order although the
  // line runs from right to left, and one pixel is added on each side: left 10 - 1 = 9, top 20 - 1
  // = 19, right and bottom 100 + 1 = 101.
  EXPECT_EQ(Line1->geometry(), QRect(QPoint(9, 19), QPoint(101, 101)));
}

TEST(FormsControls, TimerTicksWhileEnabledWithAnInterval) {
  Window w;
  auto* Timer1 = new forms::Timer(&w, "Timer1");
  int ticks = 0;
  Timer1->Tick = [&] { ++ticks; };
  QTest::qWait(30);
  EXPECT_EQ(ticks, 0);  // interval 0 stops it
  // A new timer is already enabled, so giving it an interval is enough to start it.
  Timer1->setInterval(5);
  EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 2; }, 2000));
  Timer1->setEnabled(false);
  // The count is taken after the timer is disabled, so a tick that came before does not spoil the
  // comparison.
  const int now = ticks;
  QTest::qWait(30);
  EXPECT_EQ(ticks, now);
  EXPECT_EQ(w.findChild<QObject*>("Timer1"), Timer1);
}

}  // namespace

namespace {

// White captions on a black ground, as a plotter shows its two options: the ground is the
// option's own back colour, or the captions cannot be read.
TEST(FormsControls, OptionAndCheckBoxesFillWithTheirBackColour) {
  Window w;
  auto* Option1 = new forms::OptionButton(&w, "Option1");
  auto* Check1 = new forms::CheckBox(&w, "Check1");
  // The two classes differ, so the casts give the list one element type.
  for (QWidget* c : {static_cast<QWidget*>(Option1), static_cast<QWidget*>(Check1)}) {
    // TextLook is a different base class from QWidget, so only a dynamic cast can get from one to
    // the other.
    auto* look = dynamic_cast<forms::TextLook*>(c);
    ASSERT_NE(look, nullptr);
    c->setGeometry(0, 0, 200, 20);
    look->setBackColor(0x000000u);
    look->setForeColor(0xFFFFFFu);
    const QImage shown = c->grab().toImage();
    // Pixel 190, 10 is near the right end of the 200 x 20 widget, so the colour has to fill its
    // width and not just the ground behind a short caption.
    EXPECT_EQ(QColor(shown.pixel(190, 10)), QColor(Qt::black)) << c->objectName().toStdString();
  }
}

}  // namespace
