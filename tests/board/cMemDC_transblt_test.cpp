// The transparent copy works straight on the images when it can and composes the result
// step by step otherwise; both ways must leave exactly the same pixels.
#include <QImage>
#include <optional>
#include <string>
#include <vector>

#include "board/graphics/cMemDC.h"
#include "tests/board/cMemDC_test_util.h"

namespace {

using namespace memdc_test;

enum class Dest { Image, Surface, Mono, Itself };

struct Case {
  const char* name;
  Dest dest;
  int32_t X, Y, nWidth, nHeight, xSrc, ySrc;
  gdi::COLORREF mask;
  std::optional<gdi::RECT> clip = std::nullopt;  // on the destination
  int32_t sourceWidth = 6, sourceHeight = 5;
};

// Larger than the 6 x 5 source, so a copy can lie wholly inside the destination or hang over an
// edge.
constexpr int kDestW = 9, kDestH = 8;

// Mask-coloured stripes, a black, a white and otherwise distinct colours.
gdi::COLORREF SourceColour(int x, int y) {
  // The stripe test comes first: (0, 0), (4, 0) and (2, 1) are magenta, while (4, 1) gives 6 % 4 =
  // 2 and goes on to be black.
  if ((x + 2 * y) % 4 == 0) return kMagenta;
  if ((x == 4 && y == 1) || (x == 1 && y == 3)) return kBlack;
  if (x == 2 && y == 3) return kWhite;
  // The steps don't carry from one byte into the next within 6 x 5, so neighbours differ and a
  // shifted copy shows. The top byte stays 0x20, whereas in DestColour it starts at 0x80.
  return 0x203040 + gdi::COLORREF(x) * 0x11 + gdi::COLORREF(y) * 0x1100;
}

gdi::COLORREF DestColour(int x, int y) {
  return 0x808080 + gdi::COLORREF(x) * 0x010203 + gdi::COLORREF(y) * 0x030201;
}

void Paint(gdi::HDC dc, int w, int h, gdi::COLORREF (*colour)(int, int)) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) gdi::SetPixel(dc, x, y, colour(x, y));
}

// A pixel whose unused top byte is not set, as an owner writing straight to its image may leave.
void LeaveATransparentByte(gdi::HDC dc) {
  // This writes row 3, column 4 directly, past SetPixel, so the comparison also covers how each
  // way treats that byte.
  reinterpret_cast<QRgb*>(gdi::ImageOf(dc)->scanLine(3))[4] = 0x00ABCDEFu;
}

std::vector<uint32_t> Raw(const QImage& image) {
  std::vector<uint32_t> out;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      out.push_back(image.depth() == 32
                        ? reinterpret_cast<const uint32_t*>(image.constScanLine(y))[x]
                        : image.constScanLine(y)[x]);
  return out;
}

struct Result {
  std::vector<uint32_t> before, dest, source;
  int destWidth = 0, sourceWidth = 0;
};

// Builds the fixtures afresh, runs the copy and returns the raw pixels of both sides.
Result CopyOnce(const Case& c, bool direct) {
  // Everything is built anew on each call, because the copy changes the destination and the second
  // way needs the same start.
  cMemDC source;
  source.Init(c.sourceWidth, c.sourceHeight);
  Paint(source.hdc(), c.sourceWidth, c.sourceHeight, SourceColour);

  QImage board(kDestW, kDestH, QImage::Format_RGB32);
  cMemDC other;
  gdi::HDC dest = 0;
  gdi::HDC screen = 0;
  gdi::HBITMAP mono = 0;
  gdi::HGDIOBJ monoOld = 0;
  switch (c.dest) {
    case Dest::Image:
      dest = gdi::CreateImageDC(&board);
      Paint(dest, kDestW, kDestH, DestColour);
      LeaveATransparentByte(dest);
      break;
    case Dest::Surface:
      other.Init(kDestW, kDestH);
      dest = other.hdc();
      Paint(dest, kDestW, kDestH, DestColour);
      LeaveATransparentByte(dest);
      break;
    case Dest::Mono:
      screen = gdi::GetDC(0);
      dest = gdi::CreateCompatibleDC(screen);
      mono = gdi::CreateBitmap(kDestW, kDestH, 1, 1, nullptr);
      monoOld = gdi::SelectObject(dest, mono);
      Paint(dest, kDestW, kDestH, [](int x, int y) { return (x + y) % 2 ? kWhite : kBlack; });
      break;
    case Dest::Itself:
      // The source is painted already. Shifted by (1, 1), source and destination overlap, so a
      // pixel written too early would be read again.
      dest = source.hdc();
      break;
  }
  if (c.clip) {
    const gdi::HRGN region = gdi::CreateRectRgn(c.clip->left, c.clip->top, c.clip->right,
                                                c.clip->bottom);
    gdi::SelectClipRgn(dest, region);
    gdi::DeleteObject(region);
  }

  Result r;
  r.before = Raw(*gdi::ImageOf(dest));
  if (!direct) {
    // Without image access ImageOf gives null and TransBlt has to compose the result. The pixels
    // in before are therefore read ahead of this line.
    gdi::SetImageAccess(false);
    EXPECT_EQ(gdi::ImageOf(dest), nullptr);
  }
  source.TransBlt(dest, c.X, c.Y, c.nWidth, c.nHeight, c.xSrc, c.ySrc, c.mask);
  // Access has to return before the next ImageOf, whose result is dereferenced, and so that the
  // following run starts with it on.
  gdi::SetImageAccess(true);
  r.dest = Raw(*gdi::ImageOf(dest));
  r.source = Raw(*gdi::ImageOf(source.hdc()));
  r.destWidth = gdi::ImageOf(dest)->width();
  r.sourceWidth = gdi::ImageOf(source.hdc())->width();

  // Only Image and Mono have a context made here; in the other two cases the cMemDC owns it and
  // Destroy frees it.
  if (c.dest == Dest::Image) gdi::DeleteDC(dest);
  if (c.dest == Dest::Mono) {
    gdi::SelectObject(dest, monoOld);
    gdi::DeleteObject(mono);
    gdi::DeleteDC(dest);
    gdi::ReleaseDC(0, screen);
  }
  other.Destroy();
  source.Destroy();
  return r;
}

std::string FirstDifference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b,
                            int width) {
  if (a.size() != b.size()) return "sizes differ";
  // An index becomes a position row by row: with width 9, 13 is reported as 4,1. The division runs
  // only for a pixel that differs.
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i])
      return "at " + std::to_string(int(i) % width) + "," + std::to_string(int(i) / width) +
             ": " + std::to_string(a[i]) + " vs " + std::to_string(b[i]);
  return "";
}

class TransBltPathsTest : public HandleRegistryTest {};

TEST_F(TransBltPathsTest, OnImagesGivesThePixelsOfTheStepByStepCopy) {
  // With an offset of (-2, -3), source columns 2 to 5 and rows 3 and 4 still land on the
  // destination. The last case asks for 32768 x 16384 pixels, 2^31 bytes at four bytes each, of
  // which at most 6 x 5 have a source.
  const Case cases[] = {
      {"the whole surface inside", Dest::Image, 2, 2, 0, 0, 0, 0, kMagenta},
      {"a part of the surface", Dest::Image, 3, 1, 3, 2, 2, 1, kMagenta},
      {"over the left and top edges", Dest::Image, -2, -3, 0, 0, 0, 0, kMagenta},
      {"over the right and bottom edges", Dest::Image, 6, 5, 0, 0, 0, 0, kMagenta},
      {"an area beyond the source", Dest::Image, 0, 0, kDestW, kDestH, -1, -2, kMagenta},
      {"an area beyond the source, black as mask", Dest::Image, 0, 0, kDestW, kDestH, -1, -2,
       kBlack},
      {"a mask colour not on the surface", Dest::Image, 2, 2, 0, 0, 0, 0, 0x123456},
      {"a system colour as mask", Dest::Image, 2, 2, 0, 0, 0, 0, 0x80000005},
      {"a clipped destination", Dest::Image, 0, 0, kDestW, kDestH, 0, 0, kMagenta,
       gdi::RECT{2, 1, 6, 5}},
      {"a clip off the destination", Dest::Image, 0, 0, 0, 0, 0, 0, kMagenta,
       gdi::RECT{20, 20, 30, 30}},
      {"another surface as destination", Dest::Surface, 2, 1, 0, 0, 0, 0, kMagenta,
       gdi::RECT{0, 0, 5, 8}},
      {"a 1-bit destination", Dest::Mono, 1, 1, 0, 0, 0, 0, kMagenta},
      {"onto the surface itself, overlapping", Dest::Itself, 1, 1, 0, 0, 0, 0, kMagenta},
      {"a mirrored width", Dest::Image, 5, 1, -3, 2, 0, 0, kMagenta},
      {"both extents mirrored", Dest::Image, 5, 4, -3, -2, 0, 0, kMagenta},
      {"an empty surface", Dest::Image, 1, 1, 0, 0, 0, 0, kMagenta, std::nullopt, 0, 0},
      {"an area too large to compose", Dest::Image, 0, 0, 1 << 15, 1 << 14, 0, 0, kMagenta},
  };
  // The step-by-step result is the expected one. The starting pixels are compared first, as a
  // difference there would make the rest meaningless; the source is compared too, since both ways
  // have to leave it alike.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Result direct = CopyOnce(c, true);
    const Result steps = CopyOnce(c, false);
    ASSERT_EQ(steps.before, direct.before);
    EXPECT_EQ(FirstDifference(steps.dest, direct.dest, steps.destWidth), "");
    EXPECT_EQ(FirstDifference(steps.source, direct.source, steps.sourceWidth), "");
  }
}

}  // namespace
