// The board's start-up: the state it leaves, the palette it places, what it shows.

#include <QDir>
#include <QFontDatabase>
#include <QStringList>
#include <gtest/gtest.h>

#include "board/Texts.h"
#include "ds_test_fixture.h"

namespace {

using ds_test::g_events;

// Loads the board on a clean slate and checks the state it starts in, then how it answers closing,
// clicks and mouse moves. The first board::Board() call in a test runs the whole start-up against
// fake paths, windows and keyboard layouts. The load and unload handlers of the fake palette and
// of Other append to the shared g_events list, which the fixture empties after its own unloading,
// so the list holds one test's events in order. Tests compare the board's members, board::State()
// and the calls the fakes recorded with fixed values.
class Other : public forms::Form {
 public:
  Other() : Form("Other") {}
  void Form_Unload(int&) override { g_events << "other unload"; }
};

using BoardStartup = ds_test::BoardWithFakePalette;

TEST_F(BoardStartup, LeavesTheStartingStateAndMembers) {
  // Taken before the board exists, so the comparison at the end shows whether start-up moved the
  // real process.
  const QString workingFolder = QDir::currentPath();
  ds& b = board::Board();
  const BoardState& s = board::State();

  EXPECT_TRUE(s.PencilMode);
  EXPECT_EQ(s.PenColor, 0u);
  EXPECT_EQ(s.PenWidth, 5);
  // Colours keep red in the low byte, so 0xFF0000 is blue. FakePalette gives its label this value
  // in its constructor; finding it here means the palette existed before the board filled its
  // state.
  EXPECT_EQ(s.FloodFillColor, 0xFF0000u);  // the palette's fill label
  EXPECT_EQ(s.PageCount, 0);
  EXPECT_EQ(s.CurrentPage, 0);
  EXPECT_EQ(s.SelectMode, 0);
  // The flag is an integer that holds -1 for true, as kTrue16 does in the toolbar tests; a
  // comparison with 1 would miss it.
  EXPECT_EQ(s.ToolbarCollapsed, -1);
  // Every other flag stays unset.
  EXPECT_FALSE(s.CircleTool || s.RectangleTool || s.TriangleTool || s.SprayTool || s.PickPenColor ||
               s.PickFillColor || s.EraserLocked || s.SaveRegionMode);
  // The bitwise or is zero only if each of these integer flags is zero. In a sum, a -1 and a 1
  // would cancel out.
  EXPECT_EQ(s.LineTool | s.FillTool | s.RegionMode | s.StampMode | s.FileStampMode | s.TextState, 0);
  EXPECT_TRUE(s.TextBuffer.isEmpty() && s.LastText.isEmpty());

  EXPECT_EQ(b.RotationAngle, 90);
  EXPECT_EQ(b.GridDivisions, 10);
  // Stops the test on a null pointer, since the next line dereferences both.
  ASSERT_TRUE(b.CutBuffer && b.BoardCopy);
  EXPECT_FALSE(b.CutBuffer->IsCreated() || b.BoardCopy->IsCreated());
  EXPECT_EQ(b.LassoSelection, nullptr);
  EXPECT_EQ(b.JpegFolderSet, 0);
  EXPECT_EQ(b.File2Index, 0);
  EXPECT_EQ(b.ForeColor(), 0u);
  EXPECT_EQ(b.DrawWidth(), 5);
  EXPECT_EQ(b.FontSize(), 40);
  EXPECT_EQ(b.FontName(), "Arabic Transparent");
  EXPECT_EQ(b.ScaleMode(), forms::kScalePixels);
  EXPECT_EQ(b.MousePointer(), forms::kPointerCustom);
  EXPECT_EQ(b.BackColor(), 0xFFFFFFu);
  EXPECT_EQ(b.Caption(), "السبورة");
  EXPECT_TRUE(b.KeyPreview());
  EXPECT_EQ(b.WindowState(), forms::kWindowMaximized);

  // The toolbar collapsed from its stored 509 x 231 pixels; the viewer and the handle placed.
  EXPECT_EQ(b.ToolbarFullWidth, 509);
  EXPECT_EQ(b.ToolbarFullHeight, 231);
  // Folded, the toolbar is 55 x 35; the two fields above keep the full size that it has again
  // after a click on its image.
  EXPECT_EQ(b.Picture3->geometry(), QRect(154, 60, 55, 35));
  EXPECT_EQ(b.Picture2->geometry(), QRect(36, 13, 975, 718));
  EXPECT_EQ(b.lblMove->geometry(), QRect(0, 0, 1, 1));
  EXPECT_EQ(b.lblMove->BorderStyle(), 0);

  // "c:\" is the drive root of the paths service; the process stays where it was.
  EXPECT_EQ(paths.calls, (QStringList{"ChDrive c", "ChDir c:\\"}));
  EXPECT_EQ(paths.CurrentFolder(), "c:\\");
  EXPECT_EQ(QDir::currentPath(), workingFolder);
  EXPECT_TRUE(QFontDatabase::families().contains("dorvan varlek math", Qt::CaseInsensitive));
}

TEST_F(BoardStartup, PlacesThePaletteFirstAndShowsOnlyItsSurface) {
  ds& b = board::Board();
  EXPECT_EQ(g_events, QStringList{"palette load"});
  // front() needs a non-empty list, so the test ends here if nothing was placed.
  ASSERT_FALSE(placement.calls.isEmpty());
  const auto& first = placement.calls.front();
  EXPECT_EQ(first.what, "ShowTopMost");
  // PalettePeek gives the palette that exists or null, so the check cannot bring one into being.
  EXPECT_EQ(first.window, board::PalettePeek());
  EXPECT_EQ(first.rect, QRectF(20, 500, 675, 95));

  b.Show();
  QCoreApplication::processEvents();
  int controls = 0;
  for (QWidget* w : b.findChildren<QWidget*>()) {
    // findChildren may also return plain Qt widgets that live inside a control; only the toolkit's
    // own controls are counted.
    if (!dynamic_cast<forms::Control*>(w)) continue;
    ++controls;
    EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
  }
  // Without this the loop could pass by finding no controls at all.
  EXPECT_GT(controls, 200);
  // The controls are found by their names.
  EXPECT_NE(b.findChild<QWidget*>("lrmoz(72)"), nullptr);
  EXPECT_NE(b.findChild<QWidget*>("lblalwan(39)"), nullptr);
  EXPECT_NE(b.findChild<QWidget*>("pic20"), nullptr);
  // The name must match in full, index included: 72 is found and 73 is not.
  EXPECT_EQ(b.findChild<QWidget*>("lrmoz(73)"), nullptr);
}

TEST_F(BoardStartup, CompletesWithoutTheCursorsFolder) {
  // Has to come before the first Board() call, because that call runs the start-up being tested.
  paths.programFolder = root.path();  // no Cursors/ here
  ds& b = board::Board();
  EXPECT_TRUE(b.IsLoaded());
  EXPECT_EQ(board::State().PenWidth, 5);
  EXPECT_EQ(b.FontSize(), 40);
  // The pencil pointer cannot be read: the pointer stays as it was.
  b.setMousePointer(forms::kPointerCross);
  // The cross is set first because start-up normally leaves the custom kind; only a different
  // value can show that pin() kept its hands off.
  b.pin();
  EXPECT_EQ(b.MousePointer(), forms::kPointerCross);
}

TEST_F(BoardStartup, ClosingUnloadsThePaletteFirstThenTheOtherWindows) {
  ds& b = board::Board();
  auto* other = new Other;
  other->Show();
  b.Show();
  // QPointer becomes null when its object is destroyed, so it can still be asked after the board
  // is gone; the reference b cannot.
  QPointer<ds> alive(&b);
  b.close();
  EXPECT_EQ(g_events, (QStringList{"palette load", "palette unload", "other unload"}));
  // The closed board is still an object here, since its deletion is only posted; its members may
  // be read until the deferred deletes are sent below.
  EXPECT_TRUE(b.IsUnloaded());
  EXPECT_EQ(board::PalettePeek(), nullptr);
  // Deferred deletes wait for an event loop, which this test does not run, so they are delivered
  // by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(alive.isNull());
}

TEST_F(BoardStartup, ClickRestoresTheTitleOnlyAfterTheViewerHintAndHidesTheLists) {
  struct Case {
    QString title;
    QString after;
  };
  // Only the exact hint is replaced. A picture's number stays, and so does the hint with one more
  // space, which rules out a comparison by prefix or trimmed text.
  const Case cases[] = {{board::ViewerHint(), board::DedicationCaption()},
                        {QStringLiteral("  الصورة رقم  3"), QStringLiteral("  الصورة رقم  3")},
                        {board::ViewerHint() + " ", board::ViewerHint() + " "}};
  ds& b = board::Board();
  for (const Case& c : cases) {
    b.setCaption(c.title);
    // Shown again in each round, because the click of the round before has hidden them.
    for (QWidget* w : std::initializer_list<QWidget*>{b.Dir1, b.Drive1, b.File1, b.Dir2, b.Drive2, b.File2}) w->show();
    b.Form_Click();
    EXPECT_EQ(b.Caption(), c.after);
    // The board itself is not shown in this test, so isVisible() would be false whatever the click
    // did. isVisibleTo(&b) tells whether the list would appear along with the board.
    for (QWidget* w : std::initializer_list<QWidget*>{b.Dir1, b.Drive1, b.File1, b.Dir2, b.Drive2, b.File2})
      EXPECT_FALSE(w->isVisibleTo(&b)) << w->objectName().toStdString();
  }
}

TEST_F(BoardStartup, ClickHidesTheViewerWithItsScrollBarsOnlyWhenItIsShown) {
  ds& b = board::Board();
  b.VScroll1->show();
  b.HScroll1->show();
  b.Form_Click();  // the viewer is hidden: its scroll bars stay
  EXPECT_TRUE(b.VScroll1->isVisibleTo(&b));
  EXPECT_TRUE(b.HScroll1->isVisibleTo(&b));
  // With the viewer shown, the same click hides it and both bars.
  b.Picture2->show();
  b.Form_Click();
  EXPECT_FALSE(b.VScroll1->isVisibleTo(&b));
  EXPECT_FALSE(b.HScroll1->isVisibleTo(&b));
  EXPECT_FALSE(b.Picture2->isVisibleTo(&b));
}

TEST_F(BoardStartup, WindowsPathIsTheTextBeforeTheFirstNul) {
  ds& b = board::Board();
  // The NUL sits after ten characters, and exactly those ten must come back.
  paths.windowsFolder = QStringLiteral("C:\\WINDOWS") + QChar(0) + QStringLiteral("rest");
  EXPECT_EQ(b.GetWindowsPath(), "C:\\WINDOWS");
  // Text without a NUL comes back whole, and the new value shows that the first answer was not
  // kept.
  paths.windowsFolder = QStringLiteral("D:\\WINNT");
  EXPECT_EQ(b.GetWindowsPath(), "D:\\WINNT");
}

TEST_F(BoardStartup, MovesOverToolbarControlsGiveTheBoardThePencil) {
  ds& b = board::Board();
  const std::initializer_list<QWidget*> pencilled = {
      b.Command2, b.Command3, b.Command4, b.Command5, b.Command15, b.Command16, b.Command20,   b.Command22,
      b.Command23, b.Command24, b.Option1, b.Option2, b.Option3, b.Image4,     b.Label13[12], b.lrmoz[40]};
  for (QWidget* w : pencilled) {
    // Kind and cursor are both reset for each control; otherwise the pencil left by the one before
    // would let a control without a handler pass.
    b.setMousePointer(forms::kPointerDefault);
    b.unsetCursor();
    ds_test::MoveOver(w);
    EXPECT_EQ(b.MousePointer(), forms::kPointerCustom) << w->objectName().toStdString();
    // The kind alone does not prove that an icon was loaded. Qt reports BitmapCursor for a cursor
    // made from a picture.
    EXPECT_EQ(b.cursor().shape(), Qt::BitmapCursor) << w->objectName().toStdString();
  }
  // Over the picture list only the kind changes; the icon is the one the board had.
  b.setMousePointer(forms::kPointerCross);
  ds_test::MoveOver(b.File1);
  EXPECT_EQ(b.MousePointer(), forms::kPointerCustom);
  // Moves over controls the table leaves out change nothing.
  b.setMousePointer(forms::kPointerCross);
  ds_test::MoveOver(b.Command14);
  ds_test::MoveOver(b.Label17);
  EXPECT_EQ(b.MousePointer(), forms::kPointerCross);
}

TEST_F(BoardStartup, DoubleClickHidesTheShownPicture) {
  ds& b = board::Board();
  b.Image2->show();
  // The handler must be set before it is called on the next line.
  ASSERT_TRUE(b.Image2->DblClick);
  b.Image2->DblClick();
  EXPECT_FALSE(b.Image2->isVisibleTo(&b));
}

TEST_F(BoardStartup, ToolbarImageExpandsAndCollapsesAgain) {
  ds& b = board::Board();
  // 100 differs from the folded toolbar's own top of 60, so the checks can tell that opening keeps
  // the top and folding sets it.
  b.Picture3->setTop(100);
  b.Image4_Click();
  EXPECT_EQ(board::State().ToolbarCollapsed, 0);
  EXPECT_EQ(b.Picture3->geometry(), QRect(154, 100, 509, 231));  // the top it has stays
  b.Image4_Click();
  EXPECT_EQ(b.Picture3->geometry(), QRect(154, 60, 55, 35));
  // Opening and folding change only size and place; the toolbar was not shown in this test and
  // stays hidden.
  EXPECT_FALSE(b.Picture3->isVisibleTo(&b));
}

}  // namespace

namespace {

TEST_F(BoardStartup, EveryMoveOverTheBoardDimsThePalette) {
  ds& b = board::Board();
  PaletteWindow* p = board::PalettePeek();
  // A start value other than 10, so that the result must come from the move.
  services::windows().SetOpacity(p, 120);
  ds_test::MoveOver(&b, {300, 300});
  EXPECT_EQ(Opacity(p), 10);
}

}  // namespace
