// The board's picture list, saved-picture list and viewer, on temporary folders.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QImage>
#include <gtest/gtest.h>
#include <unistd.h>

#include "common/immutable.h"
#include "ds_test_fixture.h"
#include "platform/forms/file_lists.h"
#include "platform/services/clipboard.h"
#include "platform/services/msgbox.h"

namespace {

using ds_test::BoardWithFakePalette;

// Drives the board's folder, drive and file lists, its viewer and its delete question through
// their handlers, then reads pixels, captions and list contents back. The tests build on one
// fixture that puts a fake clipboard and fake message boxes in place of the services and moves the
// drive root into a temporary folder; two further fixtures add a folder with two pictures, and a
// larger board with a patterned picture. Setting a folder list's path refills its file list, and
// setting a file list's index runs the click that loads the entry. Erased drawings are detected by
// sampling a pixel inside the drawn box but outside the loaded picture.
const QRgb kWhite = qRgb(255, 255, 255);

// A picture whose every pixel tells where it stands.
QImage Pattern(int w, int h) {
  QImage im(w, h, QImage::Format_RGB32);
  // Red and green hold x and y modulo 256, blue holds the two quotients: (300, 270) gives 44, 14
  // and 1 * 16 + 1 = 17. Colours stay unique up to 4096 x 4096, where a quotient would need more
  // than four bits.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) im.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 16 + y / 256));
  return im;
}

// The default 16 x 12 is chosen against the box from Draw, which spans 5 to 25: pixel (3, 3) lies
// in the picture only and (20, 20) in the box only, so one tells of the load and the other of the
// erasing.
QImage Solid(QRgb c, int w = 16, int h = 12) {
  QImage im(w, h, QImage::Format_RGB32);
  im.fill(c);
  return im;
}

// The fakes are members, and the services hold plain pointers to them, so they must be withdrawn
// before the fixture is destroyed.
class Files : public BoardWithFakePalette {
 protected:
  void SetUp() override {
    BoardWithFakePalette::SetUp();
    services::SetClipboard(&clip);
    services::SetMsgBox(&boxes);
    // The old root has to be read before it is replaced, since TearDown puts this value back.
    oldRoot = forms::DriveRoot();
    forms::SetDriveRoot(root.path());
  }
  void TearDown() override {
    BoardWithFakePalette::TearDown();
    // Later tests would otherwise reach a fake that died with this fixture.
    services::SetClipboard(nullptr);
    services::SetMsgBox(nullptr);
    forms::SetDriveRoot(oldRoot);
  }

  ds& Board(int w = 160, int h = 120) {
    ds& b = board::Board();
    // The client size is given in units of 15 to the pixel, so 160 x 120 pixels are passed as 2400
    // x 1800.
    b.SetClientSize(w * 15, h * 15);
    return b;
  }
  QString Folder(const QString& name) {
    // mkpath also succeeds when the folder exists, so a test may ask for the same name repeatedly,
    // as the failed-deletion loop does.
    QDir(root.path()).mkpath(name);
    return QDir(root.path()).filePath(name);
  }
  // The suffix of the path picks the file format. A failed assertion leaves only this helper, and
  // the calling test runs on.
  static void Put(const QString& path, const QImage& im) { ASSERT_TRUE(im.save(path)) << path.toStdString(); }
  static void PutText(const QString& path, const QByteArray& bytes = "not a picture") {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  static QString Native(const QString& folder, const QString& name) {
    return QDir::toNativeSeparators(QDir(folder).filePath(name));
  }
  // A filled red box drawn on the board.
  static void Draw(ds& b) { b.Line(5, 5, 25, 25, 0x000000FF, forms::LineKind::BoxFill); }
  // The board's colours keep red in the lowest byte and QRgb keeps it in bits 16 to 23, so the
  // 0x000000FF that Draw passes reads back as this value.
  static QRgb Red() { return qRgb(255, 0, 0); }

  services::FakeClipboard clip;
  services::FakeMessageBoxes boxes;
  QString oldRoot;
};

// ------------------------------------------------------------------ saved-picture list

TEST_F(Files, Dir2CountsOnlyMatchingFilesAndOnlyOnARealChange) {
  ds& b = Board();
  const QString f = Folder("geo");
  // These seven names match, whatever the case of their suffix. The next five do not, among them
  // "k.jpeg" and a file called just "bmp" with no dot.
  for (const char* n : {"a.bmp", "B.JPG", "c.ico", "d.wmf", "e.jpg", "f.Bmp", "g.jpg"}) PutText(QDir(f).filePath(n));
  for (const char* n : {"h.gif", "i.png", "j.txt", "k.jpeg", "bmp"}) PutText(QDir(f).filePath(n));
  QDir(f).mkdir("l.bmp");  // a folder is no entry

  b.Dir2->setPath(f);
  EXPECT_EQ(b.File2->ListCount(), 7);
  EXPECT_EQ(b.File2->Path(), QDir::cleanPath(f));
  // After a folder change the index holds the number of entries, which is one past the last valid
  // index, 6.
  EXPECT_EQ(b.File2Index, 7);
  EXPECT_EQ(b.JpegCounter, 7);

  // The same folder again is no change: the counter a page key moved on stays.
  b.JpegCounter = 9;
  // The counter was moved to 9 because a rerun of the change would put it back to 7, which makes
  // the skipped rerun visible.
  b.Dir2->setPath(f);
  EXPECT_EQ(b.JpegCounter, 9);

  // An empty folder starts the counter at 0; the drive's change points back at the root.
  b.Dir2->setPath(Folder("empty"));
  EXPECT_EQ(b.JpegCounter, 0);
  PutText(QDir(root.path()).filePath("top.jpg"));
  b.Drive2_Change();
  EXPECT_EQ(b.Dir2->Path(), QDir::cleanPath(root.path()));
  // Only top.jpg counts here; the folders "geo" and "empty" in the root are no entries.
  EXPECT_EQ(b.JpegCounter, 1);
  EXPECT_EQ(b.File2Index, 1);
}

TEST_F(Files, File2ClickShowsTheEntryAsBackgroundAndNamesIt) {
  ds& b = Board();
  const QString f = Folder("saved");
  const QRgb colours[] = {qRgb(0, 0, 200), qRgb(0, 200, 0), qRgb(200, 0, 0), qRgb(9, 9, 9)};
  const char* names[] = {"p0.bmp", "p1.bmp", "p2.bmp", "p3.bmp"};
  for (int i = 0; i < 4; ++i) Put(QDir(f).filePath(names[i]), Solid(colours[i]));
  b.Dir2->setPath(f);
  // Set to a value other than 0 so that the reset made by the click can be seen.
  b.JpegFolderSet = 1;
  Draw(b);

  b.File2->setListIndex(2);
  EXPECT_EQ(b.File2Index, 2);
  EXPECT_EQ(b.JpegFolderSet, 0);
  EXPECT_EQ(b.Caption(), Native(f, "p2.bmp"));
  EXPECT_EQ(b.CurrentPictureFile, b.Caption());
  EXPECT_EQ(b.image().pixel(3, 3), colours[2]);
  EXPECT_EQ(b.image().pixel(20, 20), kWhite) << "the drawing is erased";

  b.File2->setListIndex(0);
  EXPECT_EQ(b.File2Index, 0);
  EXPECT_EQ(b.Caption(), Native(f, "p0.bmp"));
  EXPECT_EQ(b.image().pixel(3, 3), colours[0]);

  // The undo copy holds the board as it was before that load.
  b.Label15_Click();
  // Undo goes back one load: the copy taken before p0 replaced the one taken before p2, so the
  // colour of p2 returns and not the red box.
  EXPECT_EQ(b.image().pixel(3, 3), colours[2]);
}

TEST_F(Files, File2EntryThatIsNoPictureKeepsTheBoardAndStillMovesOn) {
  ds& b = Board();
  const QString f = Folder("saved");
  Put(QDir(f).filePath("a.bmp"), Solid(qRgb(0, 0, 200)));
  PutText(QDir(f).filePath("b.jpg"));  // not a picture at all
  PutText(QDir(f).filePath("c.wmf"));  // metafiles are not read
  b.Dir2->setPath(f);
  Draw(b);
  // A deep copy, so that later painting on the board cannot change what it is compared with.
  const QImage before = b.image().copy();
  for (int i : {1, 2}) {
    b.File2->setListIndex(i);
    EXPECT_EQ(b.File2Index, i);
    // The title follows the chosen entry even though its picture could not be loaded.
    EXPECT_EQ(b.Caption(), Native(f, b.File2->List(i)));
    EXPECT_EQ(b.image(), before);
  }
  EXPECT_TRUE(clip.calls.isEmpty()) << "no undo copy for a load that did not happen";
}

// ------------------------------------------------------------------ picture list

TEST_F(Files, Dir1ListsTheFolderAndShowsItsPathWithoutAPictureFile) {
  ds& b = Board();
  const QString f = Folder("pics");
  PutText(QDir(f).filePath("one.gif"));
  PutText(QDir(f).filePath("two.png"));
  // Filled beforehand so that the clearing by the folder change shows.
  b.CurrentPictureFile = QStringLiteral("/somewhere/x.jpg");
  b.Dir1->setPath(f);
  EXPECT_EQ(b.File1->Path(), QDir::cleanPath(f));
  // This list takes .gif but not .png, while the saved-picture list above leaves out both.
  EXPECT_EQ(b.File1->ListCount(), 1);
  EXPECT_EQ(b.Caption(), QDir::toNativeSeparators(QDir::cleanPath(f)));
  EXPECT_TRUE(b.CurrentPictureFile.isEmpty());

  b.Drive1_Change();
  EXPECT_EQ(b.Dir1->Path(), QDir::cleanPath(root.path()));
  // Only the drive handler was called, so the file list arrived here by way of the folder list's
  // own change.
  EXPECT_EQ(b.File1->Path(), QDir::cleanPath(root.path()));
}

TEST_F(Files, File1ClickLoadsBoardViewerAndPreview) {
  ds& b = Board();
  const QString f = Folder("pics");
  Put(QDir(f).filePath("a.bmp"), Solid(qRgb(0, 0, 200)));
  Put(QDir(f).filePath("b.bmp"), Solid(qRgb(0, 200, 0), 30, 20));
  b.Dir1->setPath(f);
  Draw(b);

  b.File1->setListIndex(1);
  EXPECT_EQ(b.File1Index, 1);
  EXPECT_EQ(b.image().pixel(3, 3), qRgb(0, 200, 0));
  // (40, 40) lies outside both the 30 x 20 picture and the box, so it shows the bare board.
  EXPECT_EQ(b.image().pixel(40, 40), kWhite);
  EXPECT_EQ(b.Picture2->picture().image(), Solid(qRgb(0, 200, 0), 30, 20));
  EXPECT_EQ(b.Picture1->picture().image(), Solid(qRgb(0, 200, 0), 30, 20));

  // "مسح" brings back the drawing the load erased.
  b.Label15_Click();
  EXPECT_EQ(b.image().pixel(20, 20), Red());

  // With the preview shown the board keeps its picture.
  b.Picture1->show();
  // A load onto the board would turn (20, 20) white, because the 16 x 12 picture does not reach it
  // and the drawing would be erased. Red there proves that only the viewer took the new picture.
  b.File1->setListIndex(0);
  EXPECT_EQ(b.File1Index, 0);
  EXPECT_EQ(b.image().pixel(20, 20), Red());
  EXPECT_EQ(b.Picture2->picture().image(), Solid(qRgb(0, 0, 200)));
}

TEST_F(Files, File1EntriesThatAreNoPictureChangeNothing) {
  ds& b = Board();
  const QString f = Folder("pics");
  Put(QDir(f).filePath("a.bmp"), Solid(qRgb(0, 0, 200)));
  PutText(QDir(f).filePath("b.wmf"));
  // The bytes open like a JPEG, so the file fails in its content and not just by its name. The
  // space after \xE0 ends the hex escape, which would otherwise swallow the "c"; 4 bytes and 10
  // characters make the length 14.
  PutText(QDir(f).filePath("c.jpg"), QByteArray("\xFF\xD8\xFF\xE0 cut short", 14));
  b.Dir1->setPath(f);
  // Gives the viewer a known picture, which the two failing entries must then leave in place.
  b.File1->setListIndex(0);
  Draw(b);
  const QImage before = b.image().copy();
  for (int i : {1, 2}) {
    b.File1->setListIndex(i);
    EXPECT_EQ(b.File1Index, i);
    EXPECT_EQ(b.image(), before);
    EXPECT_EQ(b.Picture2->picture().image(), Solid(qRgb(0, 0, 200)));
  }
}

TEST_F(Files, File1PressNamesTheChosenFileAndARightPressHidesTheGroup) {
  ds& b = Board();
  const QString f = Folder("pics");
  PutText(QDir(f).filePath("a.jpg"));
  b.Dir1->setPath(f);
  b.Dir1->show();
  b.Drive1->show();
  b.File1->show();

  b.File1_MouseDown(1, 0, 0, 0);
  // isVisibleTo asks whether the list would show if the board did, so the check does not depend on
  // the board being on screen.
  EXPECT_TRUE(b.File1->isVisibleTo(&b));
  EXPECT_TRUE(b.CurrentPictureFile.isEmpty()) << "no entry chosen yet: the title names the folder";

  b.File1->setListIndex(0);
  b.File1_MouseDown(2, 0, 0, 0);
  EXPECT_FALSE(b.Dir1->isVisibleTo(&b));
  EXPECT_FALSE(b.Drive1->isVisibleTo(&b));
  EXPECT_FALSE(b.File1->isVisibleTo(&b));
  EXPECT_EQ(b.Caption(), Native(f, "a.jpg"));
  EXPECT_EQ(b.CurrentPictureFile, Native(f, "a.jpg"));
}

// ------------------------------------------------------------------ deletion

class Deleting : public Files {
 protected:
  void SetUp() override {
    Files::SetUp();
    folder = Folder("pics");
    Put(QDir(folder).filePath("a.bmp"), Solid(qRgb(0, 0, 200)));
    Put(QDir(folder).filePath("b.bmp"), Solid(qRgb(0, 200, 0)));
  }
  void TearDown() override {
    // Order matters: the immutable flag goes first, then the folder becomes writable again, and
    // only then does the base clean up. It is done here because TearDown also runs after a failed
    // assertion or a skip.
    SetImmutable(QDir(folder).filePath("b.bmp"), false);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    Files::TearDown();
  }
  // A double-click on entry i as the user makes it: the click, then the double-click.
  void DoubleClick(ds& b, int i) {
    b.Dir1->show();
    b.File1->show();
    // An item view gets its mouse events on the viewport, and visualItemRect answers in the
    // viewport's coordinates.
    QWidget* vp = b.File1->viewport();
    const QPoint at = b.File1->visualItemRect(b.File1->item(i)).center();
    ds_test::Mouse(vp, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    ds_test::Mouse(vp, QEvent::MouseButtonRelease, at, Qt::LeftButton);
    // Qt sends the double-click event in place of the second press, so the sequence is press,
    // release, double-click, release.
    ds_test::Mouse(vp, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    ds_test::Mouse(vp, QEvent::MouseButtonRelease, at, Qt::LeftButton);
  }
  QString folder;
};

TEST_F(Deleting, NoKeepsTheFileYesDeletesItAndTheListForgetsIt) {
  ds& b = Board();
  b.Dir1->setPath(folder);

  // Answers are set up before the click, because the question is asked and answered inside the
  // handler.
  boxes.answers = {services::vbNo};
  DoubleClick(b, 1);
  EXPECT_EQ(b.File1Index, 1) << "the click runs first";
  EXPECT_EQ(b.image().pixel(3, 3), qRgb(0, 200, 0));
  ASSERT_EQ(boxes.calls.size(), 1);
  EXPECT_EQ(boxes.calls[0].prompt, QStringLiteral("هل تريد مسح الملفات"));
  EXPECT_EQ(boxes.calls[0].title, QStringLiteral("مسح الملفات"));
  EXPECT_EQ(boxes.calls[0].style, 36);
  EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath("b.bmp")));
  EXPECT_EQ(b.File1->ListCount(), 2);

  boxes.answers = {services::vbYes};
  DoubleClick(b, 1);
  EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath("b.bmp")));
  EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath("a.bmp")));
  EXPECT_EQ(b.File1->ListCount(), 1);
  EXPECT_EQ(b.File1->List(0), QStringLiteral("a.bmp"));
  EXPECT_EQ(boxes.calls.size(), 2) << "a deletion that worked says nothing more";
}

TEST_F(Deleting, TheListedFolderCountsNotTheProcessFolderNorTheDirListText) {
  ds& b = Board();
  b.Dir1->setPath(folder);
  // A file of the same name in the folder the folder list has moved on to.
  const QString other = Folder("other");
  Put(QDir(other).filePath("b.bmp"), Solid(qRgb(1, 2, 3)));
  b.File1->setListIndex(1);
  // Without its change handler the folder list can move to "other" while the file list stays on
  // the first folder. Both hold a b.bmp, so the survivor tells which path the deletion used.
  b.Dir1->Change = nullptr;  // the folder list moves on, the file list stays
  b.Dir1->setPath(other);

  boxes.answers = {services::vbYes};
  b.File1_DblClick();
  EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath("b.bmp")));
  EXPECT_TRUE(QFileInfo::exists(QDir(other).filePath("b.bmp")));
}

TEST_F(Deleting, AFailedDeletionSaysSoAndTheBoardGoesOn) {
  struct Case {
    const char* what;
    std::function<void(const QString& folder, const QString& outside)> prepare;
  };
  // Each case replaces b.bmp after it was listed and chosen, so the handler works from an entry
  // that no longer matches the disk.
  const Case cases[] = {
      {"already gone", [](const QString& f, const QString&) { QFile::remove(QDir(f).filePath("b.bmp")); }},
      {"now a folder",
       [](const QString& f, const QString&) {
         QFile::remove(QDir(f).filePath("b.bmp"));
         QDir(f).mkdir("b.bmp");
       }},
      {"a link to a file elsewhere",
       [](const QString& f, const QString& outside) {
         QFile::remove(QDir(f).filePath("b.bmp"));
         // The link takes the listed name and points to the outside file; neither may the deletion
         // report success nor the target disappear.
         QFile::link(outside, QDir(f).filePath("b.bmp"));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ds& b = Board();
    const QString outside = QDir(Folder("elsewhere")).filePath("keep.bmp");
    Put(outside, Solid(qRgb(5, 5, 5)));
    b.Dir1->setPath(folder);
    // From the second round on the path is already set, so the list is told to read the folder
    // again.
    b.File1->Refresh();
    b.File1->setListIndex(1);
    c.prepare(folder, outside);
    boxes.calls.clear();
    // The first answer confirms the deletion, the second closes the failure message.
    boxes.answers = {services::vbYes, services::vbOK};

    b.File1_DblClick();
    // Must stop the test on a mismatch, since the next line reads the second call.
    ASSERT_EQ(boxes.calls.size(), 2);
    EXPECT_EQ(boxes.calls[1].prompt, QStringLiteral("تعذر مسح الملف"));
    EXPECT_TRUE(QFileInfo::exists(outside));
    EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath("a.bmp")));

    // Clean for the next case.
    QDir(folder).rmdir("b.bmp");
    // rmdir cleared the folder case, and this clears the link case, removing the link itself and
    // not its target. Whichever does not apply simply fails.
    QFile::remove(QDir(folder).filePath("b.bmp"));
    Put(QDir(folder).filePath("b.bmp"), Solid(qRgb(0, 200, 0)));
  }
}

TEST_F(Deleting, AReadOnlyFileInAReadOnlyFolderGivesTheMessage) {
  ds& b = Board();
  b.Dir1->setPath(folder);
  b.File1->setListIndex(1);
  const QString file = QDir(folder).filePath("b.bmp");
  QFile::setPermissions(file, QFile::ReadOwner);
  // On Unix, deleting a file needs write permission on its folder, not on the file, so taking it
  // from the folder is what blocks an ordinary user.
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
  // An administrator deletes from read-only folders; the file is then made immutable.
  if (access(QFile::encodeName(folder).constData(), W_OK) == 0 && !SetImmutable(file, true)) {
    GTEST_SKIP() << "this user deletes from read-only folders and files cannot be made immutable here";
  }
  boxes.answers = {services::vbYes, services::vbOK};
  b.File1_DblClick();
  ASSERT_EQ(boxes.calls.size(), 2);
  EXPECT_EQ(boxes.calls[1].prompt, QStringLiteral("تعذر مسح الملف"));
  EXPECT_TRUE(QFileInfo::exists(file));
  EXPECT_EQ(b.File1->ListCount(), 2);
}

TEST_F(Deleting, NoChosenEntryDeletesNothing) {
  ds& b = Board();
  b.Dir1->setPath(folder);
  boxes.answers = {services::vbYes, services::vbOK};
  // The question comes even with nothing chosen, and a Yes ends in the failure message. With an
  // empty name the path could come down to the folder itself, hence the check that it still
  // exists.
  b.File1_DblClick();
  ASSERT_EQ(boxes.calls.size(), 2);
  EXPECT_EQ(boxes.calls[1].prompt, QStringLiteral("تعذر مسح الملف"));
  EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 2);
  EXPECT_TRUE(QFileInfo(folder).isDir());
}

// ------------------------------------------------------------------ viewer

class Viewer : public Files {
 protected:
  ds& Board() {
    // Larger than the 975 x 718 viewer, so board pixels to the right of and below the viewer's
    // part can be checked.
    ds& b = Files::Board(1100, 800);
    return b;
  }
  // Covers the viewer at the largest offsets used with it: 200 + 975 = 1175 of 1200 columns and
  // 150 + 718 = 868 of 900 rows.
  const QImage pic = Pattern(1200, 900);
};

TEST_F(Viewer, StoredPlacesInPixels) {
  ds& b = Board();
  EXPECT_EQ(QRect(b.VScroll1->x(), b.VScroll1->y(), b.VScroll1->width(), b.VScroll1->height()), QRect(4, 4, 32, 645));
  EXPECT_EQ(QRect(b.HScroll1->x(), b.HScroll1->y(), b.HScroll1->width(), b.HScroll1->height()), QRect(24, 648, 985, 43));
  EXPECT_EQ(QRect(b.Picture2->x(), b.Picture2->y(), b.Picture2->width(), b.Picture2->height()), QRect(36, 13, 975, 718));
  EXPECT_EQ(b.HScroll1->Max(), 1000);
  EXPECT_EQ(b.VScroll1->Max(), 2000);
  EXPECT_FALSE(b.Picture2->isVisibleTo(&b));
  EXPECT_FALSE(b.File2->isVisibleTo(&b));
  EXPECT_FALSE(b.File1->isVisibleTo(&b));
  // childAt passes over hidden children, so both are shown first. The point (500, 660) lies in the
  // viewer, rows 13 to 730, and in the bar, rows 648 to 690.
  b.Picture2->show();
  b.HScroll1->show();
  EXPECT_EQ(b.childAt(500, 660), b.HScroll1) << "the bar lies over the viewer";
}

TEST_F(Viewer, OffsetsPickThePartShownInTheViewerAndAtTheBoardsCorner) {
  ds& b = Board();
  b.Picture2->setPicture(forms::Picture::FromImage(pic));
  struct Case {
    int h, v;
  };
  for (const Case c : {Case{0, 0}, Case{200, 0}, Case{0, 150}, Case{200, 150}}) {
    SCOPED_TRACE(testing::Message() << c.h << ", " << c.v);
    // Takes away what the previous case painted, so each case is judged on its own repaint.
    b.setPicture(forms::Picture());
    b.HScroll1->setValue(c.h);
    b.VScroll1->setValue(c.v);
    b.ViewerRepaint();
    const QImage& in = b.Picture2->image();
    EXPECT_EQ(in.pixel(0, 0), pic.pixel(c.h, c.v));
    EXPECT_EQ(in.pixel(100, 60), pic.pixel(c.h + 100, c.v + 60));
    const QImage& on = b.image();
    EXPECT_EQ(on.pixel(0, 0), pic.pixel(c.h, c.v));
    // The board gets the viewer's outer size, more than the viewer's inside shows.
    EXPECT_LT(in.width(), 975);
    // The last pixel of the 975 x 718 part: with offsets 200 and 150 it must equal picture pixel
    // (1174, 867). The two checks below sit one column and one row beyond it.
    EXPECT_EQ(on.pixel(974, 717), pic.pixel(c.h + 974, c.v + 717));
    EXPECT_EQ(on.pixel(975, 100), kWhite);
    EXPECT_EQ(on.pixel(100, 718), kWhite);
  }
}

TEST_F(Viewer, WithoutAPictureARepaintChangesNothing) {
  ds& b = Board();
  Draw(b);
  const QImage board = b.image().copy();
  const QImage viewer = b.Picture2->image().copy();
  b.HScroll1->setValue(300);
  b.VScroll1->setValue(40);
  b.Picture2->setWidth(900);
  b.Picture2_Resize();
  EXPECT_EQ(b.image(), board);
  // The drawing surface is 4 pixels smaller each way than the control, here 896 x 714.
  EXPECT_EQ(b.Picture2->image().size(), QSize(900 - 4, 718 - 4));
  EXPECT_EQ(b.Picture2->image().pixel(0, 0), viewer.pixel(0, 0));
}

TEST_F(Viewer, APressAtOffsetZeroKeepsStrokesAnOffsetRepaintsTwice) {
  ds& b = Board();
  // Narrower than offset plus viewer, so the second repaint leaves the first one's right edge.
  const QImage narrow = Pattern(1000, 900);
  b.Picture2->setPicture(forms::Picture::FromImage(narrow));
  auto stroke = [&] {
    // The press sets the start and the move draws from it, so the line runs from x = 10 to 60 and
    // crosses (30, 10).
    b.Picture2_MouseDown(1, 0, 10, 10);
    b.Picture2_MouseMove(1, 0, 60, 10);
  };
  const QRgb ink = platform::ToQColor(0x000000C0u).rgb();

  stroke();
  b.Picture2_MouseDown(1, 0, 0, 0);
  EXPECT_EQ(b.Picture2->image().pixel(30, 10), ink) << "nothing repainted at offset 0";

  b.HScroll1->setValue(150);
  stroke();
  // The stroke's own press repaints at this offset too, but before the line is drawn, so the ink
  // stays until the next press.
  EXPECT_EQ(b.Picture2->image().pixel(30, 10), ink);
  b.Picture2_MouseDown(2, 0, 0, 0);
  const QImage& in = b.Picture2->image();
  EXPECT_EQ(in.pixel(30, 10), narrow.pixel(180, 10)) << "the stroke is wiped";
  // Column 900 of the viewer would be column 1050 at offset 150, beyond the picture's 1000, so the
  // pixel can only come from the pass at offset 0.
  EXPECT_EQ(in.pixel(900, 10), narrow.pixel(900, 10)) << "the repaint at offset 0 came first";
  EXPECT_EQ(b.image().pixel(0, 0), narrow.pixel(150, 0));
  EXPECT_EQ(b.HScroll1->Value(), 150);
}

TEST_F(Viewer, OnlyTheLeftButtonAloneDraws) {
  ds& b = Board();
  b.Picture2->setPicture(forms::Picture::FromImage(pic));
  const QRgb ink = platform::ToQColor(0x000000C0u).rgb();
  for (int button : {2, 3, 4}) {
    // A press names one button while a move carries the sum of those held, so 3 is pressed as 1,
    // and 2 and 4 are pressed as 2.
    b.Picture2_MouseDown(button & 1 ? 1 : 2, 0, 10, 40);
    b.Picture2_MouseMove(button, 0, 80, 40);
    EXPECT_NE(b.Picture2->image().pixel(40, 40), ink) << button;
  }
  // The line still crosses x = 40, so the refused moves did not carry the start point along to 80.
  b.Picture2_MouseMove(1, 0, 80, 40);
  EXPECT_EQ(b.Picture2->image().pixel(40, 40), ink);
}

TEST_F(Viewer, DeleteClearsTheViewerToItsPictureFromTheCorner) {
  ds& b = Board();
  b.Picture2->setPicture(forms::Picture::FromImage(pic));
  b.HScroll1->setValue(200);
  b.Picture2_MouseMove(1, 0, 80, 40);  // from (0, 0)
  const QRgb ink = platform::ToQColor(0x000000C0u).rgb();
  int other = 45, shift = 0;
  b.Picture2_KeyDown(other, shift);
  // Setting the bar already repainted the viewer, so column 5 shows picture column 205, and key 45
  // leaves both that and the stroke alone.
  EXPECT_EQ(b.Picture2->image().pixel(5, 100), pic.pixel(205, 100));
  EXPECT_EQ(b.Picture2->image().pixel(40, 20), ink);
  int del = 46;
  b.Picture2_KeyDown(del, shift);
  // The picture is drawn from its own corner although the bar still stands at 200.
  EXPECT_EQ(b.Picture2->image().pixel(5, 100), pic.pixel(5, 100));
  EXPECT_EQ(b.Picture2->image().pixel(40, 20), pic.pixel(40, 20));
}

TEST_F(Viewer, LosingTheFocusClearsTheBoardToTheViewersPartAndUndoBringsItBack) {
  ds& b = Board();
  b.Picture2->setPicture(forms::Picture::FromImage(pic));
  b.HScroll1->setValue(100);
  b.setPicture(forms::Picture::FromImage(Solid(qRgb(0, 0, 90), 1100, 800)));
  Draw(b);
  // This box lies beyond the 975 x 718 part that the viewer gives the board, so it can vanish only
  // by clearing and not by being painted over.
  b.Line(1050, 780, 1090, 790, 0x000000FF, forms::LineKind::BoxFill);

  b.Picture2_LostFocus();
  EXPECT_EQ(b.image().pixel(0, 0), pic.pixel(100, 0));
  EXPECT_EQ(b.image().pixel(1060, 785), kWhite) << "drawing and old background are gone";

  b.Label15_Click();
  EXPECT_EQ(b.image().pixel(1060, 785), Red());
  // Beside the second box, so it shows that undo restores the old background as well as the
  // drawing.
  EXPECT_EQ(b.image().pixel(1000, 790), qRgb(0, 0, 90));
}

TEST_F(Viewer, OnlyFocusGoingToAnotherControlClearsTheBoard) {
  ds& b = Board();
  b.Picture2->setPicture(forms::Picture::FromImage(pic));
  auto focusOut = [&](Qt::FocusReason r) {
    b.setPicture(forms::Picture());
    Draw(b);
    QFocusEvent e(QEvent::FocusOut, r);
    // sendEvent runs the handler before it returns, so the pixel can be read at once. True means
    // that the red box survived.
    QApplication::sendEvent(b.Picture2, &e);
    return b.image().pixel(20, 20) == Red();
  };
  EXPECT_TRUE(focusOut(Qt::ActiveWindowFocusReason)) << "another window took the keys";
  EXPECT_TRUE(focusOut(Qt::PopupFocusReason));
  EXPECT_FALSE(focusOut(Qt::MouseFocusReason));
  EXPECT_FALSE(focusOut(Qt::OtherFocusReason));
}

TEST_F(Viewer, ClickHidesThePictureList) {
  ds& b = Board();
  b.Dir1->show();
  b.Drive1->show();
  b.File1->show();
  b.Picture2->show();
  // Sent as real mouse events, so the path from the viewer's click to its handler is tested too.
  ds_test::Mouse(b.Picture2, QEvent::MouseButtonPress, {20, 20}, Qt::LeftButton, Qt::LeftButton);
  ds_test::Mouse(b.Picture2, QEvent::MouseButtonRelease, {20, 20}, Qt::LeftButton);
  EXPECT_FALSE(b.Dir1->isVisibleTo(&b));
  EXPECT_FALSE(b.Drive1->isVisibleTo(&b));
  EXPECT_FALSE(b.File1->isVisibleTo(&b));
  EXPECT_TRUE(b.Picture2->isVisibleTo(&b));
}

}  // namespace
