/*
 * Checks GetClipBox on a 30 by 20 image: the box is the image rectangle cut by the selected
 * region, so a right edge of 40 comes back as 30, and a region wholly outside gives NULLREGION.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "platform/gdi/gdi.h"

namespace {

TEST(GdiClipBox, IsTheImageCutByTheClipRegion) {
  QImage image(30, 20, QImage::Format_RGB32);
  const gdi::HDC dc = gdi::CreateImageDC(&image);
  gdi::RECT r;
  EXPECT_EQ(gdi::GetClipBox(dc, &r), gdi::SIMPLEREGION);
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.top, 0);
  EXPECT_EQ(r.right, 30);
  EXPECT_EQ(r.bottom, 20);

  const gdi::HRGN region = gdi::CreateRectRgn(5, 6, 40, 12);
  gdi::SelectClipRgn(dc, region);
  // The clip outlives its region handle, as the next box shows.
  gdi::DeleteObject(region);
  EXPECT_EQ(gdi::GetClipBox(dc, &r), gdi::SIMPLEREGION);
  EXPECT_EQ(r.left, 5);
  EXPECT_EQ(r.top, 6);
  EXPECT_EQ(r.right, 30);
  EXPECT_EQ(r.bottom, 12);

  const gdi::HRGN away = gdi::CreateRectRgn(50, 50, 60, 60);
  gdi::SelectClipRgn(dc, away);
  gdi::DeleteObject(away);
  EXPECT_EQ(gdi::GetClipBox(dc, &r), gdi::NULLREGION);

  EXPECT_EQ(gdi::GetClipBox(0, &r), gdi::REGION_ERROR);
  gdi::DeleteDC(dc);
  EXPECT_EQ(gdi::LiveHandleCount(), 0u);
}

}  // namespace
