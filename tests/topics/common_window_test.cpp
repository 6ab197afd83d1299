/*
 * Checks the shared behaviour of topic windows on a small division window: layout, number texts,
 * resets, sign labels and failing steps. The solving tests type the givens into Text1 and Text2,
 * click Command1 and read the quotient in Text3 and the reduced fraction in Text4 and Text5, or in
 * Text6 when it is whole. Others call the writing, reset and step helpers directly on the window's
 * boxes. The default locale and the dedication caption are process-wide, so the tests that change
 * them put the old value back at the end.
 */
#include <QLocale>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/settings.h"
#include "tests/topics/common_fixture.h"

namespace {

using topics::ResetKind;

void Click(QWidget* w, Qt::MouseButton b = Qt::LeftButton) { QTest::mouseClick(w, b, {}, QPoint(5, 5)); }

// The first and last columns holding ink (pixels unlike the background) of a rendering,
// and how many rows of ink each holds.
struct Ink {
  int firstColumnRows = 0;
  int lastColumnRows = 0;
  // The largest ink count of a single column, the yardstick that tells a flat stroke from a digit.
  int tallestColumn = 0;
};

// Counts the ink rows of each column, then takes the outermost columns that have ink. The mask
// drops the alpha byte, so pixels differ by colour alone. An image without ink gives three zeros.
Ink InkOf(const QImage& img, QRgb background) {
  std::vector<int> rows(img.width(), 0);
  for (int x = 0; x < img.width(); ++x)
    for (int y = 0; y < img.height(); ++y)
      if ((img.pixel(x, y) & 0xFFFFFF) != (background & 0xFFFFFF)) ++rows[x];
  Ink ink;
  int first = -1, last = -1;
  for (int x = 0; x < img.width(); ++x) {
    if (rows[x] == 0) continue;
    if (first < 0) first = x;
    last = x;
    ink.tallestColumn = std::max(ink.tallestColumn, rows[x]);
  }
  if (first >= 0) {
    ink.firstColumnRows = rows[first];
    ink.lastColumnRows = rows[last];
  }
  return ink;
}

TEST(TopicWindow, LaysOutInTwipsFromTheLeftInARightToLeftWindow) {
  practice w;
  EXPECT_EQ(w.layoutDirection(), Qt::RightToLeft);
  EXPECT_EQ(w.WindowState(), forms::kWindowNormal);
  EXPECT_EQ(w.width(), 800);
  // At 15 twips to the pixel, 10965 / 15 = 731. The position counts from the left edge although
  // the window runs right to left.
  EXPECT_EQ(w.Text1->x(), 731);  // 10965 twips
  EXPECT_EQ(w.Text1->Left(), 10965);
  EXPECT_EQ(w.Label7[0]->x(), 680);
  EXPECT_EQ(w.BackColor(), platform::RGB(0, 0, 0));
  EXPECT_EQ(w.Text1->FontName(), "Arabic Transparent");
  EXPECT_TRUE(w.Text1->FontBold());
  // Solution controls exist from the start, hidden; the question is not.
  EXPECT_FALSE(w.Label9->Visible());
  EXPECT_FALSE(w.Text6->Visible());
  EXPECT_TRUE(w.Text1->Visible());
  // A plain topic window starts maximized, so the normal state above is the fixture's own choice.
  EXPECT_TRUE(topics::TopicWindow("plain", "x").WindowState() == forms::kWindowMaximized);
}

TEST(TopicWindow, NumericBoxShowsItsSignOnTheLeft) {
  struct Case {
    bool switched;
    bool signAtLeft;
  } cases[] = {{true, true}, {false, false}};
  for (const auto& c : cases) {
    practice w;
    // Without the load the box keeps the window's right-to-left direction, and the minus is
    // painted at the right end; that is the second case.
    if (c.switched) w.Load();  // the fixture switches its boxes at load
    w.Text3->setVisible(true);
    w.Text3->setAlignment(forms::kAlignLeft);
    w.Text3->setText("-0.632");
    w.show();
    const QImage img = w.Text3->grab().toImage();
    // The pixel just inside the corner stands for the background, so it must be free of text and
    // border.
    const Ink ink = InkOf(img, img.pixel(1, 1));
    // Makes sure that digits were really painted before the edge columns are judged against them.
    ASSERT_GT(ink.tallestColumn, 5);
    // The minus is a short horizontal stroke: its columns hold few rows of ink.
    const int edgeRows = c.signAtLeft ? ink.firstColumnRows : ink.lastColumnRows;
    // The edge column must hold less than half the rows of the tallest one: with a tallest column
    // of 12, 5 rows pass and 6 fail.
    EXPECT_LT(edgeRows * 2, ink.tallestColumn) << "switched " << c.switched;
  }
}

TEST(TopicWindow, NumbersKeepThePointAndLatinDigitsInEveryLocale) {
  // Captures the current default, which the loop replaces. One locale writes a decimal comma and
  // the other may use Arabic digits, so a box text built through the default locale would show
  // here.
  const QLocale saved;
  for (const char* name : {"de_DE", "ar_EG"}) {
    QLocale::setDefault(QLocale(QString::fromLatin1(name)));
    practice w;
    // The value returned is the one read from the box after writing, so it must survive the trip
    // through text.
    const double back = topics::WriteReadBack(w.Text3, 0.663);
    EXPECT_EQ(back, 0.663) << name;
    EXPECT_EQ(w.Text3->Text(), "0.663") << name;
    // Rounding to three decimals leaves a negative zero, which must lose its sign.
    topics::WriteRounded(w.Text3, -0.0004, 3);
    EXPECT_EQ(w.Text3->Text(), "0") << name;
    // The cut counts characters, the minus included: "-0.0012" becomes "-0.0" and then drops its
    // sign, while "-3.25" becomes "-3.2" without rounding.
    topics::WriteCut(w.Text3, -0.0012, 4);
    EXPECT_EQ(w.Text3->Text(), "0.0") << name;
    topics::WriteCut(w.Text3, -3.25, 4);
    EXPECT_EQ(w.Text3->Text(), "-3.2") << name;
    topics::WriteFixed4(w.Text3, -0.49375);
    EXPECT_EQ(w.Text3->Text(), "-0.4938") << name;
  }
  QLocale::setDefault(saved);
}

TEST(TopicWindow, ResetKinds) {
  practice w;
  w.show();
  w.ShowControls(w.views.solution);
  // One question control is hidden on purpose: a reset that only hides the solution must not bring
  // it back.
  w.Label7[1]->setVisible(false);

  w.ResetTo(ResetKind::HideSolution);  // solution hidden, the question left as it was
  for (auto* c : w.views.solution) EXPECT_FALSE(c->Visible()) << c->Name().toStdString();
  EXPECT_FALSE(w.Label7[1]->Visible());
  EXPECT_TRUE(w.Command1->Visible());

  w.ShowControls(w.views.solution);
  // Hidden so that the next reset has to show it again and not just leave it alone.
  w.Command1->setVisible(false);
  w.ResetTo(ResetKind::HideAllShowQuestion);
  for (auto* c : w.AllControls()) {
    const bool question = c == w.Text1 || c == w.Text2 || c == w.Label7[0] || c == w.Label7[1] ||
                          c == w.Command1;
    EXPECT_EQ(c->Visible(), question) << c->Name().toStdString();
  }

  // The frames are a subset of the solution chosen here, so Text3 can show that the rest of the
  // solution stays visible.
  w.views.frames = {w.Label9, w.Text6};
  w.ShowControls(w.views.solution);
  w.ResetTo(ResetKind::HideFrames);
  EXPECT_FALSE(w.Label9->Visible());
  EXPECT_FALSE(w.Text6->Visible());
  EXPECT_TRUE(w.Text3->Visible());
}

TEST(TopicWindow, BackgroundDoubleClickAndRightButtonReturnToTheQuestion) {
  practice w;
  w.show();
  const QPoint background(300, 250);
  // A control at this point would take the mouse events, and the window's own handling would go
  // untested.
  ASSERT_EQ(w.childAt(background), nullptr);

  Click(w.Command1);
  ASSERT_TRUE(w.Label9->Visible());
  QTest::mouseDClick(&w, Qt::LeftButton, {}, background);
  EXPECT_FALSE(w.Label9->Visible());
  EXPECT_FALSE(w.Text3->Visible());
  EXPECT_TRUE(w.Command1->Visible());

  Click(w.Command1);
  // With the button hidden, its return proves that the right click restores the question as well
  // as hiding the solution.
  w.Command1->setVisible(false);
  QTest::mouseClick(&w, Qt::LeftButton, {}, background);  // a left press changes nothing
  EXPECT_TRUE(w.Label9->Visible());
  QTest::mouseClick(&w, Qt::RightButton, {}, background);
  EXPECT_FALSE(w.Label9->Visible());
  EXPECT_TRUE(w.Command1->Visible());
  EXPECT_TRUE(w.Text1->Visible());
}

TEST(TopicWindow, SolveShowsAWholeQuotientInOneBox) {
  struct Case {
    QString a, b;
    QString text3;
    // Chooses between the single box and the fraction with its line. Text4 and Text5 are written
    // either way: 6 / 3 leaves "2" and "1" in the hidden boxes, and -6 / 8 reduces to "-3" and
    // "4".
    bool whole;
    QString num, den, single;
  } cases[] = {
      {"6", "3", "2", true, "2", "1", "2"},
      {"7", "2", "3.5", false, "7", "2", ""},
      {"-6", "8", "-0.75", false, "-3", "4", ""},
  };
  for (const auto& c : cases) {
    practice w;
    w.show();
    w.Text1->setText(c.a);
    w.Text2->setText(c.b);
    Click(w.Command1);
    EXPECT_TRUE(w.lastSolveOk);
    EXPECT_EQ(w.Text3->Text(), c.text3);
    EXPECT_EQ(w.Text4->Text(), c.num);
    EXPECT_EQ(w.Text5->Text(), c.den);
    EXPECT_EQ(w.Text6->Visible(), c.whole) << c.a.toStdString();
    EXPECT_EQ(w.Text4->Visible(), !c.whole);
    EXPECT_EQ(w.Line1->Visible(), !c.whole);
    EXPECT_EQ(w.Text5->Visible(), !c.whole);
    if (c.whole) {
      EXPECT_EQ(w.Text6->Text(), c.single);
    }
  }
}

TEST(TopicWindow, TenfoldReductionWritesThroughTheBoxes) {
  practice w;
  // 5.5 / 40 becomes 55 / 400, and dividing by 5 gives 11 / 80.
  EXPECT_TRUE(topics::ReduceTenfold(w.Text4, w.Text5, 5.5, 40));
  EXPECT_EQ(w.Text4->Text(), "11");
  EXPECT_EQ(w.Text5->Text(), "80");
  // Ten times 1.25 is still not whole, so the call returns false and leaves the tenfold values
  // 12.5 and 400 unreduced.
  EXPECT_FALSE(topics::ReduceTenfold(w.Text4, w.Text5, 1.25, 40));
  EXPECT_EQ(w.Text4->Text(), "12.5");
  EXPECT_EQ(w.Text5->Text(), "400");
  // Whatever went before, the pass reads the boxes: 0.3 x 10 is written and read as 3.
  EXPECT_TRUE(topics::ReduceTenfold(w.Text4, w.Text5, 0.3, 0.6));
  EXPECT_EQ(w.Text4->Text(), "1");
  EXPECT_EQ(w.Text5->Text(), "2");
}

TEST(TopicWindow, SignLabelsShareOneCounter) {
  {
    // The clicks give "+", "-", "+" whichever label takes them, since the sign comes from the
    // counter and not from the caption.
    practice w;
    w.show();
    Click(w.Label7[0]);  // shows "-": a fresh counter gives "+"
    EXPECT_EQ(w.Label7[0]->Caption(), "+");
    Click(w.Label7[1]);  // shows "+": the counter now gives "-"
    EXPECT_EQ(w.Label7[1]->Caption(), "-");
    Click(w.Label7[1]);
    EXPECT_EQ(w.Label7[1]->Caption(), "+");
  }
  {
    // The other order also starts with "+"; the second and fourth clicks both end on "-".
    practice w(topics::SignCounter::Order::AdvanceThenSet);
    w.show();
    Click(w.Label7[0]);
    EXPECT_EQ(w.Label7[0]->Caption(), "+");
    Click(w.Label7[0]);
    Click(w.Label7[1]);
    Click(w.Label7[1]);
    EXPECT_EQ(w.Label7[0]->Caption(), "-");
    EXPECT_EQ(w.Label7[1]->Caption(), "-");
  }
}

TEST(TopicWindow, DedicationCaptionIsReadFromItsOnePlace) {
  const QString saved = platform::DedicationCaption();
  platform::SetDedicationCaption(QString::fromUtf8("نص الاهداء"));
  practice w;
  EXPECT_EQ(w.Command1->ToolTipText(), QString::fromUtf8("نص الاهداء"));
  platform::SetDedicationCaption(saved);
}

TEST(FailedSteps, EmptyTheTargetsInsteadOfKeepingOldNumbers) {
  // A zero divisor, a text that is no number, an empty box, a decimal comma and a number beyond
  // the double range must each make the solve fail.
  const QString givens[][2] = {{"1", "0"}, {"abc", "2"}, {"", "2"}, {"1,5", "2"}, {"4", "1e400"}};
  for (const auto& g : givens) {
    practice w;
    w.show();
    // A good solve first, 6 / 4 = 1.5, fills the boxes, so finding them empty later means that
    // they were cleared.
    w.Text1->setText("6");
    w.Text2->setText("4");
    Click(w.Command1);
    ASSERT_TRUE(w.lastSolveOk);
    ASSERT_EQ(w.Text3->Text(), "1.5");
    w.Text1->setText(g[0]);
    w.Text2->setText(g[1]);
    Click(w.Command1);
    EXPECT_FALSE(w.lastSolveOk) << g[0].toStdString() << "/" << g[1].toStdString();
    for (auto* box : {w.Text3, w.Text4, w.Text5, w.Text6}) {
      EXPECT_EQ(box->Text(), "") << box->Name().toStdString() << " for " << g[0].toStdString();
    }
    EXPECT_TRUE(w.Label9->Visible());  // what ran before the failure stands
  }
}

TEST(FailedSteps, KeepWhatEarlierStepsWroteAndNeverShowNonNumbers) {
  practice w;
  // The nines are old numbers: after the run none may remain, whether its step succeeded, failed
  // or was never reached.
  topics::WriteBox(w.Text3, 9);
  topics::WriteBox(w.Text4, 9);
  topics::WriteBox(w.Text5, 9);
  const bool ok = topics::RunSteps({w.Text3, w.Text4, w.Text5}, [&] {
    topics::WriteBox(w.Text3, 2);
    // The root of a negative number fails this step, so the 3 below is not written and Text5 ends
    // up empty.
    topics::WriteBox(w.Text4, platform::Sqr(-1));
    topics::WriteBox(w.Text5, 3);
  });
  EXPECT_FALSE(ok);
  EXPECT_EQ(w.Text3->Text(), "2");
  EXPECT_EQ(w.Text4->Text(), "");
  EXPECT_EQ(w.Text5->Text(), "");

  // Values that are not finite fail before anything reaches a box.
  for (double v : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                   -std::numeric_limits<double>::infinity()}) {
    EXPECT_FALSE(topics::RunSteps({w.Text3}, [&] { topics::WriteBox(w.Text3, v); }));
    EXPECT_FALSE(topics::RunSteps({w.Text3}, [&] { topics::WriteCut(w.Text3, v, 5); }));
    EXPECT_FALSE(topics::RunSteps({w.Text3}, [&] { topics::WriteRounded(w.Text3, v, 2); }));
    EXPECT_EQ(w.Text3->Text(), "");
  }
  // Negative zero is finite and does get written, but without its sign.
  topics::WriteBox(w.Text3, -0.0);
  EXPECT_EQ(w.Text3->Text(), "0");
}

}  // namespace
