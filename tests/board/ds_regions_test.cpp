// Marking a region and taking it as a stamp picture, stamping it and an opened picture,
// pasting the clipboard's picture, saving a region through the save dialog, and printing
// the waiting text at the release.

#include <QDir>
#include <QFile>
#include <QImageReader>

#include "ds_regions_fixture.h"

namespace {

using namespace ds_regions_test;

// Holds the drag that the region tests share. It runs left and down, 200 to 150 and 200 to 260, so
// the region measures 50 x 60 whichever way the pointer went.
class Regions : public RegionTools {
 protected:
  // A left drag of a region outline from (200, 200) to (150, 260).
  void MarkRegion(int button = 1) {
    // The mode has to be on before the press so that the whole drag belongs to the region tool.
    // Passing button 2 runs the same path with the right button.
    s().RegionMode = kTrue16;
    Press({200, 200}, button);
    Move({170, 230}, button);
    Move({150, 260}, button);
    Release({150, 260}, button);
  }
};

TEST_F(Regions, OutlineGrowsRightAndDownAndTheCaptureStartsInsideItsCorner) {
  PaintPattern();
  MarkRegion();
  // The outline keeps the press point as its top left corner although the pointer went left. The
  // 50 pixels travelled count as width and extend to the right.
  EXPECT_EQ(b().Shp->Left(), 200);
  EXPECT_EQ(b().Shp->Top(), 200);
  EXPECT_EQ(b().Shp->Width(), 50);
  EXPECT_EQ(b().Shp->Height(), 60);
  EXPECT_TRUE(b().Shp->Visible());

  const QImage got = b().Image1->picture().image();
  ASSERT_EQ(got.width(), 50);
  ASSERT_EQ(got.height(), 60);
  // Picture pixel (0, 0) is board pixel (201, 201), one inside the outline, and the last one, (49,
  // 59), is (250, 260). Since the pattern never repeats a colour, a capture shifted by a single
  // pixel fails here.
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 50; ++x) ASSERT_EQ(PixelOf(got, x, y), Pattern(201 + x, 201 + y)) << x << " " << y;
  // One capture feeds three places: Image1, the clipboard and pich. The paste tests depend on the
  // last two being separate, because they swap the clipboard's picture after the capture.
  EXPECT_EQ(clip.picture.image(), got);
  EXPECT_EQ(b().pich->Image().image(), got);

  // Shown beside the outline at its size; the region tool stays on.
  EXPECT_TRUE(b().Image1->Visible());
  EXPECT_EQ(b().Image1->Width(), 50);
  EXPECT_EQ(b().Image1->Height(), 60);
  // The left edge is the release x of 150 plus 5, while the top is the outline's 200 and not the
  // release y of 260.
  EXPECT_EQ(b().Image1->Left(), 155);
  EXPECT_EQ(b().Image1->Top(), 200);
  EXPECT_EQ(s().RegionMode, kTrue16);
  EXPECT_EQ(b().RegionDragging, kFalse16);
}

TEST_F(Regions, StampingStartsOnTheNextPressAndPaintsOneToOneOnTheOneAfter) {
  PaintPattern();
  MarkRegion();
  // Taken before the board is wiped, so the stamped pixels can be compared with what was captured.
  const QImage region = b().Image1->picture().image();
  b().setPicture(forms::Picture());  // a white board to stamp on
  b().Cls();

  // This press only switches from the region tool to stamping and hides the picture. The ink count
  // of 0 after the release shows that it painted nothing.
  Press({20, 20});
  EXPECT_EQ(s().RegionMode, kFalse16);
  EXPECT_EQ(s().StampMode, kTrue16);
  EXPECT_FALSE(b().Image1->Visible());
  Release({20, 20});
  EXPECT_EQ(InkCount(), 0);

  Move({30, 40}, 0);  // the stamp follows the pointer
  EXPECT_TRUE(b().Image1->Visible());
  // The stamp is shown one pixel to the right of the pointer, 30 + 1, but it is painted with its
  // corner exactly at the press point, as the loop below checks.
  EXPECT_EQ(b().Image1->Left(), 31);
  EXPECT_EQ(b().Image1->Top(), 40);

  // Drops the clipboard calls made by the capture, so the check below sees only what the stamping
  // press does.
  clip.calls.clear();
  Press({40, 50});
  Release({40, 50});
  EXPECT_FALSE(clip.calls.contains("SetPicture"));  // no undo copy while stamping
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 50; ++x) ASSERT_EQ(At(40 + x, 50 + y), PixelOf(region, x, y)) << x << " " << y;
  // The stamp covers x 40 to 89 and y 50 to 109, so these three points are the first pixels
  // outside its left, right and bottom edges.
  EXPECT_EQ(At(39, 50), kWhite);
  EXPECT_EQ(At(90, 50), kWhite);
  EXPECT_EQ(At(40, 110), kWhite);

  // A drag while stamping stamps at the press and draws no pencil line.
  Press({200, 150});
  // The drag passes over (150, 150), which neither stamp covers: the first ends at x 89 and the
  // second starts at x 200. Ink there could only come from a drawn line.
  Move({100, 150});
  Release({100, 150});
  EXPECT_EQ(At(200, 150), PixelOf(region, 0, 0));
  EXPECT_EQ(At(150, 150), kWhite);
}

TEST_F(Regions, TheStampUnderThePointerLetsItsMovesAndPressesThroughToTheBoard) {
  PaintPattern();
  MarkRegion();
  const QImage region = b().Image1->picture().image();
  b().setPicture(forms::Picture());
  b().Cls();
  Press({20, 20});
  Release({20, 20});
  // Puts the 50 x 60 stamp at (31, 40), so the next pointer position, (60, 45), falls inside it
  // and childAt can find the stamp instead of the board.
  AtPointer(QEvent::MouseMove, {30, 40}, Qt::NoButton, Qt::NoButton);
  // More than a pixel to the right: the pointer is where the stamp now lies.
  AtPointer(QEvent::MouseMove, {60, 45}, Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(b().Image1->Left(), 61);
  AtPointer(QEvent::MouseButtonPress, {60, 45}, Qt::LeftButton, Qt::LeftButton);
  AtPointer(QEvent::MouseButtonRelease, {60, 45}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(At(60, 45), PixelOf(region, 0, 0));
  // The far corner of the region, (49, 59), lands at 60 + 49 and 45 + 59, which shows that the
  // whole stamp was painted from the press point.
  EXPECT_EQ(At(109, 104), PixelOf(region, 49, 59));
}

TEST_F(Regions, RightReleaseHidesOutlineAndPictureAndKeepsTheTool) {
  PaintPattern();
  // Button 2 makes this a right drag. It ends with the outline and picture hidden, where the left
  // release leaves both showing.
  MarkRegion(2);
  EXPECT_FALSE(b().Shp->Visible());
  EXPECT_FALSE(b().Image1->Visible());
  EXPECT_EQ(s().RegionMode, kTrue16);
  EXPECT_EQ(b().RegionDragging, kFalse16);
}

TEST_F(Regions, ShiftRightPressPastesTheClipboardAtHalfOrOneAndAHalfTimes) {
  // Another picture on the clipboard after a 40 x 20 capture: its top-left 40 x 20 is
  // pasted, left half red, right half blue.
  QImage held(60, 30, QImage::Format_RGB32);
  // Green marks what lies beyond the captured 40 x 20. If the paste scaled the full 60 x 30
  // picture instead, green would turn up at the right and bottom edges checked below.
  held.fill(Qt::green);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 40; ++x) held.setPixelColor(x, y, platform::ToQColor(x < 20 ? kRed : kBlue));

  struct Case {
    int shift;
    int w, h;
  };
  // A shift value of 1 halves 40 x 20 to 20 x 10, and 3 enlarges it to 60 x 30.
  for (const Case c : {Case{1, 20, 10}, Case{3, 60, 30}}) {
    SCOPED_TRACE(c.shift);
    s().RegionMode = kTrue16;
    Drag({10, 10}, {50, 30});
    ASSERT_EQ(b().pich->Width(), 40);
    ASSERT_EQ(b().pich->Height(), 20);
    // Must come after the drag, because the capture puts its own picture on the clipboard and
    // would overwrite this one.
    clip.HoldPicture(forms::Picture::FromImage(held));
    b().setPicture(forms::Picture());
    Press({100, 100}, 2, c.shift);
    EXPECT_EQ(s().RegionMode, kFalse16);
    EXPECT_EQ(At(105, 100), kRed);
    // The paste starts 5 pixels right of the press, at x 105. For the width of 20 the colours meet
    // at 115, so 113 is checked for red and 116 for blue, leaving out the pixels at the seam where
    // scaling may mix them.
    EXPECT_EQ(At(105 + c.w / 2 - 2, 100 + c.h - 1), kRed);
    EXPECT_EQ(At(105 + c.w / 2 + 1, 100), kBlue);
    EXPECT_EQ(At(105 + c.w - 1, 100 + c.h - 1), kBlue);
    EXPECT_EQ(At(104, 100), kWhite);
    EXPECT_EQ(At(105 + c.w, 100), kWhite);
    EXPECT_EQ(At(105, 100 + c.h), kWhite);
    Release({100, 100}, 2, c.shift);
  }
}

TEST_F(Regions, PasteWithoutAPictureOnTheClipboardPastesNothingAndEndsTheTool) {
  s().RegionMode = kTrue16;
  Drag({10, 10}, {50, 30});
  clip.HoldText(QStringLiteral("text"));
  // The capture left a picture on the clipboard, so it has to be emptied for the paste to find
  // none.
  clip.HoldPicture(forms::Picture());
  b().Cls();
  Press({100, 100}, 2, 1);
  EXPECT_EQ(s().RegionMode, kFalse16);
  EXPECT_EQ(InkCount(), 0);
}

TEST_F(Regions, AClickWithoutAMoveCapturesNothingAndKeepsGoing) {
  PaintPattern();
  s().RegionMode = kTrue16;
  Press({100, 100});
  Release({100, 100});
  // The picture control is shown even though it holds nothing, so its visibility alone does not
  // prove that a region was captured.
  EXPECT_TRUE(b().Image1->Visible());
  EXPECT_TRUE(b().Image1->picture().isEmpty());
  EXPECT_EQ(s().RegionMode, kTrue16);
}

TEST_F(Regions, OpenedPictureFollowsThePointerAndIsPaintedStretchedAtEachLeftPress) {
  QImage opened(10, 10, QImage::Format_RGB32);
  opened.fill(platform::ToQColor(kRed));
  b().Image5->setPicture(forms::Picture::FromImage(opened));
  // Image6 supplies the size and Image5 the picture, so the 10 x 10 red square is painted 30 x 20,
  // covering x 100 to 129 and y 100 to 119 for a press at (100, 100).
  b().Image6->Move(0, 0, 30, 20);
  s().FileStampMode = kTrue16;
  s().RegionMode = kTrue16;

  Move({50, 60}, 0);
  EXPECT_EQ(b().Image1->Left(), 55);
  EXPECT_EQ(b().Image1->Top(), 60);
  EXPECT_EQ(b().Image1->Width(), 30);
  EXPECT_EQ(b().Image1->Height(), 20);
  EXPECT_FALSE(b().Image1->Visible());

  Press({100, 100});
  Release({100, 100});
  EXPECT_EQ(At(100, 100), kRed);
  EXPECT_EQ(At(129, 119), kRed);
  EXPECT_EQ(At(130, 100), kWhite);
  EXPECT_EQ(At(100, 120), kWhite);

  // The capture that followed shows the picture; the next press stamps it once more and
  // starts the stamping, which does not paint a second time.
  EXPECT_TRUE(b().Image1->Visible());
  // Clears the first stamp so that the ink count at the end covers the second press alone: 30 x 20
  // is exactly one stretched stamp.
  b().Cls();
  Press({200, 200});
  Release({200, 200});
  EXPECT_EQ(s().StampMode, kTrue16);
  // The picture itself stays at its original 10 x 10; the stretching happens only when it is
  // painted.
  EXPECT_EQ(b().Image1->picture().image(), b().Image5->picture().image());
  EXPECT_EQ(At(200, 200), kRed);
  EXPECT_EQ(InkCount(), 30 * 20);
}

// ---------------------------------------------------------------- saving a region

class SaveRegion : public Regions {
 protected:
  void SetUp() override {
    Regions::SetUp();
    // Two flat halves, so a lossy format still reads back the region's colours.
    Box(0, 0, 300, 300, kWhite);
    Box(150, 200, 300, 300, kRed);
    // Overwrites the right part of the red from x 225 on. A region captured from x 201 therefore
    // changes colour near its middle, at 225 - 201 = 24.
    Box(225, 200, 300, 300, kBlue);
    // RegionMode is left to each test, since a finished save switches both modes off. The line and
    // rectangle tools are turned on so a test can tell which of them the release ends.
    s().SaveRegionMode = true;
    s().LineTool = kTrue16;
    s().RectangleTool = true;
    layouts.calls.clear();
  }
  QString InRoot(const QString& name) const { return QDir(root.path()).filePath(name); }
  void Answer(const QString& name, int filterIndex = 0) {
    // The answer has to be queued before the drag whose release asks for a file name.
    dialogs.files.push_back(services::FileAnswer{InRoot(name), filterIndex});
  }
  // The saved region has the red half left of column 24 and the blue half from 25 on.
  static void ExpectRegionColours(const QImage& img, int tolerance) {
    // A failed ASSERT here leaves only this helper, not the calling test, but it does keep the
    // pixel reads below from running on an empty or wrongly sized image.
    ASSERT_EQ(img.width(), 50);
    ASSERT_EQ(img.height(), 60);
    auto near = [tolerance](QColor got, QColor want) {
      return std::abs(got.red() - want.red()) <= tolerance && std::abs(got.green() - want.green()) <= tolerance &&
             std::abs(got.blue() - want.blue()) <= tolerance;
    };
    // The sample points stay at least four columns away from the colour change, where JPEG
    // compression would blur red into blue.
    for (const QPoint p : {QPoint(2, 2), QPoint(20, 55)})
      EXPECT_TRUE(near(img.pixelColor(p), platform::ToQColor(kRed))) << p.x() << " " << p.y();
    for (const QPoint p : {QPoint(30, 2), QPoint(47, 57)})
      EXPECT_TRUE(near(img.pixelColor(p), platform::ToQColor(kBlue))) << p.x() << " " << p.y();
  }
};

TEST_F(SaveRegion, EachPictureExtensionGivesItsOwnFormatAndOthersABitmapWithBmpAdded) {
  struct Case {
    const char* typed;
    const char* written;
    const char* format;
    int filterIndex;
    int tolerance;
  };
  const Case cases[] = {
      {"r.bmp", "r.bmp", "bmp", 0, 0},         {"r.jpg", "r.jpg", "jpeg", 1, 12},
      {"r.JPEG", "r.JPEG", "jpeg", 6, 12},     {"r.png", "r.png", "png", 6, 0},
      {"r.ico", "r.ico.bmp", "bmp", 2, 0},     {"region", "region.bmp", "bmp", 6, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    s().RegionMode = kTrue16;
    s().SaveRegionMode = true;
    Answer(QString::fromLatin1(c.typed), c.filterIndex);
    Press({200, 200});
    Move({150, 260});
    Release({150, 260});
    QImageReader reader(InRoot(QString::fromLatin1(c.written)));
    // Makes the reader look at the file's bytes instead of its extension, so a bitmap written
    // under a .png name would not pass.
    reader.setDecideFormatFromContent(true);
    EXPECT_EQ(reader.format(), QByteArray(c.format));
    ExpectRegionColours(reader.read(), c.tolerance);
  }
  EXPECT_TRUE(boxes.calls.isEmpty());
  // Nothing but the written files, no temporary left behind.
  EXPECT_EQ(QDir(root.path()).entryList(QDir::Files).size(), 6);
}

TEST_F(SaveRegion, TheDialogAsksBeforeReplacingAndTheReleaseResetsTheToolsWithoutALayoutSwitch) {
  s().RegionMode = kTrue16;
  Answer(QStringLiteral("r.bmp"));
  Press({200, 200});
  Move({150, 260});
  Release({150, 260});

  ASSERT_EQ(dialogs.calls.size(), 1);
  const services::FileRequest& asked = dialogs.calls[0].file;
  EXPECT_TRUE(asked.confirmOverwrite);
  EXPECT_EQ(asked.nameFilters.size(), 7);
  EXPECT_EQ(asked.nameFilters[1], QStringLiteral("Jpeg (.jpg) (*.jpg)"));

  EXPECT_EQ(s().RegionMode, kFalse16);
  EXPECT_FALSE(s().SaveRegionMode);
  EXPECT_EQ(s().LineTool, kFalse16);
  EXPECT_TRUE(s().RectangleTool);  // not the save's to end
  EXPECT_TRUE(s().PencilMode);
  EXPECT_FALSE(b().Shp->Visible());
  EXPECT_FALSE(b().Image1->Visible());
  EXPECT_EQ(b().MousePointer(), forms::kPointerCross);
  EXPECT_FALSE(layouts.calls.contains("Next"));
}

TEST_F(SaveRegion, CancelWritesNothing) {
  s().RegionMode = kTrue16;
  // An empty optional stands for a cancelled dialog. The hidden files are listed too, so a
  // leftover temporary with a dotted name would also be noticed.
  dialogs.files.push_back(std::nullopt);
  Press({200, 200});
  Move({150, 260});
  Release({150, 260});
  EXPECT_TRUE(QDir(root.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
  EXPECT_TRUE(boxes.calls.isEmpty());
  EXPECT_EQ(s().RegionMode, kFalse16);
}

TEST_F(SaveRegion, AFailedWriteSaysSoAndLeavesTheOldFile) {
  // A folder that is not there, then a name taken by a folder.
  QDir(root.path()).mkdir(QStringLiteral("taken.bmp"));
  for (const char* name : {"missing/r.bmp", "taken.bmp"}) {
    SCOPED_TRACE(name);
    // Each round must produce exactly one box, so the one from the previous round is dropped
    // first.
    boxes.calls.clear();
    s().RegionMode = kTrue16;
    s().SaveRegionMode = true;
    Answer(QString::fromLatin1(name));
    Press({200, 200});
    Move({150, 260});
    Release({150, 260});
    ASSERT_EQ(boxes.calls.size(), 1);
    // The message says in Arabic that the picture could not be saved.
    EXPECT_EQ(boxes.calls[0].prompt, QStringLiteral("تعذر حفظ الصورة"));
  }
  EXPECT_TRUE(QFileInfo(InRoot(QStringLiteral("taken.bmp"))).isDir());
  EXPECT_FALSE(QFile::exists(InRoot(QStringLiteral("missing"))));
}

TEST_F(SaveRegion, ANameWithBmpAddedThatExistsIsReplacedOnlyWhenTheUserSaysSo) {
  QFile old(InRoot(QStringLiteral("r.ico.bmp")));
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("old");
  old.close();
  // No has to come first: after Yes the old content is gone and there would be nothing left to
  // keep. The dialog was asked about r.ico, so the existing r.ico.bmp needs this separate
  // question.
  for (int answer : {services::vbNo, services::vbYes}) {
    s().RegionMode = kTrue16;
    s().SaveRegionMode = true;
    boxes.answers.push_back(answer);
    Answer(QStringLiteral("r.ico"));
    Press({200, 200});
    Move({150, 260});
    Release({150, 260});
    QFile f(InRoot(QStringLiteral("r.ico.bmp")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll() == "old", answer == services::vbNo);
  }
  // One question per round and no more, so neither round reported a failed write.
  EXPECT_EQ(boxes.calls.size(), 2);
}

// ---------------------------------------------------------------- the waiting text

class WaitingText : public RegionTools {
 protected:
  void Wait(const QString& text) {
    b().Text1->setText(text);
    s().TextBuffer = text;
    // The text, the buffer and the state are set together to stand in for a user who has typed and
    // not yet placed the text.
    s().TextState = kTextWaiting;
    b().lbltxt->show();
  }
  // The ink's bounding box.
  QRect Ink() {
    // A default QRect is null, and uniting it with a pixel gives that pixel, so a board without
    // ink returns an empty rectangle.
    QRect r;
    for (int y = 0; y < b().PixelHeight(); ++y)
      for (int x = 0; x < b().PixelWidth(); ++x)
        if (At(x, y) != kWhite) r |= QRect(x, y, 1, 1);
    return r;
  }
};

TEST_F(WaitingText, IsPrintedAtTheReleasePointAfterADragAndAtThePressPointAfterAClick) {
  b().setFontSize(20);
  Wait(QStringLiteral("ab"));
  Press({40, 40});
  Move({80, 60});
  Move({120, 90});
  // The label is shown at the pointer's x plus 1, while the printed text starts from the release
  // point itself, 120.
  EXPECT_EQ(b().lbltxt->Left(), 121);
  EXPECT_EQ(b().lbltxt->Top(), 90);
  Release({120, 90});

  QRect ink = Ink();
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_GE(ink.left(), 120);
  EXPECT_GE(ink.top(), 90);
  EXPECT_LE(ink.right(), 120 + b().TextWidth(QStringLiteral("ab")));
  // Any shade other than white and black fails, so the text must be printed without smoothed
  // edges.
  for (int y = ink.top(); y <= ink.bottom(); ++y)  // in the board's ForeColor
    for (int x = ink.left(); x <= ink.right(); ++x) ASSERT_TRUE(At(x, y) == kWhite || At(x, y) == kBlack);
  EXPECT_EQ(s().TextState, kTextPrinted);
  EXPECT_TRUE(s().TextBuffer.isEmpty());
  EXPECT_TRUE(b().Command15->Visible());
  EXPECT_FALSE(b().lbltxt->Visible());

  // A second release without new text prints nothing.
  const QImage before = b().image();
  Press({200, 200}, 2);
  Release({200, 200}, 2);
  EXPECT_EQ(b().image(), before);

  // Removes the first text so that the bounding box measures the second one alone.
  b().Cls();
  Wait(QStringLiteral("ab"));
  Press({30, 200});
  Release({30, 200});
  ink = Ink();
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_GE(ink.left(), 30);
  EXPECT_GE(ink.top(), 200);
  // Together with the lower bound of 30 this ties the ink to the press point, allowing a few
  // pixels for the space before the first letter.
  EXPECT_LE(ink.left(), 40);
}

TEST_F(WaitingText, TheLabelLetsThePointerThroughToTheBoardAndShowsItsTextOnly) {
  b().setFontSize(20);
  Wait(QStringLiteral("ab"));
  EXPECT_EQ(b().lbltxt->BackStyle(), 0);
  AtPointer(QEvent::MouseButtonPress, {40, 40}, Qt::LeftButton, Qt::LeftButton);
  // Moves the label to x 81, so the next position, (100, 65), can hit the label and childAt has to
  // look past it.
  AtPointer(QEvent::MouseMove, {80, 60}, Qt::NoButton, Qt::LeftButton);
  // A move of more than a pixel to the right lands where the label now lies.
  AtPointer(QEvent::MouseMove, {100, 65}, Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(b().lbltxt->Left(), 101);
  AtPointer(QEvent::MouseButtonRelease, {100, 65}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(s().TextState, kTextPrinted);
  const QRect ink = Ink();
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_GE(ink.left(), 100);
  EXPECT_GE(ink.top(), 65);
}

}  // namespace
