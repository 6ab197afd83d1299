/*
 * Checks how pictures, icons and raw bitmaps are painted onto a cMemDC and how its contents come
 * back as pictures. The painting tests lay down a plain background, paint at an offset and read
 * single pixels back with GetPixel, while the extraction tests look into the QImage that the
 * returned picture carries. The surfaces are locals, so they are released before the fixture's
 * TearDown counts the live handles; contexts and bitmaps made by hand have to be gone by then too.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "board/graphics/cMemDC.h"
#include "platform/basic.h"
#include "platform/forms/picture.h"

#include "tests/board/cMemDC_test_util.h"

namespace {

using namespace memdc_test;

using SurfacePicturesTest = HandleRegistryTest;

QImage Filled(int w, int h, QColor c) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(c);
  return image;
}

// A 4 x 4 icon: blue, with its top-left pixel transparent.
forms::Picture SmallIcon() {
  // The alpha format is needed here: RGB32 would ignore the zero alpha and the corner would come
  // out as opaque black.
  QImage image(4, 4, QImage::Format_ARGB32);
  image.fill(QColor(0, 0, 255));
  image.setPixel(0, 0, qRgba(0, 0, 0, 0));
  return forms::Picture::FromIcon(image);
}

TEST_F(SurfacePicturesTest, PaintPictureSizesANewSurfaceFromThePicture) {
  // At the scale given below, 48 pixels are an exact 1270 hundredths, but 50 are about 1322.9 and
  // 1 is about 26.5, so these sizes show whether the rounding leads back to the same pixel count.
  struct Case {
    int w, h;
  };
  // 96 pixels are 2540 hundredths of a millimetre and come back as 96.
  for (const Case c : {Case{96, 48}, Case{50, 7}, Case{1, 1}}) {
    cMemDC s;
    QImage image = Filled(c.w, c.h, QColor(255, 0, 0));
    image.setPixel(c.w - 1, c.h - 1, qRgb(0, 255, 0));
    s.PaintPicture(forms::Picture::FromImage(image));
    ASSERT_TRUE(s.IsCreated());
    EXPECT_EQ(s.Width(), c.w);
    EXPECT_EQ(s.Height(), c.h);
    EXPECT_EQ(s.GetPixel(0, 0), c.w == 1 ? kGreen : kRed);
    EXPECT_EQ(s.GetPixel(c.w - 1, c.h - 1), kGreen);
  }
}

TEST_F(SurfacePicturesTest, PaintPictureByKind) {
  cMemDC s;
  s.Init(10, 10);

  s.Cls(kWhite);
  s.PaintPicture(forms::Picture());  // empty: nothing
  for (int x = 0; x < 10; ++x) ASSERT_EQ(s.GetPixel(x, x), kWhite);

  // A bitmap without a mask colour is copied with the raster operation.
  QImage image = Filled(4, 4, QColor(255, 0, 0));
  image.setPixel(1, 1, qRgb(0, 255, 0));
  const forms::Picture bitmap = forms::Picture::FromImage(image);
  // Sizes of 0 take the picture's own 4 x 4, which covers 2 to 5 and leaves (6, 6) white.
  // Inverted, red 0x0000FF becomes 0xFFFF00, and the green pixel at (1, 1) lands on (3, 3) as
  // 0xFF00FF.
  s.PaintPicture(bitmap, 2, 2, 0, 0, 0, 0, gdi::NOTSRCCOPY);
  EXPECT_EQ(s.GetPixel(2, 2), 0xFFFF00u);  // not red
  EXPECT_EQ(s.GetPixel(3, 3), 0xFF00FFu);  // not green
  EXPECT_EQ(s.GetPixel(6, 6), kWhite);

  // With a mask colour that colour stays transparent.
  s.Cls(kWhite);
  s.PaintPicture(bitmap, 0, 0, 0, 0, 0, 0, gdi::SRCCOPY, kRed);
  EXPECT_EQ(s.GetPixel(0, 0), kWhite);
  EXPECT_EQ(s.GetPixel(1, 1), kGreen);

  // An icon ignores source point, raster operation and mask colour.
  s.Cls(kRed);
  // Were the source point (2, 2) used, the transparent corner would not land on (3, 3); BLACKNESS
  // would paint black and a blue mask would hide the icon. It covers 3 to 6, so (7, 7) keeps the
  // background.
  s.PaintPicture(SmallIcon(), 3, 3, 0, 0, 2, 2, gdi::BLACKNESS, kBlue);
  EXPECT_EQ(s.GetPixel(3, 3), kRed);  // its transparent pixel
  EXPECT_EQ(s.GetPixel(4, 3), kBlue);
  EXPECT_EQ(s.GetPixel(6, 6), kBlue);
  EXPECT_EQ(s.GetPixel(7, 7), kRed);
}

TEST_F(SurfacePicturesTest, PaintBitmapHasNoZeroRuleAndLeavesTheBitmapToTheCaller) {
  cMemDC s;
  s.Init(10, 10);
  s.Cls(kWhite);
  const gdi::HBITMAP bitmap = gdi::CreateBitmapFromImage(Filled(4, 4, QColor(0, 0, 255)));
  s.PaintBitmap(bitmap);  // width 0: nothing
  EXPECT_EQ(s.GetPixel(0, 0), kWhite);
  s.PaintBitmap(bitmap, 1, 1, 2, 2);
  EXPECT_EQ(s.GetPixel(1, 1), kBlue);
  EXPECT_EQ(s.GetPixel(3, 3), kWhite);
  s.PaintBitmap(bitmap, 5, 5, 4, 4, 0, 0, gdi::SRCCOPY, kBlue);  // all in the mask colour
  EXPECT_EQ(s.GetPixel(6, 6), kWhite);
  EXPECT_NE(gdi::DeleteObject(bitmap), 0);
}

TEST_F(SurfacePicturesTest, ImageAndBitmapToPictureHoldTheirOwnPixels) {
  cMemDC none;
  EXPECT_TRUE(none.Image().isEmpty());

  cMemDC s;
  s.Init(6, 5);
  s.Cls(kGreen);
  s.SetPixel(5, 4, kRed);
  const size_t live = gdi::LiveHandleCount();
  const forms::Picture pic = s.Image();
  EXPECT_EQ(gdi::LiveHandleCount(), live);  // the picture keeps no handle alive
  ASSERT_EQ(pic.kind(), forms::Picture::Kind::Bitmap);
  EXPECT_EQ(pic.width(), 6);
  EXPECT_EQ(pic.height(), 5);
  EXPECT_EQ(pic.image().pixel(5, 4), qRgb(255, 0, 0));
  s.Cls(kWhite);
  EXPECT_EQ(pic.image().pixel(0, 0), qRgb(0, 255, 0));  // a copy, not the surface

  // This handle is not deleted here, yet TearDown expects none to be left, so BitmapToPicture has
  // to take the bitmap over and free it.
  const gdi::HBITMAP bitmap = gdi::CreateBitmapFromImage(Filled(3, 3, QColor(0, 0, 255)));
  const forms::Picture wrapped = cMemDC::BitmapToPicture(bitmap);
  EXPECT_EQ(wrapped.image().pixel(2, 2), qRgb(0, 0, 255));
  EXPECT_EQ(cMemDC::BitmapToPicture(0).kind(), forms::Picture::Kind::None);
}

TEST_F(SurfacePicturesTest, IconsFromTheSurfaceAreTransparentInTheMaskColour) {
  EXPECT_TRUE(cMemDC::IconToPicture(0).isEmpty());
  cMemDC none;
  EXPECT_TRUE(none.ExtractIcon(kWhite).isEmpty());

  cMemDC s;
  s.Init(8, 8);
  s.Cls(0xFF00FF);
  const forms::Picture clear = s.ExtractIcon(0xFF00FF);
  ASSERT_EQ(clear.kind(), forms::Picture::Kind::Icon);
  // A surface wholly in the mask colour still gives an icon of its full size, not an empty
  // picture.
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) ASSERT_EQ(qAlpha(clear.image().pixel(x, y)), 0) << x << "," << y;

  s.SetPixel(2, 3, kRed);
  const forms::Picture one = s.ExtractIcon(0xFF00FF);
  EXPECT_EQ(one.image().pixel(2, 3), qRgba(255, 0, 0, 255));
  EXPECT_EQ(qAlpha(one.image().pixel(3, 3)), 0);
}

TEST_F(SurfacePicturesTest, DisabledBltEmbossesInk) {
  const gdi::COLORREF highlight = platform::ResolveColour(0x80000014);
  const gdi::COLORREF shadow = platform::ResolveColour(0x80000010);
  ASSERT_NE(highlight, shadow);

  QImage target = Filled(10, 10, QColor(0, 255, 0));
  const gdi::HDC dest = gdi::CreateImageDC(&target);
  cMemDC s;
  s.Init(10, 10);
  s.Cls(kWhite);
  s.DisabledBlt(dest);  // only the mask colour: nothing changes
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) ASSERT_EQ(gdi::GetPixel(dest, x, y), kGreen);

  s.SetPixel(4, 4, kBlack);
  s.DisabledBlt(dest);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) {
      // One black pixel leaves two marks: the shadow colour at its own place and the highlight one
      // pixel to the right and down.
      const gdi::COLORREF want = x == 4 && y == 4 ? shadow : x == 5 && y == 5 ? highlight : kGreen;
      ASSERT_EQ(gdi::GetPixel(dest, x, y), want) << x << "," << y;
    }
  s.Destroy();
  gdi::DeleteDC(dest);
}

TEST_F(SurfacePicturesTest, PaintDisabledPictureEmbossesAPicture) {
  QImage image = Filled(6, 6, QColor(255, 255, 255));
  image.setPixel(1, 2, qRgb(0, 0, 0));
  cMemDC s;
  s.Init(10, 10);
  s.Cls(kGreen);
  // Black at (1, 2) in the picture becomes (3, 4) after the offset of 2, and its highlight falls
  // on (4, 5). The last three colours are mask, highlight and shadow; white is the mask, so (7,
  // 7), the last pixel covered, stays green.
  s.PaintDisabledPicture(forms::Picture::FromImage(image), 2, 2, 0, 0, 0, 0, kWhite, kRed, kBlue);
  EXPECT_EQ(s.GetPixel(3, 4), kBlue);
  EXPECT_EQ(s.GetPixel(4, 5), kRed);
  EXPECT_EQ(s.GetPixel(2, 2), kGreen);
  EXPECT_EQ(s.GetPixel(7, 7), kGreen);
}

}  // namespace
