#include <QApplication>
#include <QAbstractItemView>
#include <QFocusEvent>
#include <QImage>

#include "board_keys/CompletePhrase.h"
#include "board_keys/mended_phrases.h"
#include "palette/completion.h"
#include "palette/phrases.h"
#include "plotter_fixture.h"
#include "platform/basic.h"
#include "platform/fonts.h"

namespace tool = palette::tool;

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// Two abbreviations are enough to see when the keys complete.
QString SmallCompletion(const QString& t) {
  if (t == U("او")) return U("اوجد");
  if (t == U("اوجد مج")) return U("اوجد مجال الدالة");
  return t;
}

class PaletteTextTest : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    palette::SetPhraseCompletion(SmallCompletion);
    p = &Start();
    b = &board::Board();
  }
  void TearDown() override {
    palette::SetPhraseCompletion(nullptr);
    WindowFixture::TearDown();
  }
  void Keys(std::initializer_list<int> keys) {
    for (int k : keys) p->Label20_Click(k);
  }
  void Type(const QString& text) {
    for (QChar c : text) {
      int a = c.unicode() < 128 ? c.unicode() : platform::ToCodePage1256(c);
      p->Combo2_KeyPress(a);
    }
  }
  // Everything that shows the waiting text agrees with the composed text.
  void ExpectWaiting(const QString& text) {
    const BoardState& s = board::State();
    EXPECT_EQ(s.TextBuffer, text);
    EXPECT_EQ(s.LastText, text);
    EXPECT_EQ(s.TextState, kTextWaiting);
    EXPECT_EQ(b->Text1->Text(), text);
    EXPECT_EQ(b->lbltxt->Caption(), text);
    EXPECT_TRUE(b->lbltxt->isVisibleTo(b));
    EXPECT_DOUBLE_EQ(b->lbltxt->Left(), 20);
    EXPECT_DOUBLE_EQ(b->lbltxt->Top(), b->Picture3->Top() - 50);
  }
  // The phrase list shown by its button, holding the focus and the text.
  void FocusPhraseList(const QString& text) {
    p->Show();
    p->Label4_Click(tool::Phrases);
    p->activateWindow();
    p->Combo2->setFocus();
    QApplication::processEvents();
    p->Combo2->setText(text);
  }
  palko* p = nullptr;
  ds* b = nullptr;
};

TEST_F(PaletteTextTest, EveryKeyAddsTheLetterItShowsButKeyOneTheBareAlef) {
  palette::SetPhraseCompletion(nullptr);
  for (int k = 2; k <= 34; ++k) {
    board::State().TextBuffer.clear();
    p->Label20_Click(k);
    EXPECT_EQ(board::State().TextBuffer, p->Label20[k]->Caption()) << k;
  }
  board::State().TextBuffer.clear();
  p->Label20_Click(1);
  EXPECT_EQ(board::State().TextBuffer, QString(QChar(0x0627)));
  EXPECT_EQ(platform::ToCodePage1256(board::State().TextBuffer[0]), 199);
}

TEST_F(PaletteTextTest, LettersCompleteAndLeaveTheTextWaiting) {
  Keys({1, 21});
  ExpectWaiting(U("اوجد"));
  // Blank, then two letters make the next rule's phrase.
  Keys({35, 8, 3});
  ExpectWaiting(U("اوجد مجال الدالة"));
  // The label takes the list's font, the board keeps its own.
  const QString boardFont = b->FontName();
  EXPECT_EQ(b->lbltxt->FontName(), p->Combo1->Text());
  EXPECT_EQ(b->FontName(), boardFont);
  EXPECT_DOUBLE_EQ(b->lbltxt->Width(), b->TextWidth(U("اوجد مجال الدالة")));
}

// The program's own table behind the letter keys: the mended spellings reach the board.
TEST_F(PaletteTextTest, LetterKeysCompleteWithTheProgramsPhrases) {
  palette::SetPhraseCompletion(board_keys::CompletePhrase);
  for (const MendedPhrase& c : kMendedPhrases) {
    SCOPED_TRACE(c.typed);
    board::State().TextBuffer.clear();
    // As a teacher types: earlier completions on the way are kept and typed on.
    const QString typed = U(c.typed);
    while (board::State().TextBuffer.size() < typed.size() && typed.startsWith(board::State().TextBuffer)) {
      const QChar letter = typed[board::State().TextBuffer.size()];
      // Key 1 types the bare alef and 35 the blank; the others type their caption.
      int key = letter == QLatin1Char(' ') ? 35 : letter == QChar(0x0627) ? 1 : -1;
      for (int k = 2; key < 0 && k <= 34; ++k)
        if (p->Label20[k]->Caption() == QString(letter)) key = k;
      ASSERT_GT(key, 0) << "no key for " << QString(letter).toStdString();
      p->Label20_Click(key);
    }
    ExpectWaiting(U(c.phrase));
  }
}

TEST_F(PaletteTextTest, BackspaceShortensAndStopsAtEmpty) {
  Keys({1, 2});
  Keys({36});
  ExpectWaiting(U("ا"));
  Keys({36, 36});
  ExpectWaiting(QString());
}

TEST_F(PaletteTextTest, DigitKeysGoInFrontInTheSymbolFaceWithoutCompletion) {
  p->Label13_Click(1);
  p->Label13_Click(2);
  ExpectWaiting(QStringLiteral("RQ"));
  EXPECT_EQ(b->FontName(), platform::kSymbolFace);
  EXPECT_EQ(b->lbltxt->FontName(), platform::kSymbolFace);
  // A letter after a digit completes the whole text, which is no abbreviation.
  board::State().TextBuffer = U("ا");
  p->Label13_Click(0);
  EXPECT_EQ(board::State().TextBuffer, QStringLiteral("P") + U("ا"));
}

TEST_F(PaletteTextTest, ThePhraseListHoldsItsPhrasesAsWritten) {
  const QStringList& list = palette::ReadyPhrases();
  ASSERT_EQ(list.size(), 156);
  ASSERT_EQ(p->Combo2->ListCount(), 156);
  for (int i = 0; i < 156; ++i) EXPECT_EQ(p->Combo2->List(i), list[i]);
  EXPECT_EQ(list[100], list[101]);
  EXPECT_EQ(list[51], U("أوجد طول  القوس"));
  EXPECT_EQ(list[74], U("جسم "));
  EXPECT_EQ(list[76], U("حل المثلث  ا ب ج الذى فيه"));
  EXPECT_EQ(list[86], U("سيارة  كتلتها"));
  EXPECT_EQ(list[57], U("أوجد نهــــا"));
  // Spellings mended from the phrases as first written.
  EXPECT_EQ(list[110], U("قضيب غير منتظم"));
  EXPECT_EQ(list[127], U("مثلث متساوى الساقين"));
  EXPECT_EQ(list[152], U("هرم منتظم"));
  EXPECT_EQ(list[154], U("يتحرك جسم"));
  EXPECT_EQ(p->Combo2->Text(), palko::PhrasePlaceholder());
}

TEST_F(PaletteTextTest, TypingInThePhraseListCompletesFromTheSecondEntryOn) {
  p->Combo2->setText(QString());
  Type(U("أ"));
  EXPECT_EQ(p->Combo2->Text(), U("أ ب ج د متوازى أضلاع"));
  EXPECT_EQ(p->Combo2->SelStart(), 1);
  EXPECT_EQ(p->Combo2->SelLength(), p->Combo2->Text().size() - 1);
  // The next key replaces the highlighted completion.
  Type(U("و"));
  EXPECT_EQ(p->Combo2->Text(), U("أوجد"));
  // A prefix only the first entry has.
  p->Combo2->setText(QString());
  Type(U("أ ب ج د ش"));
  EXPECT_EQ(p->Combo2->Text(), U("أ ب ج د شبه منحرف فيه"));
  // Nothing found: the typed text stays, nothing selected.
  p->Combo2->setText(QString());
  Type(U("zz"));
  EXPECT_EQ(p->Combo2->Text(), QStringLiteral("zz"));
  EXPECT_EQ(p->Combo2->SelLength(), 0);
}

TEST_F(PaletteTextTest, BackspaceInThePhraseListCutsFromTheCaretAndCompletesAgain) {
  p->Combo2->setText(U("قضيب منتظم"));
  p->Combo2->setSelStart(5);
  int a = 8;
  p->Combo2_KeyPress(a);
  EXPECT_EQ(a, 0);
  // "قضيب" again finds the first entry beginning with it.
  EXPECT_EQ(p->Combo2->Text(), U("قضيب"));
  p->Combo2->setSelStart(0);
  a = 8;
  p->Combo2_KeyPress(a);
  EXPECT_EQ(a, 8);
  EXPECT_EQ(p->Combo2->Text(), U("قضيب"));
}

TEST_F(PaletteTextTest, EnterSendsTabAndLeavingTakesThePhrase) {
  board::State().TextBuffer = U("اب");
  p->Combo2->setVisible(true);
  p->Combo2->setText(U("حلل"));
  int a = 13;
  p->Combo2_KeyPress(a);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(events.sent, QStringList{QStringLiteral("{TAB}")});
  p->Combo2_LostFocus();
  const BoardState& s = board::State();
  EXPECT_EQ(s.TextState, kTextWaiting);
  EXPECT_EQ(s.LastText, U("حلل"));
  EXPECT_EQ(s.TextBuffer, U("اب"));
  EXPECT_EQ(b->Text1->Text(), U("حلل"));
  EXPECT_EQ(b->lbltxt->Caption(), U("حلل"));
  EXPECT_TRUE(b->lbltxt->isVisibleTo(b));
  EXPECT_EQ(clip.text, U("حلل"));
  EXPECT_FALSE(p->Combo2->isVisibleTo(p));
}

TEST_F(PaletteTextTest, LeavingWithoutAPhraseTakesNothing) {
  p->Combo2->setVisible(true);
  clip.text = QStringLiteral("kept");
  p->Combo2_LostFocus();
  const BoardState& s = board::State();
  EXPECT_EQ(s.TextState, kTextNone);
  EXPECT_EQ(s.LastText, QString());
  EXPECT_EQ(clip.text, QStringLiteral("kept"));
  EXPECT_FALSE(b->lbltxt->isVisibleTo(b));
  EXPECT_FALSE(p->Combo2->isVisibleTo(p));
}

TEST_F(PaletteTextTest, PickingAFontSetsTheBoardAndLabel) {
  EXPECT_EQ(p->Combo1->Text(), QStringLiteral("Arabic Transparent"));
  p->Combo1->AddItem(QStringLiteral("DejaVu Sans"));
  p->Combo1->setVisible(true);
  p->Combo1->setListIndex(0);
  EXPECT_EQ(b->FontName(), QStringLiteral("DejaVu Sans"));
  EXPECT_EQ(b->lbltxt->FontName(), QStringLiteral("DejaVu Sans"));
  EXPECT_FALSE(p->Combo1->isVisibleTo(p));
}

TEST_F(PaletteTextTest, KeysAreDrivenByClicks) {
  ds_test::Mouse(p->Label20[1], QEvent::MouseButtonPress, {3, 3}, Qt::LeftButton, Qt::LeftButton);
  ds_test::Mouse(p->Label20[1], QEvent::MouseButtonRelease, {3, 3}, Qt::LeftButton);
  ds_test::Mouse(p->Label20[21], QEvent::MouseButtonPress, {3, 3}, Qt::LeftButton, Qt::LeftButton);
  ds_test::Mouse(p->Label20[21], QEvent::MouseButtonRelease, {3, 3}, Qt::LeftButton);
  EXPECT_EQ(board::State().TextBuffer, U("اوجد"));
}

}  // namespace

namespace {

TEST_F(PaletteTextTest, TypedKeysReachThePhraseList) {
  p->Combo2->setText(QString());
  QWidget* edit = p->Combo2;
  QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, U("أ"));
  QApplication::sendEvent(edit, &press);
  EXPECT_EQ(p->Combo2->Text(), U("أ ب ج د متوازى أضلاع"));
}

}  // namespace

namespace {

TEST_F(PaletteTextTest, OpeningItsOwnListDoesNotTakeThePhrase) {
  FocusPhraseList(U("حلل"));
  p->Combo2->showPopup();
  QApplication::processEvents();
  EXPECT_TRUE(p->Combo2->isVisibleTo(p));
  EXPECT_EQ(board::State().TextState, kTextNone);
  p->Combo2->hidePopup();
  QApplication::processEvents();
  // Leaving it afterwards takes what it holds.
  p->Command1->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(board::State().LastText, U("حلل"));
  EXPECT_FALSE(p->Combo2->isVisibleTo(p));
}

}  // namespace

namespace {

TEST_F(PaletteTextTest, EnterInThePhraseListReallyMovesTheFocusAndTakesThePhrase) {
  services::SetEvents(nullptr);  // the queued Tab goes through the toolkit
  FocusPhraseList(U("حلل"));
  QWidget* focused = QApplication::focusWidget();
  ASSERT_NE(focused, nullptr);
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QApplication::sendEvent(focused, &enter);
  QApplication::processEvents();
  EXPECT_EQ(board::State().LastText, U("حلل"));
  EXPECT_EQ(board::State().TextState, kTextWaiting);
  EXPECT_FALSE(p->Combo2->isVisibleTo(p));
}

}  // namespace

// The phrases are Arabic: the list and its edit field start them at the right.
TEST_F(PaletteTextTest, ThePhraseListReadsFromTheRight) {
  p->Show();
  p->Label4_Click(tool::Phrases);
  p->Combo2->showPopup();
  QApplication::processEvents();
  QAbstractItemView* list = p->Combo2->view();
  // The shortest phrase, far narrower than the list.
  int shortest = 1;
  for (int i = 1; i < p->Combo2->ListCount(); ++i) {
    if (p->Combo2->List(i).trimmed().size() < p->Combo2->List(shortest).trimmed().size()) shortest = i;
  }
  const QModelIndex at = list->model()->index(shortest, 0);
  list->scrollTo(at);
  QApplication::processEvents();
  const QImage img = list->viewport()->grab(list->visualRect(at)).toImage();
  p->Combo2->hidePopup();
  const QRgb background = img.pixel(0, 0);
  int left = img.width(), right = -1;
  for (int y = 0; y < img.height(); ++y) {
    for (int x = 0; x < img.width(); ++x) {
      if (img.pixel(x, y) == background) continue;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  ASSERT_GE(right, 0) << "the phrase draws nothing";
  // Its ink hugs the right edge only.
  EXPECT_GT(right, img.width() - 12);
  EXPECT_GT(left, img.width() / 3);
}
