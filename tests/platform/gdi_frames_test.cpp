/*
 * Draws edges and push buttons on small red canvases and compares them as letter pictures, where
 * Legend turns each system colour into a letter and '.' marks pixels left untouched. Expected
 * colours are resolved through the platform's own scheme rather than written as numbers.
 */
#include "gdi_test_util.h"
#include "platform/basic.h"

using namespace gdi;
using gdi_test::Canvas;
using Rows = std::vector<std::string>;

namespace {

class GdiFrames : public gdi_test::GdiTest {};

COLORREF Sys(int index) { return platform::ResolveColour(platform::SystemColour(index)); }

// A map keeps the first of equal keys, so if two of these colours resolve alike, the earlier
// letter is shown.
std::map<COLORREF, char> Legend() {
  using namespace platform;
  return {{0x0000FF, '.'},
          {Sys(kButtonShadow), 's'},
          {Sys(kButtonHighlight), 'h'},
          {Sys(kButtonLight), 'l'},  // the same as the button face in our scheme
          {Sys(kButtonDarkShadow), 'd'}};
}

TEST_F(GdiFrames, EdgesDrawRingsAndAdjustTheRectangle) {
  struct Case {
    UINT edge, flags;
    Rows expected;
    RECT after;
  };
  // BF_ADJUST shrinks the rectangle by one pixel per ring: a single ring leaves {1, 1, 4, 4}, a
  // raised edge has two and leaves {2, 2, 3, 3}.
  const Case cases[] = {
      {BDR_SUNKENOUTER, BF_RECT, {"ssssh", "s...h", "s...h", "s...h", "hhhhh"}, {0, 0, 5, 5}},
      {BDR_SUNKENOUTER, BF_RECT | BF_ADJUST, {"ssssh", "s...h", "s...h", "s...h", "hhhhh"}, {1, 1, 4, 4}},
      {EDGE_RAISED, BF_RECT | BF_MIDDLE | BF_ADJUST, {"lllld", "lhhsd", "lhlsd", "lsssd", "ddddd"}, {2, 2, 3, 3}},
      {EDGE_SUNKEN, BF_TOP | BF_LEFT, {"sssss", "sdddd", "sd...", "sd...", "sd..."}, {0, 0, 5, 5}},
  };
  for (const Case& c : cases) {
    Canvas cv(5, 5, 0x0000FF);
    RECT r{0, 0, 5, 5};
    EXPECT_NE(DrawEdge(cv.dc(), &r, c.edge, c.flags), 0);
    EXPECT_EQ(cv.Rows(Legend()), c.expected) << c.edge << " " << c.flags;
    EXPECT_EQ(r.left, c.after.left);
    EXPECT_EQ(r.top, c.after.top);
    EXPECT_EQ(r.right, c.after.right);
    EXPECT_EQ(r.bottom, c.after.bottom);
  }
  RECT r{0, 0, 5, 5};
  EXPECT_EQ(DrawEdge(0, &r, EDGE_RAISED, BF_RECT), 0);
}

TEST_F(GdiFrames, PushButtonsAreRaisedAndSunkWhenPushed) {
  for (const bool pushed : {false, true}) {
    Canvas cv(6, 5, 0x0000FF);
    RECT r{0, 0, 6, 5};
    EXPECT_NE(DrawFrameControl(cv.dc(), &r, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0)), 0);
    const Rows rows = cv.Rows(Legend());
    EXPECT_EQ(rows[2][2], 'l');
    // Pushing swaps the light and dark corners; the face stays the same.
    EXPECT_EQ(rows[0][0], pushed ? 's' : 'l');
    EXPECT_EQ(rows[4][5], pushed ? 'h' : 'd');
  }
  Canvas cv(2, 2);
  RECT r{0, 0, 2, 2};
  EXPECT_EQ(DrawFrameControl(cv.dc(), &r, 9, 0), 0);
}

}  // namespace
