#pragma once

// The persistent image of a form or picture box, and the drawing methods on it.
//
// The image is what a repaint shows: the owner widget paints it (PaintImage) and runs no
// other code. It is rebuilt from the background colour and the background picture (drawn
// at (0, 0), unscaled) whenever BackColor, Picture or Cls changes them, which erases the
// drawing; Image() is the drawn image itself. A surface that shows only its background
// colour holds no pixels: they are made when something draws, asks for image() or hDC(),
// or a picture is set.
//
//   size        SetPixelSize(w, h) (the owner resized: drawing kept, top-left anchored),
//               PixelWidth(), PixelHeight(), image()
//   background  BackColor/setBackColor, picture/setPicture, Image(), Cls(), Refresh()
//   scale       ScaleMode/setScaleMode (0 user, 1 twips, 3 pixels), Scale(x1, y1, x2, y2),
//               ScaleLeft/ScaleTop/ScaleWidth/ScaleHeight (+ setters, which switch to 0),
//               ScaleX/ScaleY(value, from, to), ToPixelX/ToPixelY, FromPixelX/FromPixelY
//   pen & fill  ForeColor, FillColor, FillStyle (0 solid, 1 none, 2..7 hatchings),
//               DrawWidth (pixels), DrawStyle (0..6), DrawMode (1..16, 13 = copy pen),
//               CurrentX/CurrentY
//   text        font/setFont (FontSpec), FontName, FontSize, FontBold (+ setters),
//               FontTransparent, Print(text [, newLine]), Print(number), TextWidth,
//               TextHeight
//   drawing     Line(x1, y1, x2, y2 [, colour, kind]), LineTo(x2, y2 [, colour, kind]),
//               Circle(x, y, r [, colour, start, end, aspect]), PSet(x, y [, colour]),
//               Point(x, y), PaintPicture(pic, x, y [, w, h, sx, sy, sw, sh])
//   handles     hDC(): a gdi device context drawing on the image (call Refresh() after)
//
// Coordinates are in the current scale and become pixels rounded half to even. A colour
// of kDefaultColour means ForeColor; system colours (&H8000000x) are resolved on use.
// A step that cannot be done (NaN coordinate, empty scale, empty picture) throws
// platform::StepFailure and leaves the image as it was.

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>

#include "platform/basic.h"
#include "platform/forms/picture.h"
#include "platform/gdi/gdi.h"

class QPainter;
class QWidget;

namespace forms {

inline constexpr platform::Colour kDefaultColour = 0xFFFFFFFFu;
// Point() outside the image.
inline constexpr platform::Colour kNoColour = 0xFFFFFFFFu;

inline constexpr int kTwipsPerPixel = 15;

enum ScaleModes { kScaleUser = 0, kScaleTwips = 1, kScalePixels = 3 };

enum class LineKind { Plain, Box, BoxFill };

struct FontSpec {
  QString name = QStringLiteral("MS Sans Serif");
  double size = 8.25;  // points, 72 to the inch at 96 pixels to the inch
  bool bold = false;
  bool italic = false;
  bool underline = false;
  int charset = 0;
};

class Surface {
 public:
  explicit Surface(QWidget* owner = nullptr);
  virtual ~Surface();
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  // --- size and image
  void SetPixelSize(int w, int h);
  int PixelWidth() const { return width_; }
  int PixelHeight() const { return height_; }
  const QImage& image() const {
    Hold();
    return image_;
  }
  // The image's source rectangle painted at `at`, without making the pixels of a surface
  // that has only its background colour.
  void PaintImage(QPainter& p, QPoint at, const QRect& source) const;

  // --- background
  platform::Colour BackColor() const { return backColor_; }
  void setBackColor(platform::Colour c);
  const Picture& picture() const { return picture_; }
  void setPicture(const Picture& p);
  Picture Image() const;
  void Cls();
  void Refresh();
  bool AutoRedraw() const { return autoRedraw_; }
  void setAutoRedraw(bool on) { autoRedraw_ = on; }

  // --- scale
  int ScaleMode() const { return scaleMode_; }
  void setScaleMode(int mode);
  void Scale(double x1, double y1, double x2, double y2);
  double ScaleLeft() const;
  double ScaleTop() const;
  double ScaleWidth() const;
  double ScaleHeight() const;
  void setScaleLeft(double v);
  void setScaleTop(double v);
  void setScaleWidth(double v);
  void setScaleHeight(double v);
  double ScaleX(double width, int fromMode, int toMode) const;
  double ScaleY(double height, int fromMode, int toMode) const;
  // Scale coordinates to pixel coordinates (unrounded) and back.
  double ToPixelX(double x) const;
  double ToPixelY(double y) const;
  double FromPixelX(double px) const;
  double FromPixelY(double py) const;

  // --- pen, fill, position
  platform::Colour ForeColor() const { return foreColor_; }
  void setForeColor(platform::Colour c) { foreColor_ = c; }
  platform::Colour FillColor() const { return fillColor_; }
  void setFillColor(platform::Colour c) { fillColor_ = c; }
  int FillStyle() const { return fillStyle_; }
  void setFillStyle(int style);
  int DrawWidth() const { return drawWidth_; }
  void setDrawWidth(int w);
  int DrawStyle() const { return drawStyle_; }
  void setDrawStyle(int style);
  int DrawMode() const { return drawMode_; }
  void setDrawMode(int mode);
  double CurrentX() const { return currentX_; }
  double CurrentY() const { return currentY_; }
  void setCurrentX(double x) { currentX_ = x; }
  void setCurrentY(double y) { currentY_ = y; }

  // --- text
  const FontSpec& font() const { return font_; }
  void setFont(const FontSpec& f);
  QString FontName() const { return font_.name; }
  void setFontName(const QString& name);
  double FontSize() const { return font_.size; }
  void setFontSize(double points);
  bool FontBold() const { return font_.bold; }
  void setFontBold(bool bold);
  bool FontTransparent() const { return fontTransparent_; }
  void setFontTransparent(bool on) { fontTransparent_ = on; }
  // The Qt font that draws and measures text (pixel-sized, not antialiased).
  const QFont& qfont() const { return qfont_; }
  // Text at the current point, its top-left corner there; then the next line (CurrentX to
  // the left edge, CurrentY one line down) or, without newLine, just after the text.
  void Print(const QString& text, bool newLine = true);
  // A number in its leading-blank form.
  void Print(double number, bool newLine = true);
  // Draws the text as Print would, in the surface's font and the painter's pen, its first
  // line's top-left corner at `at`; a preview of the text before it is printed.
  void DrawPrintedText(QPainter& p, QPoint at, const QString& text) const;
  double TextWidth(const QString& text) const;
  double TextHeight(const QString& text) const;

  // --- drawing
  void Line(double x1, double y1, double x2, double y2, platform::Colour colour = kDefaultColour,
            LineKind kind = LineKind::Plain);
  // From the current point.
  void LineTo(double x2, double y2, platform::Colour colour = kDefaultColour,
              LineKind kind = LineKind::Plain);
  void Circle(double x, double y, double radius, platform::Colour colour = kDefaultColour,
              std::optional<double> start = std::nullopt, std::optional<double> end = std::nullopt,
              double aspect = 1.0);
  void PSet(double x, double y, platform::Colour colour = kDefaultColour);
  platform::Colour Point(double x, double y) const;
  void PaintPicture(const Picture& pic, double x, double y, std::optional<double> width = std::nullopt,
                    std::optional<double> height = std::nullopt, std::optional<double> srcX = std::nullopt,
                    std::optional<double> srcY = std::nullopt, std::optional<double> srcWidth = std::nullopt,
                    std::optional<double> srcHeight = std::nullopt);

  // --- handles
  // A device context drawing on the image, made on first use and kept while the surface
  // lives; it follows the image through resizes and rebuilds. Drawing through it does not
  // repaint the owner: call Refresh() afterwards.
  gdi::HDC hDC();

 protected:
  // Called after the image changed; the default asks the owner to repaint.
  virtual void ImageChanged();
  QWidget* owner() const { return owner_; }

 private:
  void Rebuild(int w, int h);
  // From here on the surface keeps its pixels.
  void Hold() const;
  void Draw(const std::function<void(QPainter&)>& paint);
  void DrawBox(QPainter& p, int x1, int y1, int x2, int y2, const QColor& colour, bool filled);
  void StampDot(int cx, int cy, const QColor& colour);
  QColor Resolve(platform::Colour c) const;
  QString Displayed(const QString& text) const;
  void RebuildFont();
  int PxX(double x) const;
  int PxY(double y) const;

  QWidget* owner_;
  int width_ = 0, height_ = 0;
  // Null while the surface shows only its background colour and nothing holds its pixels.
  mutable QImage image_;
  mutable bool held_ = false;
  // Pixels the image gave up to a picture taken from it, for the next rebuild to reuse.
  QImage spare_;
  Picture picture_;
  platform::Colour backColor_ = 0x8000000Fu;
  platform::Colour foreColor_ = 0x80000012u;
  platform::Colour fillColor_ = 0;
  int fillStyle_ = 1;
  int drawWidth_ = 1;
  int drawStyle_ = 0;
  int drawMode_ = 13;
  bool fontTransparent_ = true;
  bool autoRedraw_ = false;
  int scaleMode_ = kScaleTwips;
  double userLeft_ = 0, userTop_ = 0, userWidth_ = 1, userHeight_ = 1;
  double currentX_ = 0, currentY_ = 0;
  FontSpec font_;
  QFont qfont_;
  gdi::HDC hdc_ = 0;
};

}  // namespace forms
