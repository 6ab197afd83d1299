// F6 and F7: numbered JPEG pages of the board under a temporary "c:\".

#include <QBuffer>
#include <QImageReader>
#include <QLocale>
#include <QMap>
#include <array>

#include "board_keys/BoardKeys.h"
#include "keys_files_fixture.h"
#include "platform/forms/input.h"

namespace {

using file_keys::Bytes;
using file_keys::Distance;
using file_keys::FileKeys;
using file_keys::Press;

// An unreadable file gives a null image here, and converting it keeps it null, so size checks on
// the result fail instead of crashing. The fixed RGB32 format lets pixels be compared with the
// board's whatever format the reader picked.
QImage Decode(const QString& path) {
  QImageReader r(path);
  return r.read().convertToFormat(QImage::Format_RGB32);
}

// The largest channel difference over the whole picture and its mean.
struct Error {
  int largest = 0;
  double mean = 0;
};
// The loops take their bounds from a, so b must be at least as large. The difference of a pixel is
// that of its worst channel: (255, 0, 0) against (250, 3, 0) counts as 5, both for the largest
// value and for the mean. Two empty pictures give 0 / 0, a NaN that no "less than" check accepts.
Error Compare(const QImage& a, const QImage& b) {
  Error e;
  double sum = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const int d = Distance(a.pixel(x, y), b.pixel(x, y));
      e.largest = std::max(e.largest, d);
      sum += d;
    }
  e.mean = sum / (a.width() * a.height());
  return e;
}

// The segments before the scan data, by marker.
QMultiMap<int, QByteArray> Segments(const QByteArray& f) {
  QMultiMap<int, QByteArray> out;
  int at = 2;
  while (at + 4 <= f.size() && uint8_t(f[at]) == 0xFF) {
    const int marker = uint8_t(f[at + 1]);
    // The length is big-endian and counts its own two bytes but not the marker. An APP0 segment
    // with length 16 therefore has a payload of 14 bytes, and the next marker lies 18 bytes on.
    const int len = (uint8_t(f[at + 2]) << 8) | uint8_t(f[at + 3]);
    out.insert(marker, f.mid(at + 4, len - 2));
    // The coded picture data after this header has no length field, so the walk can't go on past
    // it.
    if (marker == 0xDA) break;
    at += 2 + len;
  }
  return out;
}

// The standard's example tables, row by row.
constexpr std::array<int, 64> kLuma = {
    16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
    14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
    18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
    49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
constexpr std::array<int, 64> kChroma = {
    17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99, 99,
    99, 99, 47, 66, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};

// A table scaled for quality 75, in the zig-zag order the file holds it.
QByteArray Quality75(const std::array<int, 64>& base) {
  QByteArray out;
  // Here s is row plus column, which numbers the 15 diagonals of the 8 x 8 table, and lo to hi are
  // the rows a diagonal crosses. For s = 9 these are rows 2 to 7.
  for (int s = 0; s < 15; ++s) {
    const int lo = std::max(0, s - 7), hi = std::min(s, 7);
    for (int k = 0; k <= hi - lo; ++k) {
      // Odd diagonals run down from lo and even ones up from hi. The order starts (0,0), (0,1),
      // (1,0), (2,0), (1,1), (0,2), as row and column.
      const int row = (s % 2) ? lo + k : hi - k;
      // Adding 50 before the division rounds halves up: 17 gives (850 + 50) / 100 = 9, and 99
      // gives 50. The clamp keeps each entry in one byte and above zero, since a zero divisor is
      // not allowed in a table.
      const int q = std::clamp((base[row * 8 + (s - row)] * 50 + 50) / 100, 1, 255);
      out.append(char(q));
    }
  }
  return out;
}

// The first save sets JpegFolderSet, and that flag is what keeps the second from asking.
// JpegCounter holds the number of the next page, so it is 1 once geo00.jpg is written.
TEST_F(FileKeys, FirstPageAsksMakesTheFolderAndNamesTheFileTheNextAsksNothing) {
  ds& b = Board();
  ASSERT_TRUE(F6(b, QStringLiteral("geo")));
  ASSERT_EQ(boxes.calls.size(), 1);
  EXPECT_TRUE(boxes.calls[0].input);
  EXPECT_EQ(boxes.calls[0].prompt, QStringLiteral("ادخل اسم المجلد"));
  EXPECT_EQ(boxes.calls[0].defaultText, QString());
  EXPECT_EQ(b.Caption(), Path("geo/geo00.jpg"));
  EXPECT_EQ(b.CurrentPictureFile, Path("geo/geo00.jpg"));
  EXPECT_EQ(b.JpegFolderSet, 1);
  EXPECT_EQ(b.JpegCounter, 1);
  // The file list reports its folder with forward slashes, while the titles above are compared in
  // native separators through Path.
  EXPECT_EQ(b.File2->Path(), QDir(drive).filePath("geo"));
  EXPECT_EQ(b.File2->ListCount(), 1);

  ASSERT_TRUE(F6(b));
  EXPECT_EQ(Questions(), 1);
  EXPECT_EQ(b.Caption(), Path("geo/geo01.jpg"));
  EXPECT_EQ(AllFiles(), QStringList({"geo/geo00.jpg", "geo/geo01.jpg"}));
  EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(FileKeys, PageNumbersHaveTwoDigitsAtLeastInLatinDigitsWhateverTheLocale) {
  // The default locale is global to the process, so it is put back at the end for the tests that
  // follow. Under Egyptian Arabic a number formatted through the locale would come out in
  // Arabic-Indic digits and miss the expected names.
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
  struct Case {
    int counter;
    const char* name;
  } cases[] = {{0, "geo00.jpg"}, {9, "geo09.jpg"}, {10, "geo10.jpg"}, {100, "geo100.jpg"}, {1234, "geo1234.jpg"}};
  for (const Case& c : cases) EXPECT_EQ(board_keys::PageFileName("geo", c.counter), QString(c.name));

  // Through F6 with a folder the counter says already holds pages.
  ds& b = Board();
  ASSERT_TRUE(F6(b, QStringLiteral("geo")));
  for (const Case& c : {cases[2], cases[3]}) {
    // Moving the counter by hand reaches geo10.jpg and geo100.jpg without writing the pages
    // between them. It is a 16-bit field, hence the cast.
    b.JpegCounter = static_cast<int16_t>(c.counter);
    ASSERT_TRUE(F6(b));
    EXPECT_EQ(b.Caption(), Path(QStringLiteral("geo/") + c.name));
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("geo/") + c.name))) << c.name;
    EXPECT_EQ(b.JpegCounter, c.counter + 1);
  }
  QLocale::setDefault(before);
}

TEST_F(FileKeys, ThePageHoldsTheBoardInTheAskedFormat) {
  ds& b = Board();
  ASSERT_TRUE(F6(b, QStringLiteral("geo")));
  const QImage board = b.Image().image();
  const QImage page = Decode(Path("geo/geo00.jpg"));
  ASSERT_EQ(page.size(), QSize(64, 48));
  // Sharp strokes and letters on a tiny board cost JPEG more than a photo would.
  EXPECT_LT(Compare(page, board).mean, 10);
  // The stroke and the word are in it, the white board around them too.
  EXPECT_LT(Distance(page.pixel(22, 17), qRgb(255, 0, 0)), 60);
  EXPECT_LT(Distance(page.pixel(60, 45), qRgb(255, 255, 255)), 12);
  int dark = 0;
  // The word starts at (30, 4) in dark blue, with blue 128 and red 0. White fails both limits, and
  // the red stroke, whose blue is low too, fails the one on red.
  for (int y = 4; y < 20; ++y)
    for (int x = 30; x < 50; ++x) dark += qBlue(page.pixel(x, y)) < 180 && qRed(page.pixel(x, y)) < 180;
  EXPECT_GT(dark, 5);

  const QByteArray file = Bytes(Path("geo/geo00.jpg"));
  ASSERT_TRUE(file.startsWith("\xFF\xD8"));
  EXPECT_TRUE(file.endsWith("\xFF\xD9"));
  const auto seg = Segments(file);
  const QByteArray app0 = seg.value(0xE0);
  ASSERT_EQ(app0.size(), 14);
  EXPECT_EQ(app0.left(5), QByteArray("JFIF\0", 5));
  EXPECT_EQ(app0.mid(5, 9), QByteArray("\x01\x01\x00\x00\x01\x00\x01\x00\x00", 9));  // version 1.01, units 0, 1/1, no thumbnail
  // Of these frame types only baseline, 0xC0, may appear: 0xC1 is extended sequential and 0xC2
  // progressive.
  EXPECT_FALSE(seg.contains(0xC1) || seg.contains(0xC2));
  const QByteArray sof = seg.value(0xC0);
  ASSERT_EQ(sof.size(), 15);
  EXPECT_EQ(sof.left(6), QByteArray("\x08\x00\x30\x00\x40\x03", 6));  // 8 bits, 48 x 64, 3 components
  // Each component takes three bytes from offset 6: id, sampling, table number. The sampling bytes
  // are thus at 7, 10 and 13, and 0x22 against 0x11 twice means that colour is stored at half the
  // width and half the height of brightness.
  EXPECT_EQ(uint8_t(sof[7]), 0x22);
  EXPECT_EQ(uint8_t(sof[10]), 0x11);
  EXPECT_EQ(uint8_t(sof[13]), 0x11);
  QByteArray tables;
  // The map returns values of one key newest first, so they are joined backwards to regain file
  // order. Joining also makes the check hold whether the two tables share a segment or have one
  // each.
  const QList<QByteArray> dqt = seg.values(0xDB);  // latest first
  for (auto it = dqt.rbegin(); it != dqt.rend(); ++it) tables += *it;
  // The byte before each table holds the precision in its upper half and the table number in its
  // lower: 0 is an 8-bit table 0, and 1 an 8-bit table 1.
  EXPECT_EQ(tables, QByteArray(1, '\0') + Quality75(kLuma) + QByteArray(1, '\1') + Quality75(kChroma));
  EXPECT_EQ(seg.count(0xDA), 1);
}

TEST_F(FileKeys, RefusedOrCancelledNamesWriteNothingAndTheNextPageAsksAgain) {
  // 127 Arabic letters and a Latin one make a 255-byte folder name that leaves no room
  // for the pages' numbers; the lists trim blanks at either end, so "geo " could never be
  // found again.
  const QString longest = QString(127, QChar(0x0628)) + "x";
  ASSERT_EQ(longest.toUtf8().size(), 255);
  const std::optional<QString> names[] = {QString(""),   QString("."),   QString(".."),
                                          QString("../x"), QString("a/b"), QString("a\\b"),
                                          QString("geo "), QString(" geo"), QString("geo\t"),
                                          longest,       std::nullopt /* cancelled */};
  for (const auto& name : names) {
    SCOPED_TRACE(name ? name->toStdString() : "cancel");
    ds& b = Board();
    // The answer is queued directly because F6 takes an empty optional as "no answer to queue". A
    // cancelled box needs that empty optional in the queue itself.
    boxes.inputs.push_back(name);
    EXPECT_FALSE(F6(b));
    EXPECT_EQ(b.JpegFolderSet, 0);
    EXPECT_EQ(b.Caption(), QStringLiteral("السبورة"));
    EXPECT_TRUE(AllFiles().isEmpty());
    EXPECT_EQ(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList("c"));  // nothing beside the drive root either
    // AllFiles lists files only, so an empty folder left behind by a refused name would show up
    // just here.
    EXPECT_EQ(QDir(drive).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    EXPECT_TRUE(Messages().isEmpty());
    // The rise in the count is what matters: a refused name must leave the folder unset, so that
    // the next press asks exactly once more.
    const int asked = Questions();
    ASSERT_TRUE(F6(b, QStringLiteral("alg")));
    EXPECT_EQ(Questions(), asked + 1);
    EXPECT_EQ(AllFiles(), QStringList("alg/alg00.jpg"));
    // Each round needs a fresh board with the start-up title and an empty drive. Otherwise the
    // folder set by "alg" would keep the next name from being asked for.
    ds_test::UnloadEverything();
    QDir(Path("alg")).removeRecursively();
    boxes.calls.clear();
  }
}

TEST_F(FileKeys, ANameWithBlanksBesideItsFolderIsRefusedAndTheLongestThatFitsIsTaken) {
  ds& b = Board();
  ASSERT_TRUE(F6(b, QStringLiteral("geo")));
  b.JpegFolderSet = 0;
  // With "geo" already there, a trailing blank could either make a second folder or fall onto the
  // first. The two listings below rule out both.
  EXPECT_FALSE(F6(b, QStringLiteral("geo ")));
  EXPECT_EQ(AllFiles(), QStringList("geo/geo00.jpg"));
  EXPECT_EQ(QDir(drive).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList("geo"));
  EXPECT_EQ(b.JpegFolderSet, 0);

  // Room for the name, five digits and ".jpg" in one 255-byte file name.
  const QString fits = QString(123, QChar(0x0628));
  // 32767 is the highest value of a 16-bit counter, so this is the longest name a page can get:
  // 246 + 5 + 4 bytes. One more Arabic letter would need 257.
  ASSERT_EQ((fits + "32767.jpg").toUtf8().size(), 255);
  ASSERT_TRUE(F6(b, fits));
  EXPECT_EQ(b.Caption(), Path(fits + "/" + fits + "00.jpg"));
  EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(FileKeys, AfterHomeTheExistingFolderIsRefusedAndANewNameStartsAtZero) {
  ds& b = Board();
  ASSERT_TRUE(F6(b, QStringLiteral("geo")));
  ASSERT_TRUE(F6(b));
  b.JpegFolderSet = 0;  // as Home leaves it
  EXPECT_FALSE(F6(b, QStringLiteral("geo")));
  EXPECT_EQ(b.JpegFolderSet, 0);
  EXPECT_EQ(AllFiles(), QStringList({"geo/geo00.jpg", "geo/geo01.jpg"}));
  EXPECT_TRUE(Messages().isEmpty());
  ASSERT_TRUE(F6(b, QStringLiteral("alg")));
  // The three questions are the first "geo", the refused "geo" and "alg"; the second page asked
  // nothing.
  EXPECT_EQ(Questions(), 3);
  EXPECT_EQ(b.Caption(), Path("alg/alg00.jpg"));
  EXPECT_EQ(b.JpegCounter, 1);
}

TEST_F(FileKeys, ATakenNumberIsLeftAloneAndTheTitleNamesTheFileWritten) {
  ds& b = Board();
  // Only the first round reads its answer, since later pages don't ask. The loop leaves pages 00
  // to 02 and a counter of 3, the number that is then taken by a foreign file.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(F6(b, QStringLiteral("geo")));
  {
    QFile f(Path("geo/geo03.jpg"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("someone else's");
  }
  ASSERT_TRUE(F6(b));
  EXPECT_EQ(Bytes(Path("geo/geo03.jpg")), QByteArray("someone else's"));
  EXPECT_EQ(b.Caption(), Path("geo/geo04.jpg"));
  EXPECT_EQ(b.CurrentPictureFile, Path("geo/geo04.jpg"));
  EXPECT_EQ(Decode(Path("geo/geo04.jpg")).size(), QSize(64, 48));
  // The counter follows the number really used: 3 was taken, 4 was written, so 5 is next.
  EXPECT_EQ(b.JpegCounter, 5);
  EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(FileKeys, AFolderThatTakesNoFileKeepsTitleAndCounterAndSaysSo) {
  // The folder of the pages removed since the last page, or made read-only.
  for (const bool removed : {true, false}) {
    SCOPED_TRACE(removed ? "removed" : "read-only");
    ds& b = Board();
    ASSERT_TRUE(F6(b, QStringLiteral("geo")));
    if (removed) {
      ASSERT_TRUE(QDir(Path("geo")).removeRecursively());
    } else if (!Lock(Path("geo"))) {
      GTEST_SKIP() << "the folder cannot be made read-only here";
    }
    const QStringList before = AllFiles();
    EXPECT_FALSE(F6(b));
    EXPECT_EQ(AllFiles(), before);  // no temporary file either
    // Title and counter still describe the last page that was saved, so the next press tries
    // number 1 again.
    EXPECT_EQ(b.Caption(), Path("geo/geo00.jpg"));
    EXPECT_EQ(b.JpegCounter, 1);
    EXPECT_EQ(b.JpegFolderSet, 1);
    EXPECT_EQ(Messages(), QStringList(board_keys::PageNotSavedText()));
    ds_test::UnloadEverything();
    boxes.calls.clear();
  }
}

// -------------------------------------------------------------------------- F7

TEST_F(FileKeys, RewriteReplacesThePageJustWrittenWithTheBoardAsItIsNow) {
  ds& b = Board();
  ASSERT_TRUE(F6(b, QStringLiteral("geo")));
  // Colours on the board have blue in the high byte, so 0x00FF0000 is the qRgb(0, 0, 255) compared
  // below. A flat picture survives JPEG almost unchanged, which allows a limit on the worst pixel
  // and not just on the mean.
  b.Line(0, 0, 63, 47, 0x00FF0000, forms::LineKind::BoxFill);  // all blue
  ASSERT_TRUE(Press([&] { board_keys::RewritePage(b); }));
  const QImage page = Decode(Path("geo/geo00.jpg"));
  EXPECT_LT(Compare(page, file_keys::Solid(qRgb(0, 0, 255), 64, 48)).largest, 12);
  EXPECT_EQ(AllFiles(), QStringList("geo/geo00.jpg"));
  EXPECT_EQ(b.Caption(), Path("geo/geo00.jpg"));
  EXPECT_EQ(b.JpegCounter, 1);
  EXPECT_EQ(b.JpegFolderSet, 1);
  EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(FileKeys, RewriteDoesNothingWhileNoPictureFileIsCurrent) {
  // In every case but start-up a page is saved first, so a file is current until the named step
  // ends that. The empty function marks start-up, where no page is ever written.
  const std::pair<const char*, std::function<void(ds&)>> cases[] = {
      {"start-up", nullptr},
      {"a page kept", [](ds& b) { b.KeepAndClear(); }},
      {"Home", [](ds& b) { board_keys::BoardKeys(b).Form_KeyDown(forms::key::Home, 0); }},
      {"a page shown", [](ds& b) {
         b.KeepAndClear();
         board_keys::BoardKeys(b).Form_KeyDown(forms::key::Left, 0);
       }},
      {"the viewer hint", [](ds& b) { board_keys::ToggleViewer(b); }},
      {"Insert", [](ds& b) {
         b.Picture2->setPicture(forms::Picture::FromImage(file_keys::Solid(qRgb(0, 0, 255))));
         board_keys::PaintViewer(b);
       }},
  };
  for (const auto& [what, before] : cases) {
    SCOPED_TRACE(what);
    ds& b = Board();
    if (before) {
      ASSERT_TRUE(F6(b, QStringLiteral("geo")));
      before(b);
    }
    const QByteArray page = Bytes(Path("geo/geo00.jpg"));
    const QStringList files = AllFiles();
    // The board is painted over so that a rewrite that did happen would change the bytes of the
    // page. At start-up there is no such file, and both reads give an empty array.
    b.Line(0, 0, 63, 47, 0x00FF0000, forms::LineKind::BoxFill);
    EXPECT_FALSE(Press([&] { board_keys::RewritePage(b); }));
    EXPECT_EQ(AllFiles(), files);
    EXPECT_EQ(Bytes(Path("geo/geo00.jpg")), page);
    EXPECT_TRUE(Messages().isEmpty());
    if (!before) {
      EXPECT_EQ(b.Caption(), QStringLiteral("السبورة"));
    }
    ds_test::UnloadEverything();
    QDir(Path("geo")).removeRecursively();
  }
}

// Starts each test with a bitmap that F6 did not write, and keeps its bytes to prove later that it
// was left alone. The base SetUp has to run first because it creates the drive folder.
class Rewrite : public FileKeys {
 protected:
  void SetUp() override {
    FileKeys::SetUp();
    QDir(drive).mkdir("geo");
    ASSERT_TRUE(file_keys::Solid(qRgb(0, 200, 0)).save(Path("geo/note.bmp")));
    bmp = Bytes(Path("geo/note.bmp"));
  }
  QByteArray bmp;
};

TEST_F(Rewrite, ABitmapBecomesAJpegBesideItsOldNameAndTheBitmapGoes) {
  ds& b = Board();
  b.SetPictureTitle(Path("geo/note.bmp"));
  ASSERT_TRUE(Press([&] { board_keys::RewritePage(b); }));
  EXPECT_EQ(AllFiles(), QStringList("geo/note.jpg"));
  EXPECT_LT(Compare(Decode(Path("geo/note.jpg")), b.Image().image()).mean, 10);
  EXPECT_EQ(b.Caption(), Path("geo/note.bmp"));
}

TEST_F(Rewrite, ATakenTargetOrAFolderThatTakesNoFileChangesNothingOnDisk) {
  {
    SCOPED_TRACE("note.jpg beside note.bmp");
    ds& b = Board();
    QFile f(Path("geo/note.jpg"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("theirs");
    f.close();
    b.SetPictureTitle(Path("geo/note.bmp"));
    EXPECT_FALSE(Press([&] { board_keys::RewritePage(b); }));
    EXPECT_EQ(Bytes(Path("geo/note.jpg")), QByteArray("theirs"));
    EXPECT_EQ(Bytes(Path("geo/note.bmp")), bmp);
    EXPECT_EQ(AllFiles(), QStringList({"geo/note.bmp", "geo/note.jpg"}));
    EXPECT_EQ(Messages(), QStringList(board_keys::PageNotSavedText()));
    // With the target name free again, the next block can fail only because of the locked folder.
    QFile::remove(Path("geo/note.jpg"));
    boxes.calls.clear();
  }
  for (const char* current : {"geo/note.bmp", "geo/geo00.jpg"}) {
    SCOPED_TRACE(current);
    ds& b = Board();
    if (QString(current).endsWith(".jpg")) {
      ASSERT_TRUE(F6(b, QStringLiteral("pages")));
      // The page is saved elsewhere and moved in, which gives a real JPEG under geo. This must
      // precede the lock, and the title must be set again because F6 left it at the old path.
      QDir(drive).rename("pages/pages00.jpg", current);
    }
    b.SetPictureTitle(Path(current));
    const QByteArray old = Bytes(Path(current));
    const QStringList files = AllFiles();
    if (!Lock(Path("geo"))) GTEST_SKIP() << "the folder cannot be made read-only here";
    EXPECT_FALSE(Press([&] { board_keys::RewritePage(b); }));
    EXPECT_EQ(Bytes(Path(current)), old);
    EXPECT_EQ(AllFiles(), files);
    EXPECT_EQ(Messages(), QStringList(board_keys::PageNotSavedText()));
    // The next round moves a file into this folder, which the lock would prevent.
    file_keys::SetImmutable(Path("geo"), false);
    boxes.calls.clear();
  }
}

TEST_F(Rewrite, AMissingOldFileIsASilentStop) {
  ds& b = Board();
  // Nothing on disk has this name, so the command stops before writing. Unlike a failed write it
  // shows no message, and no gone.jpg appears.
  b.SetPictureTitle(Path("geo/gone.bmp"));
  EXPECT_FALSE(Press([&] { board_keys::RewritePage(b); }));
  EXPECT_EQ(AllFiles(), QStringList("geo/note.bmp"));
  EXPECT_TRUE(Messages().isEmpty());
}

}  // namespace
