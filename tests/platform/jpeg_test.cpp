/*
 * Checks the JPEG writer from two sides: the bytes it produces and the way it puts them on disk.
 * EncodePage is decoded through Qt and compared with the source picture, and its marker segments
 * are taken apart and checked against the tables expected at quality 75. The file tests run
 * WritePage, WritePageAtomically, WriteTemporaryPage and MoveIntoPlace in a temporary folder, and
 * compare its listing to show that nothing is overwritten and that failures leave nothing behind.
 * Failures are provoked with taken names, an empty image, a missing folder, a file size limit and
 * a read-only folder.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <map>
#include <vector>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/jpeg/jpeg.h"

namespace {

using jpeg::WriteResult;

// A small board: white, a red block, a grey ramp, a black stroke and a printed word.
QImage Board() {
  QImage img(64, 48, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.fillRect(8, 8, 24, 16, QColor(255, 0, 0));
  // One column at a time, grey 4 * x, so the ramp runs from 0 at the left to 252 at column 63.
  for (int x = 0; x < 64; ++x) p.fillRect(x, 32, 1, 16, QColor(x * 4, x * 4, x * 4));
  p.setPen(QPen(Qt::black, 3));
  p.drawLine(36, 4, 60, 28);
  p.setPen(Qt::blue);
  p.drawText(34, 12, QStringLiteral("ab"));
  return img;
}

QByteArray ReadFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Hidden entries are listed so that a leftover temporary file with a leading dot shows up, and
// system entries so that dangling links do. The list is sorted by name, so two listings can be
// compared directly.
QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Average and largest channel difference between two images of one size.
void Compare(const QImage& a, const QImage& b, double& mean, int& largest) {
  // Both images must have the same size and must not be empty: b is read at a's coordinates, and
  // the sum is divided by the number of channel values, 3 * 64 * 48 = 9216 for the board.
  long sum = 0;
  largest = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      for (int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)}) {
        sum += std::abs(d);
        largest = std::max(largest, std::abs(d));
      }
    }
  }
  mean = static_cast<double>(sum) / (3.0 * a.width() * a.height());
}

// If decoding fails the result is a null image, which the callers notice by its size.
QImage Decode(const QByteArray& bytes) {
  QBuffer buf;
  buf.setData(bytes);
  QImageReader reader(&buf, "jpeg");
  return reader.read().convertToFormat(QImage::Format_RGB32);
}

// The marker segments before the scan data: marker -> payloads (length field excluded).
std::multimap<int, QByteArray> Segments(const QByteArray& jpg) {
  std::multimap<int, QByteArray> out;
  const auto* d = reinterpret_cast<const unsigned char*>(jpg.constData());
  // Without the start marker FF D8 there is nothing to walk through, and the map stays empty.
  if (jpg.size() < 4 || d[0] != 0xFF || d[1] != 0xD8) return out;
  qsizetype i = 2;
  while (i + 4 <= jpg.size() && d[i] == 0xFF) {
    const int marker = d[i + 1];
    // The length is big-endian and counts its own two bytes but not the marker. An APP0 segment of
    // length 16 thus has 14 bytes of payload, and the next marker lies 18 bytes further on.
    const int len = d[i + 2] << 8 | d[i + 3];
    out.emplace(marker, jpg.mid(i + 4, len - 2));
    // Compressed data follows the scan header without a length, so the walk cannot go on past it.
    // The header itself has already been stored.
    if (marker == 0xDA) break;
    i += 2 + len;
  }
  return out;
}

// char may be signed, and without the cast a byte of 0xFF could come out as -1.
int Byte(const QByteArray& b, int i) { return static_cast<unsigned char>(b.at(i)); }

class JpegPage : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running without a folder. Each test gets a fresh
  // one, removed with its contents when dir_ is destroyed.
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  QString Path(const QString& name) const { return dir_.filePath(name); }

  QTemporaryDir dir_;
};

TEST_F(JpegPage, DecodesToTheBoardWithinJpegError) {
  const QImage board = Board();
  ASSERT_EQ(WriteResult::Written, jpeg::WritePage(board, Path(QStringLiteral("geo00.jpg"))));
  const QImage page = Decode(ReadFile(Path(QStringLiteral("geo00.jpg"))));
  ASSERT_EQ(board.size(), page.size());
  double mean = 0;
  int largest = 0;
  Compare(board, page, mean, largest);
  EXPECT_LT(mean, 6.0);
  // Flat areas keep their colours, channels in their places.
  for (QPoint at : {QPoint(16, 14), QPoint(4, 4), QPoint(20, 40)}) {
    const QRgb want = board.pixel(at), got = page.pixel(at);
    EXPECT_NEAR(qRed(want), qRed(got), 12) << at.x() << "," << at.y();
    EXPECT_NEAR(qGreen(want), qGreen(got), 12) << at.x() << "," << at.y();
    EXPECT_NEAR(qBlue(want), qBlue(got), 12) << at.x() << "," << at.y();
  }
  // Other formats are taken by their colours.
  QImage withAlpha = board.convertToFormat(QImage::Format_ARGB32);
  // The bytes themselves are compared, so the encoder must also be deterministic: the same colours
  // give the same file whatever the pixel format.
  EXPECT_EQ(jpeg::EncodePage(board), jpeg::EncodePage(board.convertToFormat(QImage::Format_RGB888)));
  EXPECT_EQ(jpeg::EncodePage(board), jpeg::EncodePage(withAlpha));
}

TEST_F(JpegPage, MarkersAreBaselineJfifWithStandardTablesAtQuality75) {
  const QByteArray jpg = jpeg::EncodePage(Board());
  ASSERT_FALSE(jpg.isEmpty());
  ASSERT_TRUE(jpg.endsWith("\xFF\xD9"));
  const auto seg = Segments(jpg);

  // APP0 "JFIF" 1.01, no units, density 1 x 1, no thumbnail; no other application data.
  ASSERT_EQ(1u, seg.count(0xE0));
  const QByteArray app0 = seg.find(0xE0)->second;
  ASSERT_EQ(14, app0.size());
  // The length is given because the literal holds a zero byte, at which it would otherwise end.
  EXPECT_EQ(QByteArray("JFIF\0", 5), app0.left(5));
  EXPECT_EQ(1, Byte(app0, 5));
  EXPECT_EQ(1, Byte(app0, 6));
  EXPECT_EQ(0, Byte(app0, 7));
  EXPECT_EQ(1, Byte(app0, 8) << 8 | Byte(app0, 9));
  EXPECT_EQ(1, Byte(app0, 10) << 8 | Byte(app0, 11));
  EXPECT_EQ(0, Byte(app0, 12));
  EXPECT_EQ(0, Byte(app0, 13));
  for (int m = 0xE1; m <= 0xEF; ++m) EXPECT_EQ(0u, seg.count(m)) << m;

  // SOF0 only: 8 bits, the board's size, Y 2x2 on table 0, Cb and Cr 1x1 on table 1.
  EXPECT_EQ(0u, seg.count(0xC1) + seg.count(0xC2) + seg.count(0xC3));
  ASSERT_EQ(1u, seg.count(0xC0));
  const QByteArray sof = seg.find(0xC0)->second;
  // Six bytes for precision, height, width and component count, then three for each component:
  // identifier, sampling and table. Hence the offsets 7 + 3 * c and 8 + 3 * c below. Sampling 0x22
  // means 2 across and 2 down.
  ASSERT_EQ(15, sof.size());
  EXPECT_EQ(8, Byte(sof, 0));
  EXPECT_EQ(48, Byte(sof, 1) << 8 | Byte(sof, 2));
  EXPECT_EQ(64, Byte(sof, 3) << 8 | Byte(sof, 4));
  EXPECT_EQ(3, Byte(sof, 5));
  const int sampling[3] = {0x22, 0x11, 0x11}, table[3] = {0, 1, 1};
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(sampling[c], Byte(sof, 7 + 3 * c)) << c;
    EXPECT_EQ(table[c], Byte(sof, 8 + 3 * c)) << c;
  }

  // The example tables of the standard, in natural order, scaled for quality 75.
  const std::array<int, 64> luminance = {
      16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
      14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
      18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
      49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
  std::array<int, 64> chrominance;
  // Only the top left 4 by 4 corner of the chrominance table differs from 99.
  chrominance.fill(99);
  const int chromaTop[4][4] = {{17, 18, 24, 47}, {18, 21, 26, 66}, {24, 26, 56, 99}, {47, 66, 99, 99}};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) chrominance[r * 8 + c] = chromaTop[r][c];
  // The usual scaling for qualities from 50 up, as a percentage: 75 gives 50. With rounding, the
  // first luminance entry 16 becomes (16 * 50 + 50) / 100 = 8, and 99 becomes 50.
  const int scale = 200 - 2 * 75;
  // Tables are stored in zig-zag order: along the anti-diagonals, turning at each edge.
  std::vector<int> zigzag;
  // s is the sum of row and column. Odd diagonals run downwards and even ones upwards: s = 1 gives
  // positions 1 and 8, s = 2 gives 16, 9 and 2. Positions outside the 8 by 8 block are skipped,
  // which leaves 64.
  for (int s = 0; s < 15; ++s) {
    for (int k = 0; k <= s; ++k) {
      const int row = s % 2 ? k : s - k;
      const int col = s - row;
      if (row < 8 && col < 8) zigzag.push_back(row * 8 + col);
    }
  }
  ASSERT_EQ(64u, zigzag.size());

  std::map<int, QByteArray> tables;
  for (auto [it, end] = seg.equal_range(0xDB); it != end; ++it) {
    const QByteArray& d = it->second;
    // One segment may hold several tables of 65 bytes each, a byte with precision and table number
    // followed by 64 entries. Sorting them by number accepts either arrangement.
    for (int i = 0; i + 65 <= d.size(); i += 65) {
      EXPECT_EQ(0, Byte(d, i) >> 4) << "8-bit precision";
      tables[Byte(d, i) & 15] = d.mid(i + 1, 64);
    }
  }
  ASSERT_EQ(2u, tables.size());
  for (int t = 0; t < 2; ++t) {
    const std::array<int, 64>& base = t == 0 ? luminance : chrominance;
    for (int k = 0; k < 64; ++k) {
      const int want = std::clamp((base[zigzag[k]] * scale + 50) / 100, 1, 255);
      EXPECT_EQ(want, Byte(tables[t], k)) << "table " << t << " entry " << k;
    }
  }

  // Huffman tables made for this image: fewer codes than the standard's general ones.
  ASSERT_EQ(4, static_cast<int>(seg.count(0xC4)));
  for (auto [it, end] = seg.equal_range(0xC4); it != end; ++it) {
    const QByteArray& d = it->second;
    int symbols = 0;
    // The first byte holds the class and number of the table, and the next 16 count the codes of
    // each length, so their sum is the number of symbols. The general tables have 12 for DC, class
    // 0, and 162 for AC.
    for (int i = 1; i <= 16; ++i) symbols += Byte(d, i);
    EXPECT_LT(symbols, (Byte(d, 0) >> 4) == 0 ? 12 : 162) << "table " << Byte(d, 0);
  }
  // One scan holding all three components.
  EXPECT_EQ(1, static_cast<int>(jpg.count("\xFF\xDA")));
  EXPECT_EQ(3, Byte(seg.find(0xDA)->second, 0));
}

TEST_F(JpegPage, NeverReplacesWhatIsThere) {
  const QString existing = Path(QStringLiteral("geo03.jpg"));
  const QByteArray keep("not a picture, keep me");
  ASSERT_TRUE(WriteBytes(existing, keep));
  const QString other = Path(QStringLiteral("other.txt"));
  ASSERT_TRUE(WriteBytes(other, keep));
  const QString link = Path(QStringLiteral("link.jpg"));
  ASSERT_EQ(0, ::symlink(QFile::encodeName(other).constData(), QFile::encodeName(link).constData()));
  const QString dangling = Path(QStringLiteral("dangling.jpg"));
  // A check that followed links would find nothing at this name, and the write would then create
  // the file "nowhere" through it.
  ASSERT_EQ(0, ::symlink(QFile::encodeName(Path(QStringLiteral("nowhere"))).constData(),
                         QFile::encodeName(dangling).constData()));
  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("sub.jpg")));
  const QStringList before = Entries(dir_.path());

  // Four ways for a name to be taken: a file, a link to a file, a link to nothing and a folder.
  // Both ways of writing must refuse each of them.
  for (const QString& target : {existing, link, dangling, Path(QStringLiteral("sub.jpg"))}) {
    EXPECT_EQ(WriteResult::Exists, jpeg::WritePage(Board(), target)) << target.toStdString();
    EXPECT_EQ(WriteResult::Exists, jpeg::WritePageAtomically(Board(), target)) << target.toStdString();
  }
  EXPECT_EQ(keep, ReadFile(existing));
  EXPECT_EQ(keep, ReadFile(other));
  EXPECT_EQ(before, Entries(dir_.path()));  // no temporary file, nothing made through a link
}

TEST_F(JpegPage, AtomicWriteLeavesOnlyTheTarget) {
  const QString target = Path(QStringLiteral("geo00.jpg"));
  ASSERT_EQ(WriteResult::Written, jpeg::WritePageAtomically(Board(), target));
  EXPECT_EQ(QStringList{QStringLiteral("geo00.jpg")}, Entries(dir_.path()));
  EXPECT_EQ(jpeg::EncodePage(Board()), ReadFile(target));

  // A temporary page that meets a taken name stays, so the caller can try the next one.
  const QString temp = jpeg::WriteTemporaryPage(Board(), dir_.path());
  ASSERT_FALSE(temp.isEmpty());
  // The leading dot and the missing .jpg ending keep an unfinished page from being taken for a
  // finished one.
  EXPECT_TRUE(QFileInfo(temp).fileName().startsWith(QLatin1Char('.')));
  EXPECT_FALSE(temp.endsWith(QStringLiteral(".jpg")));
  EXPECT_EQ(WriteResult::Exists, jpeg::MoveIntoPlace(temp, target));
  EXPECT_TRUE(QFile::exists(temp));
  // The same temporary file serves for the second attempt, and a successful move uses it up.
  EXPECT_EQ(WriteResult::Written, jpeg::MoveIntoPlace(temp, Path(QStringLiteral("geo01.jpg"))));
  EXPECT_FALSE(QFile::exists(temp));
  EXPECT_EQ(jpeg::EncodePage(Board()), ReadFile(Path(QStringLiteral("geo01.jpg"))));
}

// A folder nobody may write into: for the superuser the permission bits are not enough,
// so the folder is also made immutable.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(const QString& path) : path_(QFile::encodeName(path)) {
    ::chmod(path_.constData(), 0555);
    // For an ordinary user the mode bits are enough. The superuser passes them by, so ok_ then
    // depends on whether the file system accepts the immutable flag.
    if (::geteuid() != 0) {
      ok_ = true;
      return;
    }
    fd_ = ::open(path_.constData(), O_RDONLY | O_DIRECTORY);
    int flags = 0;
    if (fd_ >= 0 && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
      // The bit is added to the flags just read, so that others set on the folder survive.
      flags |= FS_IMMUTABLE_FL;
      ok_ = ::ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0;
    }
  }
  // The immutable flag has to go before the mode is restored, since an immutable folder refuses
  // chmod as well. Without this the temporary folder could not be removed at the end of the test.
  ~ReadOnlyFolder() {
    if (fd_ >= 0) {
      int flags = 0;
      if (::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
        flags &= ~FS_IMMUTABLE_FL;
        ::ioctl(fd_, FS_IOC_SETFLAGS, &flags);
      }
      ::close(fd_);
    }
    ::chmod(path_.constData(), 0755);
  }
  bool ok() const { return ok_; }

 private:
  QByteArray path_;
  int fd_ = -1;
  bool ok_ = false;
};

TEST_F(JpegPage, FailuresLeaveNoFile) {
  // Nothing to encode.
  EXPECT_TRUE(jpeg::EncodePage(QImage()).isEmpty());
  EXPECT_EQ(WriteResult::Failed, jpeg::WritePage(QImage(), Path(QStringLiteral("a.jpg"))));
  EXPECT_EQ(WriteResult::Failed, jpeg::WritePageAtomically(QImage(), Path(QStringLiteral("a.jpg"))));
  EXPECT_TRUE(jpeg::WriteTemporaryPage(QImage(), dir_.path()).isEmpty());
  // A folder that does not exist.
  EXPECT_EQ(WriteResult::Failed, jpeg::WritePage(Board(), Path(QStringLiteral("none/a.jpg"))));
  EXPECT_EQ(WriteResult::Failed, jpeg::WritePageAtomically(Board(), Path(QStringLiteral("none/a.jpg"))));
  EXPECT_TRUE(Entries(dir_.path()).isEmpty());

  // The disk fills up halfway through the page.
  const QImage big = QImage(640, 480, QImage::Format_RGB32);
  QImage noisy = big;
  for (int y = 0; y < noisy.height(); ++y)
    for (int x = 0; x < noisy.width(); ++x) noisy.setPixel(x, y, qRgb(x * 7 ^ y * 13, x * y, y * 3 ^ x));
  // The noisy picture compresses badly. Its page must be well over the 4096 bytes allowed below,
  // or the limit would never be reached.
  ASSERT_GT(jpeg::EncodePage(noisy).size(), 8192);
  rlimit saved{};
  ASSERT_EQ(0, ::getrlimit(RLIMIT_FSIZE, &saved));
  // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
  // write return an error that the writer can handle.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Only the soft limit is lowered, so the process may raise it again afterwards.
  small.rlim_cur = 4096;
  ASSERT_EQ(0, ::setrlimit(RLIMIT_FSIZE, &small));
  // Limit and signal handling apply to the whole process, so the results are kept in variables and
  // checked only after both are restored.
  const WriteResult direct = jpeg::WritePage(noisy, Path(QStringLiteral("b.jpg")));
  const WriteResult atomic = jpeg::WritePageAtomically(noisy, Path(QStringLiteral("c.jpg")));
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(WriteResult::Failed, direct);
  EXPECT_EQ(WriteResult::Failed, atomic);
  EXPECT_TRUE(Entries(dir_.path()).isEmpty());
}

TEST_F(JpegPage, ReadOnlyFolderWritesNothing) {
  const QString folder = Path(QStringLiteral("geo"));
  ASSERT_TRUE(QDir().mkdir(folder));
  const QString old = QDir(folder).filePath(QStringLiteral("geo00.jpg"));
  ASSERT_TRUE(WriteBytes(old, QByteArray("old page")));
  {
    // The lock ends with the inner block, so the folder is writable again before the fixture
    // deletes it. This also holds when the test is skipped, because GTEST_SKIP returns through the
    // destructor.
    ReadOnlyFolder lock(folder);
    if (!lock.ok()) GTEST_SKIP() << "cannot make a folder read-only here";
    EXPECT_EQ(WriteResult::Failed, jpeg::WritePage(Board(), QDir(folder).filePath(QStringLiteral("geo01.jpg"))));
    EXPECT_EQ(WriteResult::Failed,
              jpeg::WritePageAtomically(Board(), QDir(folder).filePath(QStringLiteral("geo01.jpg"))));
    EXPECT_TRUE(jpeg::WriteTemporaryPage(Board(), folder).isEmpty());
  }
  // The listing shows that neither the new page nor a temporary file was left, and the old page is
  // still whole.
  EXPECT_EQ(QStringList{QStringLiteral("geo00.jpg")}, Entries(folder));
  EXPECT_EQ(QByteArray("old page"), ReadFile(old));
}

}  // namespace
