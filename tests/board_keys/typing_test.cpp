// Typing onto the board and F8, driven by key events sent to the board, which pass through
// its key commands first as they do in the program.

#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

#include "board/ds_test_fixture.h"
#include "board_keys/BoardKeys.h"
#include "board_keys/typing.h"
#include "board_keys/mended_phrases.h"
#include "platform/basic.h"
#include "platform/fonts.h"
#include "platform/forms/cursors.h"
#include "platform/services/clipboard.h"
#include "platform/services/msgbox.h"

namespace {

using ds_test::Mouse;

class Typing : public ds_test::BoardWithFakePalette {
 protected:
  void SetUp() override {
    BoardWithFakePalette::SetUp();
    services::SetClipboard(&clip);
    services::SetMsgBox(&boxes);
    board_ = &board::Board();
    board_->SetClientSize(300 * 15, 200 * 15);
    board_->setFontSize(28);
    board::Palette().Combo1->setText(QStringLiteral("Simplified Arabic"));
    // As the program does: the key commands, then typing.
    board_keys::Install(*board_);
    board_keys::InstallTyping(*board_);
    layouts.calls.clear();
  }
  void TearDown() override {
    board_ = nullptr;
    BoardWithFakePalette::TearDown();
    services::SetClipboard(nullptr);
    services::SetMsgBox(nullptr);
  }

  ds& b() { return *board_; }
  BoardState& s() { return board::State(); }

  void Key(int qtKey, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
    QApplication::sendEvent(board_, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier, text);
    QApplication::sendEvent(board_, &release);
  }
  // Each character as its own key press.
  void Type(const QString& text) {
    for (QChar c : text) Key(Qt::Key_unknown, QString(c));
  }
  void Backspace() { Key(Qt::Key_Backspace, QStringLiteral("\b")); }
  void Escape() { Key(Qt::Key_Escape, QStringLiteral("\x1b")); }
  void F8() { Key(Qt::Key_F8, QString()); }

  // Everything that shows the composed text says the same, and it waits at its place.
  void ExpectShown(const QString& text) {
    EXPECT_EQ(s().TextBuffer, text);
    EXPECT_EQ(s().LastText, text);
    EXPECT_EQ(b().Text1->Text(), text);
    EXPECT_EQ(b().lbltxt->Caption(), text);
    EXPECT_EQ(s().TextState, kTextWaiting);
    EXPECT_TRUE(b().lbltxt->Visible());
    EXPECT_DOUBLE_EQ(b().lbltxt->Left(), 20);
    EXPECT_DOUBLE_EQ(b().lbltxt->Top(), 620);
    EXPECT_DOUBLE_EQ(b().lbltxt->Width(), b().TextWidth(text));
  }

  // Pixels other than white in a box of the board's image.
  int Ink(QRect box) {
    const QImage image = b().Image().image().convertToFormat(QImage::Format_RGB32);
    int ink = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.left(); x <= box.right(); ++x)
        if ((image.pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu) ++ink;
    return ink;
  }
  void ClickBoard(QPointF at) {
    Mouse(board_, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    Mouse(board_, QEvent::MouseButtonRelease, at, Qt::LeftButton);
  }

  services::FakeClipboard clip;
  services::FakeMessageBoxes boxes;

 private:
  ds* board_ = nullptr;
};

TEST_F(Typing, LettersCollectAndCompleteAsTheyAreTyped) {
  const struct {
    const char* keys;
    const char* after;
  } steps[] = {
      {"ا", "ا"},
      {"و", "اوجد"},
      {" ", "اوجد "},
      {"م", "اوجد م"},
      {"ج", "اوجد مجال الدالة"},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.after);
    Type(QString::fromUtf8(step.keys));
    ExpectShown(QString::fromUtf8(step.after));
  }
  EXPECT_EQ(b().lbltxt->FontName(), QStringLiteral("Simplified Arabic"));
  EXPECT_DOUBLE_EQ(b().lbltxt->FontSize(), 28);
  EXPECT_EQ(b().MousePointer(), forms::kPointerCustom);

  // "الق" is the abbreviation of "القوة", though "القي" begins the same way.
  s().TextBuffer.clear();
  Type(QString::fromUtf8("الق"));
  ExpectShown(QString::fromUtf8("القوة"));
}

TEST_F(Typing, TheMendedPhrasesReachTheBoard) {
  for (const MendedPhrase& c : kMendedPhrases) {
    SCOPED_TRACE(c.phrase);
    s().TextBuffer.clear();
    // As a teacher types: earlier completions on the way are kept and typed on.
    const QString typed = QString::fromUtf8(c.typed);
    while (s().TextBuffer.size() < typed.size() && typed.startsWith(s().TextBuffer))
      Type(typed.mid(s().TextBuffer.size(), 1));
    ExpectShown(QString::fromUtf8(c.phrase));
  }
}

TEST_F(Typing, ReturnAndTabAreCharactersOfTheText) {
  Type(QString::fromUtf8("ب"));
  Key(Qt::Key_Return, QStringLiteral("\r"));
  Key(Qt::Key_Tab, QStringLiteral("\t"));
  ExpectShown(QString::fromUtf8("ب") + QStringLiteral("\r\t"));
}

// The Arabic layouts' lam-alef keys make one ligature character; the board gets its two
// letters, as the code page has no ligatures.
TEST_F(Typing, ALigatureKeyTypesItsTwoLetters) {
  const struct {
    const char* key;
    const char* after;
  } cases[] = {{"\uFEFB", "لا"}, {"\uFEF7", "لأ"}, {"\uFEF5", "لآ"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.after);
    s().TextBuffer.clear();
    Key(Qt::Key_unknown, QString::fromUtf8(c.key));
    ExpectShown(QString::fromUtf8(c.after));
  }
}

TEST_F(Typing, BackspaceDropsTheLastCharacterWithoutCompleting) {
  const struct {
    const char* before;
    const char* after;
  } cases[] = {
      {"اوجد", "اوج"},
      {"", ""},
      {"اول", "او"},  // an abbreviation again, left as it is
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    s().TextBuffer = QString::fromUtf8(c.before);
    s().TextState = kTextNone;
    b().lbltxt->hide();
    Backspace();
    ExpectShown(QString::fromUtf8(c.after));
  }
  // The next character completes the text as it then stands.
  s().TextBuffer = QString::fromUtf8("حلو");
  Backspace();
  EXPECT_EQ(s().TextBuffer, QString::fromUtf8("حل"));
  Type(QString::fromUtf8("ي"));
  EXPECT_EQ(s().TextBuffer, QString::fromUtf8("حلي"));
}

TEST_F(Typing, EscHidesTheLabelAndTheTextIsStillPrinted) {
  b().setForeColor(0x0000FF);
  Type(QString::fromUtf8("بب"));
  const int height = int(b().TextHeight(b().Text1->Text()));
  const int width = int(b().TextWidth(b().Text1->Text()));
  Escape();
  EXPECT_FALSE(b().lbltxt->Visible());
  EXPECT_EQ(s().TextBuffer, QString::fromUtf8("بب"));
  EXPECT_EQ(s().TextState, kTextWaiting);

  // The press and release print it at the drawing position: ink beyond what a dot of the
  // pen would leave.
  const QRect text(40, 50, width, height);
  const QRect beyondThePen = text.adjusted(8, 0, 0, 0);
  EXPECT_EQ(Ink(beyondThePen), 0);
  ClickBoard({40, 50});
  EXPECT_GT(Ink(beyondThePen), 20);
  EXPECT_EQ(s().TextState, kTextPrinted);
  EXPECT_TRUE(s().TextBuffer.isEmpty());
  EXPECT_TRUE(b().Command15->Visible());
  EXPECT_FALSE(b().lbltxt->Visible());

  // The next character starts a new text.
  Type(QString::fromUtf8("د"));
  ExpectShown(QString::fromUtf8("د"));
}

TEST_F(Typing, UnderTheClockOnlyThePointerChanges) {
  b().clockk->show();
  s().TextBuffer = QString::fromUtf8("او");
  b().Text1->setText(QStringLiteral("before"));
  b().setMousePointer(forms::kPointerCross);
  Type(QString::fromUtf8("ب"));
  Backspace();
  EXPECT_EQ(b().MousePointer(), forms::kPointerCustom);
  EXPECT_EQ(s().TextBuffer, QString::fromUtf8("او"));
  EXPECT_TRUE(s().LastText.isEmpty());
  EXPECT_EQ(s().TextState, kTextNone);
  EXPECT_EQ(b().Text1->Text(), QStringLiteral("before"));
  EXPECT_FALSE(b().lbltxt->Visible());
}

TEST_F(Typing, AMissingHandPointerLeavesThePointerAndTypingGoesOn) {
  b().setMousePointer(forms::kPointerCross);
  paths.programFolder = root.path();  // no Cursors folder there
  Type(QString::fromUtf8("حل"));
  EXPECT_EQ(b().MousePointer(), forms::kPointerCross);
  ExpectShown(QString::fromUtf8("حل المعادلة"));
}

TEST_F(Typing, F8OffersTheLastTextAndLeavesTheAnswerWaitingAndOnTheClipboard) {
  Type(QString::fromUtf8("او مج"));
  // "او" completed on its own; the rest was typed after it.
  ASSERT_EQ(s().TextBuffer, QString::fromUtf8("اوجد مجال الدالة"));
  ClickBoard({30, 30});
  ASSERT_EQ(s().TextState, kTextPrinted);

  const QString answer = QString::fromUtf8("اثبت ان");
  boxes.inputs.push_back(answer);
  clip.HoldText(QStringLiteral("the user's own"));
  b().setFontName(platform::kSymbolFace);
  layouts.index = 0;  // the release moved on to Arabic; back on US English
  layouts.calls.clear();
  clip.calls.clear();
  F8();
  ASSERT_EQ(boxes.calls.size(), 1);
  EXPECT_TRUE(boxes.calls[0].input);
  EXPECT_EQ(boxes.calls[0].prompt, QString::fromUtf8("ادخل نص"));
  EXPECT_EQ(boxes.calls[0].defaultText, QString::fromUtf8("اوجد مجال الدالة"));
  EXPECT_EQ(clip.text, answer);
  EXPECT_EQ(clip.calls, (QStringList{"Clear", "SetText"}));
  EXPECT_EQ(s().LastText, answer);
  EXPECT_EQ(b().Text1->Text(), answer);
  EXPECT_EQ(b().lbltxt->Caption(), answer);
  EXPECT_TRUE(b().lbltxt->Visible());
  EXPECT_EQ(s().TextState, kTextWaiting);
  EXPECT_TRUE(s().TextBuffer.isEmpty());
  EXPECT_EQ(b().FontName(), QStringLiteral("Arabic Transparent"));
  EXPECT_DOUBLE_EQ(b().lbltxt->Width(), b().TextWidth(answer));
  EXPECT_DOUBLE_EQ(b().lbltxt->Height(), b().TextHeight(answer));
  EXPECT_EQ(layouts.calls, (QStringList{"Current", "Next"}));

  // Another layout stays; a cancelled box leaves the empty text waiting.
  layouts.calls.clear();
  F8();
  EXPECT_EQ(boxes.calls[1].defaultText, answer);
  EXPECT_EQ(layouts.calls, QStringList{"Current"});
  EXPECT_EQ(s().LastText, QString());
  EXPECT_EQ(b().Text1->Text(), QString());
  EXPECT_EQ(clip.text, QString());
  EXPECT_EQ(s().TextState, kTextWaiting);

  // Typing after F8 goes on with the composed text.
  s().TextBuffer = QString::fromUtf8("ب");
  Type(QString::fromUtf8("ب"));
  ExpectShown(QString::fromUtf8("بب"));
}

}  // namespace

namespace {

// The bounding box of what is not white.
QRect InkBox(const QImage& image) {
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu) box |= QRect(x, y, 1, 1);
  return box;
}

// The waiting label is the preview of the print: the same face and size, the whole text on
// one line, and no ink of the printed text outside the label's box at the print point.
TEST_F(Typing, TheWaitingLabelShowsTheWholeTextAsItWillBePrinted) {
  const char* texts[] = {"مرحبا بكم", "اوجد مج", "y = 2x + 1"};
  for (const char* typed : texts) {
    SCOPED_TRACE(typed);
    b().Cls();
    Type(QString::fromUtf8(typed));
    forms::Label* label = b().lbltxt;
    QImage preview(label->size(), QImage::Format_RGB32);
    preview.fill(Qt::white);
    label->render(&preview, QPoint(), QRegion(), QWidget::RenderFlags());
    const QPoint at(10, 40);
    ClickBoard(at);
    const QImage board = b().Image().image().convertToFormat(QImage::Format_RGB32);
    const QRect printed = InkBox(board);
    ASSERT_FALSE(printed.isEmpty());
    EXPECT_TRUE(QRect(at, label->size()).contains(printed)) << "printed ink outside the label's box";
    EXPECT_EQ(board.copy(QRect(at, label->size())), preview) << "the label differs from the print";
  }
}

}  // namespace
