// Three numbers from an arithmetic to a geometric progression: the triple search against a
// search of its own, drawn exercises solved through the handlers, the typed givens beside
// the drawn difference, the hover lines and the hand-overs.

#include <gtest/gtest.h>

#include <QTest>
#include <optional>

#include "tests/topics/sequence_fixture.h"
#include "topics/algebra/sequences.h"
#include "topics/algebra/two.h"

namespace {

namespace seq = topics::sequences;

// Tests a window that draws an arithmetic progression a, a + d, a + 2d and shows its sum with
// three changes: i added to the first number, j taken from the second, k added to the third, which
// make it geometric. TripleOf searches independently of the program's own search and also tells
// which pairs the window can use. Scripted draws fix a and d; Command1 then draws the exercise and
// Command2 solves it, and the fixture counts the hand-overs on the way.
struct Triple {
  int i, j, k;
};
// The first triple, i outermost, that makes a, a + d, a + 2d geometric once changed.
std::optional<Triple> TripleOf(int a, int d) {
  // The order of the loops decides which triple is first. A negative middle number counts as well:
  // a = 1, d = 2 gives i = 1, j = 7, k = 3, that is 2, -4, 8 with 2 × 8 = (-4)².
  for (int i = 1; i <= 12; ++i)
    for (int j = 1; j <= 10; ++j)
      for (int k = 1; k <= 8; ++k)
        if ((a + 2 * d + k) * (a + i) == (a + d - j) * (a + d - j)) return Triple{i, j, k};
  return std::nullopt;
}

// The draws that give a and d.
std::vector<double> Draws(int a, int d) { return {R(a, 1, 15), R(d, 2, 16)}; }

// Keeps the order of the arguments, so one comparison covers a whole row of the solution.
QStringList Texts(std::initializer_list<forms::Label*> labels) {
  QStringList out;
  for (auto* l : labels) out << l->Caption();
  return out;
}

// Waits until the window is exposed, so that clicks, moves and geometry refer to a window really
// on screen.
struct Fixture : SequenceFixture<two> {
  Fixture() { EXPECT_TRUE(QTest::qWaitForWindowExposed(&w)); }
};

// The three numbers of the progression, first to last.
QStringList Answer(const two& w) { return {w.Text5->Text(), w.Text6->Text(), w.Text7->Text()}; }
// The sum of the three numbers, then the changes i, j and k.
QStringList Givens(const two& w) { return {w.Text1->Text(), w.Text2->Text(), w.Text3->Text(), w.Text4->Text()}; }

// Delivers the move straight to the widget and returns once it is handled, so neither the real
// pointer nor the event loop plays a part. No button is held, which makes it a hover and not a
// drag.
void MoveOver(QWidget* w, QPoint at = {5, 5}) {
  QMouseEvent e(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

TEST(TwoSearch, EightySixPairsAdmitATripleAndTheSearchFindsTheFirst) {
  int pairs = 0;
  for (int a = 1; a <= 15; ++a) {
    for (int d = 2; d <= 16; ++d) {
      const auto mine = TripleOf(a, d);
      // The program's search takes the three terms, not a and d. They are whole numbers up to 47,
      // which a float holds exactly.
      const auto found = seq::FindChangeTriple(static_cast<float>(a), static_cast<float>(a + d),
                                               static_cast<float>(a + 2 * d));
      // Must stop the test on a mismatch, since both optionals are read below.
      ASSERT_EQ(mine.has_value(), found.has_value()) << a << " " << d;
      if (!mine) continue;
      ++pairs;
      EXPECT_EQ(found->i, mine->i);
      EXPECT_EQ(found->j, mine->j);
      EXPECT_EQ(found->k, mine->k);
    }
  }
  // Out of 15 × 15 = 225 pairs; the others have no triple within the ranges of i, j and k.
  EXPECT_EQ(pairs, 86);
}

TEST(TwoWindow, OpensOnADrawnExerciseWithItsSolutionHidden) {
  ExpectSequenceWindowLook<two>();
  // Scripted before the fixture is built, because the window already draws an exercise while it
  // opens.
  platform::ScriptRnd(Draws(3, 6));
  Fixture f;
  // 3 + 9 + 15 = 27, and the changes 1, 1, 1 make 4, 8, 16.
  EXPECT_EQ(Givens(f.w), (QStringList{"27", "1", "1", "1"}));
  EXPECT_FALSE(f.w.Shape6->Visible());
  EXPECT_FALSE(f.w.Text5->Visible());
  EXPECT_TRUE(f.w.Command5->Visible());
  EXPECT_EQ(f.w.Command1->ToolTipText(), platform::DedicationCaption());
  EXPECT_EQ(f.w.Command2->ToolTipText(), platform::DedicationCaption());
  EXPECT_EQ(f.HandOvers(), 0);
}

TEST(TwoWindow, TheDrawnExerciseAndItsSolution) {
  Fixture f;
  platform::ScriptRnd(Draws(6, 9));
  QTest::mouseClick(f.w.Command1, Qt::LeftButton);
  // 6 + 15 + 24 = 45, and the changes 1, 1, 4 make 7, 14, 28.
  EXPECT_EQ(Givens(f.w), (QStringList{"45", "1", "1", "4"}));
  EXPECT_EQ(f.HandOvers(), 1);
  QTest::mouseClick(f.w.Command2, Qt::LeftButton);
  EXPECT_EQ(f.HandOvers(), 2);
  // Three times the middle number is 45, so the middle one is 45 / 3 = 15.
  EXPECT_EQ(Texts({f.w.Label11, f.w.Label12, f.w.Label15}), (QStringList{"45", "45", "15"}));
  EXPECT_EQ(Texts({f.w.Label17, f.w.Label21, f.w.Label19}), (QStringList{"15", "15", "15"}));
  // The changes applied to the middle number: 15 + 1, 15 - 1 and 15 + 4.
  EXPECT_EQ(Texts({f.w.Label45, f.w.Label41, f.w.Label43}), (QStringList{"16", "14", "19"}));
  // What is left to solve is 14² = (16 - d)(19 + d); d = 9 fits, as 7 × 28 = 196.
  EXPECT_EQ(Texts({f.w.Label25, f.w.Label24, f.w.Label28, f.w.Label38}), (QStringList{"14", "16", "19", "9"}));
  EXPECT_EQ(Answer(f.w), (QStringList{"6", "15", "24"}));
  EXPECT_TRUE(f.w.Shape6->Visible() && f.w.Shape3->Visible() && f.w.Label36->Visible());
  EXPECT_FALSE(f.w.Line1->Visible());

  // A first draw without a triple is drawn again.
  std::vector<double> draws = Draws(2, 4);
  for (double r : Draws(3, 6)) draws.push_back(r);
  // Guards the premise: if this pair had a triple, the window would keep it and the second pair
  // would never be reached.
  ASSERT_FALSE(TripleOf(2, 4));
  platform::ScriptRnd(draws);
  f.w.Command1_Click();
  EXPECT_EQ(Givens(f.w), (QStringList{"27", "1", "1", "1"}));
  EXPECT_FALSE(f.w.Shape6->Visible());
}

// The rows follow what is typed; د and the answer stay those of the exercise drawn.
TEST(TwoWindow, TypedGivensBesideTheDrawnExercise) {
  Fixture f;
  platform::ScriptRnd(Draws(6, 9));
  f.w.Command1_Click();
  f.w.Text1->setText("30");
  f.w.Command2_Click();
  // The typed sum gives a middle number of 30 / 3 = 10. The 4 below equals 10 less the drawn first
  // number, 6.
  EXPECT_EQ(f.w.Label15->Caption(), "10");
  EXPECT_EQ(f.w.Label38->Caption(), "4");
  EXPECT_EQ(Answer(f.w), (QStringList{"6", "15", "24"}));
  f.w.Text1->setText("10");
  f.w.Command2_Click();
  EXPECT_EQ(f.w.Label15->Caption(), N(10.0 / 3));
  // The next row is worked out from the text shown for 10 / 3, not from the unrounded quotient, so
  // the expected value goes through the text as well.
  EXPECT_EQ(f.w.Label41->Caption(), N(platform::Val(N(10.0 / 3)) - 1));
  // Nothing, no number, and a number beyond the double range.
  for (const char* bad : {"", "abc", "1e400"}) {
    f.w.Text1->setText(bad);
    f.w.Command2_Click();
    EXPECT_TRUE(f.BadNumbers().isEmpty()) << bad << f.BadNumbers().join(", ").toStdString();
  }
}

TEST(TwoWindow, EveryDrawnExerciseIsSolvedRight) {
  Fixture f;
  for (int a = 1; a <= 15; ++a) {
    for (int d = 2; d <= 16; ++d) {
      const auto t = TripleOf(a, d);
      // A pair without a triple would make the window draw again, past the two scripted values.
      if (!t) continue;
      SCOPED_TRACE(testing::Message() << a << " " << d);
      platform::ScriptRnd(Draws(a, d));
      f.w.Command1_Click();
      f.w.Command2_Click();
      const double n1 = platform::Val(f.w.Text5->Text()), n2 = platform::Val(f.w.Text6->Text()),
                   n3 = platform::Val(f.w.Text7->Text());
      // The properties are checked on the shown texts, and the triple found above serves only as a
      // filter. Whole numbers allow exact comparison.
      EXPECT_EQ(n2 - n1, n3 - n2);
      EXPECT_EQ(n1 + n2 + n3, platform::Val(f.w.Text1->Text()));
      const double i = platform::Val(f.w.Text2->Text()), j = platform::Val(f.w.Text3->Text()),
                   k = platform::Val(f.w.Text4->Text());
      // The geometric condition as a product, which avoids dividing.
      EXPECT_EQ((n3 + k) * (n1 + i), (n2 - j) * (n2 - j));
      EXPECT_EQ(f.w.Label38->Caption(), N(n2 - n1));
    }
  }
}

TEST(TwoWindow, HoverLinesStandAtTheirPlacesAndShowOverTheirLabels) {
  Fixture f;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.w));
  struct Place {
    forms::Line* line;
    double x1, y1, x2, y2;
  } places[] = {{f.w.Line1, 6120, 4680, 5040, 5760},
                {f.w.Line2, 10560, 4920, 4920, 5760},
                {f.w.Line3, 4200, 6480, 3840, 8640},
                {f.w.Line4, 4200, 6480, 10200, 8640}};
  for (const Place& p : places) {
    EXPECT_EQ((std::vector<double>{p.line->X1(), p.line->Y1(), p.line->X2(), p.line->Y2()}),
              (std::vector<double>{p.x1, p.y1, p.x2, p.y2}));
    EXPECT_EQ(p.line->BorderWidth(), 3);
  }
  EXPECT_EQ(f.w.Line1->BorderColor(), platform::SystemColour(platform::kMenu));
  EXPECT_EQ(f.w.Line3->BorderColor(), platform::RGB(128, 128, 255));

  f.w.Command2_Click();
  auto shown = [&] {
    return std::vector<bool>{f.w.Line1->Visible(), f.w.Line2->Visible(), f.w.Line3->Visible(), f.w.Line4->Visible()};
  };
  // Hovering over a label adds its lines and leaves those already shown, so after both labels four
  // lines stand.
  MoveOver(f.w.Label18);
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, true}));
  MoveOver(f.w.Label20);
  EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, true}));
  // A move received by the form itself clears the lines, here at a point just inside the left edge
  // of Shape6.
  MoveOver(&f.w, f.w.Shape6->geometry().topLeft() + QPoint(2, f.w.Shape6->height() / 2));
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, false}));
  MoveOver(f.w.Label20);
  // Only the two lines of Label20 return, which shows that the earlier four had built up from two
  // labels.
  EXPECT_EQ(shown(), (std::vector<bool>{false, true, true, false}));
  MoveOver(&f.w, QPoint(5, 5));
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, false}));
}

TEST(TwoWindow, DoubleClickRightPressHelpAndHandOvers) {
  Fixture f;
  platform::ScriptRnd(Draws(6, 9));
  f.w.Command1_Click();
  f.w.Command2_Click();
  // One hand-over for drawing and one for solving; the counts below build on this.
  ASSERT_EQ(f.HandOvers(), 2);
  // A right press returns to the question with the same givens.
  QTest::mouseClick(&f.w, Qt::RightButton, {}, QPoint(5, 5));
  EXPECT_FALSE(f.w.Shape6->Visible());
  EXPECT_FALSE(f.w.Text5->Visible());
  EXPECT_EQ(Givens(f.w), (QStringList{"45", "1", "1", "4"}));
  f.w.Command2_Click();
  EXPECT_EQ(Answer(f.w), (QStringList{"6", "15", "24"}));
  // Solving again added one, so the right press itself handed nothing over.
  EXPECT_EQ(f.HandOvers(), 3);

  // A double-click draws anew and leaves the board as it was.
  platform::ScriptRnd(Draws(3, 6));
  QTest::mouseDClick(&f.w, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(Givens(f.w), (QStringList{"27", "1", "1", "1"}));
  EXPECT_FALSE(f.w.Shape6->Visible());
  EXPECT_EQ(f.HandOvers(), 3);

  QTest::mouseClick(f.w.Command5, Qt::LeftButton);
  ExpectHelpBox(f.messages, {QString::fromUtf8(" هذا الرنامج يربط بين متتابعة حسابية واخرى هندسية "),
                             QString::fromUtf8("الضغط المزدوج على النافذة يعطى سؤال جديد "),
                             QString::fromUtf8("للاجابة على السؤال اضغط على مفتاح اولا ثم ثانيا وهكذا"),
                             QString::fromUtf8("الحركة على النافذة مع السحب يرسم بالماوس النقر باليمن يمسح ما رسمته")});
}

}  // namespace
