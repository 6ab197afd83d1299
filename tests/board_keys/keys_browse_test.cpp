// The picture keys: saved pages (Up, Down), the picture list (PgUp, PgDn), the viewer
// (F12, Insert) and partner pictures (Enter, Shift+Enter).

#include <QMap>

#include "board/BoardState.h"
#include "board_keys/BoardKeys.h"
#include "keys_files_fixture.h"
#include "platform/forms/input.h"

namespace {

using file_keys::Distance;
using file_keys::FileKeys;
using file_keys::Press;
using file_keys::Solid;

const QRgb kWhite = qRgb(255, 255, 255);

class Browse : public FileKeys {
 protected:
  QRgb At(ds& b, int x, int y) { return b.Image().image().pixel(x, y); }
  // Saved pages are JPEG, which shifts colours slightly, so they are compared with a tolerance.
  // BMP pictures come back exact and are compared with ==.
  bool Near(QRgb a, QRgb c) { return Distance(a, c) < 16; }
  // A folder of solid pictures under the drive root, listed by the picture list.
  void PictureList(ds& b, const std::vector<std::pair<QString, QRgb>>& files) {
    QDir(drive).mkdir("pics");
    for (const auto& [name, c] : files) {
      // A .wmf entry gets bytes that can't be loaded as a picture, so it takes a place in the list
      // but fails when a key reaches it.
      if (name.endsWith(".wmf")) {
        QFile f(Path("pics/" + name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\xD7\xCD\xC6\x9A not drawn here");
      } else {
        // The format comes from the suffix in capitals, so "a.bmp" is written as BMP and "c7.JPG"
        // as JPG.
        ASSERT_TRUE(Solid(c).save(Path("pics/" + name), name.section('.', -1).toUpper().toLatin1()));
      }
    }
    b.Dir1->setPath(Path("pics"));
    // Setting the folder in Dir1 must refill File1 by itself. A failure here returns from this
    // helper only, and the test that called it carries on.
    ASSERT_EQ(b.File1->ListCount(), int(files.size()));
  }
};

TEST_F(Browse, UpAndDownStepThroughTheSavedPagesWithWrapAndNameThem) {
  ds& b = Board();
  const QRgb colours[] = {qRgb(200, 0, 0), qRgb(0, 160, 0), qRgb(0, 0, 200)};
  for (int i = 0; i < 3; ++i) {
    b.Line(0, 0, 63, 47, platform::FromQColor(QColor(colours[i])), forms::LineKind::BoxFill);
    // The three saves become geo00, geo01 and geo02, so a page's list index is also the number in
    // its name and the index of its colour.
    ASSERT_TRUE(F6(b, QStringLiteral("geo")));
  }
  b.File2Index = 0;
  struct Step {
    bool up;
    // Index after each key, with three pages: Up from 0 wraps to 2, Down from 2 wraps to 0, and
    // the steps between move by one.
    int index;
  } steps[] = {{true, 2}, {false, 0}, {false, 1}, {true, 0}, {true, 2}, {false, 0}};
  for (const Step& s : steps) {
    ASSERT_TRUE(Press([&] { s.up ? board_keys::PreviousSaved(b) : board_keys::NextSaved(b); }));
    EXPECT_EQ(b.File2Index, s.index);
    const QString page = Path(QStringLiteral("geo/geo0%1.jpg").arg(s.index));
    EXPECT_EQ(b.Caption(), page);
    EXPECT_EQ(b.CurrentPictureFile, page);
    EXPECT_TRUE(Near(At(b, 32, 24), colours[s.index])) << s.index;
  }
}

TEST_F(Browse, UpOnAnEmptyListOrAnUnreadablePageKeepsBoardAndTitle) {
  ds& b = Board();
  QDir(drive).mkdir("geo");
  b.Dir2->setPath(Path("geo"));
  // With no entry to step to, the command ends in a failure, which Press reports as false.
  EXPECT_FALSE(Press([&] { board_keys::PreviousSaved(b); }));
  EXPECT_EQ(b.Caption(), QStringLiteral("السبورة"));

  QFile f(Path("geo/geo00.jpg"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("broken");
  f.close();
  // The list was read while the folder was empty, so it has to be read again before it holds the
  // broken page.
  b.File2->Refresh();
  const QImage before = b.Image().image();
  EXPECT_FALSE(Press([&] { board_keys::NextSaved(b); }));
  EXPECT_EQ(b.File2Index, 0);  // the step stays taken
  EXPECT_EQ(b.Image().image(), before);
  EXPECT_EQ(b.Caption(), QStringLiteral("السبورة"));
  EXPECT_TRUE(b.CurrentPictureFile.isEmpty());
}

TEST_F(Browse, PageKeysStepThePictureListPastTheEndToItsSecondEntry) {
  const QRgb colours[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 0)};
  // PgUp goes forward and PgDn back. With four entries, PgDn from 0 wraps to 3, but PgUp from 3
  // lands on 1 and passes over entry 0.
  struct Case {
    int from;
    bool pgUp;
    int to;
  } cases[] = {{3, true, 1}, {0, true, 1}, {0, false, 3}, {2, false, 1}, {1, true, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << (c.pgUp ? " PgUp" : " PgDn"));
    ds& b = Board();
    PictureList(b, {{"a.bmp", colours[0]}, {"b.bmp", colours[1]}, {"c.bmp", colours[2]}, {"d.bmp", colours[3]}});
    b.File1Index = static_cast<int16_t>(c.from);
    ASSERT_TRUE(Press([&] { c.pgUp ? board_keys::NextListed(b) : board_keys::PreviousListed(b); }));
    EXPECT_EQ(b.File1Index, c.to);
    EXPECT_EQ(At(b, 5, 5), colours[c.to]);
    EXPECT_EQ(At(b, 30, 30), kWhite);  // a 16 x 12 picture at the corner
    EXPECT_EQ(b.Picture2->picture().image().pixel(0, 0), colours[c.to]);
    EXPECT_EQ(b.Picture1->picture().image().pixel(0, 0), colours[c.to]);
    // The letter follows from the index: entry 1 gives 'a' + 1, so "pics/b.bmp".
    const QString file = Path(QStringLiteral("pics/") + QChar('a' + c.to) + QStringLiteral(".bmp"));
    EXPECT_EQ(b.Caption(), file);
    EXPECT_EQ(b.CurrentPictureFile, file);
    // Drops this case's board, so that the next one starts with a blank board and its own list
    // position.
    ds_test::UnloadEverything();
  }
}

TEST_F(Browse, WithThePreviewShownThePageKeysLeaveTheBoardsPicture) {
  ds& b = Board();
  PictureList(b, {{"a.bmp", qRgb(255, 0, 0)}, {"b.bmp", qRgb(0, 255, 0)}});
  // Picture1's visibility decides whether the board is painted. While it shows, the key still
  // fills both picture boxes and changes the title.
  b.Picture1->setVisible(true);
  const QImage before = b.Image().image();
  ASSERT_TRUE(Press([&] { board_keys::NextListed(b); }));
  EXPECT_EQ(b.Image().image(), before);
  EXPECT_EQ(b.Picture2->picture().image().pixel(0, 0), qRgb(0, 255, 0));
  EXPECT_EQ(b.Picture1->picture().image().pixel(0, 0), qRgb(0, 255, 0));
  EXPECT_EQ(b.Caption(), Path("pics/b.bmp"));
}

TEST_F(Browse, AnUnreadableEntryKeepsThePicturesAndStillNamesTheFile) {
  ds& b = Board();
  PictureList(b, {{"a.bmp", qRgb(255, 0, 0)}, {"b.wmf", 0}, {"c.bmp", qRgb(0, 0, 255)}});
  ASSERT_TRUE(Press([&] { board_keys::PreviousListed(b); }));  // to c.bmp
  const QImage board = b.Image().image();
  // Press still returns true, because only the loading is skipped. Index and title move on to
  // b.wmf while the board and both boxes keep the picture of c.bmp.
  ASSERT_TRUE(Press([&] { board_keys::PreviousListed(b); }));  // to b.wmf
  EXPECT_EQ(b.File1Index, 1);
  EXPECT_EQ(b.Image().image(), board);
  EXPECT_EQ(b.Picture2->picture().image().pixel(0, 0), qRgb(0, 0, 255));
  EXPECT_EQ(b.Picture1->picture().image().pixel(0, 0), qRgb(0, 0, 255));
  EXPECT_EQ(b.Caption(), Path("pics/b.wmf"));
}

TEST_F(Browse, EnterPaintsTheGEntrysPartnersInListOrder) {
  const QRgb red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255), green = qRgb(0, 255, 0);
  // A partner has the same name as the chosen entry after the first character, so a7.jpg and
  // b7.jpg belong to g7.jpg. The chosen entry must begin with g or G; h7.jpg paints nothing.
  struct Case {
    const char* start;
    double top, cut;
    bool paints;
  } cases[] = {{"g7.jpg", 240, 0, true}, {"G7.jpg", 240, 0, true}, {"g7.jpg", 300, 300, true},
               {"h7.jpg", 240, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << " from y " << c.top);
    ds& b = Board(1000, 960);
    // c7.JPG differs in letter case after the first character: no partner.
    PictureList(b, {{"a7.jpg", red}, {"b7.jpg", blue}, {"c7.JPG", green}, {c.start, qRgb(0, 0, 0)}});
    // The chosen entry comes fourth, after a7, b7 and c7.
    b.File1Index = 3;
    const QImage before = b.Image().image();
    const QString title = b.Caption();
    ASSERT_TRUE(Press([&] { board_keys::PaintPartners(b, c.top, c.cut); }));
    if (!c.paints) {
      EXPECT_EQ(b.Image().image(), before);
      EXPECT_TRUE(b.pich->picture().isEmpty());
    } else {
      // From y 240 with no cut, the bottom is 240 + 718 = 958, so row 957 is the last one painted
      // on a board 960 high. From y 300 with a cut of 300 it is 718.
      const int bottom = int(c.top) + 718 - int(c.cut);  // 975 x 718 viewer
      EXPECT_EQ(At(b, 500, int(c.top) - 1), kWhite);
      // Both partners are painted on the same spot, so the later b7 covers the red of a7. Green
      // here would mean that c7.JPG had been taken too.
      EXPECT_TRUE(Near(At(b, 0, int(c.top)), blue));
      EXPECT_TRUE(Near(At(b, 974, bottom - 1), blue));
      EXPECT_EQ(At(b, 975, int(c.top) + 10), kWhite);
      EXPECT_EQ(At(b, 500, bottom), kWhite);
      EXPECT_TRUE(Near(b.pich->picture().image().pixel(0, 0), blue));  // b7 came last
      EXPECT_EQ(b.Caption(), title);
    }
    ds_test::UnloadEverything();
    // The entry's name changes from case to case. A file left over from the last one would upset
    // the count that PictureList checks and the index 3 above.
    QDir(Path("pics")).removeRecursively();
  }
}

TEST_F(Browse, InsertPaintsTheViewersPictureOnACleanBoardAndNamesNoCurrentFile) {
  ds& b = Board(1000, 800);
  PictureList(b, {{"first.bmp", qRgb(1, 2, 3)}, {"second.bmp", qRgb(4, 5, 6)}});
  b.SetPictureTitle(Path("pics/second.bmp"));
  // 100 x 75 is painted as 1000 x 750, ten times the size. The colour border at column 50
  // therefore falls at 500, and row 749 is the last one painted.
  QImage halves(100, 75, QImage::Format_RGB32);
  halves.fill(qRgb(255, 0, 0));
  for (int y = 0; y < 75; ++y)
    for (int x = 50; x < 100; ++x) halves.setPixel(x, y, qRgb(0, 0, 255));
  b.Picture2->setPicture(forms::Picture::FromImage(halves));
  b.Line(10, 770, 30, 790, 0x0000FF00, forms::LineKind::BoxFill);  // below the painted part
  ASSERT_TRUE(Press([&] { board_keys::PaintViewer(b); }));
  EXPECT_EQ(At(b, 20, 780), kWhite);
  EXPECT_EQ(At(b, 499, 749), qRgb(255, 0, 0));
  EXPECT_EQ(At(b, 500, 0), qRgb(0, 0, 255));
  EXPECT_EQ(At(b, 999, 749), qRgb(0, 0, 255));
  EXPECT_EQ(At(b, 500, 750), kWhite);
  // The title takes the first entry of the list, although the painted picture came from Picture2
  // and the title before named the second.
  EXPECT_EQ(b.Caption(), Path("pics/first.bmp"));
  EXPECT_TRUE(b.CurrentPictureFile.isEmpty());
}

TEST_F(Browse, InsertWithAnEmptyViewerLeavesTheBoardClearedAndTheTitle) {
  ds& b = Board();
  b.SetPictureTitle(Path("x.jpg"));
  // The board is cleared before the empty viewer makes the command fail, so the old drawing is
  // gone while the title stays.
  EXPECT_FALSE(Press([&] { board_keys::PaintViewer(b); }));
  EXPECT_EQ(b.Image().image(), Solid(kWhite, 64, 48));
  EXPECT_EQ(b.Caption(), Path("x.jpg"));
}

TEST_F(Browse, F12ShowsThenHidesTheViewerWithItsBarsUnderTheHint) {
  ds& b = Board();
  for (bool shown : {true, false}) {
    board_keys::ToggleViewer(b);
    EXPECT_EQ(b.Picture2->Visible(), shown);
    EXPECT_EQ(b.VScroll1->Visible(), shown);
    EXPECT_EQ(b.HScroll1->Visible(), shown);
    // The hint is the title after hiding as well as after showing.
    EXPECT_EQ(b.Caption(), board::ViewerHint());
  }
}

// -------------------------------------------------------------------------- in the key order

namespace k = forms::key;

class Keyed : public Browse {
 protected:
  // Sends the key through the full dispatch. Each press gets a new BoardKeys, so whatever must
  // last from one press to the next has to live in the board or in board::State.
  void Key(ds& b, int code, int shift = 0) {
    board_keys::BoardKeys keys(b);
    keys.Form_KeyDown(code, shift);
  }
  platform::Colour Pen() const { return board::State().PenColor; }
};

TEST_F(Keyed, PageKeysActWhateverModifierIsHeld) {
  ds& b = Board();
  // One answer serves both saves: the second page goes into the same folder as geo01 without
  // another name being given.
  boxes.inputs.push_back(QStringLiteral("geo"));
  Key(b, k::F(6), 1);
  Key(b, k::F(6), 2);
  EXPECT_EQ(AllFiles(), QStringList({"geo/geo00.jpg", "geo/geo01.jpg"}));
  // Colour keeps blue in its high byte, so 0x00FF0000 is the qRgb(0, 0, 255) looked for in the
  // file below. Ctrl+F7 rewrites geo01, the page saved last.
  b.Line(0, 0, 63, 47, 0x00FF0000, forms::LineKind::BoxFill);
  Key(b, k::F(7), 2);
  EXPECT_LT(Distance(QImage(Path("geo/geo01.jpg")).pixel(30, 30), qRgb(0, 0, 255)), 12);
}

TEST_F(Keyed, UpWhileATextWaitsResizesTheTextAndLeavesTheSavedPages) {
  ds& b = Board();
  boxes.inputs.push_back(QStringLiteral("geo"));
  for (int i = 0; i < 3; ++i) Key(b, k::F(6));
  b.File2Index = 0;
  // Only this label's visibility differs between the two presses of Up. Shown, it sends the key to
  // the text size; hidden, to the saved pages, where 0 wraps to 2.
  b.lbltxt->setVisible(true);
  const double size = b.FontSize();
  Key(b, k::Up);
  EXPECT_EQ(b.File2Index, 0);
  EXPECT_EQ(b.FontSize(), size + 2);
  b.lbltxt->setVisible(false);
  Key(b, k::Up);
  EXPECT_EQ(b.File2Index, 2);
  EXPECT_EQ(b.Caption(), Path("geo/geo02.jpg"));
}

TEST_F(Keyed, EnterPaintsPartnersOnlyWithNoModifierOrShiftAlone) {
  struct Case {
    int shift;
    int top;  // -1: nothing painted
  } cases[] = {{0, 240}, {1, 300}, {2, -1}, {4, -1}, {3, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shift);
    ds& b = Board(1000, 960);
    PictureList(b, {{"a7.jpg", qRgb(0, 0, 255)}, {"g7.jpg", 0}});
    b.File1Index = 1;
    Key(b, k::Return, c.shift);
    // Two rows tell three outcomes apart. Row 299 is painted only when the picture starts at 240,
    // row 300 for either start, and neither when nothing is painted.
    EXPECT_EQ(At(b, 500, 299) != kWhite, c.top == 240);
    EXPECT_EQ(At(b, 500, 300) != kWhite, c.top != -1);
    if (c.shift == 4) {
      EXPECT_EQ(Pen(), 0x0000FFu);  // only the colour step
    }
    ds_test::UnloadEverything();
    QDir(Path("pics")).removeRecursively();
  }
}

TEST_F(Keyed, AFailingInsertOrPageKeyLetsTheRestOfTheKeyPressRun) {
  ds& b = Board();
  // The viewer is empty, so the insert fails after clearing the board, yet the Alt colour step
  // still follows and sets the first colour.
  Key(b, k::Insert, forms::kAltMask);
  EXPECT_EQ(b.Image().image(), Solid(kWhite, 64, 48));
  EXPECT_EQ(Pen(), 0x0000FFu);

  PictureList(b, {{"a.bmp", qRgb(255, 0, 0)}, {"b.wmf", 0}});
  Key(b, k::PageUp, forms::kAltMask);
  EXPECT_EQ(b.Caption(), Path("pics/b.wmf"));
  EXPECT_NE(Pen(), 0x0000FFu);  // the next colour of the cycle

  // Up on an empty list ends the key press before the colour step.
  const platform::Colour pen = Pen();
  // Up reads the saved pages through Dir2, so an empty folder there makes it fail while the
  // picture list in Dir1 stays filled.
  QDir(drive).mkdir("none");
  b.Dir2->setPath(Path("none"));
  Key(b, k::Up, forms::kAltMask);
  EXPECT_EQ(Pen(), pen);
}

// -------------------------------------------------------------------------- started elsewhere

// The program started in a folder of pictures beside "c:\\" (the working folder is not the
// drive root): nothing the keys or the lists do reads, writes or deletes a file there.
class StartedElsewhere : public Keyed {
 protected:
  void SetUp() override {
    // The base class has to run first, because the paths below build on its root and drive
    // folders.
    Keyed::SetUp();
    work = QDir(root.path()).filePath("work");
    ASSERT_TRUE(QDir().mkpath(work));
    ASSERT_TRUE(Solid(kNote).save(QDir(work).filePath("note.bmp")));
    ASSERT_TRUE(Solid(kPhoto).save(QDir(work).filePath("photo.jpg")));
    ASSERT_TRUE(Solid(kOwn).save(Path("own.bmp")));
    before = QDir::currentPath();
    // From here a bare file name resolves to the work folder, so a command that lost the drive
    // path would hit note.bmp or photo.jpg.
    ASSERT_TRUE(QDir::setCurrent(work));
  }
  void TearDown() override {
    // Goes back before the base class tears down, so that later tests don't run with this folder
    // as the current one.
    QDir::setCurrent(before);
    Keyed::TearDown();
  }
  // Maps each name to its bytes, so that comparing two maps shows a file that was added, removed
  // or rewritten. Hidden files count as well.
  QMap<QString, QByteArray> WorkFiles() const {
    QMap<QString, QByteArray> out;
    for (const QString& n : QDir(work).entryList(QDir::Files | QDir::Hidden)) out[n] = file_keys::Bytes(QDir(work).filePath(n));
    return out;
  }
  // Nothing of the working folder on the board, in the title or changed on disk.
  void Untouched(ds& b, const QMap<QString, QByteArray>& files) {
    EXPECT_FALSE(Near(At(b, 2, 2), kNote));
    EXPECT_FALSE(Near(At(b, 2, 2), kPhoto));
    EXPECT_FALSE(b.Caption().contains(work)) << b.Caption().toStdString();
    EXPECT_TRUE(b.CurrentPictureFile.isEmpty() || forms::UnderDriveRoot(b.CurrentPictureFile));
    EXPECT_EQ(WorkFiles(), files);
  }

  // Three colours far apart, so Near can tell which file reached the board. Only kOwn, from the
  // drive root, may appear there.
  static constexpr QRgb kNote = qRgb(0, 0, 255), kPhoto = qRgb(0, 160, 0), kOwn = qRgb(250, 200, 0);
  QString work, before;
};

TEST_F(StartedElsewhere, NoKeyOrListClickTouchesTheWorkingFolder) {
  const QMap<QString, QByteArray> files = WorkFiles();
  ds& b = Board();
  EXPECT_EQ(b.Dir1->Path(), drive);
  EXPECT_EQ(b.File2->Path(), drive);
  EXPECT_THROW(b.Dir1->List(-2), platform::StepFailure) << "nothing above the drive root";
  // F7 writes to the file the board currently names, so it follows the browsing keys. Had one of
  // them picked a file in the work folder, the rewrite would show up as changed bytes.
  const struct {
    const char* what;
    int code;
  } keys[] = {{"PgDn", k::PageDown}, {"PgDn", k::PageDown}, {"F7", k::F(7)},   {"PgUp", k::PageUp},
              {"Up", k::Up},         {"F7", k::F(7)},       {"Down", k::Down}, {"Insert", k::Insert},
              {"F7", k::F(7)}};
  for (const auto& key : keys) {
    SCOPED_TRACE(key.what);
    Key(b, key.code);
    Untouched(b, files);
  }
  for (forms::FileListBox* list : {b.File1, b.File2}) {
    for (int i = 0; i < list->ListCount(); ++i) {
      // Choosing an entry stands for a click on it. The check runs once after the choice and again
      // after F7 has had the chance to write.
      list->setListIndex(i);
      Untouched(b, files);
      Key(b, k::F(7));
      Untouched(b, files);
    }
  }
  // Answers yes to the question the double click asks before it deletes.
  boxes.answers = {services::vbYes};
  b.File1->Refresh();
  b.File1->setListIndex(0);
  b.File1_DblClick();
  Untouched(b, files);
  // The opposite check: inside the drive root the delete must really happen, so the test can't
  // pass with a double click that does nothing.
  EXPECT_TRUE(QDir(drive).entryList(QDir::Files).isEmpty()) << "the teacher's own file went";
}

// A title naming a file above the drive root is refused with the message for a failed write.
TEST_F(StartedElsewhere, RewriteRefusesAFileOutsideTheDriveRoot) {
  const QMap<QString, QByteArray> files = WorkFiles();
  ds& b = Board();
  // The file exists and holds a real picture, so its place outside the drive root, not a missing
  // file, has to be what stops the rewrite.
  b.SetPictureTitle(QDir::toNativeSeparators(QDir(work).filePath("note.bmp")));
  EXPECT_FALSE(Press([&] { board_keys::RewritePage(b); }));
  EXPECT_EQ(WorkFiles(), files);
  EXPECT_EQ(Messages(), QStringList(board_keys::PageNotSavedText()));
}

}  // namespace
