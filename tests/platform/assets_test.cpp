/*
 * Checks the shipped pictures, font and pointer files against the tables and loaders that the
 * platform code offers for them. KeyCodes gives the codes the keys write, and the table, cell and
 * font tests walk that one list. Pictures are compared as numbers: GlyphInCell and Drawn render a
 * glyph, Darkness turns the image into values from 0 to 1, and Overlap scores two such lists.
 * Tests on the AssetsTest fixture start only after the symbol font is registered, since drawing by
 * face name depends on it. The pointer tests read good files first, then damaged copies of one of
 * them.
 */
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "common/source_dir.h"
#include "platform/cursors.h"
#include "platform/fonts.h"
#include "platform/symbols.h"

namespace {

QString CursorsDir() { return QDir(SourceDir()).filePath("Cursors"); }

// Every code that a symbol key or a digit key writes.
std::vector<int> KeyCodes() {
  std::vector<int> codes;
  // Repeated codes stay in the list, so a caller can find a clash by comparing its length with
  // that of a set.
  for (int key = 0; key < platform::kSymbolKeyCount; ++key) codes.push_back(platform::SymbolKeyCode(key));
  for (int i = 0; i < platform::kDigitKeyCount; ++i) codes.push_back(platform::kFirstDigitCode + i);
  return codes;
}

// Dark pixels of an image: the ink of a glyph drawn dark on a light ground.
std::vector<bool> Ink(const QImage& img) {
  std::vector<bool> ink;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) ink.push_back(qGray(img.pixel(x, y)) < 128);
  return ink;
}

// How dark each pixel is between the lightest (0) and darkest (1) of the image, so that a
// glyph on a coloured tile and the same glyph black on white compare alike, edges included.
std::vector<double> Darkness(const QImage& img) {
  // Both start at the opposite end of the grey range, so the first pixel replaces them.
  int light = 0, dark = 255;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      light = std::max(light, qGray(img.pixel(x, y)));
      dark = std::min(dark, qGray(img.pixel(x, y)));
    }
  std::vector<double> d;
  // With light 200 and dark 50, a grey of 125 gives 75 / 150 = 0.5. An image of one single grey
  // has no range to divide by and gives all zeros.
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      d.push_back(light > dark ? double(light - qGray(img.pixel(x, y))) / (light - dark) : 0);
  return d;
}

// Shared darkness divided by combined darkness: 1 for equal lists, 0 for glyphs that share no dark
// pixel. For {1, 0.5} and {0.5, 0.5} it is 1 / 1.5, about 0.67. The loop runs to the length of a,
// so b must be at least as long; callers pass images of equal size. Two blank images score 0, not
// 1, so an empty cell cannot match an empty glyph.
double Overlap(const std::vector<double>& a, const std::vector<double>& b) {
  double both = 0, either = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    both += std::min(a[i], b[i]);
    either += std::max(a[i], b[i]);
  }
  return either > 0 ? both / either : 0;
}

// The glyph of code in the symbol face, drawn alone the way the picture's cells draw it.
QImage GlyphInCell(int code, QSize size) {
  QImage img(size, QImage::Format_RGB32);
  // A new QImage holds undefined pixels, so the ground has to be filled before painting.
  img.fill(Qt::white);
  QPainter p(&img);
  p.setPen(Qt::black);
  platform::DrawSymbolInCell(p, QRect(QPoint(0, 0), size), code);
  return img;
}

// text in font, black on white, its baseline starting at the point.
QImage Drawn(const QFont& font, const QString& text, QSize size, QPoint at) {
  QImage img(size, QImage::Format_RGB32);
  // The fill also makes equal drawings equal byte for byte, which the font test uses as a map key.
  img.fill(Qt::white);
  QPainter p(&img);
  p.setFont(font);
  p.setPen(Qt::black);
  p.drawText(at, text);
  return img;
}

class AssetsTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so no test draws with a substitute
  // face.
  void SetUp() override { ASSERT_TRUE(platform::RegisterSymbolFont(CursorsDir())); }
};

TEST(SymbolTableTest, HoldsExactlyTheCodesTheKeysWrite) {
  const std::vector<int> keys = KeyCodes();
  const std::set<int> want(keys.begin(), keys.end());
  ASSERT_EQ(want.size(), keys.size()) << "two keys write the same code";
  for (int code : {0, 5, 73, 74, 75, 90, 95}) EXPECT_TRUE(want.count(code)) << code;
  // As characters these are tab, line feed and carriage return, which no key may write.
  for (int code : {9, 10, 13}) EXPECT_FALSE(want.count(code)) << code;
  std::set<int> have;
  for (const platform::SymbolInfo& s : platform::Symbols()) {
    EXPECT_TRUE(have.insert(s.code).second) << "code " << s.code << " twice";
    EXPECT_NE(QString::fromUtf16(s.text), QString()) << s.code;
    // Compares addresses, not contents: the lookup must return the table's own entry, which is
    // also why the loop takes s by reference.
    EXPECT_EQ(platform::FindSymbol(s.code), &s);
  }
  // Set equality catches both a key without a table entry and an entry that no key writes.
  EXPECT_EQ(have, want);
  EXPECT_EQ(platform::FindSymbol(9), nullptr);
  EXPECT_EQ(platform::FindSymbol(-1), nullptr);
}

TEST(SymbolTableTest, CellsLieInThePictureWithoutOverlapping) {
  const QRect picture(QPoint(0, 0), platform::kToolbarPictureSize);
  // The toolbar's own buttons at the top left stay uncovered by the keys.
  const QRect buttons(0, 0, 100, 80);
  std::vector<QRect> cells;
  for (int code : KeyCodes()) {
    const QRect c = platform::SymbolCell(code);
    // A null cell would slip through the overlap checks, because QRect::intersects is false for a
    // null rectangle.
    ASSERT_FALSE(c.isEmpty()) << code;
    EXPECT_TRUE(picture.contains(c)) << code;
    EXPECT_FALSE(c.intersects(buttons)) << code;
    // The cell joins the list only after this check, so each pair is compared once and no cell is
    // compared with itself.
    for (const QRect& other : cells) EXPECT_FALSE(c.intersects(other)) << code;
    cells.push_back(c);
  }
  // The captions need a loop of their own, since the list of cells is complete only now.
  for (int i = 0; i < platform::kDigitKeyCount; ++i) {
    const int code = platform::kFirstDigitCode + i;
    const QRect caption = platform::DigitCaptionRect(code);
    EXPECT_TRUE(picture.contains(caption)) << code;
    for (const QRect& c : cells) EXPECT_FALSE(caption.intersects(c)) << code;
  }
  for (int key = 0; key < platform::kSymbolKeyCount; ++key)
    EXPECT_EQ(platform::SymbolKeyRect(key), platform::SymbolCell(platform::SymbolKeyCode(key))) << key;
  // SymbolKeyRect takes a key index and SymbolCell a code. The number 73 is a code some key
  // writes, but it is no key index, so it must give a null rectangle.
  EXPECT_TRUE(platform::SymbolKeyRect(73).isNull());
  EXPECT_TRUE(platform::SymbolCell(9).isNull());
}

TEST_F(AssetsTest, FontHasTheSymbolFaceAndADistinctGlyphPerCode) {
  EXPECT_TRUE(QFontDatabase::families().contains(platform::kSymbolFace));
  // QRawFont reads this one file without any fallback, so supportsCharacter below speaks for the
  // file itself.
  const QRawFont raw(QDir(CursorsDir()).filePath("fontvarlek.ttf"), 48);
  ASSERT_TRUE(raw.isValid());
  EXPECT_EQ(raw.familyName(), platform::kSymbolFace);

  QFont face(platform::kSymbolFace);
  face.setPixelSize(48);
  // Without this Qt may fetch a missing glyph from another font, and a hole in the face would go
  // unnoticed.
  face.setStyleStrategy(QFont::NoFontMerging);
  std::map<QByteArray, int> seen;
  for (int code : KeyCodes()) {
    const QString text = platform::ToSymbolCodes(QString(QChar(char16_t(code))));
    EXPECT_TRUE(raw.supportsCharacter(text.at(0))) << code;
    const QImage img = Drawn(face, text, {96, 80}, {16, 60});
    const std::vector<bool> ink = Ink(img);
    EXPECT_GT(std::count(ink.begin(), ink.end(), true), 15) << "code " << code << " draws nothing";
    // QByteArray copies the pixels, so the key stays valid after img is gone.
    QByteArray key(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes());
    // On a repeated picture emplace inserts nothing and returns the earlier entry, which names the
    // other code in the message. Two codes that both fall back to the same missing-glyph box are
    // caught here too.
    auto [it, fresh] = seen.emplace(key, code);
    EXPECT_TRUE(fresh) << "codes " << it->second << " and " << code << " draw the same picture";
  }
}

TEST_F(AssetsTest, ToolbarCellShowsTheGlyphOfItsCode) {
  const QImage picture(":/toolbar/symbols.png");
  ASSERT_EQ(picture.size(), platform::kToolbarPictureSize);
  const std::vector<int> codes = KeyCodes();
  for (int code : codes) {
    const QRect cell = platform::SymbolCell(code);
    // Inside the tile's border, where only the glyph is dark.
    const QRect inner = QRect(QPoint(0, 0), cell.size()).adjusted(3, 3, -3, -3);
    // The inner rectangle counts from the cell's own corner, hence two copies in turn. Trimming 3
    // pixels on each side keeps the border out of the light and dark range that Darkness measures.
    const std::vector<double> shown = Darkness(picture.copy(cell).copy(inner));
    int best = -1;
    double bestScore = -1, ownScore = 0;
    for (int candidate : codes) {
      // Each candidate is drawn at the size of the cell under test, not of its own cell, so both
      // lists have the same length.
      const double score = Overlap(shown, Darkness(GlyphInCell(candidate, cell.size()).copy(inner)));
      if (candidate == code) ownScore = score;
      // The start value of -1 lets even a score of 0 set best. On a tie the earlier candidate
      // stays.
      if (score > bestScore) bestScore = score, best = candidate;
    }
    EXPECT_EQ(best, code) << "the cell of code " << code << " looks most like code " << best;
    // Being the best match is only relative. This limit also fails a cell that resembles its glyph
    // poorly but the others even less.
    EXPECT_GT(ownScore, 0.95) << code;
  }
}

TEST_F(AssetsTest, PicturesHaveTheirSizes) {
  const std::map<QString, QSize> pictures{
      {":/toolbar/symbols.png", {500, 200}}, {":/toolbar/arrows.png", {47, 33}},
      {":/palette/colors.png", {258, 32}},   {":/palette/tools.png", {375, 54}},
      {":/palette/image1.png", {17, 15}},    {":/palette/image2.png", {19, 13}},
      {":/palette/image3.png", {21, 17}},    {":/palette/image4.png", {21, 21}},
      {":/palette/image5.png", {20, 21}},    {":/board/icon.png", {32, 32}},
      {":/board/opb.png", {132, 50}},        {":/splash/logo.png", {121, 159}},
      {QDir(CursorsDir()).filePath("dodo1.jpg"), {1024, 768}},
  };
  for (const auto& [path, size] : pictures) {
    const QImage img(path);
    EXPECT_FALSE(img.isNull()) << path.toStdString();
    EXPECT_EQ(img.size(), size) << path.toStdString();
  }
  // The two-frames background is white around and inside two frames side by side.
  const QImage frames(QDir(CursorsDir()).filePath("dodo1.jpg"));
  // The points are two opposite corners, the gap in the middle and the inside of each frame, where
  // 270 and 754 mirror each other about x = 512. The limits of 240 and 160 leave room for JPEG
  // noise.
  for (QPoint white : {QPoint(5, 5), QPoint(1018, 762), QPoint(512, 384), QPoint(270, 384), QPoint(754, 384)})
    EXPECT_GT(qGray(frames.pixel(white)), 240) << white.x() << "," << white.y();
  for (QPoint frame : {QPoint(40, 384), QPoint(984, 384)}) EXPECT_LT(qGray(frames.pixel(frame)), 160) << frame.x();
}

TEST_F(AssetsTest, EveryPointerLoadsWithItsHotSpotInside) {
  const std::map<QString, QPoint> pointers{{"pencil.cur", {2, 29}}, {"handgrab.cur", {16, 18}},
                                           {"fill.cur", {7, 26}},   {"eraser.cur", {16, 16}},
                                           {"pick.cur", {2, 29}}};
  for (const auto& [name, hot] : pointers) {
    const QString path = QDir(CursorsDir()).filePath(name);
    platform::CursorFile c;
    ASSERT_TRUE(platform::ReadCursorFile(path, &c)) << name.toStdString();
    EXPECT_EQ(c.image.size(), QSize(32, 32));
    EXPECT_EQ(c.hotSpot, hot) << name.toStdString();
    // A drawn pointer: partly transparent, with something under or next to its hot spot.
    int opaque = 0, nearHot = 0;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        const bool solid = qAlpha(c.image.pixel(x, y)) > 128;
        opaque += solid;
        // Counts solid pixels in the 5 by 5 square around the hot spot. For (2, 29) that is x 0 to
        // 4 and y 27 to 31, which just fits the picture.
        nearHot += solid && std::abs(x - hot.x()) <= 2 && std::abs(y - hot.y()) <= 2;
      }
    EXPECT_GT(opaque, 60) << name.toStdString();
    // At least 101 of the 1024 pixels must be see-through, so a filled square does not pass as a
    // pointer.
    EXPECT_LT(opaque, 32 * 32 - 100) << name.toStdString();
    EXPECT_GT(nearHot, 0) << name.toStdString();
    // Starts at the wrong answer, so the check passes only if the call sets it.
    bool ok = false;
    const QCursor cursor = platform::LoadCursorFile(path, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(cursor.hotSpot(), hot) << name.toStdString();
  }
}

TEST(CursorFileTest, RefusesWhatIsNoPointer) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile good(QDir(CursorsDir()).filePath("pencil.cur"));
  ASSERT_TRUE(good.open(QIODevice::ReadOnly));
  const QByteArray bytes = good.readAll();

  // Overwrites as many bytes as it is given in a copy of the good file, so later offsets keep
  // their place and each case has one fault.
  auto patched = [&](int at, QByteArray with) {
    QByteArray b = bytes;
    b.replace(at, with.size(), with);
    return b;
  };
  // Numbers in the file are little-endian, so "\x40\x00" puts the hot spot at x = 64 in a picture
  // 32 wide. The explicit lengths are needed because a plain C string would end at the first zero
  // byte.
  const std::map<std::string, QByteArray> cases{
      {"empty", QByteArray()},
      {"icon, not a pointer", patched(2, QByteArray("\x01\x00", 2))},
      {"no pictures", patched(4, QByteArray("\x00\x00", 2))},
      {"picture past the end", patched(18, QByteArray("\xff\xff\x00\x00", 4))},
      {"cut short", bytes.left(bytes.size() / 2)},
      {"hot spot outside", patched(10, QByteArray("\x40\x00", 2))},
      {"not a picture", patched(22, QByteArray(40, '\x07'))},
  };
  for (const auto& [what, content] : cases) {
    const QString path = dir.filePath("x.cur");
    QFile f(path);
    // All cases share one path, and truncating removes what a longer case before it left behind.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
    // Closing writes out the buffer before the readers open the file.
    f.close();
    platform::CursorFile c;
    // A value no file here supplies, to show that a failed read leaves the caller's hot spot as it
    // was.
    c.hotSpot = QPoint(-7, -7);
    EXPECT_FALSE(platform::ReadCursorFile(path, &c)) << what;
    EXPECT_EQ(c.hotSpot, QPoint(-7, -7)) << what;
    bool ok = true;
    EXPECT_EQ(platform::LoadCursorFile(path, &ok).shape(), Qt::ArrowCursor) << what;
    EXPECT_FALSE(ok) << what;
  }
  bool ok = true;
  platform::LoadCursorFile(dir.filePath("missing.cur"), &ok);
  EXPECT_FALSE(ok);
}

TEST(SymbolFontTest, RegistrationFailsWithoutTheFontFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // Fails for this directory even if earlier tests in the same process have registered the real
  // font.
  EXPECT_FALSE(platform::RegisterSymbolFont(dir.path()));
  QFile notFont(dir.filePath("fontvarlek.ttf"));
  ASSERT_TRUE(notFont.open(QIODevice::WriteOnly));
  notFont.write("not a font");
  notFont.close();
  EXPECT_FALSE(platform::RegisterSymbolFont(dir.path()));
  // Another face in the file is not the symbol face.
  QFile::remove(notFont.fileName());
  // QFile::copy does not overwrite, so the old file had to be removed first. This step needs the
  // DejaVu font installed at this path.
  ASSERT_TRUE(QFile::copy("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", notFont.fileName()));
  EXPECT_FALSE(platform::RegisterSymbolFont(dir.path()));
  // The failures before must not block a good registration, and repeating it must succeed as well.
  EXPECT_TRUE(platform::RegisterSymbolFont(CursorsDir()));
  EXPECT_TRUE(platform::RegisterSymbolFont(CursorsDir()));
}

}  // namespace

namespace {

// The palette's digit keys write "P" to "Y"; on the board they must read as 0 to 9.
TEST_F(AssetsTest, TheFaceDrawsPToYAsTheDigits) {
  QFont face(platform::kSymbolFace);
  QFont sans(QStringLiteral("DejaVu Sans"));  // where the face takes its digits from
  sans.setBold(true);
  // The glyph's ink, cut to its own box and brought to one size: the shapes compare alike
  // whatever the two faces' scales.
  const auto shape = [](QFont font, const QString& text) {
    // The font comes in by value, so size and strategy change only this copy.
    font.setPixelSize(64);
    font.setStyleStrategy(QFont::NoFontMerging);
    const QImage img = Drawn(font, text, {96, 96}, {16, 76});
    // Starts null, and a null rectangle united with a pixel gives that pixel, so it grows to the
    // tight box around the ink.
    QRect ink;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (qGray(img.pixel(x, y)) < 128) ink |= QRect(x, y, 1, 1);
    // Every shape ends as 32 by 32 values, which gives Overlap lists of equal length.
    return Darkness(img.copy(ink).scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  };
  for (int digit = 0; digit < 10; ++digit) {
    // Digit 3, for example, is written as "S".
    const QChar letter(char16_t('P' + digit));
    const auto written = shape(face, platform::ToSymbolCodes(QString(letter)));
    const double asDigit = Overlap(written, shape(sans, QString::number(digit)));
    EXPECT_GT(asDigit, 0.8) << "digit " << digit;
    // The glyph must look more like the digit than like the letter whose code it has, so a face
    // that kept its letters fails.
    EXPECT_GT(asDigit, Overlap(written, shape(sans, QString(letter)))) << "digit " << digit;
  }
}

}  // namespace
