// The toolbar's symbol keys, digit keys, the font buttons and the size labels, clicked as a
// teacher clicks them.

#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

#include "ds_test_fixture.h"
#include "platform/fonts.h"
#include "platform/forms/cursors.h"

namespace {

using ds_test::BoardWithFakePalette;
using ds_test::Mouse;

// Clicks symbol keys, digit keys, font buttons and size labels, and follows the text they build. A
// key puts its character in front of TextBuffer, and the text then waits in lbltxt until a mouse
// release on the board prints it; TextState moves from none to waiting to printed. LastText is the
// copy the two repeat buttons bring back. Keys write in the symbol face, typing uses the font
// named in the palette's Combo1, and the keyboard layout follows the one in use. Codes() builds
// the expected texts from numbers, as symbols have codes as low as 0.
QString Codes(std::initializer_list<int> codes) {
  QString s;
  for (int c : codes) s += QChar(char16_t(c));
  return s;
}

class SymbolKeys : public BoardWithFakePalette {
 protected:
  // Gives a board with a client area of 300 x 200 pixels, at 15 twips to the pixel, and a known
  // typing font in the palette. It also empties the layout record, so a test calls it before its
  // first click and then sees only its own moves.
  ds& Board() {
    ds& b = board::Board();
    b.SetClientSize(300 * 15, 200 * 15);
    board::Palette().Combo1->setText(QStringLiteral("Simplified Arabic"));
    layouts.calls.clear();
    return b;
  }
  // A click comes from the pair of press and release. The held buttons are empty at the release,
  // as Qt reports them once the last button is up.
  static void Click(QWidget* w, Qt::MouseButton button = Qt::LeftButton) {
    Mouse(w, QEvent::MouseButtonPress, {2, 2}, button, button);
    Mouse(w, QEvent::MouseButtonRelease, {2, 2}, button);
  }
  // Sets the fake's current layout directly, which leaves no call in the record. Index 0 is the US
  // English one.
  void UseArabic() { layouts.index = 1; }
  // Questions about the current layout are dropped and only switches are left, so the tests do not
  // depend on how often the board asks.
  QStringList LayoutMoves() const {
    QStringList moves = layouts.calls;
    moves.removeAll(QStringLiteral("Current"));
    return moves;
  }
  // Text, state and label agree on a waiting text.
  static void ExpectWaiting(ds& b, const QString& text) {
    EXPECT_EQ(board::State().TextState, kTextWaiting);
    EXPECT_EQ(b.Text1->Text(), text);
    EXPECT_EQ(b.lbltxt->Caption(), text);
    EXPECT_TRUE(b.lbltxt->Visible());
    // The expected size is measured in the board's font, even where the label has another face,
    // and must fit the present text, not the one before.
    EXPECT_DOUBLE_EQ(b.lbltxt->Width(), b.TextWidth(text));
    EXPECT_DOUBLE_EQ(b.lbltxt->Height(), b.TextHeight(text));
    EXPECT_DOUBLE_EQ(b.lbltxt->FontSize(), b.FontSize());
  }
};

TEST_F(SymbolKeys, AKeyPutsItsSymbolInFrontAndShowsItAboveTheToolbar) {
  ds& b = Board();
  // The top is fixed here so that the label's expected place does not hang on the stored layout:
  // toolbar at 150, label at 100.
  b.Picture3->setTop(150);
  Click(b.lrmoz[5]);
  const BoardState& s = board::State();
  EXPECT_EQ(s.TextBuffer, Codes({5}));
  EXPECT_EQ(s.LastText, Codes({5}));
  EXPECT_EQ(b.FontName(), platform::kSymbolFace);
  EXPECT_EQ(b.lbltxt->FontName(), platform::kSymbolFace);
  EXPECT_EQ(b.MousePointer(), forms::kPointerCustom);
  ExpectWaiting(b, Codes({5}));
  EXPECT_DOUBLE_EQ(b.lbltxt->Left(), 20);
  EXPECT_DOUBLE_EQ(b.lbltxt->Top(), 100);

  // A run of keys builds the text from its end.
  Click(b.lrmoz[65]);
  Click(b.lrmoz[66]);
  // Key 65 gives 65, 5 and key 66 then gives 66, 65, 5.
  EXPECT_EQ(s.TextBuffer, Codes({66, 65, 5}));
  EXPECT_EQ(s.LastText, Codes({66, 65, 5}));
  ExpectWaiting(b, Codes({66, 65, 5}));
}

TEST_F(SymbolKeys, KeysOverControlCodesWriteTheirOwnCodesAndKeepTheLastText) {
  ds& b = Board();
  BoardState& s = board::State();
  // Keys 9, 10 and 13 would write tab, line feed and carriage return; they write 73, 74 and 75
  // instead and leave LastText alone. Keys 0 and 72 write their own index and update it.
  const struct {
    int key, code;
    bool setsLastText;
  } cases[] = {{9, 73, false}, {10, 74, false}, {13, 75, false}, {0, 0, true}, {72, 72, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    // Both texts are set again in each round, so that a result left by the previous key cannot
    // pass for this one's.
    s.TextBuffer = QStringLiteral("x");
    s.LastText = QStringLiteral("before");
    b.lrmoz_Click(c.key);  // key 0 lies hidden under the toolbar's corner
    // Key 0 puts in a real NUL character. QString carries its own length, so the text is two
    // characters long and not empty.
    EXPECT_EQ(s.TextBuffer, Codes({c.code, 'x'}));
    EXPECT_EQ(s.LastText, c.setsLastText ? s.TextBuffer : QStringLiteral("before"));
    ExpectWaiting(b, s.TextBuffer);
  }
}

TEST_F(SymbolKeys, DigitKeysWriteTheirCaptionPlusEighty) {
  ds& b = Board();
  b.Picture3->setTop(150);
  BoardState& s = board::State();
  const struct {
    // The number comes from the caption, not the index: index 13 gives 95, so its caption is 15,
    // while index 15 gives 93. Adding 80 to the index would be right for 10, 11, 12 and 14 and
    // wrong for these two.
    int index, code;
  } cases[] = {{10, 90}, {11, 91}, {12, 92}, {13, 95}, {14, 94}, {15, 93}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    s.TextBuffer = QStringLiteral("x");
    Click(b.Label13[c.index]);
    EXPECT_EQ(s.TextBuffer, Codes({c.code, 'x'}));
    // These keys all update LastText, unlike the three symbol keys that stand over control codes.
    EXPECT_EQ(s.LastText, s.TextBuffer);
    EXPECT_EQ(b.lbltxt->FontName(), platform::kSymbolFace);
    ExpectWaiting(b, s.TextBuffer);
    EXPECT_DOUBLE_EQ(b.lbltxt->Left(), 20);
    EXPECT_DOUBLE_EQ(b.lbltxt->Top(), 100);
  }
}

TEST_F(SymbolKeys, SymbolsLeaveAnyLayoutButUsEnglishForThePreviousOne) {
  ds& b = Board();
  // Command14 does nothing without a last text, so it gets one before its click.
  board::State().LastText = QStringLiteral("x");
  const std::function<void()> clicks[] = {[&] { Click(b.lrmoz[5]); }, [&] { Click(b.Label13[12]); },
                                          [&] { Click(b.Command14); }};
  for (const auto& click : clicks) {
    // In US English a symbol must not switch anything; from Arabic it must switch exactly once, to
    // the previous layout.
    layouts.index = 0;
    layouts.calls.clear();
    click();
    EXPECT_TRUE(LayoutMoves().isEmpty()) << LayoutMoves().join(",").toStdString();
    UseArabic();
    layouts.calls.clear();
    click();
    EXPECT_EQ(LayoutMoves(), QStringList{"Previous"});
  }
}

TEST_F(SymbolKeys, RepeatButtonsDoNothingBeforeAnyText) {
  ds& b = Board();
  const QString font = b.FontName();
  // The state was reset before the test, so LastText is empty. Both buttons must then leave
  // everything alone, the font and the layout included.
  for (forms::CommandButton* button : {b.Command14, b.Command15}) {
    Click(button);
    EXPECT_EQ(board::State().TextState, kTextNone);
    EXPECT_FALSE(b.lbltxt->Visible());
    EXPECT_EQ(b.FontName(), font);
    EXPECT_TRUE(LayoutMoves().isEmpty());
  }
}

TEST_F(SymbolKeys, SymbolsButtonMakesTheLastTextWaitInTheSymbolFace) {
  ds& b = Board();
  // Its tooltip reads "رياضية", mended from a misspelling.
  EXPECT_EQ(b.Command14->ToolTipText(), QString::fromUtf8("نسخة من اخر رمز رياضية"));
  BoardState& s = board::State();
  s.LastText = Codes({31, 'x'});
  // Differs from LastText, which shows that the button displays the one without writing to the
  // other.
  s.TextBuffer = QStringLiteral("kept");
  // Face and place get values that the keys would not give, so the checks can tell that this
  // button leaves the label's own font and position alone and changes only the board's font.
  b.lbltxt->setFontName(QStringLiteral("Tahoma"));
  b.lbltxt->Move(7, 9);
  Click(b.Command14);
  EXPECT_EQ(b.FontName(), platform::kSymbolFace);
  EXPECT_EQ(b.lbltxt->FontName(), QStringLiteral("Tahoma"));
  ExpectWaiting(b, s.LastText);
  EXPECT_EQ(s.TextBuffer, QStringLiteral("kept"));
  EXPECT_DOUBLE_EQ(b.lbltxt->Left(), 7);
  EXPECT_DOUBLE_EQ(b.lbltxt->Top(), 9);
}

TEST_F(SymbolKeys, RButtonMakesAPrintedTextWaitAgainInTheTypingFont) {
  ds& b = Board();
  BoardState& s = board::State();
  s.LastText = QString::fromUtf8("اوجد");
  s.TextState = kTextPrinted;  // as the release that printed it left it
  // The board's font differs from the palette's Simplified Arabic, so it is plain which of the two
  // the label takes and that the board keeps its own.
  b.setFontName(QStringLiteral("Andalus"));
  Click(b.Command15);
  EXPECT_EQ(b.lbltxt->FontName(), QStringLiteral("Simplified Arabic"));
  EXPECT_EQ(b.FontName(), QStringLiteral("Andalus"));
  ExpectWaiting(b, s.LastText);
  // The repeated text lives in the label and in Text1; it does not go back into the buffer.
  EXPECT_TRUE(s.TextBuffer.isEmpty());
  // Typing goes on in Arabic.
  EXPECT_EQ(LayoutMoves(), QStringList{"Next"});
  UseArabic();
  // Arabic is now in use, and another switch would lead away from it, so the second click must
  // make none.
  layouts.calls.clear();
  Click(b.Command15);
  EXPECT_TRUE(LayoutMoves().isEmpty());
}

TEST_F(SymbolKeys, NormalFontButtonResetsPaletteBoardAndLabel) {
  ds& b = Board();
  board::State().LastText = Codes({5});
  Click(b.lrmoz[5]);
  // Kept to show that a change of font does not alter whether a text is waiting.
  const int state = board::State().TextState;
  Click(b.Command23);
  const QString normal = QStringLiteral("Arabic Transparent");
  EXPECT_EQ(board::Palette().Combo1->Text(), normal);
  EXPECT_EQ(b.FontName(), normal);
  EXPECT_EQ(b.lbltxt->FontName(), normal);
  // The label has to be measured again, or it would keep the width that the text had in the symbol
  // face.
  EXPECT_DOUBLE_EQ(b.lbltxt->Width(), b.TextWidth(b.Text1->Text()));
  EXPECT_DOUBLE_EQ(b.lbltxt->Height(), b.TextHeight(b.Text1->Text()));
  EXPECT_EQ(board::State().TextState, state);
}

TEST_F(SymbolKeys, SizeLabelsSetTheWritingSize) {
  ds& b = Board();
  // In the order of the labels' indexes, which is not the order of size: index 3 gives 38.
  const double sizes[] = {28, 48, 68, 38};
  for (int i = 0; i < 4; ++i) {
    Click(b.lblkat[i]);
    EXPECT_DOUBLE_EQ(b.FontSize(), sizes[i]) << i;
  }
  // The label takes the size at the next key that sets it.
  EXPECT_NE(b.lbltxt->FontSize(), 38);
  Click(b.lrmoz[20]);
  EXPECT_DOUBLE_EQ(b.lbltxt->FontSize(), 38);
}

TEST_F(SymbolKeys, PressingAKeyShowsThePencil) {
  ds& b = Board();
  // Only the press is sent before the check, so the pencil cannot come from the click that follows
  // the release.
  Mouse(b.lrmoz[5], QEvent::MouseButtonPress, {2, 2}, Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(b.MousePointer(), forms::kPointerCustom);
  Mouse(b.lrmoz[5], QEvent::MouseButtonRelease, {2, 2}, Qt::LeftButton);

  // Without the pointer file the pointer stays as it was.
  b.setMousePointer(forms::kPointerCross);
  // Points to the temporary folder, which has no pointer files.
  paths.programFolder = root.path();
  Mouse(b.lrmoz[6], QEvent::MouseButtonPress, {2, 2}, Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(b.MousePointer(), forms::kPointerCross);
  Mouse(b.lrmoz[6], QEvent::MouseButtonRelease, {2, 2}, Qt::LeftButton);
  // The missing pointer did not stop the second key: 6 stands in front of 5.
  EXPECT_EQ(board::State().TextBuffer, Codes({6, 5}));
}

// Pixels unlike the background in columns [x0, x1) of the image.
int InkBetween(const QImage& image, int x0, int x1, QRgb background) {
  int ink = 0;
  // Columns are cut to the image, so a cell that reaches past the edge counts only the part
  // inside. The mask drops the alpha byte, which says nothing about ink.
  for (int y = 0; y < image.height(); ++y)
    for (int x = std::max(0, x0); x < std::min(image.width(), x1); ++x)
      if ((image.pixel(x, y) & 0xFFFFFFu) != (background & 0xFFFFFFu)) ++ink;
  return ink;
}

TEST_F(SymbolKeys, SymbolsBelowThirtyTwoDrawInTheLabelAndOnTheBoard) {
  ds& b = Board();
  b.setFontSize(28);
  b.show();
  // Clicked from last to first, because each symbol goes in front: 65, then 5, then 0 gives 0, 5,
  // 65.
  Click(b.lrmoz[65]);
  Click(b.lrmoz[5]);
  Click(b.lrmoz[0]);
  const QString text = Codes({0, 5, 65});
  ASSERT_EQ(board::State().TextBuffer, text);

  // Each character's cell, from the widths of the text up to it.
  std::vector<int> edges;
  // Three characters need four edges; character i lies between edges[i] and edges[i + 1].
  for (int i = 0; i <= text.size(); ++i) edges.push_back(int(b.TextWidth(text.left(i))));
  // A character without width would leave no columns to search for ink.
  for (int i = 0; i < 3; ++i) ASSERT_GT(edges[i + 1], edges[i]) << i;

  const QImage label = b.lbltxt->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRgb labelBack = platform::ToQColor(b.lbltxt->BackColor()).rgb();
  // One column is left out at each side to keep a neighbour's ink out of the count.
  for (int i = 0; i < 3; ++i) EXPECT_GT(InkBetween(label, edges[i] + 1, edges[i + 1] - 1, labelBack), 5) << i;

  // The release prints it where the drawing position stands.
  b.setForeColor(0x0000FF);
  b.setCurrentX(10);
  b.setCurrentY(60);
  Mouse(&b, QEvent::MouseButtonRelease, {10, 60}, Qt::LeftButton);
  EXPECT_EQ(board::State().TextState, kTextPrinted);
  // The copy begins at the drawing position 10, 60, so the text starts at its column 0 and the
  // edges measured for the label serve here too.
  const QImage board = b.Image().image().convertToFormat(QImage::Format_RGB32).copy(10, 60, 200, 80);
  for (int i = 0; i < 3; ++i)
    EXPECT_GT(InkBetween(board, edges[i] + 1, edges[i + 1] - 1, qRgb(255, 255, 255)), 5) << i;
}

}  // namespace
