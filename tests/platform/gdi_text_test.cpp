/*
 * Checks the text side of the gdi layer: font creation, metrics, measuring and drawing. Exact
 * glyph shapes are not compared, since they depend on the fonts installed; the tests relate one
 * call's answer to another's, such as the text extent to the cell height in the metrics, and look
 * at where ink of a given colour lands. MakeFont supplies the fonts, Selected puts them into a
 * Canvas and deletes them, and Extent and Colours examine the pixels afterwards.
 */
#include <QImage>

#include <cstring>
#include <set>

#include "gdi_test_util.h"
#include "platform/basic.h"
#include "platform/fonts.h"

using namespace gdi;
using gdi_test::Canvas;
using gdi_test::Selected;

namespace {

class GdiText : public gdi_test::GdiTest {};

constexpr COLORREF kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000;

// A negative height asks for the height of the characters, a positive one for the whole cell
// including internal leading. The caller owns the font, and most tests pass it straight to
// Selected.
HFONT MakeFont(const char* face, LONG height, LONG weight = FW_NORMAL) {
  LOGFONTA lf;
  lf.lfHeight = height;
  lf.lfWeight = weight;
  lf.lfCharSet = ARABIC_CHARSET;
  std::strncpy(lf.lfFaceName, face, sizeof lf.lfFaceName - 1);
  return CreateFontIndirectA(&lf);
}

// QRect's bottom() and right() are the last row and column inside it, hence the <=. The rectangle
// must lie on the canvas, because a pixel outside reads as CLR_INVALID and would join the set.
std::set<COLORREF> Colours(const Canvas& cv, QRect r) {
  std::set<COLORREF> out;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) out.insert(cv.At(x, y));
  }
  return out;
}

// The smallest rectangle holding every pixel of the colour.
QRect Extent(const Canvas& cv, COLORREF c) {
  // Starts as a null rectangle, which a union ignores. If the colour is nowhere on the canvas the
  // result stays null, and the callers test for that with isEmpty().
  QRect r;
  for (int y = 0; y < cv.h(); ++y) {
    for (int x = 0; x < cv.w(); ++x) {
      if (cv.At(x, y) == c) r |= QRect(x, y, 1, 1);
    }
  }
  return r;
}

TEST_F(GdiText, MetricsGiveBackTheCharacterHeightAsked) {
  Canvas cv(4, 4);
  for (const LONG height : {-20, -13, -40}) {
    Selected sel(cv.dc(), MakeFont("Arial", height, FW_BOLD));
    TEXTMETRICA tm;
    ASSERT_NE(GetTextMetricsA(cv.dc(), &tm), 0);
    // The cell height less its internal leading is the character height, so a request of -20 must
    // give back exactly 20.
    EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, -height);
    EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
    EXPECT_EQ(tm.tmDigitizedAspectY, 96);
    EXPECT_EQ(tm.tmWeight, FW_BOLD);
    EXPECT_EQ(tm.tmCharSet, ARABIC_CHARSET);
    EXPECT_GT(tm.tmAveCharWidth, 0);
  }
  // A positive height asks for the whole cell.
  Selected sel(cv.dc(), MakeFont("Arial", 30));
  TEXTMETRICA tm;
  GetTextMetricsA(cv.dc(), &tm);
  EXPECT_NEAR(tm.tmHeight, 30, 1);
}

TEST_F(GdiText, FaceNameIsTheOneAskedFor) {
  Canvas cv(2, 2);
  char face[80] = {};
  // The result counts the characters copied without the terminator: 6 for "System", the font a new
  // context starts with.
  EXPECT_EQ(GetTextFaceA(cv.dc(), 80, face), 6);
  EXPECT_STREQ(face, "System");
  Selected sel(cv.dc(), MakeFont("Arabic Transparent", -16));
  EXPECT_EQ(GetTextFaceA(cv.dc(), 80, face), 18);
  EXPECT_STREQ(face, "Arabic Transparent");
  // A buffer of 5 takes 4 characters and the terminator. Without a buffer the call returns the
  // size needed, terminator included: 18 + 1 = 19.
  EXPECT_EQ(GetTextFaceA(cv.dc(), 5, face), 4);
  EXPECT_STREQ(face, "Arab");
  EXPECT_EQ(GetTextFaceA(cv.dc(), 0, nullptr), 19);
}

TEST_F(GdiText, ExtentGrowsWithTheTextAndIsOneCellHigh) {
  Canvas cv(2, 2);
  Selected sel(cv.dc(), MakeFont("Arial", -20));
  TEXTMETRICA tm;
  GetTextMetricsA(cv.dc(), &tm);
  SIZE one, three, none;
  ASSERT_NE(GetTextExtentPointA(cv.dc(), "W", 1, &one), 0);
  GetTextExtentPointA(cv.dc(), "WWW", 3, &three);
  GetTextExtentPointA(cv.dc(), "", 0, &none);
  EXPECT_GT(one.cx, 5);
  // Widths may be rounded for the string as a whole, so three letters may differ by up to 2 pixels
  // from three times one.
  EXPECT_NEAR(three.cx, 3 * one.cx, 2);
  EXPECT_EQ(none.cx, 0);
  EXPECT_EQ(one.cy, tm.tmHeight);
  EXPECT_EQ(lstrlenA("WWW"), 3);
}

TEST_F(GdiText, TextHasOnlyTheTextAndBackgroundColoursInsideItsCell) {
  for (const int mode : {OPAQUE, TRANSPARENT}) {
    Canvas cv(120, 80, kBlue);
    Selected sel(cv.dc(), MakeFont("Arial", -24, FW_BOLD));
    SetTextColor(cv.dc(), kRed);
    SetBkColor(cv.dc(), kGreen);
    SetBkMode(cv.dc(), mode);
    ASSERT_NE(TextOutA(cv.dc(), 10, 5, "Ag8", 3), 0);
    SIZE size;
    GetTextExtentPointA(cv.dc(), "Ag8", 3, &size);
    const QRect cell(10, 5, size.cx, size.cy);
    const QRect ink = Extent(cv, kRed);
    ASSERT_FALSE(ink.isEmpty());
    // Glyphs may overhang their advance width slightly, so one pixel is allowed on the left and
    // right, but none above or below.
    EXPECT_TRUE(cell.adjusted(-1, 0, 1, 0).contains(ink)) << "ink stays in its cell";
    const std::set<COLORREF> expected =
        mode == OPAQUE ? std::set<COLORREF>{kRed, kGreen} : std::set<COLORREF>{kRed, kBlue};
    // Exactly two colours means that edges are not smoothed: a blended pixel would add a third one
    // to the set.
    EXPECT_EQ(Colours(cv, cell), expected);
    EXPECT_EQ(Colours(cv, QRect(0, 0, 120, 5)), std::set<COLORREF>{kBlue});
  }
}

TEST_F(GdiText, ExtTextOutFillsAndClipsToItsRectangle) {
  Canvas cv(80, 30, kBlue);
  Selected sel(cv.dc(), MakeFont("Arial", -20));
  SetBkMode(cv.dc(), TRANSPARENT);
  SetBkColor(cv.dc(), kGreen);
  SetTextColor(cv.dc(), kRed);
  const RECT r{0, 0, 20, 30};
  // The string is wider than the 20 pixel rectangle, so ink beyond column 19 would show that
  // clipping failed. Pixel (19,29) is the last one inside the rectangle and (20,0) the first one
  // past its right edge.
  ExtTextOutA(cv.dc(), 2, 2, ETO_OPAQUE | ETO_CLIPPED, &r, "MMMMMM", 6, nullptr);
  EXPECT_EQ(cv.At(19, 29), kGreen) << "the rectangle is filled whatever the mode";
  EXPECT_EQ(cv.At(20, 0), kBlue);
  const QRect ink = Extent(cv, kRed);
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_LE(ink.right(), 19);
}

TEST_F(GdiText, DrawTextMeasuresAndPlaces) {
  Canvas cv(200, 100, kBlue);
  Selected sel(cv.dc(), MakeFont("Arial", -16));
  TEXTMETRICA tm;
  GetTextMetricsA(cv.dc(), &tm);
  SIZE size;
  GetTextExtentPointA(cv.dc(), "Hello", 5, &size);
  char text[] = "Hello";
  RECT calc{10, 10, 10, 10};
  DRAWTEXTPARAMS params;
  // A length of -1 means the text runs to its terminator. With DT_CALCRECT the rectangle keeps its
  // left and top, takes the text's right and bottom, and the call returns the height.
  EXPECT_EQ(DrawTextExA(cv.dc(), text, -1, &calc, DT_CALCRECT, &params), tm.tmHeight);
  EXPECT_EQ(calc.right, 10 + size.cx);
  EXPECT_EQ(calc.bottom, 10 + tm.tmHeight);
  EXPECT_EQ(Extent(cv, kRed), QRect()) << "measuring draws nothing";

  char lines[] = "one\ntwo\nthree";
  RECT multi{0, 0, 200, 0};
  EXPECT_EQ(DrawTextExA(cv.dc(), lines, -1, &multi, DT_CALCRECT, nullptr), 3 * tm.tmHeight);
  // A single & marks the next letter and takes no width itself, while && stands for one printed &.
  // The string therefore measures like "Hel&lo".
  char prefixed[] = "&Hel&&lo";
  RECT pre{0, 0, 0, 0};
  DrawTextExA(cv.dc(), prefixed, -1, &pre, DT_CALCRECT, nullptr);
  SIZE plain;
  GetTextExtentPointA(cv.dc(), "Hel&lo", 6, &plain);
  EXPECT_EQ(pre.right, plain.cx);

  // Centred on one line in the middle of the rectangle.
  SetTextColor(cv.dc(), kRed);
  SetBkMode(cv.dc(), TRANSPARENT);
  RECT box{0, 0, 200, 100};
  DrawTextExA(cv.dc(), text, 5, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE, nullptr);
  const QRect ink = Extent(cv, kRed);
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_NEAR(ink.center().x(), 100, 3);
  // Vertically the ink may be off by half a cell, since the cell is what gets centred and the
  // letters do not fill it evenly.
  EXPECT_NEAR(ink.center().y(), 50, tm.tmHeight / 2);
}

TEST_F(GdiText, WordBreakWrapsAtTheRectangleWidth) {
  Canvas cv(2, 2);
  Selected sel(cv.dc(), MakeFont("Arial", -16));
  TEXTMETRICA tm;
  GetTextMetricsA(cv.dc(), &tm);
  SIZE word;
  GetTextExtentPointA(cv.dc(), "word word", 9, &word);
  char text[] = "word word word";
  // Two words fit with 2 pixels to spare and the third does not, so the text takes two lines. The
  // measured right edge then shrinks to the longer line, which is word.cx.
  RECT r{0, 0, word.cx + 2, 0};
  EXPECT_EQ(DrawTextExA(cv.dc(), text, -1, &r, DT_CALCRECT | DT_WORDBREAK, nullptr), 2 * tm.tmHeight);
  EXPECT_EQ(r.right, word.cx);
}

TEST_F(GdiText, ArabicAndSymbolBytesMeasureAndDraw) {
  struct Case {
    const char* face;
    std::string bytes;
  };
  const Case cases[] = {
      {"Arabic Transparent", "\xD3\xC8\xE6\xD1\xC9"},  // "سبورة" in the Arabic code page
      {"dorvan varlek math", "\x05"},                    // a symbol code below 32
  };
  for (const Case& c : cases) {
    Canvas cv(160, 80, kBlue);
    Selected sel(cv.dc(), MakeFont(c.face, -32));
    SetTextColor(cv.dc(), kRed);
    SetBkMode(cv.dc(), TRANSPARENT);
    SIZE size;
    GetTextExtentPointA(cv.dc(), c.bytes.data(), int(c.bytes.size()), &size);
    // A width above 8 at this size shows that the bytes led to real glyphs and were not dropped as
    // unknown or as control codes.
    EXPECT_GT(size.cx, 8) << c.face;
    TextOutA(cv.dc(), 5, 5, c.bytes.data(), int(c.bytes.size()));
    EXPECT_FALSE(Extent(cv, kRed).isEmpty()) << c.face;
  }
  EXPECT_EQ(platform::FromCodePage1256(QByteArray(cases[0].bytes.data())), QString::fromUtf8("سبورة"));
}

TEST_F(GdiText, ASelectedFontStaysUntilSelectedOut) {
  Canvas cv(2, 2);
  const HFONT font = MakeFont("Arial", -12);
  const HGDIOBJ old = SelectObject(cv.dc(), font);
  EXPECT_EQ(old, GetStockObject(SYSTEM_FONT));
  // A selected font refuses deletion and stays valid, so the context never holds a dead handle.
  // Once the stock font is back, the second call really deletes it; without that call the fixture
  // would report a handle left behind.
  EXPECT_EQ(DeleteObject(font), 0);
  SelectObject(cv.dc(), old);
  EXPECT_NE(DeleteObject(font), 0);
  EXPECT_EQ(CreateFontIndirectA(nullptr), 0);
}

TEST_F(GdiText, SystemFontRecordsMakeFonts) {
  LOGFONTA lf;
  SystemParametersInfoA(SPI_GETICONTITLELOGFONT, sizeof lf, &lf, 0);
  Canvas cv(2, 2);
  Selected sel(cv.dc(), CreateFontIndirectA(&lf));
  TEXTMETRICA tm;
  ASSERT_NE(GetTextMetricsA(cv.dc(), &tm), 0);
  // The system record carries a negative height, so its sign is turned to compare it with the
  // character height.
  EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, -lf.lfHeight);
}

}  // namespace
