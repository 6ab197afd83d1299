/*
 * Checks the freehand cut-out: AddLine draws an outline on a mask, ApplyToDC takes the enclosed
 * pixels out of the caller's context and leaves a back colour there, and BitBlt pastes the piece,
 * or the mask itself while nothing has been applied. Init has to come first, since the other three
 * throw without it. The picture used in most cuts has a distinct colour at each pixel, so that a
 * moved pixel can be traced to its place. The piece is measured from the top left of the box that
 * the outline's points span.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

#include "board/graphics/clsRandomSelect.h"
#include "platform/basic.h"

#include "tests/board/cMemDC_test_util.h"

namespace {

using namespace memdc_test;

using Point = std::pair<int, int>;

// A 30 x 30 picture whose every pixel has its own colour, on a device context.
struct Picture {
  QImage image{30, 30, QImage::Format_RGB32};
  gdi::HDC dc = 0;
  Picture() {
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 30; ++x) image.setPixel(x, y, Original(x, y));
    dc = gdi::CreateImageDC(&image);
  }
  // The destructor body runs before the members go, so the context is deleted while its image
  // still exists.
  ~Picture() { gdi::DeleteDC(dc); }
  // As a 0x00RRGGBB pixel of the image, and as the colour the device context reads.
  static QRgb Original(int x, int y) { return qRgb(x * 8, y * 8, 0x40); }
  // The largest product, 29 * 8 = 232, fits a byte, so no two pixels share a colour. The constant
  // 0x40 keeps them apart from green and black, the back colours used here.
  static gdi::COLORREF OriginalColour(int x, int y) {
    return platform::RGB(x * 8, y * 8, 0x40);
  }
  gdi::COLORREF At(int x, int y) const { return gdi::GetPixel(dc, x, y); }
};

// The outline as a closed chain: every point once as a first and once as an end point.
void AddChain(clsRandomSelect& sel, const std::vector<Point>& points) {
  for (size_t i = 0; i < points.size(); ++i) {
    const Point& a = points[i];
    // The modulus joins the last point to the first. A line leaves out its end pixel, so a shared
    // corner is painted as the start of the next line; an open chain would lack its last pixel.
    const Point& b = points[(i + 1) % points.size()];
    sel.AddLine(a.first, a.second, b.first, b.second);
  }
}

using LassoTest = HandleRegistryTest;

struct BoxCase {
  const char* name;
  std::vector<Point> chain;
  int Lx, lY, gX, gY;
};

TEST_F(LassoTest, TheBoxComesFromFirstAndEndPoints) {
  // In the third case a 0 that is a real column has to survive the later 5 and 3 instead of
  // passing for not yet set. In the last one 40 and 50 become 29, the highest index of a 30 x 30
  // picture, and -10 becomes 0.
  const BoxCase cases[] = {
      {"a square", {{10, 10}, {20, 10}, {20, 20}, {10, 20}}, 10, 10, 20, 20},
      {"touching column and row 0", {{0, 5}, {12, 0}, {12, 9}}, 0, 0, 12, 9},
      {"first points 0, then 5, then 3 keep column 0", {{0, 4}, {5, 8}, {3, 12}}, 0, 4, 5, 12},
      {"points off the picture are pulled onto its edge",
       {{-10, 5}, {40, 5}, {40, 50}, {-10, 50}},
       0, 5, 29, 29},
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.name);
    clsRandomSelect sel;
    sel.Init(30, 30);
    AddChain(sel, c.chain);
    EXPECT_EQ(sel.Lx, c.Lx);
    EXPECT_EQ(sel.lY, c.lY);
    EXPECT_EQ(sel.gX, c.gX);
    EXPECT_EQ(sel.gY, c.gY);
  }
}

// A pixel that `enclosed` accepts moves from the picture into the piece; every other
// pixel of the picture stays and shows as the back colour in the piece.
struct CutCase {
  const char* name;
  std::vector<Point> chain;
  gdi::COLORREF back;
  std::function<bool(int, int)> enclosed;  // in picture coordinates
};

TEST_F(LassoTest, ApplyToDCMovesExactlyTheEnclosedPixels) {
  // The outline itself doesn't move: a square drawn on 10 and 20 encloses 11 to 19, or 81 pixels,
  // and the slanted side of the triangle, x + y = 20, leaves sums up to 19.
  const CutCase cases[] = {
      {"a closed 10..20 square",
       {{10, 10}, {20, 10}, {20, 20}, {10, 20}},
       kGreen,
       [](int x, int y) { return x >= 11 && x <= 19 && y >= 11 && y <= 19; }},
      {"back colour left out is black",
       {{10, 10}, {20, 10}, {20, 20}, {10, 20}},
       0,
       [](int x, int y) { return x >= 11 && x <= 19 && y >= 11 && y <= 19; }},
      {"through (0, 0): only the triangle's inside",
       {{0, 0}, {20, 0}, {0, 20}},
       kGreen,
       [](int x, int y) { return x >= 1 && y >= 1 && x + y <= 19; }},
      {"along column 0",
       {{0, 5}, {10, 5}, {10, 15}, {0, 15}},
       kGreen,
       [](int x, int y) { return x >= 1 && x <= 9 && y >= 6 && y <= 14; }},
      {"running off the left edge closes along it",
       {{-10, 5}, {10, 5}, {10, 15}, {-10, 15}},
       kGreen,
       [](int x, int y) { return x >= 1 && x <= 9 && y >= 6 && y <= 14; }},
      {"corners cut off by the edges stay outside",
       {{14, 0}, {28, 14}, {14, 28}, {0, 14}},
       kGreen,
       [](int x, int y) { return std::abs(x - 14) + std::abs(y - 14) < 14; }},
  };
  for (const CutCase& c : cases) {
    SCOPED_TRACE(c.name);
    Picture pic;
    clsRandomSelect sel;
    sel.Init(30, 30);
    AddChain(sel, c.chain);
    sel.ApplyToDC(pic.dc, c.back);
    // For the square this is 20 - 10 = 10, so the last column and row of the box are left out of
    // the piece. They carry only outline, and no moved pixel is lost.
    const int W = sel.gX - sel.Lx, H = sel.gY - sel.lY;

    QImage pieceImage(W, H, QImage::Format_RGB32);
    pieceImage.fill(Qt::gray);
    const gdi::HDC piece = gdi::CreateImageDC(&pieceImage);
    sel.BitBlt(piece, 0, 0);
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 30; ++x) {
        const bool in = c.enclosed(x, y);
        ASSERT_EQ(pic.At(x, y), in ? c.back : Picture::OriginalColour(x, y)) << x << "," << y;
        const int px = x - sel.Lx, py = y - sel.lY;
        if (px < 0 || py < 0 || px >= W || py >= H) continue;
        ASSERT_EQ(gdi::GetPixel(piece, px, py), in ? Picture::OriginalColour(x, y) : c.back)
            << "piece " << px << "," << py;
      }
    gdi::DeleteDC(piece);
  }
}

TEST_F(LassoTest, TheSquarePieceIsTenByTenWithTheOutlineInBackColour) {
  Picture pic;
  clsRandomSelect sel;
  sel.Init(30, 30);
  AddChain(sel, {{10, 10}, {20, 10}, {20, 20}, {10, 20}});
  sel.ApplyToDC(pic.dc, kGreen);

  QImage pieceImage(12, 12, QImage::Format_RGB32);
  pieceImage.fill(QColor(0x80, 0x80, 0x80));
  const gdi::HDC piece = gdi::CreateImageDC(&pieceImage);
  sel.BitBlt(piece, 0, 0);
  EXPECT_EQ(gdi::GetPixel(piece, 0, 0), kGreen);
  EXPECT_EQ(gdi::GetPixel(piece, 0, 5), kGreen);
  EXPECT_EQ(gdi::GetPixel(piece, 5, 0), kGreen);
  EXPECT_EQ(gdi::GetPixel(piece, 1, 1), Picture::OriginalColour(11, 11));
  EXPECT_EQ(gdi::GetPixel(piece, 9, 9), Picture::OriginalColour(19, 19));
  EXPECT_EQ(gdi::GetPixel(piece, 10, 10), platform::RGB(0x80, 0x80, 0x80));  // 10 x 10 only
  EXPECT_EQ(gdi::GetPixel(piece, 9, 10), platform::RGB(0x80, 0x80, 0x80));
  gdi::DeleteDC(piece);
}

TEST_F(LassoTest, AnOutlineThatIsNotClosedCutsNothing) {
  Picture pic;
  clsRandomSelect sel;
  sel.Init(30, 30);
  sel.AddLine(10, 10, 20, 10);
  sel.AddLine(20, 10, 20, 20);
  sel.AddLine(20, 20, 10, 20);
  // The end pixel isn't drawn, so (10, 12) and (10, 11) stay open and the outside leaks in;
  // nothing counts as enclosed.
  sel.AddLine(10, 20, 10, 12);  // two pixels short
  sel.ApplyToDC(pic.dc, kGreen);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x) ASSERT_EQ(pic.At(x, y), Picture::OriginalColour(x, y));

  QImage pieceImage(10, 10, QImage::Format_RGB32);
  const gdi::HDC piece = gdi::CreateImageDC(&pieceImage);
  sel.BitBlt(piece, 0, 0);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) ASSERT_EQ(gdi::GetPixel(piece, x, y), kGreen);
  gdi::DeleteDC(piece);
}

TEST_F(LassoTest, BeforeApplyingBitBltPastesTheMask) {
  clsRandomSelect sel;
  sel.Init(30, 30);
  sel.AddLine(2, 3, 8, 3);
  QImage target(30, 30, QImage::Format_RGB32);
  target.fill(Qt::white);
  const gdi::HDC dc = gdi::CreateImageDC(&target);
  // The mask is black with the outline in red. (8, 3) is the end point and stays black, and black
  // at (29, 29) shows that the whole 30 x 30 mask is pasted.
  sel.BitBlt(dc, 0, 0);
  EXPECT_EQ(gdi::GetPixel(dc, 2, 3), 0x0000FFu);
  EXPECT_EQ(gdi::GetPixel(dc, 8, 3), 0u);
  EXPECT_EQ(gdi::GetPixel(dc, 29, 29), 0u);
  gdi::DeleteDC(dc);
}

TEST_F(LassoTest, MembersBeforeInitFailToTheCaller) {
  clsRandomSelect sel;
  EXPECT_THROW(sel.AddLine(1, 1, 2, 2), platform::StepFailure);
  EXPECT_THROW(sel.ApplyToDC(0), platform::StepFailure);
  EXPECT_THROW(sel.BitBlt(0, 0, 0), platform::StepFailure);
  sel.Destroy();
}

TEST_F(LassoTest, InitKeepsTheBoxAndMakesAFreshMask) {
  clsRandomSelect sel;
  sel.Init(30, 30);
  sel.AddLine(4, 4, 9, 9);
  // The box still spans 4 to 9 from the old line, although the new mask doesn't carry that line;
  // (5, 5) lay on it and now reads black.
  sel.Init(20, 20);
  EXPECT_EQ(sel.Lx, 4);
  EXPECT_EQ(sel.gX, 9);
  QImage target(30, 30, QImage::Format_RGB32);
  target.fill(Qt::white);
  const gdi::HDC dc = gdi::CreateImageDC(&target);
  sel.BitBlt(dc, 0, 0);
  EXPECT_EQ(gdi::GetPixel(dc, 5, 5), 0u);     // no outline on the new mask
  EXPECT_EQ(gdi::GetPixel(dc, 25, 25), 0xFFFFFFu);  // 20 x 20 only
  EXPECT_NE(gdi::GetPixel(dc, 0, 0), kInvalid);
  gdi::DeleteDC(dc);
}

}  // namespace

namespace {

// Pixels the caller's device context cannot give (clipped away) stay where they are, and a
// two-colour picture is cut like any other.
TEST_F(LassoTest, ApplyToDCHonoursTheCallersClipAndTwoColourPictures) {
  const std::vector<Point> square = {{10, 10}, {20, 10}, {20, 20}, {10, 20}};
  auto enclosed = [](int x, int y) { return x >= 11 && x <= 19 && y >= 11 && y <= 19; };
  {
    Picture pic;
    // Columns 0 to 14 stay reachable, so of the enclosed 11 to 19 only 11 to 14 are cut.
    const gdi::HRGN left = gdi::CreateRectRgn(0, 0, 15, 30);
    gdi::SelectClipRgn(pic.dc, left);
    gdi::DeleteObject(left);
    clsRandomSelect sel;
    sel.Init(30, 30);
    AddChain(sel, square);
    sel.ApplyToDC(pic.dc, kGreen);
    // The clip has to go before the check, because GetPixel gives no colour for places it cuts
    // off.
    gdi::SelectClipRgn(pic.dc, 0);
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 30; ++x)
        ASSERT_EQ(pic.At(x, y), enclosed(x, y) && x < 15 ? kGreen : Picture::OriginalColour(x, y))
            << x << "," << y;
  }
  {
    const gdi::HDC mono = gdi::CreateCompatibleDC(0);
    const gdi::HBITMAP bits = gdi::CreateBitmap(30, 30, 1, 1, nullptr);
    const gdi::HGDIOBJ first = gdi::SelectObject(mono, bits);
    const gdi::HBRUSH white = gdi::CreateSolidBrush(0xFFFFFF);
    const gdi::RECT all{0, 0, 30, 30};
    gdi::FillRect(mono, &all, white);
    gdi::DeleteObject(white);
    clsRandomSelect sel;
    sel.Init(30, 30);
    AddChain(sel, square);
    sel.ApplyToDC(mono);  // black takes the enclosed pixels' place
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 30; ++x)
        ASSERT_EQ(gdi::GetPixel(mono, x, y), enclosed(x, y) ? 0u : 0xFFFFFFu) << x << "," << y;
    QImage pieceImage(10, 10, QImage::Format_RGB32);
    const gdi::HDC piece = gdi::CreateImageDC(&pieceImage);
    sel.BitBlt(piece, 0, 0);
    // Piece (5, 5) is picture (15, 15), an enclosed white pixel, and (0, 0) is outline.
    EXPECT_EQ(gdi::GetPixel(piece, 5, 5), 0xFFFFFFu);
    EXPECT_EQ(gdi::GetPixel(piece, 0, 0), 0u);
    gdi::DeleteDC(piece);
    // The first bitmap goes back in before bits is deleted, so the context doesn't hold a deleted
    // object.
    gdi::SelectObject(mono, first);
    gdi::DeleteObject(bits);
    gdi::DeleteDC(mono);
  }
}

}  // namespace
