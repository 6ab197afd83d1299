#pragma once

#include <QImage>
#include <QPair>
#include <QRectF>
#include <QString>
#include <QVector>
#include <memory>
#include <utility>

class QPainter;
class QPrinter;

namespace services {

// The printer as the windows use it: positions and sizes in twips (1/1440 inch) on a page
// whose origin is the paper's top-left corner. A document starts with the first drawing
// and is sent by EndDoc.
class Printer {
 public:
  virtual ~Printer() = default;
  virtual int Copies() const = 0;
  virtual void SetCopies(int copies) = 0;
  // The whole page, in twips.
  virtual double Width() const = 0;
  virtual double Height() const = 0;
  // The drawing area, in twips: the whole page too.
  virtual double ScaleWidth() const { return Width(); }
  virtual double ScaleHeight() const { return Height(); }
  // The page across (landscape) or upright; Width and Height follow. Only before the
  // document's first drawing.
  virtual void SetLandscape(bool on) = 0;
  // Paints the picture stretched into the rectangle (twips).
  virtual void PaintPicture(const QImage& picture, double x, double y, double width, double height) = 0;
  virtual void EndDoc() = 0;
  // Chooses the device by its name; an unknown name keeps the current one.
  virtual void SelectDevice(const QString& name) = 0;
  // The following documents go into this PDF file instead of a device.
  virtual void SelectFile(const QString& path) = 0;
};

// The system's print service through QPrinter; tests send it to a PDF file instead.
class QtPrinter : public Printer {
 public:
  QtPrinter();
  ~QtPrinter() override;
  // Every following document goes to this PDF file (empty: back to the device).
  void SetOutputPdf(const QString& path);

  int Copies() const override;
  void SetCopies(int copies) override;
  double Width() const override;
  double Height() const override;
  void SetLandscape(bool on) override;
  void PaintPicture(const QImage& picture, double x, double y, double width, double height) override;
  void EndDoc() override;
  void SelectDevice(const QString& name) override;
  void SelectFile(const QString& path) override;

 private:
  QPainter& Page();
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<QPainter> painter_;
  // The open document's paintings, repeated at EndDoc on a device that cannot make copies.
  QVector<QPair<QImage, QRectF>> page_;
};

// Records copies, paintings and documents; the page is A4 unless a test sets it.
class FakePrinter : public Printer {
 public:
  struct Painting {
    QImage picture;
    QRectF rect;  // twips
  };
  int copies = 1;
  double width = 11906;   // A4 in twips
  double height = 16838;
  QString device;
  QString file;
  QVector<Painting> paintings;  // of the open document
  QVector<QVector<Painting>> documents;  // each EndDoc closes one

  int Copies() const override { return copies; }
  void SetCopies(int c) override { copies = c; }
  double Width() const override { return width; }
  double Height() const override { return height; }
  bool landscape = false;
  void SetLandscape(bool on) override {
    if (on != landscape) std::swap(width, height);
    landscape = on;
  }
  void PaintPicture(const QImage& picture, double x, double y, double w, double h) override {
    paintings.push_back({picture, QRectF(x, y, w, h)});
  }
  void EndDoc() override {
    documents.push_back(paintings);
    paintings.clear();
  }
  void SelectDevice(const QString& name) override { device = name; }
  void SelectFile(const QString& path) override { file = path; }
};

// Where a picture of that size stands when printed whole on the page: as large as the page
// allows with its aspect ratio kept, centred (all in the same unit).
QRectF FitCentred(const QSizeF& picture, const QSizeF& page);

Printer& printer();
// nullptr brings the system printer back.
void SetPrinter(Printer* p);

}  // namespace services
