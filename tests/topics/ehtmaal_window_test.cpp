// The three two-event windows driven through their handlers: what each answer shows and
// where, what is handed to the board, the Question button and bad givens.

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <memory>
#include <vector>

#include "tests/topics/fake_board.h"
#include "platform/basic.h"
#include "platform/forms/picture.h"
#include "platform/forms/surface.h"
#include "tests/topics/ehtmaal_rational.h"
#include "topics/statistics/ehtmaal1.h"
#include "topics/statistics/ehtmaal2.h"
#include "topics/statistics/ehtmaal3.h"

namespace {

using testing::Q;
using testing::Rules;
using topics::EhtmaalWindow;
using topics::ehtmaal::Answer;
using topics::ehtmaal::Given;
using topics::ehtmaal::GivenTexts;
using topics::ehtmaal::kAnswers;

// Rnd values that make a draw in 1..k give x.
double R(int x, int k) { return (x - 0.5) / k; }

// Where each answer shows: its circle, its frame and the frame's two boxes.
struct Where {
  Answer answer;
  // circle and frame are keys into the window's Circles and Frames, the other two are indexes into
  // Text1. The denominator box is the numerator box + 1 in every row, which ExpectFraction relies
  // on.
  int circle, frame, numerator, denominator;
};
// Boxes 1 to 6 hold the givens, so the answers use 7 to 26. Circle and frame numbers differ for
// several answers, and no answer has circle 7.
const std::vector<Where> kWhere{
    {Answer::Label13, 1, 2, 11, 12},  {Answer::Label12, 2, 4, 7, 8},    {Answer::Label15, 3, 3, 9, 10},
    {Answer::Label26, 4, 5, 13, 14},  {Answer::Label28, 5, 6, 15, 16},  {Answer::Label52, 6, 7, 17, 18},
    {Answer::Label67, 8, 8, 19, 20},  {Answer::Label20, 9, 9, 21, 22},  {Answer::Label79, 10, 10, 23, 24},
    {Answer::Label88, 11, 11, 25, 26}};

const Where& WhereOf(Answer a) {
  for (const Where& w : kWhere)
    if (w.answer == a) return w;
  // For an answer without a row the first row comes back, so a new answer needs its own row or its
  // tests will look at Label13's frame.
  return kWhere.front();
}

// A window loaded with a board of its own. The board starts on a 1-pixel marker picture,
// so a hand-over shows as a picture of another size.
struct Fixture {
  std::unique_ptr<EhtmaalWindow> w;
  SurfaceBoard board;

  explicit Fixture(Given kind) {
    if (kind == Given::Intersection) w = std::make_unique<ehtmaal1>();
    else if (kind == Given::Difference) w = std::make_unique<ehtmaal2>();
    else w = std::make_unique<ehtmaal3>();
    // The board must be in place before Load, and the marker goes on after it, so that whatever
    // happens during loading cannot count as a hand-over later.
    w->board = &board;
    w->Load();
    Mark();
  }
  void Mark() {
    QImage marker(1, 1, QImage::Format_RGB32);
    marker.fill(Qt::red);
    board.setPicture(forms::Picture::FromImage(marker));
  }
  // Compares with the marker's width, so it tells what happened since the last Mark(). Call Mark()
  // again before each click whose hand-over matters.
  bool HandedOver() const { return board.picture().width() != 1; }

  void Type(const GivenTexts& t) {
    // Text1 counts from 1 and GivenTexts from 0, hence the shift.
    for (int i = 0; i < 6; ++i) w->Text1[i + 1]->setText(t[i]);
  }
  GivenTexts Givens() const {
    GivenTexts t;
    for (int i = 0; i < 6; ++i) t[i] = w->Text1[i + 1]->Text();
    return t;
  }
  // Calls the label's handler directly, without a mouse event, so it works on a window that was
  // never shown.
  void Click(Answer a) { w->LabelOf(a)->Click(); }
  QString Box(int i) const { return w->Text1[i]->Text(); }
  std::vector<int> ShownFrames() const {
    std::vector<int> out;
    for (auto& [n, f] : w->Frames)
      if (f->Visible()) out.push_back(n);
    return out;
  }
  std::vector<int> ShownCircles() const {
    std::vector<int> out;
    for (auto& [n, s] : w->Circles)
      if (s->Visible()) out.push_back(n);
    return out;
  }
};

// The fraction a frame shows, from its numerator box on.
void ExpectFraction(const Fixture& f, int numerator, const char* n, const char* d) {
  EXPECT_EQ(f.Box(numerator), n) << "Text1(" << numerator << ")";
  EXPECT_EQ(f.Box(numerator + 1), d) << "Text1(" << numerator + 1 << ")";
}

// Typed into ehtmaal1 because its load draws random givens; the other two windows load with the
// designed example.
const GivenTexts kTyped{"1", "3", "3", "8", "1", "4"};

TEST(EhtmaalWindow, EveryAnswerOfEhtmaal1ShowsItsFrameAndTheRuleResult) {
  Fixture f(Given::Intersection);
  f.Type(kTyped);
  const Rules rules{Q(1, 3), Q(3, 8), Q(1, 4)};
  for (const Where& at : kWhere) {
    SCOPED_TRACE(testing::Message() << "circle " << at.circle);
    // A fresh marker for each answer, or the first hand-over would satisfy the check for all the
    // later ones.
    f.Mark();
    f.Click(at.answer);
    EXPECT_EQ(f.ShownFrames(), std::vector<int>{at.frame});
    EXPECT_EQ(f.ShownCircles(), std::vector<int>{at.circle});
    EXPECT_EQ(Q::FromTexts(f.Box(at.numerator), f.Box(at.denominator)), rules.Of(Given::Intersection, at.answer));
    // Needed beside the Q comparison, which reduces both sides and would let 2/24 pass for 1/12.
    EXPECT_TRUE(testing::InLowestTerms(f.Box(at.numerator), f.Box(at.denominator)));
    EXPECT_TRUE(f.HandedOver());
  }
  // The question stays as typed.
  EXPECT_EQ(f.Givens(), kTyped);
}

// A teacher clicks where the answer's text is, the set-in letter "U" or "A" of its gap
// included: the press and release go to the widget under that point.
TEST(EhtmaalWindow, AClickAcrossAnAnswersTextShowsThatAnswer) {
  for (Given kind : {Given::Intersection, Given::Difference, Given::Union}) {
    Fixture f(kind);
    // childAt finds visible widgets, so the window has to be on screen here, unlike in the other
    // clicking tests.
    f.w->show();
    for (Answer a : kAnswers) {
      forms::Label* label = f.w->LabelOf(a);
      // Seven points across the label, from 1/8 to 7/8 of its width at a third of its height, so
      // that a letter laid over the text is hit as well.
      for (int step = 1; step < 8; ++step) {
        const QPoint at = label->mapTo(f.w.get(), QPoint(label->width() * step / 8, label->height() / 3));
        QWidget* under = f.w->childAt(at);
        ASSERT_NE(under, nullptr);
        // Hides the previous answer first; otherwise a click that reached nothing would still find
        // the right frame shown from the step before.
        f.w->Form_DblClick();
        // The point is converted to the coordinates of the widget found, which may be a letter on
        // top of the label and not the label itself.
        QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(f.w.get(), at));
        EXPECT_EQ(f.ShownFrames(), std::vector<int>{WhereOf(a).frame})
            << "window " << int(kind) << " " << label->objectName().toStdString() << " at "
            << step << "/8 under " << under->objectName().toStdString();
      }
    }
  }
}

// Nothing is typed at first: the loaded givens must work at once. Label26 is P(A∩B) in both
// windows, from 1/3 − 1/12 = 1/4 and from 1/3 + 3/8 − 11/24 = 1/4.
TEST(EhtmaalWindow, FreshWindowsAnswerOnTheDesignedExample) {
  Fixture two(Given::Difference);
  two.Click(Answer::Label26);
  ExpectFraction(two, 13, "1", "4");
  two.Click(Answer::Label15);
  ExpectFraction(two, 9, "11", "24");

  Fixture three(Given::Union);
  three.Click(Answer::Label26);
  ExpectFraction(three, 13, "1", "4");
  three.Click(Answer::Label67);
  ExpectFraction(three, 19, "13", "24");
  // A new union typed into the boxes counts at the next click.
  three.w->Text1[5]->setText("1");
  // The neither-event answer becomes 1 − 1/2 = 1/2, which shows that a click reads the boxes anew
  // and keeps no earlier result.
  three.w->Text1[6]->setText("2");
  three.Click(Answer::Label67);
  ExpectFraction(three, 19, "1", "2");
}

TEST(EhtmaalWindow, FramesMoveToTheirPlaces) {
  struct Case {
    Given kind;
    Answer answer;
    int frame;
    double top, left;
  };
  // The same answer can sit in a different place in each window: frame 3 of Label15 has three
  // different positions here.
  const std::vector<Case> cases{
      {Given::Intersection, Answer::Label13, 2, 1830, 6135}, {Given::Difference, Answer::Label13, 2, 1830, 6135},
      {Given::Union, Answer::Label13, 2, 1830, 6135},        {Given::Intersection, Answer::Label15, 3, 2800, 1860},
      {Given::Difference, Answer::Label15, 3, 3930, 2220},   {Given::Union, Answer::Label15, 3, 3930, 4000},
      {Given::Intersection, Answer::Label26, 5, 4155, 4000}, {Given::Union, Answer::Label26, 5, 2745, 2570},
      {Given::Intersection, Answer::Label88, 11, 4690, 80},
  };
  for (const Case& c : cases) {
    Fixture f(c.kind);
    // The last pair, 1/4, is read as a difference or a union in the other windows. That changes
    // the values but not the positions, which are all this test looks at.
    f.Type(kTyped);
    // Moved away first, so the expected position can only come from the click and not from where
    // the form placed the frame.
    f.w->Frames.at(c.frame)->Move(0, 0);
    f.Click(c.answer);
    EXPECT_NEAR(f.w->Frames.at(c.frame)->Top(), c.top, 7.5) << int(c.kind) << " frame " << c.frame;
    EXPECT_NEAR(f.w->Frames.at(c.frame)->Left(), c.left, 7.5) << int(c.kind) << " frame " << c.frame;
  }
}

TEST(EhtmaalWindow, OneAnswerAtATimeAndDoubleClickHidesIt) {
  Fixture f(Given::Intersection);
  f.Type(kTyped);
  f.Click(Answer::Label13);
  f.Click(Answer::Label79);
  EXPECT_EQ(f.ShownFrames(), std::vector<int>{10});
  EXPECT_EQ(f.ShownCircles(), std::vector<int>{10});
  f.w->Form_DblClick();
  EXPECT_TRUE(f.ShownFrames().empty());
  EXPECT_TRUE(f.ShownCircles().empty());
  EXPECT_EQ(f.Givens(), kTyped);
  // Shape7 is no answer's circle, so hiding an answer must leave it alone.
  EXPECT_TRUE(f.w->Shape7->Visible());
  // The completing half of the last answer does nothing.
  EXPECT_FALSE(f.w->Label87->Click);
}

TEST(EhtmaalWindow, UnreducedAnswersKeepTheirTerms) {
  Fixture f(Given::Intersection);
  // The complements 1 − 2/6 and 1 − 2/8 must stay 4/6 and 6/8, while the later Label79 with 1/2,
  // 1/3 and 1/4 shows its reduced 3/4.
  f.Type({"2", "6", "3", "8", "2", "8"});
  f.Click(Answer::Label13);
  ExpectFraction(f, 11, "4", "6");
  f.Click(Answer::Label52);
  ExpectFraction(f, 17, "6", "8");
  f.Type({"1", "2", "1", "3", "1", "4"});
  f.Click(Answer::Label79);
  ExpectFraction(f, 23, "3", "4");
}

TEST(EhtmaalWindow, WhichAnswersHandTheWindowToTheBoard) {
  // In ehtmaal2 and ehtmaal3 these answers hand the window to the board, and the others just show
  // their frame. In ehtmaal1 every answer hands over.
  const std::vector<Answer> rightColumn{Answer::Label13, Answer::Label15, Answer::Label26, Answer::Label28,
                                        Answer::Label52};
  for (Given kind : {Given::Difference, Given::Union}) {
    Fixture f(kind);
    for (Answer a : kAnswers) {
      f.Mark();
      f.Click(a);
      const bool right = std::find(rightColumn.begin(), rightColumn.end(), a) != rightColumn.end();
      EXPECT_EQ(f.HandedOver(), right) << "window " << int(kind) << " answer " << int(a);
      EXPECT_EQ(f.ShownFrames(), std::vector<int>{WhereOf(a).frame});
    }
  }
}

TEST(EhtmaalWindow, QuestionDrawsHandsOverAndTheLoadDoesNot) {
  // ehtmaal1's load draws with the narrow ranges: 1/3, 1/4, 1/6.
  platform::ScriptRnd({R(1, 4), R(3, 6), R(1, 4), R(4, 7), R(1, 4), R(6, 6)});
  Fixture one(Given::Intersection);
  platform::ClearScriptedRnd();
  EXPECT_EQ(one.Givens(), (GivenTexts{"1", "3", "1", "4", "1", "6"}));
  // The load happened before the marker; no hand-over until the Question button.
  one.board.setPicture(forms::Picture());
  // Built by hand and not as a Fixture, whose marker would cover up anything the load put on the
  // board. Starting from an empty picture, the board must still be empty after Load.
  ehtmaal1 fresh;
  fresh.board = &one.board;
  fresh.Load();
  EXPECT_TRUE(one.board.picture().isEmpty());

  // P(A) 1/2, P(B) 1/4, P(A∩B) 1/5 drawn.
  const std::vector<double> draws{R(1, 4), R(2, 6), R(1, 4), R(4, 7), R(1, 4), R(5, 6)};
  Fixture two(Given::Difference);
  // The load of ehtmaal2 keeps the designed example; new givens come with the Question button.
  EXPECT_EQ(two.Givens(), (GivenTexts{"1", "3", "3", "8", "1", "12"}));
  // Puts an answer on screen so that the check for empty frames below shows the Question button
  // hiding it.
  two.Click(Answer::Label13);
  platform::ScriptRnd(draws);
  two.w->Command1->Click();
  platform::ClearScriptedRnd();
  // 1/2 − 1/5 = 3/10 is what the last pair must show, not the drawn 1/5 itself.
  EXPECT_EQ(two.Givens(), (GivenTexts{"1", "2", "1", "4", "3", "10"}));
  EXPECT_TRUE(two.ShownFrames().empty());
  EXPECT_TRUE(two.HandedOver());

  Fixture three(Given::Union);
  EXPECT_EQ(three.Givens(), (GivenTexts{"1", "3", "3", "8", "11", "24"}));
  platform::ScriptRnd(draws);
  three.w->Command1->Click();
  platform::ClearScriptedRnd();
  EXPECT_EQ(three.Givens(), (GivenTexts{"1", "2", "1", "4", "11", "20"}));
  EXPECT_TRUE(three.HandedOver());

  // ehtmaal1's Question uses the wide ranges: a drawn 9 for P(A∩B) becomes 4.
  platform::ScriptRnd({R(1, 4), R(3, 9), R(2, 4), R(5, 9), R(1, 4), R(9, 12)});
  // The script tells the ranges apart: R(3, 9) is about 0.28, which is 3 in a draw of 1 to 9 but
  // would be 2 in the narrow 1 to 6.
  one.w->Command1->Click();
  platform::ClearScriptedRnd();
  EXPECT_EQ(one.Givens(), (GivenTexts{"1", "3", "2", "5", "1", "4"}));
  EXPECT_TRUE(one.HandedOver());
}

TEST(EhtmaalWindow, FinishHidesTheWindowWithItsState) {
  Fixture f(Given::Union);
  f.w->Show();
  f.Click(Answer::Label28);
  f.w->Command2->Click();
  EXPECT_FALSE(f.w->isVisible());
  EXPECT_FALSE(f.w->IsUnloaded());
  // The frame still counts as shown inside the hidden window, so the same window can come back
  // with its answer.
  EXPECT_EQ(f.ShownFrames(), std::vector<int>{6});
}

// No box of the window shows a text that is no plain number.
void ExpectNoBadText(const EhtmaalWindow& w) {
  for (int i : w.Text1.Indices()) {
    // Lower case catches any spelling of NaN and Inf. "-0" is compared as a whole text, so a value
    // such as -0.5 is not reported.
    const QString t = w.Text1[i]->Text().toLower();
    EXPECT_FALSE(t.contains("nan") || t.contains("inf") || t == "-0") << "Text1(" << i << ") " << t.toStdString();
  }
}

TEST(EhtmaalWindow, BadGivensEndTheClickCleanly) {
  struct Case {
    Given kind;
    int box;
    QString text;
  };
  std::vector<Case> cases;
  for (int box = 1; box <= 6; ++box) {
    for (const QString& t : {QString(), QStringLiteral("abc"), QString::fromUtf8("٣"), QStringLiteral("1e999")})
      cases.push_back({Given::Intersection, box, t});
    // Boxes count from 1 here, so the even ones are the denominators.
    if (box % 2 == 0) cases.push_back({Given::Intersection, box, QStringLiteral("0")});
  }
  for (Given kind : {Given::Difference, Given::Union}) {
    cases.push_back({kind, 1, QStringLiteral("abc")});
    cases.push_back({kind, 6, QStringLiteral("0")});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "window " << int(c.kind) << " Text1(" << c.box << ") \""
                                    << c.text.toStdString() << "\"");
    Fixture f(c.kind);
    if (c.kind == Given::Intersection) f.Type(kTyped);
    // Read back from the boxes, so it is the typed set for ehtmaal1 and the loaded designed
    // example for the other two. All three give 1/12 + 1/8 = 5/24 for Label88.
    const GivenTexts good = f.Givens();
    // An earlier answer in the frame that the bad click uses.
    f.Click(Answer::Label88);
    ASSERT_EQ(f.Box(25), "5");
    // Comes after the good click, which in ehtmaal1 hands over itself; the check below then speaks
    // about the bad click alone.
    f.Mark();
    f.w->Text1[c.box]->setText(c.text);
    f.Click(Answer::Label88);
    EXPECT_TRUE(f.ShownFrames().empty());
    EXPECT_TRUE(f.ShownCircles().empty());
    // The earlier 5/24 must be gone from the boxes, not just hidden with the frame.
    ExpectFraction(f, 25, "", "");
    EXPECT_FALSE(f.HandedOver());
    ExpectNoBadText(*f.w);
    // Good givens again answer as usual.
    f.Type(good);
    f.Click(Answer::Label88);
    ExpectFraction(f, 25, "5", "24");
    // Label88 does not hand over in ehtmaal2 and ehtmaal3, so the hand-over is required of
    // ehtmaal1 alone.
    EXPECT_TRUE(f.HandedOver() || c.kind != Given::Intersection);
  }
}

}  // namespace

#include "platform/settings.h"
#include "topics/common/registry.h"

namespace {

TEST(EhtmaalWindow, ListedUnderStatisticsWithTheirTexts) {
  topics::TopicRegistry registry;
  topics::RegisterTopicWindows(registry);
  const std::vector<std::pair<QString, QString>> want{
      {"ehtmaal1", QString::fromUtf8("بمعلوميةأ،ب،التقاطع")},
      {"ehtmaal2", QString::fromUtf8("بمعلوميةأ،ب،أ-ب")},
      {"ehtmaal3", QString::fromUtf8("بمعلوميةأ،ب،الاتحاد")}};
  for (const auto& [kind, text] : want) {
    auto it = std::find_if(registry.Entries().begin(), registry.Entries().end(),
                           [&](const auto& e) { return e.kind == kind; });
    // Stops the test when the entry is missing, since the next lines dereference the iterator.
    ASSERT_NE(it, registry.Entries().end()) << kind.toStdString();
    EXPECT_EQ(it->subject, topics::StatisticsSubject());
    EXPECT_EQ(it->listText, text);
  }
  // The caption of ehtmaal1 is the dedication text and differs from its list text; the other two
  // use the same text for both.
  EXPECT_EQ(registry.get("ehtmaal1")->Caption(), platform::DedicationCaption());
  EXPECT_EQ(registry.get("ehtmaal2")->Caption(), QString::fromUtf8("بمعلوميةأ،ب،أ-ب"));
  EXPECT_EQ(registry.get("ehtmaal3")->Caption(), QString::fromUtf8("بمعلوميةأ،ب،الاتحاد"));
  EXPECT_EQ(registry.get("ehtmaal2")->WindowState(), forms::kWindowMaximized);
}

}  // namespace
