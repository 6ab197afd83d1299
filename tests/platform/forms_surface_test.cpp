/*
 * Draws on an in-memory surface and checks the result by reading pixels back. Most tests build a
 * small white board, issue drawing calls, and then use helpers that look up one pixel, find the
 * bounding box of a colour or count its pixels. Further tests cover scales, text, the symbol face
 * and drawing through a device context. Expected values are exact where the geometry is fixed and
 * are bounds where a pattern or a font decides the pixels.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <cmath>
#include <numbers>

#include "platform/basic.h"
#include "platform/forms/surface.h"

namespace {

using forms::LineKind;
using forms::Picture;
using forms::Surface;

// Red sits in the low byte here, while QImage pixels and qRgb put blue there. Tests that read
// QImage::pixel directly therefore expect 0x0000FF for blue and 0xFF0000 for red.
constexpr platform::Colour kWhite = 0xFFFFFF, kRed = 0x0000FF, kBlue = 0xFF0000, kGreen = 0x00FF00;

// The pixel as an &H00BBGGRR colour.
platform::Colour At(const Surface& s, int x, int y) { return platform::FromQColor(QColor(s.image().pixel(x, y))); }

// Bounding box of the pixels of one colour.
QRect Extent(const Surface& s, platform::Colour c, QRect area = QRect(0, 0, 10000, 10000)) {
  // Clipping to the surface is what allows the huge default area, and it keeps the loops from
  // reading pixels outside the image.
  area &= QRect(0, 0, s.PixelWidth(), s.PixelHeight());
  // A default QRect is null and uniting it with a pixel gives just that pixel, so the box needs no
  // seed. If the colour does not occur, the result stays null.
  QRect box;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (At(s, x, y) == c) box |= QRect(x, y, 1, 1);
  return box;
}

// Unlike Extent this does not clip, so the area must lie within the surface. QRect's bottom() and
// right() are inclusive, hence the <= in the loops.
int Count(const Surface& s, platform::Colour c, const QRect& area) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (At(s, x, y) == c) ++n;
  return n;
}

// A 200 x 200 white surface in pixels, red pen.
struct Board : Surface {
  Board() {
    SetPixelSize(200, 200);
    setScaleMode(forms::kScalePixels);
    setBackColor(kWhite);
    setForeColor(kRed);
  }
};

Picture Solid(int w, int h, platform::Colour c) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(platform::ToQColor(c));
  return Picture::FromImage(img);
}

TEST(SurfaceBackground, PictureReplacesDrawingAndShowsAtOwnSize) {
  Board s;
  s.Line(10, 10, 190, 190, kGreen, LineKind::BoxFill);
  QImage img(50, 40, QImage::Format_RGB32);
  img.fill(platform::ToQColor(kBlue));
  // One odd pixel in the far corner tells a picture shown at its own size from a stretched one,
  // which would move or enlarge it.
  img.setPixel(49, 39, qRgb(0, 255, 0));
  s.setPicture(Picture::FromImage(img));
  EXPECT_EQ(At(s, 0, 0), kBlue);
  EXPECT_EQ(At(s, 49, 39), kGreen);  // the picture's own corner pixel, not stretched
  EXPECT_EQ(At(s, 50, 20), kWhite);
  EXPECT_EQ(At(s, 20, 40), kWhite);
  EXPECT_EQ(At(s, 100, 100), kWhite);  // the drawing is gone
  // The same green was used for the box drawn earlier, so a count of one also proves that nothing
  // of that box is left.
  EXPECT_EQ(Count(s, kGreen, QRect(0, 0, 200, 200)), 1);
}

TEST(SurfaceBackground, ClsAndBackColorKeepThePictureAndEraseTheDrawing) {
  Board s;
  s.setPicture(Solid(30, 30, kBlue));
  s.Line(0, 0, 199, 199, kGreen, LineKind::BoxFill);
  // The current point is moved off the origin first; otherwise the zeros expected after Cls would
  // prove nothing.
  s.setCurrentX(50);
  s.setCurrentY(60);
  s.Cls();
  EXPECT_EQ(At(s, 10, 10), kBlue);
  EXPECT_EQ(At(s, 100, 100), kWhite);
  EXPECT_EQ(s.CurrentX(), 0);
  EXPECT_EQ(s.CurrentY(), 0);

  s.Line(0, 0, 199, 199, kGreen, LineKind::BoxFill);
  s.setBackColor(kRed);
  EXPECT_EQ(At(s, 10, 10), kBlue);
  EXPECT_EQ(At(s, 100, 100), kRed);

  s.setPicture(Picture());  // the empty picture leaves the plain background
  EXPECT_EQ(At(s, 10, 10), kRed);
}

TEST(SurfaceBackground, ImageHoldsBackgroundPictureAndDrawingAsASnapshot) {
  Board s;
  s.setPicture(Solid(20, 20, kBlue));
  s.Line(100, 100, 120, 120, kRed, LineKind::BoxFill);
  const Picture shot = s.Image();
  ASSERT_EQ(shot.width(), 200);
  ASSERT_EQ(shot.height(), 200);
  // The mask drops the alpha byte, so that the comparison is about colour alone.
  EXPECT_EQ(shot.image().pixel(5, 5) & 0xFFFFFF, 0x0000FFu);    // picture (blue in RGB)
  EXPECT_EQ(shot.image().pixel(110, 110) & 0xFFFFFF, 0xFF0000u);  // drawing (red in RGB)
  EXPECT_EQ(shot.image().pixel(150, 50) & 0xFFFFFF, 0xFFFFFFu);
  s.Cls();
  EXPECT_EQ(shot.image().pixel(110, 110) & 0xFFFFFF, 0xFF0000u);  // later changes do not reach it
}

// Clearing after a picture was taken reuses pixels once that picture is gone, never while
// anything still holds it: every picture keeps what it showed when it was taken.
TEST(SurfaceBackground, PicturesTakenBeforeAClearKeepTheirPixelsWhateverFollows) {
  Board s;
  std::vector<std::pair<Picture, int>> held;  // a picture and the row its box was drawn at
  for (int i = 0; i < 6; ++i) {
    // Rows run 10, 30, 50 up to 110, so the ten-row boxes never overlap and a picture whose pixels
    // were overwritten would show a box at the wrong row.
    const int row = 10 + 20 * i;
    s.Line(0, row, 199, row + 9, kRed, LineKind::BoxFill);
    held.emplace_back(s.Image(), row);
    s.Cls();
    EXPECT_EQ(At(s, 100, row + 5), kWhite);
    // Dropping the oldest at i = 1, 3 and 5 leaves 1, 2 and 3 pictures held, so clears happen both
    // after a picture has gone and while others are still alive.
    if (i % 2 == 1) held.erase(held.begin());  // let the oldest go now and then
    for (const auto& [picture, at] : held) {
      for (int y = 0; y < 200; ++y) {
        // A box fill includes both corners, so row to row + 9 covers ten rows.
        const bool inBox = y >= at && y < at + 10;
        ASSERT_EQ(picture.image().pixel(100, y) & 0xFFFFFFu, inBox ? 0xFF0000u : 0xFFFFFFu) << i << " " << at << " " << y;
      }
    }
  }
}

TEST(SurfaceBackground, SystemColoursResolveAndDefaultsMatchAFreshWindow) {
  // A bare Surface, because Board's constructor would already have given it a size, a scale and
  // colours.
  Surface s;
  EXPECT_EQ(s.BackColor(), 0x8000000Fu);
  EXPECT_EQ(s.ScaleMode(), forms::kScaleTwips);
  EXPECT_EQ(s.FillStyle(), 1);
  EXPECT_EQ(s.DrawMode(), 13);
  EXPECT_TRUE(s.image().isNull());
  s.Line(0, 0, 10, 10);  // nothing to draw on: no crash
  s.SetPixelSize(10, 10);
  EXPECT_EQ(At(s, 5, 5), platform::ResolveColour(0x8000000Fu));
}

TEST(SurfaceBackground, ResizeKeepsTheDrawingAtTheTopLeft) {
  Board s;
  s.Line(180, 180, 199, 199, kRed, LineKind::BoxFill);
  s.SetPixelSize(300, 250);
  EXPECT_EQ(At(s, 190, 190), kRed);
  EXPECT_EQ(At(s, 250, 100), kWhite);
  EXPECT_EQ(At(s, 100, 240), kWhite);
  EXPECT_EQ(s.ScaleWidth(), 300);
  // Shrinking must cut the buffer down as well, not just the reported scale.
  s.SetPixelSize(100, 100);
  EXPECT_EQ(s.image().size(), QSize(100, 100));
}

TEST(SurfaceScale, TwipsPixelsAndUserScale) {
  Board s;
  s.setScaleMode(forms::kScaleTwips);
  // One pixel is 15 twips here: 200 pixels make 3000 twips, and 7 pixels make 105.
  EXPECT_EQ(s.ScaleWidth(), 3000);
  EXPECT_EQ(s.ScaleX(3000, forms::kScaleTwips, forms::kScalePixels), 200);
  EXPECT_EQ(s.ScaleY(7, forms::kScalePixels, forms::kScaleTwips), 105);

  // The corners run from (-10, 10) at the top left to (10, -10) at the bottom right, so 20 units
  // span 200 pixels at 10 pixels a unit. The height is negative because y grows upwards: y = -10
  // gives (-10 - 10) * 200 / -20 = 200, the bottom edge.
  s.Scale(-10, 10, 10, -10);
  EXPECT_EQ(s.ScaleMode(), forms::kScaleUser);
  EXPECT_EQ(s.ScaleLeft(), -10);
  EXPECT_EQ(s.ScaleHeight(), -20);
  EXPECT_DOUBLE_EQ(s.ToPixelX(0), 100);
  EXPECT_DOUBLE_EQ(s.ToPixelY(0), 100);
  EXPECT_DOUBLE_EQ(s.ToPixelY(-10), 200);
  EXPECT_DOUBLE_EQ(s.FromPixelX(50), -5);
  s.PSet(0, 0, kBlue);
  EXPECT_EQ(At(s, 100, 100), kBlue);
  EXPECT_EQ(s.Point(0, 0), kBlue);
  // x = -11 maps to pixel -10, which is off the surface, and Point reports that with a marker
  // value and does not throw.
  EXPECT_EQ(s.Point(-11, 0), forms::kNoColour);

  // The user scale survives a resize and stretches with it.
  s.SetPixelSize(400, 200);
  EXPECT_DOUBLE_EQ(s.ToPixelX(0), 200);

  // Both x values are 1, so the scale would have no width to divide by.
  EXPECT_THROW(s.Scale(1, 1, 1, 5), platform::StepFailure);
  EXPECT_THROW(s.setScaleMode(7), platform::StepFailure);
  s.setScaleMode(forms::kScalePixels);
  EXPECT_EQ(s.ScaleLeft(), 0);
}

TEST(SurfaceScale, FractionalPixelsRoundHalfToEven) {
  struct Case {
    double twips;
    int pixel;
  } cases[] = {{22.5, 2}, {37.5, 2}, {52.5, 4}, {7.4, 0}, {7.6, 1}, {15, 1}};
  // At 15 twips a pixel, 22.5 is 1.5 pixels and goes to 2, 37.5 is 2.5 and also goes to 2, and
  // 52.5 is 3.5 and goes to 4. The values 7.4 and 7.6 lie on either side of the half and go to 0
  // and 1.
  for (const Case& c : cases) {
    Board s;
    s.setScaleMode(forms::kScaleTwips);
    s.PSet(c.twips, 0, kBlue);
    EXPECT_EQ(Extent(s, kBlue), QRect(c.pixel, 0, 1, 1)) << c.twips;
  }
}

TEST(SurfaceDrawing, LineLeavesItsEndPixelAndTheCurrentPoint) {
  Board s;
  s.Line(20, 50, 60, 50);
  // The line covers x = 20 to 59, which is 40 pixels; the end pixel at 60 is left out.
  EXPECT_EQ(Extent(s, kRed), QRect(20, 50, 40, 1));
  EXPECT_EQ(s.CurrentX(), 60);
  EXPECT_EQ(s.CurrentY(), 50);
  // LineTo starts at the point the previous line ended on, (60, 50), and again omits its last
  // pixel, so the blue covers y = 50 to 89.
  s.LineTo(60, 90, kBlue);
  EXPECT_EQ(Extent(s, kBlue), QRect(60, 50, 1, 40));
}

TEST(SurfaceDrawing, WideLinesAreCentredOnThePath) {
  Board s;
  s.setDrawWidth(5);
  s.Line(20, 100, 180, 100);
  const QRect box = Extent(s, kRed);
  EXPECT_EQ(box.top(), 98);
  EXPECT_EQ(box.bottom(), 102);
  EXPECT_EQ(Count(s, kRed, QRect(100, 0, 1, 200)), 5);
}

TEST(SurfaceDrawing, BoxFillCoversTheEdgesAndBoxOutlinesWithFillStyle) {
  Board s;
  s.Line(60, 80, 20, 30, kBlue, LineKind::BoxFill);  // corners in any order
  EXPECT_EQ(Extent(s, kBlue), QRect(QPoint(20, 30), QPoint(60, 80)));
  // Both corners are included, giving 60 - 20 + 1 = 41 columns and 80 - 30 + 1 = 51 rows, with no
  // gaps.
  EXPECT_EQ(Count(s, kBlue, QRect(QPoint(20, 30), QPoint(60, 80))), 41 * 51);

  Board b;
  b.Line(100, 100, 150, 140, kRed, LineKind::Box);  // outline only: fill style 1
  EXPECT_EQ(Extent(b, kRed), QRect(QPoint(100, 100), QPoint(150, 140)));
  EXPECT_EQ(At(b, 125, 120), kWhite);
  b.setFillStyle(0);
  b.setFillColor(kGreen);
  b.Line(10, 10, 40, 40, kRed, LineKind::Box);
  EXPECT_EQ(At(b, 25, 25), kGreen);
  EXPECT_EQ(At(b, 10, 25), kRed);
  EXPECT_EQ(At(b, 40, 40), kRed);
}

TEST(SurfaceDrawing, HatchedFillLeavesGapsAndThickOutlinesStraddleTheEdge) {
  Board s;
  s.setFillStyle(2);  // horizontal lines
  s.setFillColor(kGreen);
  s.Line(10, 10, 90, 90, kRed, LineKind::Box);
  // The area starts one pixel inside the outline, leaving 79 x 79 pixels of interior. The exact
  // line spacing is not fixed here, only that the fill has ink and covers less than half.
  const int hatched = Count(s, kGreen, QRect(QPoint(11, 11), QPoint(89, 89)));
  EXPECT_GT(hatched, 0);
  EXPECT_LT(hatched, 79 * 79 / 2);
  // Two columns cut horizontal lines equally often, which tells this hatching from a vertical one.
  EXPECT_EQ(Count(s, kGreen, QRect(50, 11, 1, 79)), Count(s, kGreen, QRect(60, 11, 1, 79)));

  Board t;
  t.setDrawWidth(5);
  t.Line(50, 50, 150, 150, kRed, LineKind::Box);
  // A pen 5 wide reaches 2 pixels to each side of its path, so the edges at 50 and 150 extend to
  // 48 and 152. The column at x = 100 crosses the top and bottom edges, 5 pixels each.
  EXPECT_EQ(Extent(t, kRed), QRect(QPoint(48, 48), QPoint(152, 152)));
  EXPECT_EQ(Count(t, kRed, QRect(100, 0, 1, 200)), 10);
  t.setDrawStyle(6);  // inside solid: within the box
  t.Cls();
  t.Line(50, 50, 150, 150, kRed, LineKind::Box);
  EXPECT_EQ(Extent(t, kRed), QRect(QPoint(50, 50), QPoint(150, 150)));

  Board d;  // a dotted outline keeps to the same edges
  d.setDrawStyle(2);
  d.Line(50, 50, 150, 150, kRed, LineKind::Box);
  EXPECT_EQ(Extent(d, kRed), QRect(QPoint(50, 50), QPoint(150, 150)));
  EXPECT_LT(Count(d, kRed, QRect(50, 50, 101, 1)), 101);
}

TEST(SurfaceDrawing, DottedStyleShowsOnlyAtWidthOne) {
  Board s;
  s.setDrawStyle(2);
  s.Line(20, 50, 180, 50);
  const int dotted = Count(s, kRed, QRect(20, 50, 160, 1));
  EXPECT_GT(dotted, 40);
  EXPECT_LT(dotted, 120);

  s.setDrawWidth(3);
  s.Line(20, 100, 180, 100);
  // The sample runs from x = 25 to 174, away from both ends, so the shape of the wide line's caps
  // does not matter.
  EXPECT_EQ(Count(s, kRed, QRect(25, 100, 150, 1)), 150);  // solid
  EXPECT_EQ(Count(s, kRed, QRect(100, 90, 1, 20)), 3);

  s.setDrawStyle(5);  // transparent pen draws nothing
  s.setDrawWidth(1);
  s.Line(20, 150, 180, 150);
  EXPECT_EQ(Count(s, kRed, QRect(0, 150, 200, 1)), 0);
}

TEST(SurfaceDrawing, CircleAspectAndArcs) {
  Board s;
  // An aspect above 1 keeps the radius vertical and divides it for the horizontal: 40 / 2 = 20.
  // Below 1 it is the vertical radius that shrinks: 40 * 0.5 = 20.
  s.Circle(100, 100, 40, kBlue, std::nullopt, std::nullopt, 2.0);
  QRect box = Extent(s, kBlue);
  EXPECT_EQ(box, QRect(QPoint(80, 60), QPoint(120, 140)));  // horizontal radius 20, vertical 40
  EXPECT_EQ(s.CurrentX(), 100);

  Board w;
  w.Circle(100, 100, 40, kBlue, std::nullopt, std::nullopt, 0.5);
  EXPECT_EQ(Extent(w, kBlue), QRect(QPoint(60, 80), QPoint(140, 120)));

  // Half circle, upper side (counter-clockwise from 0 to pi), and a filled pie.
  Board a;
  a.Circle(100, 100, 50, kRed, 0.0, std::numbers::pi);
  box = Extent(a, kRed);
  EXPECT_LE(box.bottom(), 101);
  EXPECT_NEAR(box.top(), 50, 1);
  a.setFillStyle(0);
  a.setFillColor(kGreen);
  // Negative angles ask for radii to the centre, which closes the arc into a pie that can be
  // filled. The angles themselves count as 0.1 and pi / 2.
  a.Circle(100, 150, 30, kBlue, -0.1, -std::numbers::pi / 2);
  EXPECT_EQ(At(a, 110, 140), kGreen);  // inside the quarter above and right of the centre
  EXPECT_EQ(At(a, 90, 160), kWhite);
}

TEST(SurfaceDrawing, FilledCircleUsesFillColour) {
  Board s;
  s.setFillStyle(0);
  s.setFillColor(kGreen);
  s.Circle(100, 100, 30);
  EXPECT_EQ(At(s, 100, 100), kGreen);
  EXPECT_EQ(At(s, 70, 100), kRed);
}

// Hatchings are anchored to the surface, so a circle's pattern lines up with a box's
// beside it, for every hatching and on both axes.
TEST(SurfaceDrawing, HatchedCirclesAndBoxesShareOnePatternOrigin) {
  for (int style = 2; style <= 7; ++style) {
    SCOPED_TRACE(style);
    Board box, circle;
    for (Board* b : {&box, &circle}) {
      b->setFillStyle(style);
      b->setFillColor(kGreen);
    }
    box.Line(40, 40, 160, 160, kRed, LineKind::Box);
    circle.Circle(100, 100, 50, kRed);
    // The corners of this square are about 28 pixels from the centre, well inside the circle's
    // radius of 50 and the box's edges, so only hatching is compared and no outline.
    for (int y = 80; y <= 120; ++y)
      for (int x = 80; x <= 120; ++x) ASSERT_EQ(At(circle, x, y), At(box, x, y)) << x << "," << y;
  }
}

TEST(SurfaceDrawing, PSetPaintsADotDrawWidthAcross) {
  for (int width : {1, 2, 5, 8}) {
    Board s;
    s.setDrawWidth(width);
    s.PSet(100, 100);
    const QRect box = Extent(s, kRed);
    EXPECT_EQ(box.width(), width) << width;
    EXPECT_EQ(box.height(), width) << width;
    // An even width cannot be centred on a pixel, so the test asks only that the dot contains its
    // point, not where the extra pixel goes.
    EXPECT_TRUE(box.contains(100, 100));
    EXPECT_EQ(Count(s, kRed, QRect(0, 100, 200, 1)), width);
  }
}

TEST(SurfaceDrawing, DrawModesMixThePenIntoTheImage) {
  Board s;
  s.Line(0, 0, 199, 199, 0x123456, LineKind::BoxFill);
  s.setDrawMode(7);  // xor pen: twice gives the image back
  s.Line(10, 10, 50, 50, 0x00FFFF, LineKind::BoxFill);
  EXPECT_EQ(At(s, 20, 20), 0x123456u ^ 0x00FFFFu);
  s.Line(10, 10, 50, 50, 0x00FFFF, LineKind::BoxFill);
  EXPECT_EQ(At(s, 20, 20), 0x123456u);
  s.setDrawMode(6);  // invert
  s.PSet(5, 5);
  // Inverting flips all 24 colour bits: 0xFFFFFF - 0x123456 = 0xEDCBA9. The pen colour plays no
  // part.
  EXPECT_EQ(At(s, 5, 5), 0xEDCBA9u);
  s.setDrawMode(11);  // no operation
  s.Circle(100, 100, 30);
  // The square from 60 to 140 encloses the whole circle, which spans 70 to 130, and avoids the
  // pixels changed by the earlier steps.
  EXPECT_EQ(Count(s, 0x123456, QRect(60, 60, 81, 81)), 81 * 81);
  EXPECT_THROW(s.setDrawMode(17), platform::StepFailure);
}

TEST(SurfaceDrawing, PaintPictureStretchesCropsAndMirrors) {
  QImage img(4, 2, QImage::Format_RGB32);
  img.fill(Qt::white);
  img.setPixel(0, 0, qRgb(255, 0, 0));  // red top-left
  img.setPixel(3, 1, qRgb(0, 0, 255));  // blue bottom-right
  const Picture pic = Picture::FromImage(img);

  Board s;
  s.PaintPicture(pic, 10, 10);  // own size
  EXPECT_EQ(At(s, 10, 10), kRed);
  EXPECT_EQ(At(s, 13, 11), kBlue);
  s.PaintPicture(pic, 100, 100, 40, 20);  // ten times
  // The search is limited to this copy because the one drawn at (10, 10) also has a blue pixel.
  // Source pixel (3, 1) becomes the 10 x 10 block at 100 + 30, 100 + 10.
  EXPECT_EQ(Extent(s, kBlue, QRect(100, 100, 100, 100)), QRect(130, 110, 10, 10));
  // The last four arguments select source columns 2 and 3, so the red pixel at column 0 is cropped
  // away. Each source pixel becomes 10 x 5, which puts blue at x = 60 to 69 and y = 55 to 59.
  s.PaintPicture(pic, 50, 50, 20, 10, 2, 0, 2, 2);  // right half only
  EXPECT_EQ(At(s, 65, 55), kBlue);
  EXPECT_NE(At(s, 50, 50), kRed);
  // With a width of -4 the picture fills x = 146 to 149 in reverse: source column 0 lands on 149
  // and column 3 on 146. The height is positive, so rows keep their order.
  s.PaintPicture(pic, 150, 20, -4, 2);  // mirrored: extends left of x
  EXPECT_EQ(At(s, 149, 20), kRed);
  EXPECT_EQ(At(s, 146, 21), kBlue);
  EXPECT_THROW(s.PaintPicture(Picture(), 0, 0), platform::StepFailure);
}

TEST(SurfaceDrawing, BadCoordinatesFailTheStepAndLeaveTheImage) {
  Board s;
  // QImage shares its pixels until one side writes, so this copy keeps the old content even if a
  // failing call below were to draw.
  const QImage before = s.image();
  EXPECT_THROW(s.Line(0, 0, std::nan(""), 5), platform::StepFailure);
  EXPECT_THROW(s.PSet(std::nan(""), 5), platform::StepFailure);
  EXPECT_THROW(s.Circle(50, 50, std::nan("")), platform::StepFailure);
  EXPECT_THROW(s.setDrawWidth(0), platform::StepFailure);
  EXPECT_THROW(s.setFillStyle(8), platform::StepFailure);
  EXPECT_EQ(s.image(), before);
}

TEST(SurfaceText, PrintDrawsAtTheCurrentPointAndMovesDownOneLine) {
  Board s;
  s.setFontName("DejaVu Sans");
  s.setFontSize(12);
  s.setCurrentX(30);
  s.setCurrentY(40);
  const double lineHeight = s.TextHeight("Ag");
  EXPECT_GT(lineHeight, 10);
  s.Print("Ag");
  // The new line starts at x = 0, not at the 30 where the text began.
  EXPECT_EQ(s.CurrentX(), 0);
  EXPECT_DOUBLE_EQ(s.CurrentY(), 40 + lineHeight);
  const QRect ink = Extent(s, kRed);
  EXPECT_GE(ink.left(), 30);
  EXPECT_GE(ink.top(), 40);
  EXPECT_LE(ink.bottom(), 40 + lineHeight);
  EXPECT_EQ(s.TextHeight("a\nb"), 2 * lineHeight);

  // Without a new line the point moves past the text; numbers get a leading blank.
  s.setCurrentX(10);
  s.Print("x", false);
  EXPECT_DOUBLE_EQ(s.CurrentX(), 10 + s.TextWidth("x"));
  EXPECT_GT(s.TextWidth(" 5"), s.TextWidth("5"));
  const double y = s.CurrentY();
  s.setCurrentX(0);
  // The number overload is used here, so the width to compare with includes the blank that takes
  // the place of a sign.
  s.Print(5.0, false);
  EXPECT_DOUBLE_EQ(s.CurrentX(), s.TextWidth(" 5"));
  EXPECT_EQ(s.CurrentY(), y);
}

TEST(SurfaceText, OpaqueTextPaintsItsBackground) {
  Board s;
  s.Line(0, 0, 199, 199, kGreen, LineKind::BoxFill);
  s.setFontName("DejaVu Sans");
  s.setFontSize(20);
  s.Print("i");
  // The background colour is white, so any white pixel would mean that the text had painted behind
  // itself.
  EXPECT_EQ(Count(s, kWhite, QRect(0, 0, 200, 200)), 0);  // transparent: green stays
  s.setFontTransparent(false);
  s.setCurrentX(100);
  s.setCurrentY(100);
  s.Print("i");
  EXPECT_GT(Count(s, kWhite, QRect(100, 100, 50, 50)), 0);
}

TEST(SurfaceText, TextInTwipsIsMeasuredInTwips) {
  Board s;
  s.setFontName("DejaVu Sans");
  s.setFontSize(12);
  const double px = s.TextWidth("hello");
  s.setScaleMode(forms::kScaleTwips);
  // The scale changes only the unit of the answer: the same text is 15 times as many twips as
  // pixels.
  EXPECT_DOUBLE_EQ(s.TextWidth("hello"), px * 15);
}

}  // namespace

// ------------------------------------------------------------------ the symbol face

#include <QDir>

#include "common/source_dir.h"
#include "platform/fonts.h"

namespace {

// Ink of one character printed at (20, 20) in 40-point type.
QImage Printed(const QString& face, const QString& text) {
  Board s;
  s.setFontName(face);
  s.setFontSize(40);
  s.setCurrentX(20);
  s.setCurrentY(20);
  s.Print(text);
  return s.image();
}

TEST(SurfaceText, SymbolFaceDrawsLowCodesFromItsPrivateArea) {
  // The face must be registered before anything prints with it, and a fatal assertion stops the
  // test here, since the comparisons below would mean nothing with a substitute font.
  ASSERT_TRUE(platform::RegisterSymbolFont(QDir(SourceDir()).filePath("Cursors")));
  const QString code5(QChar(5));
  const QImage mapped = Printed(platform::kSymbolFace, code5);
  Board blank;
  EXPECT_NE(mapped, blank.image());                                         // code 5 has ink
  EXPECT_EQ(mapped, Printed(platform::kSymbolFace, QString(QChar(0xF005))));  // the glyph at U+F005
  EXPECT_NE(mapped, Printed(platform::kSymbolFace, QString(QChar(0xF006))));  // its own glyph

  Board s;
  s.setFontName(platform::kSymbolFace);
  s.setFontSize(40);
  EXPECT_GT(s.TextWidth(code5), 5);
  // Measuring has to apply the same mapping as drawing, or the current point would move by the
  // wrong distance after a low code.
  EXPECT_EQ(s.TextWidth(code5), s.TextWidth(QString(QChar(0xF005))));
}

}  // namespace

// ------------------------------------------------------------------ device context

#include "platform/gdi/gdi.h"

namespace {

TEST(SurfaceDeviceContext, DrawsOnTheImageThroughResizesAndRebuilds) {
  // Taken before any surface exists. The inner block then destroys both boards, so the count at
  // the end shows whether their contexts were released.
  const std::size_t handles = gdi::LiveHandleCount();
  {
    Board s;
    const gdi::HDC dc = s.hDC();
    ASSERT_NE(dc, 0);
    EXPECT_EQ(s.hDC(), dc);
    s.PSet(3, 4, kBlue);
    EXPECT_EQ(gdi::GetPixel(dc, 3, 4), kBlue);
    gdi::SetPixel(dc, 10, 10, kGreen);
    EXPECT_EQ(s.Point(10, 10), kGreen);

    s.SetPixelSize(300, 300);  // a new buffer
    // The handle was obtained before the resize, and (250, 250) exists only in the new buffer, so
    // the context must follow the surface to its current pixels.
    gdi::SetPixel(dc, 250, 250, kGreen);
    EXPECT_EQ(At(s, 250, 250), kGreen);
    s.setPicture(Solid(300, 300, kBlue));  // the image now shares the picture's pixels
    // Writing through the context must first separate the image from the picture, or the green
    // pixel would show up in the picture too.
    gdi::SetPixel(dc, 1, 1, kGreen);
    EXPECT_EQ(At(s, 1, 1), kGreen);
    EXPECT_EQ(s.picture().image().pixel(1, 1) & 0xFFFFFF, 0x0000FFu);  // the picture is untouched

    Board copy;
    // Pixel (1, 1) brings the green dot and (5, 5) the blue picture, while (25, 25) lies outside
    // the 20 x 20 block and stays white.
    EXPECT_TRUE(gdi::BitBlt(copy.hDC(), 0, 0, 20, 20, dc, 0, 0, gdi::SRCCOPY));
    EXPECT_EQ(At(copy, 1, 1), kGreen);
    EXPECT_EQ(At(copy, 5, 5), kBlue);
    EXPECT_EQ(At(copy, 25, 25), kWhite);
  }
  EXPECT_EQ(gdi::LiveHandleCount(), handles);  // the contexts go with their surfaces
}

}  // namespace
