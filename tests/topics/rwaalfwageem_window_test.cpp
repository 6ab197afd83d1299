// The r-a-c window driven through its check boxes and buttons: the answer frames, the
// ticks and their labels, the message for a wrong number of ticks, the drawn questions and
// the hand-overs.

#include <gtest/gtest.h>

#include <QImage>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <vector>

#include "tests/topics/fake_board.h"
#include "platform/basic.h"
#include "platform/forms/picture.h"
#include "platform/forms/surface.h"
#include "platform/services/msgbox.h"
#include "topics/common/registry.h"
#include "topics/statistics/rwaalfwageem.h"

namespace {

using topics::rac::Case;

// A loaded window with a board of its own (starting on a 1-pixel marker) and fake message boxes.
struct Fixture {
  services::FakeMessageBoxes messages;
  rwaalfwageem w;
  SurfaceBoard board;

  // The fake message boxes and the board are in place before Load, so a message or hand-over made
  // while loading would be noticed too.
  Fixture() {
    services::SetMsgBox(&messages);
    w.board = &board;
    Mark();
    w.Load();
  }
  // The service keeps only a pointer to this fixture's fake, so it must be withdrawn before the
  // fake is destroyed.
  ~Fixture() { services::SetMsgBox(nullptr); }
  // Puts the 1-pixel marker back. Call it right before the action under test, or an earlier
  // hand-over still counts in HandedOver.
  void Mark() {
    QImage marker(1, 1, QImage::Format_RGB32);
    marker.fill(Qt::red);
    board.setPicture(forms::Picture::FromImage(marker));
  }
  // A hand-over replaces the marker with a picture of another width, so the width alone tells
  // whether one took place.
  bool HandedOver() const { return board.picture().width() != 1; }
  // Ticks exactly these boxes, by clicking the ones that differ.
  void Tick(bool r, bool a, bool c) {
    // A click on a box empties both givens, so call Tick before typing them. Boxes are clicked in
    // the order r, a, c, which can pass through other pairs on the way.
    for (auto [box, on] : {std::pair{w.Check1, r}, {w.Check2, a}, {w.Check3, c}})
      if ((box->Value() == 1) != on) box->click();
  }
  // Returns the whole list, so that comparing it with one frame also proves the other two hidden.
  std::vector<forms::Frame*> Shown() const {
    std::vector<forms::Frame*> out;
    for (forms::Frame* f : {w.Frame2, w.Frame3, w.Frame4})
      if (f->Visible()) out.push_back(f);
    return out;
  }
  QString Labels() const { return w.Label1->Caption() + "," + w.Label2->Caption(); }
};

bool ShowsNoNonNumber(const QString& t) {
  return !t.contains("nan", Qt::CaseInsensitive) && !t.contains("inf", Qt::CaseInsensitive);
}

// Each case has its own frame and box: a in Frame2 and Text3, c in Frame3 and Text4, r in Frame4
// and Text5.
TEST(RacWindow, AnswerShowsTheCaseFrameWithTheThirdValue) {
  struct Row {
    bool r, a, c;
    const char *g1, *g2;
    double fromRelation;  // r² = a c solved for the third
    const char* labels;
    int frame;  // 2, 3 or 4
    const char* shown;
  };
  // First row: 0.64 / 2.32 = 0.27586, shown as 0.276. In the second both givens are negative, so
  // the root of 0.4 is expected negative, -0.632.
  const std::vector<Row> rows{
      {true, true, false, "0.8", "2.32", 0.8 * 0.8 / 2.32, "ر,أ", 3, "0.276"},
      {false, true, true, "-0.5", "-0.8", -std::sqrt(0.5 * 0.8), "أ,ج", 4, "-0.632"},
      {true, false, true, "0.6", "0.9", 0.6 * 0.6 / 0.9, "ر,ج", 2, "0.4"},
  };
  Fixture f;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.shown);
    f.Tick(row.r, row.a, row.c);
    f.w.Text1->setText(row.g1);
    f.w.Text2->setText(row.g2);
    f.Mark();
    f.w.Command3->click();
    forms::Frame* frame = row.frame == 2 ? f.w.Frame2 : row.frame == 3 ? f.w.Frame3 : f.w.Frame4;
    EXPECT_EQ(f.Shown(), std::vector<forms::Frame*>{frame});
    const QString got = (row.frame == 2 ? f.w.Text3 : row.frame == 3 ? f.w.Text4 : f.w.Text5)->Text();
    EXPECT_EQ(got, row.shown);
    EXPECT_DOUBLE_EQ(platform::Val(got), platform::RoundTo(row.fromRelation, 3));
    EXPECT_EQ(f.Labels(), QString::fromUtf8(row.labels));
    EXPECT_TRUE(f.HandedOver());
  }
}

TEST(RacWindow, AnswerWritesAPointInACommaLocale) {
  const QLocale kept;
  // The default locale belongs to the whole process, so it is put back before the check. German
  // would write 0,276.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  Fixture f;
  f.w.Text1->setText("0.8");
  f.w.Text2->setText("2.32");
  f.w.Command3->click();
  QLocale::setDefault(kept);
  EXPECT_EQ(f.w.Text4->Text(), "0.276");
}

TEST(RacWindow, TicksEmptyTheGivensHideTheAnswerAndSetTheLabels) {
  Fixture f;
  // Shows an answer first, so that the tick has something to hide.
  f.w.Command3->click();
  ASSERT_EQ(f.Shown().size(), 1u);
  // One tick taken away: one box left, the labels stay.
  f.w.Check2->click();
  EXPECT_EQ(f.w.Text1->Text(), "");
  EXPECT_EQ(f.w.Text2->Text(), "");
  EXPECT_TRUE(f.Shown().empty());
  EXPECT_EQ(f.Labels(), QString::fromUtf8("ر,أ"));
  EXPECT_EQ(f.w.AnswerCase, topics::rac::kC);
  // Two again: the case table.
  f.w.Check3->click();
  EXPECT_EQ(f.Labels(), QString::fromUtf8("ر,ج"));
  EXPECT_EQ(f.w.AnswerCase, topics::rac::kA);
  // Unticking r leaves c alone; ticking a then makes the pair a and c, whose answer is r.
  f.w.Check1->click();
  f.w.Check2->click();
  EXPECT_EQ(f.Labels(), QString::fromUtf8("أ,ج"));
  EXPECT_EQ(f.w.AnswerCase, topics::rac::kR);

  // Typing in either given hides the shown answer.
  for (forms::TextBox* given : {f.w.Text1, f.w.Text2}) {
    f.w.Text1->setText("0.5");
    f.w.Text2->setText("0.8");
    f.w.Command3->click();
    // Frame4, because a and c are still ticked from the steps above.
    ASSERT_EQ(f.Shown(), std::vector<forms::Frame*>{f.w.Frame4});
    given->setText("0.3");
    EXPECT_TRUE(f.Shown().empty());
  }
}

TEST(RacWindow, WrongNumberOfTicksGivesTheMessageYetHandsOver) {
  for (const auto& [r, a, c] : {std::tuple{true, false, false}, {true, true, true}, {false, false, false}}) {
    // A new fixture for each row, so the count of messages starts at zero.
    Fixture f;
    // A case set before: a and c.
    f.Tick(false, true, true);
    f.w.Text1->setText("-0.5");
    f.w.Text2->setText("-0.8");
    f.Tick(r, a, c);
    // Typed again because the clicks in Tick emptied them.
    f.w.Text1->setText("-0.5");
    f.w.Text2->setText("-0.8");
    const QString labels = f.Labels();
    // Read after Tick, not assumed to be r: going from a and c to r alone passes through r and c,
    // which can set another case.
    const Case before = f.w.AnswerCase;
    f.Mark();
    f.w.Command1->click();
    ASSERT_EQ(f.messages.calls.size(), 1);
    EXPECT_EQ(f.messages.calls[0].prompt, QString::fromUtf8("يجب اختيارين فقط"));
    EXPECT_EQ(f.messages.calls[0].style, services::vbOKOnly);
    EXPECT_EQ(f.messages.calls[0].title, QString());
    EXPECT_EQ(f.w.Text1->Text(), "-0.5");
    EXPECT_EQ(f.w.Text2->Text(), "-0.8");
    EXPECT_EQ(f.Labels(), labels);
    EXPECT_EQ(f.w.AnswerCase, before);
    EXPECT_TRUE(f.HandedOver());
    // The answer works the case last set, without a message.
    f.w.Command3->click();
    EXPECT_EQ(f.messages.calls.size(), 1);
    EXPECT_EQ(f.Shown(), std::vector<forms::Frame*>{f.w.FrameOf(before)});
    // The optional is read without a check, so these givens must have an answer in whichever case
    // was kept: for r it is -0.632.
    EXPECT_EQ(f.w.BoxOf(before)->Text(), *topics::rac::AnswerText(before, "-0.5", "-0.8"));
  }
}

TEST(RacWindow, QuestionDrawsFromTheGeneratorAsItStands) {
  Fixture f;
  // The same seed drawn here and in the window gives the same question, which a reseed
  // from the clock would not.
  for (int seed : {3, 17, 4242}) {
    platform::Randomize(seed);
    const topics::rac::Drawing want = topics::rac::DrawQuestion(true);
    const topics::rac::GivenTexts texts = topics::rac::GivensOf(want, topics::rac::kC);
    // Seeding again rewinds the generator, so the window draws the same values as the call above.
    // The texts are those of kC because the window opens with r and a ticked.
    platform::Randomize(seed);
    f.Mark();
    f.w.Command1->click();
    EXPECT_EQ(f.w.Text1->Text(), texts.text1);
    EXPECT_EQ(f.w.Text2->Text(), texts.text2);
    EXPECT_TRUE(f.HandedOver());
  }
  EXPECT_TRUE(f.messages.calls.empty());
}

TEST(RacWindow, ScriptedQuestionIsRedrawnAndWrittenNegated) {
  Fixture f;
  f.Tick(false, true, true);
  f.w.Command3->click();
  // a 4.5, c 4.5 is drawn again; then a 1.25, c 0.625, r 0.75 and s 1.
  platform::ScriptRnd({0.9, 0.9, 0.5, 0.75, 0.25, 0.125, 0.75, 0.0});
  // Uses all eight values: the first four make the rejected drawing, as √(4.5 · 4.5) is not below
  // 1. Then 0.25 · 5 = 1.25 and 0.125 · 5 = 0.625 are kept.
  f.w.Command1->click();
  platform::ClearScriptedRnd();
  EXPECT_TRUE(f.Shown().empty());
  EXPECT_EQ(f.w.Text1->Text(), "-1.25");
  EXPECT_EQ(f.w.Text2->Text(), "-0.625");
  // The drawing itself stays positive; s = 1 puts the minus only into the texts.
  EXPECT_EQ(f.w.drawn.r, 0.75f);
  f.w.Command3->click();
  // 1.25 · 0.625 = 0.78125, whose root is 0.88388; both givens are negative, so the answer is too.
  EXPECT_EQ(f.w.Text5->Text(), "-0.884");
}

TEST(RacWindow, DrawnCaseOneAnswersLieWithinOne) {
  Fixture f;
  f.Tick(false, true, true);
  platform::Randomize(99);
  for (int run = 0; run < 200; ++run) {
    f.w.Command1->click();
    f.w.Command3->click();
    const QString t = f.w.Text5->Text();
    // An empty box has to fail here, since it would read as 0 and pass the bound below.
    ASSERT_FALSE(t.isEmpty());
    ASSERT_LE(std::fabs(platform::Val(t)), 1.0);
  }
}

// The drawing made at load is not repeated for a large root, so only the ranges of r and a are
// checked, not the size of √(a c).
TEST(RacWindow, OpensOnAQuestionOfRAndAWithNothingHandedOver) {
  int negated = 0;
  for (int run = 0; run < 40; ++run) {
    Fixture f;
    EXPECT_FALSE(f.HandedOver());
    EXPECT_TRUE(f.Shown().empty());
    EXPECT_TRUE(f.messages.calls.empty());
    EXPECT_EQ(f.Labels(), QString::fromUtf8("ر,أ"));
    EXPECT_EQ(f.w.AnswerCase, topics::rac::kC);
    const double r = platform::Val(f.w.Text1->Text()), a = platform::Val(f.w.Text2->Text());
    EXPECT_LE(std::fabs(r), 1.0);
    EXPECT_LE(std::fabs(a), 5.0);
    EXPECT_EQ(f.w.Text1->Text(), platform::SingleText(f.w.drawn.s == 1 ? -f.w.drawn.r : f.w.drawn.r));
    EXPECT_EQ(f.w.Text2->Text(), platform::SingleText(f.w.drawn.s == 1 ? -f.w.drawn.a : f.w.drawn.a));
    negated += f.w.drawn.s == 1;
  }
  // With s = 1 in about one draw of four, forty negated openings in a row would mean that the sign
  // is not drawn.
  EXPECT_LT(negated, 40);
}

TEST(RacWindow, AnswersThatCannotBeWorkedLeaveTheBoxEmpty) {
  struct Row {
    bool r, a, c;
    const char *g1, *g2;
    int frame;
  };
  // In the last row the square of 1e200 is beyond the range of a double, so there is no finite
  // answer.
  const std::vector<Row> rows{
      {true, true, false, "0.8", "0", 3},   // c = r² / a with a 0
      {true, false, true, "0.6", "", 2},    // a = r² / c with c empty
      {false, true, true, "0.5", "-0.8", 4},  // root of a negative product
      {true, true, false, "1e200", "1e-200", 3},
  };
  for (const Row& row : rows) {
    Fixture f;
    f.Tick(row.r, row.a, row.c);
    // A result first, so that a kept one would show.
    f.w.Text1->setText("0.5");
    f.w.Text2->setText("0.8");
    f.w.Command3->click();
    forms::TextBox* box = row.frame == 2 ? f.w.Text3 : row.frame == 3 ? f.w.Text4 : f.w.Text5;
    ASSERT_FALSE(box->Text().isEmpty());
    f.w.Text1->setText(row.g1);
    f.w.Text2->setText(row.g2);
    f.Mark();
    f.w.Command3->click();
    SCOPED_TRACE(row.g1);
    // The frame of the case still appears, but with an empty box and without a hand-over.
    EXPECT_EQ(f.Shown().size(), 1u);
    EXPECT_EQ(box->Text(), "");
    EXPECT_FALSE(f.HandedOver());
    EXPECT_EQ(f.w.Text1->Text(), row.g1);
    EXPECT_EQ(f.w.Text2->Text(), row.g2);
    for (forms::TextBox* t : {f.w.Text3, f.w.Text4, f.w.Text5}) EXPECT_TRUE(ShowsNoNonNumber(t->Text()));
  }
  // Right after a check-box click both givens are empty.
  Fixture f;
  // Ticking c makes three, then unticking a leaves r and c, so the answer would go to Text3.
  f.w.Check3->click();
  f.w.Check2->click();
  f.w.Command3->click();
  EXPECT_EQ(f.w.Text3->Text(), "");
  EXPECT_FALSE(f.HandedOver());
}

TEST(RacWindow, FinishHidesAndKeepsTicksGivensAndCase) {
  Fixture f;
  f.w.Show();
  f.Tick(true, false, true);
  f.w.Text1->setText("0.6");
  f.w.Text2->setText("0.9");
  // Finish only hides the window; the same object is shown again below, with its state intact.
  f.w.Command2->click();
  EXPECT_FALSE(f.w.isVisible());
  f.w.Show();
  EXPECT_EQ(f.w.Check3->Value(), 1);
  EXPECT_EQ(f.w.Text1->Text(), "0.6");
  EXPECT_EQ(f.w.AnswerCase, topics::rac::kA);
}

TEST(RacWindow, CheckBoxesShowTheirOwnBackColour) {
  Fixture f;
  f.w.Check1->setBackColor(platform::RGB(0, 110, 0));
  const QImage shot = f.w.Check1->grab().toImage();
  // The corner away from the box and the caption.
  EXPECT_EQ(QColor(shot.pixel(1, 1)), QColor(0, 110, 0));
}

TEST(RacWindow, ListedUnderStatisticsMaximised) {
  topics::TopicRegistry registry;
  topics::RegisterTopicWindows(registry);
  auto it = std::find_if(registry.Entries().begin(), registry.Entries().end(),
                         [](const auto& e) { return e.kind == "rwaalfwageem"; });
  // Must stop the test here, as the lines below read through the iterator.
  ASSERT_NE(it, registry.Entries().end());
  EXPECT_EQ(it->subject, topics::StatisticsSubject());
  EXPECT_EQ(it->listText, QString::fromUtf8("العلاقة بين ر،أ،ج"));
  forms::Form* w = registry.get("rwaalfwageem");
  EXPECT_EQ(w->Caption(), QString::fromUtf8("العلاقة بين ر،أ،ج"));
  EXPECT_EQ(w->WindowState(), forms::kWindowMaximized);
}

}  // namespace
