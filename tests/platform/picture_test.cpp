#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>

#include "platform/basic.h"
#include "platform/forms/picture.h"

namespace {

using forms::LoadPicture;
using forms::Picture;
using forms::SavePicture;

QImage Pattern(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb(x * 7 & 255, y * 13 & 255, (x + y) & 255));
  return img;
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

QByteArray ReadBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A 2 x 1 GIF: a red and a blue pixel.
const QByteArray kGif = QByteArray::fromHex(
    "47494638396102000100800000"  // header, 2 x 1, global palette of 2
    "ff00000000ff"              // red, blue
    "2c00000000020001000002"    // image descriptor, LZW minimum code size 2
    "02440a00"                  // one data block: clear, 0, 1, end
    "3b");

class PictureFiles : public ::testing::Test {
 protected:
  QString Path(const QString& name) const { return dir_.filePath(name); }
  QTemporaryDir dir_;
};

TEST(PictureValue, EmptyAndSharedValues) {
  const Picture none;
  EXPECT_TRUE(none.isEmpty());
  EXPECT_EQ(none.width(), 0);
  EXPECT_TRUE(LoadPicture("").isEmpty());
  EXPECT_TRUE(Picture::FromImage(QImage()).isEmpty());

  const Picture a = Picture::FromImage(Pattern(8, 4));
  const Picture b = a;  // copies share their pixels
  EXPECT_EQ(a.image().constBits(), b.image().constBits());
  EXPECT_EQ(a.kind(), Picture::Kind::Bitmap);
  EXPECT_EQ(a.width(), 8);
  EXPECT_EQ(a.height(), 4);
}

TEST(PictureValue, OpaqueImagesBecomeRgb32AndTransparencyIsKept) {
  QImage opaque(4, 4, QImage::Format_ARGB32);
  opaque.fill(qRgba(10, 20, 30, 255));
  EXPECT_EQ(Picture::FromImage(opaque).image().format(), QImage::Format_RGB32);

  QImage holey = opaque;
  holey.setPixel(1, 1, qRgba(0, 0, 0, 0));
  const Picture p = Picture::FromImage(holey);
  EXPECT_TRUE(p.image().hasAlphaChannel());
  EXPECT_EQ(qAlpha(p.image().pixel(1, 1)), 0);
  EXPECT_EQ(Picture::FromIcon(opaque).kind(), Picture::Kind::Icon);
}

TEST_F(PictureFiles, SavedBitmapLoadsBackPixelExactAndLeavesNoTemporaryFile) {
  const QImage img = Pattern(37, 23);
  const QString path = Path("region.bmp");
  SavePicture(Picture::FromImage(img), path);
  EXPECT_EQ(ReadBytes(path).left(2), QByteArray("BM"));
  const Picture back = LoadPicture(path);
  EXPECT_EQ(back.kind(), Picture::Kind::Bitmap);
  EXPECT_EQ(back.image(), img);
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{"region.bmp"});

  // Writing over an existing file replaces it whole.
  SavePicture(Picture::FromImage(Pattern(5, 5)), path);
  EXPECT_EQ(LoadPicture(path).width(), 5);
}

TEST_F(PictureFiles, FailedSavesKeepTheOldFileAndLeaveNothingBehind) {
  const QString path = Path("keep.bmp");
  SavePicture(Picture::FromImage(Pattern(6, 6)), path);
  const QByteArray before = ReadBytes(path);
  EXPECT_THROW(SavePicture(Picture(), path), platform::StepFailure);
  EXPECT_EQ(ReadBytes(path), before);
  EXPECT_THROW(SavePicture(Picture::FromImage(Pattern(6, 6)), Path("no/such/folder/x.bmp")), platform::StepFailure);
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{"keep.bmp"});
}

TEST_F(PictureFiles, ReadsEachPictureKind) {
  const QImage img = Pattern(16, 16);
  ASSERT_TRUE(img.save(Path("a.jpg"), "jpeg", 95));
  ASSERT_TRUE(img.convertToFormat(QImage::Format_ARGB32).save(Path("a.ico"), "ico"));
  WriteBytes(Path("a.gif"), kGif);
  // A cursor file is an icon file with resource type 2.
  QByteArray cur = ReadBytes(Path("a.ico"));
  cur[2] = 2;
  WriteBytes(Path("a.cur"), cur);

  const Picture jpg = LoadPicture(Path("a.jpg"));
  EXPECT_EQ(jpg.kind(), Picture::Kind::Bitmap);
  EXPECT_EQ(jpg.width(), 16);
  EXPECT_NEAR(qRed(jpg.image().pixel(8, 8)), qRed(img.pixel(8, 8)), 24);

  const Picture gif = LoadPicture(Path("a.gif"));
  ASSERT_EQ(gif.width(), 2);
  EXPECT_EQ(gif.image().pixel(0, 0) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(gif.image().pixel(1, 0) & 0xFFFFFF, 0x0000FFu);

  for (const char* name : {"a.ico", "a.cur"}) {
    const Picture icon = LoadPicture(Path(name));
    EXPECT_EQ(icon.kind(), Picture::Kind::Icon) << name;
    EXPECT_EQ(icon.width(), 16) << name;
  }
}

TEST_F(PictureFiles, BadFilesFailCleanly) {
  const QImage img = Pattern(64, 64);
  ASSERT_TRUE(img.save(Path("full.bmp"), "bmp"));
  ASSERT_TRUE(img.save(Path("full.jpg"), "jpeg"));
  ASSERT_TRUE(img.save(Path("full.png"), "png"));
  const QByteArray bmp = ReadBytes(Path("full.bmp"));
  const QByteArray jpg = ReadBytes(Path("full.jpg"));

  // A bitmap header that claims 30000 x 30000 pixels of 32 bits.
  QByteArray huge = bmp.left(54);
  qint32 side = 30000;
  memcpy(huge.data() + 18, &side, 4);
  memcpy(huge.data() + 22, &side, 4);
  huge[28] = 32;
  // One that claims 12000 x 12000: under the side limit, over the allocation limit.
  QByteArray big = huge;
  side = 12000;
  memcpy(big.data() + 18, &side, 4);
  memcpy(big.data() + 22, &side, 4);

  struct Case {
    const char* name;
    QByteArray bytes;
  } cases[] = {
      {"cut.bmp", bmp.left(bmp.size() / 2)},
      {"cut.jpg", jpg.left(jpg.size() * 2 / 3)},
      {"cut.gif", kGif.left(kGif.size() - 3)},
      {"header.bmp", bmp.left(20)},
      {"noise.bmp", QByteArray(500, '\x5A')},
      {"empty.jpg", QByteArray()},
      {"huge.bmp", huge + QByteArray(1000, '\0')},
      {"big.bmp", big + QByteArray(1000, '\0')},
      {"drawing.wmf", bmp},  // metafiles are refused whatever they hold
      {"picture.png", ReadBytes(Path("full.png"))},
  };
  for (const Case& c : cases) {
    WriteBytes(Path(c.name), c.bytes);
    EXPECT_THROW(LoadPicture(Path(c.name)), platform::StepFailure) << c.name;
  }
  EXPECT_THROW(LoadPicture(Path("missing.bmp")), platform::StepFailure);
  EXPECT_THROW(LoadPicture(dir_.path()), platform::StepFailure);
  EXPECT_EQ(LoadPicture(Path("full.jpg")).width(), 64);  // the whole files still load
}

// Headers that ask the decoder for more than any board picture needs are refused before
// anything is decoded: 16384 pixels a side and 2^28 pixels in all at most.
TEST(PictureBytes, OversizedHeadersAreRefusedBeforeDecoding) {
  const auto le16 = [](int v) { return QByteArray::fromRawData("", 0) + char(v & 255) + char(v >> 8 & 255); };
  const auto le32 = [&](qint64 v) { return le16(int(v & 0xFFFF)) + le16(int(v >> 16 & 0xFFFF)); };
  // A GIF with this logical screen and one 1 x 1 frame at (left, top).
  const auto gif = [&](int sw, int sh, int left = 0, int top = 0, int fw = 1, int fh = 1) {
    return "GIF89a" + le16(sw) + le16(sh) + QByteArray::fromHex("800000" "000000ffffff") + ',' + le16(left) +
           le16(top) + le16(fw) + le16(fh) + QByteArray::fromHex("00" "02024401" "00" "3b");
  };
  // A bitmap info header of these sides, bits per pixel and no pixel data.
  const auto bmp = [&](qint64 w, qint64 h, int bpp) {
    return "BM" + le32(34) + le32(0) + le32(34) + le32(40) + le32(w) + le32(h) + le16(1) + le16(bpp) + le32(0);
  };
  // An icon whose one entry holds a bitmap header of these sides.
  const auto ico = [&](qint64 w, qint64 h) {
    const QByteArray dib = le32(40) + le32(w) + le32(h) + le16(1) + le16(32) + QByteArray(24, '\0');
    return le16(0) + le16(1) + le16(1) + QByteArray::fromHex("10100000" "01002000") + le32(dib.size()) + le32(22) + dib;
  };
  const struct {
    const char* what;
    QByteArray bytes;
  } refused[] = {
      // Its stride times its height overflowed a 64-bit product before any check.
      {"34-byte bitmap of 0x40404089 x 0x4089FF89 at 64 bits", bmp(0x40404089, 0x4089FF89, 64)},
      {"bitmap one pixel too wide", bmp(16385, 1, 24)},
      {"bitmap one pixel too high, stored top-down", bmp(1, -16385, 24)},
      // A 1 x 1 frame is drawn on an image of the screen's size: 268 MB for this one.
      {"35-byte GIF with a 65535 x 1024 screen", gif(65535, 1024)},
      {"GIF screen one pixel too high", gif(1, 16385)},
      {"GIF frame reaching past the side limit", gif(1, 1, 16000, 0, 1000, 1)},
      {"icon holding a bitmap of 0x7FFFFFFF x 2", ico(0x7FFFFFFF, 2)},
  };
  EXPECT_EQ(refused[0].bytes.size(), 34);
  EXPECT_EQ(refused[3].bytes.size(), 35);
  for (const auto& c : refused) EXPECT_THROW(forms::DecodePicture(c.bytes), platform::StepFailure) << c.what;

  // Small headers still decode, at the logical screen's size for a GIF.
  const Picture small = forms::DecodePicture(gif(3, 2));
  EXPECT_EQ(small.width(), 3);
  EXPECT_EQ(small.height(), 2);
  EXPECT_EQ(forms::DecodePicture(kGif).width(), 2);
}

}  // namespace
