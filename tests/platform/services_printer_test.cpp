/*
 * Checks printing end to end: a picture is painted over a full page, written as a PDF, turned into
 * images by pdftoppm and probed for its colours. The installed fake then shows how pictures are
 * grouped into documents. EndDoc has to come before the file is read, as it closes the document.
 */
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/services/printer.h"
#include "services_fixture.h"

using namespace services;

namespace {

// Left half red, right half blue, with a green top-left quarter of the left half.
QImage Picture200x100() {
  QImage img(200, 100, QImage::Format_RGB32);
  img.fill(Qt::red);
  QPainter p(&img);
  p.fillRect(100, 0, 100, 100, Qt::blue);
  p.fillRect(0, 0, 50, 50, Qt::green);
  return img;
}

// Each channel may be off by up to 39, which leaves room for resampling while red, green and blue
// stay far apart.
bool Near(QRgb c, QColor want) {
  return std::abs(qRed(c) - want.red()) < 40 && std::abs(qGreen(c) - want.green()) < 40 &&
         std::abs(qBlue(c) - want.blue()) < 40;
}

}  // namespace

TEST(ServicesPrinter, PictureIsStretchedOverOnePdfPage) {
  ASSERT_FALSE(QStandardPaths::findExecutable("pdftoppm").isEmpty()) << "pdftoppm (poppler-utils) is needed";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString pdf = QDir(dir.path()).filePath("board.pdf");
  QtPrinter printer;
  printer.SetOutputPdf(pdf);
  printer.SetCopies(2);
  EXPECT_EQ(printer.Copies(), 2);
  // A twip is 1/1440 inch: Letter is 8.5 x 1440 = 12240 wide, A4 about 11906.
  EXPECT_GT(printer.Width(), 10000);  // A4 or Letter, in twips
  EXPECT_GT(printer.Height(), printer.Width());
  EXPECT_EQ(printer.ScaleWidth(), printer.Width());
  EXPECT_EQ(printer.ScaleHeight(), printer.Height());
  printer.PaintPicture(Picture200x100(), 0, 0, printer.Width(), printer.Height());
  printer.EndDoc();

  QProcess p;
  p.start("pdftoppm", {"-r", "20", "-png", pdf, QDir(dir.path()).filePath("page")});
  ASSERT_TRUE(p.waitForFinished(30000));
  ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  const QStringList pages = QDir(dir.path()).entryList({"page*.png"});
  // A PDF file makes no copies itself: each copy is a page of its own.
  ASSERT_EQ(pages.size(), 2) << pages.join(",").toStdString();
  const QImage page(QDir(dir.path()).filePath(pages[0]));
  ASSERT_FALSE(page.isNull());
  // Both pages are compared in one format, as the copies have to match pixel for pixel.
  EXPECT_EQ(page, QImage(QDir(dir.path()).filePath(pages[1])).convertToFormat(page.format()));
  // At 20 dpi a page is about 165 x 233 (A4) or 170 x 220 (Letter).
  EXPECT_NEAR(double(page.width()) / page.height(), printer.Width() / printer.Height(), 0.02);
  const int w = page.width(), h = page.height();
  struct Probe {
    double fx, fy;
    QColor want;
  };
  // Points are fractions of the page. Green covers 50 of 200 across and 50 of 100 down, so up to
  // 0.25 and 0.5: (0.2, 0.2) is green, (0.3, 0.2) already red, (0.2, 0.6) red again below it, and
  // blue starts at 0.5 across.
  const Probe probes[] = {
      {0.05, 0.05, Qt::green}, {0.2, 0.2, Qt::green},  {0.3, 0.2, Qt::red},  {0.2, 0.6, Qt::red},
      {0.05, 0.95, Qt::red},   {0.45, 0.7, Qt::red},   {0.55, 0.3, Qt::blue}, {0.95, 0.05, Qt::blue},
      {0.95, 0.95, Qt::blue},
  };
  for (const Probe& pr : probes) {
    const QRgb c = page.pixel(int(pr.fx * w), int(pr.fy * h));
    EXPECT_TRUE(Near(c, pr.want)) << pr.fx << "," << pr.fy << " is " << QColor(c).name().toStdString();
  }
}

TEST(ServicesPrinter, FakeRecordsEachDocument) {
  Installed<FakePrinter, SetPrinter> fake;
  printer().SetCopies(4);
  printer().PaintPicture(Picture200x100(), 0, 0, printer().Width(), printer().Height());
  printer().EndDoc();
  // Nothing was painted since the last EndDoc, so this adds an empty document.
  printer().EndDoc();
  EXPECT_EQ(fake.copies, 4);
  ASSERT_EQ(fake.documents.size(), 2);
  ASSERT_EQ(fake.documents[0].size(), 1);
  EXPECT_EQ(fake.documents[0][0].picture.size(), QSize(200, 100));
  EXPECT_EQ(fake.documents[0][0].rect, QRectF(0, 0, 11906, 16838));
  EXPECT_TRUE(fake.documents[1].isEmpty());
}
