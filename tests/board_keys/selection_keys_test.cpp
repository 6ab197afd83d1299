// F9, F10 and Esc through the board's own selection and tool members.

#include "keys_fixture.h"

namespace keys_test {
namespace {

using SelectionKeys = BoardKeysTest;

TEST_F(SelectionKeys, F10TwiceCopiesTheBoardAgainAndKeepsTheOutline) {
  s().PencilMode = true;
  s().PenColor = kRed;
  Mark(0, kRed);
  Key(k::F(10));
  ASSERT_TRUE(b().BoardCopy);
  ASSERT_TRUE(b().LassoSelection);
  // The address is kept to show that the second press leaves the same outline object in place
  // while it renews the picture of the board.
  const clsRandomSelect* outline = b().LassoSelection.get();
  EXPECT_EQ(b().BoardCopy->Image().image().pixelColor(2, 12), QColor(255, 0, 0));
  EXPECT_EQ(b().ForeColor(), platform::RGB(0, 255, 0));
  EXPECT_EQ(b().DrawWidth(), 1);
  EXPECT_EQ(b().LassoMode, kTrue16);
  EXPECT_EQ(b().LassoDrawing, kTrue16);

  // The new colour covers the very pixel read from the copy, so a stale copy would still show red.
  Mark(0, 0xFF0000);  // blue over the red mark
  Key(k::F(10), 1);
  EXPECT_EQ(b().BoardCopy->Image().image().pixelColor(2, 12), QColor(0, 0, 255));
  EXPECT_EQ(b().BoardCopy->Width(), 200);
  EXPECT_EQ(b().BoardCopy->Height(), 150);
  EXPECT_EQ(b().LassoSelection.get(), outline);
  // The green one-pixel pen of the outline is set on the board only; the user's pen colour and
  // pencil mode outlast both presses.
  EXPECT_TRUE(s().PencilMode);
  EXPECT_EQ(s().PenColor, kRed);
}

TEST_F(SelectionKeys, F9ArmsTheRectangleAndEscEndsTheTools) {
  Key(k::F(9));
  EXPECT_EQ(s().SelectMode, 1);
  EXPECT_EQ(b().MousePointer(), forms::kPointerSizeNWSE);

  b().Shape1->show();
  b().lbltxt->show();
  // All three tools are switched on so that the one Esc spares stands out. The waiting text and
  // the lasso mode are set for the same reason: Esc must not end them.
  s().TriangleTool = s().CircleTool = s().RectangleTool = true;
  s().PencilMode = false;
  s().TextState = kTextWaiting;
  s().TextBuffer = QStringLiteral("س");
  b().LassoMode = kTrue16;
  Key(k::Escape);
  EXPECT_FALSE(b().Shape1->Visible());
  EXPECT_FALSE(b().lbltxt->Visible());
  EXPECT_EQ(b().MousePointer(), forms::kPointerCross);
  EXPECT_FALSE(s().TriangleTool);
  EXPECT_FALSE(s().CircleTool);
  EXPECT_TRUE(s().RectangleTool);  // left alone
  EXPECT_TRUE(s().PencilMode);
  EXPECT_EQ(s().SelectMode, 0);
  EXPECT_EQ(s().TextState, kTextWaiting);
  EXPECT_EQ(s().TextBuffer, QStringLiteral("س"));
  EXPECT_EQ(b().LassoMode, kTrue16);
}

}  // namespace
}  // namespace keys_test
