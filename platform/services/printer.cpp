/*
 * Prints pictures through QPrinter with every position and size in twips. The first painting opens
 * a painter on the device and later ones reuse it; EndDoc adds the extra copies where needed and
 * ends the painter, which closes the document. While a document is open, SetLandscape,
 * SelectDevice and SelectFile return without changing anything. printer() hands out the object
 * given to SetPrinter, or else the real one.
 */
#include "platform/services/printer.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

namespace services {

namespace {
Printer* g_override = nullptr;
constexpr double kTwipsPerPoint = 20.0;
}  // namespace

QtPrinter::QtPrinter() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  // Puts the origin at the paper's corner instead of the printable area's, which matches Width and
  // Height, both taken from the full page.
  printer_->setFullPage(true);
}

QtPrinter::~QtPrinter() {
  if (painter_) painter_->end();
}

void QtPrinter::SetOutputPdf(const QString& path) {
  if (path.isEmpty()) {
    printer_->setOutputFormat(QPrinter::NativeFormat);
  } else {
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(path);
  }
}

int QtPrinter::Copies() const { return printer_->copyCount(); }

void QtPrinter::SetCopies(int copies) { printer_->setCopyCount(std::max(1, copies)); }

double QtPrinter::Width() const {
  // A page 595 points wide gives 595 * 20 = 11900 twips.
  return printer_->pageLayout().fullRect(QPageLayout::Point).width() * kTwipsPerPoint;
}

double QtPrinter::Height() const {
  return printer_->pageLayout().fullRect(QPageLayout::Point).height() * kTwipsPerPoint;
}

void QtPrinter::SetLandscape(bool on) {
  if (painter_) return;
  printer_->setPageOrientation(on ? QPageLayout::Landscape : QPageLayout::Portrait);
}

QPainter& QtPrinter::Page() {
  if (!painter_) {
    painter_ = std::make_unique<QPainter>();
    painter_->begin(printer_.get());
    // Twips from here on, whatever the device's resolution.
    const double scale = printer_->resolution() / 1440.0;
    // At 1200 dots per inch one twip becomes 1200 / 1440 = 0.83 device pixels.
    painter_->scale(scale, scale);
    painter_->setRenderHint(QPainter::SmoothPixmapTransform, false);
  }
  return *painter_;
}

void QtPrinter::PaintPicture(const QImage& picture, double x, double y, double width, double height) {
  QPainter& p = Page();
  if (p.isActive() && !picture.isNull()) {
    p.drawImage(QRectF(x, y, width, height), picture);
    page_.push_back({picture, QRectF(x, y, width, height)});
  }
}

void QtPrinter::EndDoc() {
  if (!painter_) return;
  // A device without copies of its own (a PDF file) gets each copy as a page of its own.
  if (!printer_->supportsMultipleCopies()) {
    // Counts from 1 because the first copy is already painted: with three copies the loop adds two
    // pages.
    for (int copy = 1; copy < printer_->copyCount() && painter_->isActive(); ++copy) {
      if (!printer_->newPage()) break;
      for (const auto& [picture, rect] : page_) painter_->drawImage(rect, picture);
    }
  }
  page_.clear();
  painter_->end();
  painter_.reset();
}

void QtPrinter::SelectDevice(const QString& name) {
  if (name.isEmpty() || painter_) return;
  if (QPrinterInfo::printerInfo(name).isNull()) return;
  printer_->setOutputFormat(QPrinter::NativeFormat);
  printer_->setPrinterName(name);
}

void QtPrinter::SelectFile(const QString& path) {
  if (path.isEmpty() || painter_) return;
  SetOutputPdf(path);
}

QRectF FitCentred(const QSizeF& picture, const QSizeF& page) {
  if (picture.isEmpty() || page.isEmpty()) return QRectF(QPointF(0, 0), page);
  // The tighter direction decides: a 200 x 100 picture on a 1000 x 1000 page gets min(5, 10) = 5,
  // so it becomes 1000 x 500 and starts 250 down.
  const double scale = std::min(page.width() / picture.width(), page.height() / picture.height());
  const QSizeF size = picture * scale;
  return QRectF(QPointF((page.width() - size.width()) / 2, (page.height() - size.height()) / 2), size);
}

Printer& printer() {
  // Never destroyed: a print device must not be torn down after the application.
  static QtPrinter* real = new QtPrinter;
  return g_override ? *g_override : *real;
}

void SetPrinter(Printer* p) { g_override = p; }

}  // namespace services
