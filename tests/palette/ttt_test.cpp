#include "palette/ttt.h"

#include <QLocale>
#include <QTest>
#include <algorithm>
#include <utility>

#include "board/Texts.h"
#include "board/ds.h"
#include "palette/aydalh.h"
#include "plotter_fixture.h"

namespace tool = palette::tool;

namespace {

constexpr QRgb kBlack = 0xFF000000u;
constexpr QRgb kGreen = 0xFF00FF00u;

// A 200 x 200 pixel plotter: 10 pixels to a unit, (0, 0) at pixel (100, 100).
class TttTest : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    w = palette::TttSlot().get();
    w->SetClientSize(3000, 3000);
    w->Form_Resize();
  }
  void TearDown() override {
    Close(palette::TttSlot());
    WindowFixture::TearDown();
  }

  // One rule over from .. to, width 1, on a cleared window.
  QImage Plot(const QString& formula, const QString& from, const QString& to) {
    w->Option1->setValue(true);
    w->Text1->setText(formula);
    w->Text2->setText(from);
    w->Text3->setText(to);
    w->Text7->setText(QStringLiteral("1"));
    w->Command2_Click();
    w->Command1_Click();
    return w->image();
  }
  // The grid, axes and ticks alone: a range with from > to draws no curve.
  QImage Frame() { return Plot(QStringLiteral("x"), QStringLiteral("1"), QStringLiteral("0")); }

  static QRgb At(const QImage& im, double x, double y) {
    return im.pixel(int(std::lround(100 + 10 * x)), int(std::lround(100 - 10 * y)));
  }

  ttt* w = nullptr;
};

TEST_F(TttTest, StartsWithTheDefaultsAndOnlyTheSecondFormulaOfTheSecondRuleShown) {
  EXPECT_EQ(w->Text1->Text(), "(x-1)^2 - 3");
  EXPECT_EQ(w->Text2->Text(), "-8");
  EXPECT_EQ(w->Text3->Text(), "2");
  EXPECT_EQ(w->Text7->Text(), "2");
  EXPECT_TRUE(w->Option2->Value());
  EXPECT_FALSE(w->Option1->Value());
  EXPECT_TRUE(w->Text4->Visible());
  EXPECT_FALSE(w->Text5->Visible());
  EXPECT_FALSE(w->Text6->Visible());
  EXPECT_EQ(w->WindowState(), forms::kWindowMaximized);
  EXPECT_EQ(w->Caption(), board::DedicationCaption());

  // A plot with two rules shows the second rule's boxes; one rule hides all three.
  w->Command1_Click();
  EXPECT_TRUE(w->Text5->Visible());
  EXPECT_TRUE(w->Text6->Visible());
  w->Option1->setValue(true);
  EXPECT_FALSE(w->Text4->Visible());
  EXPECT_FALSE(w->Text5->Visible());
  EXPECT_FALSE(w->Text6->Visible());
  w->Option2->setValue(true);
  EXPECT_TRUE(w->Text4->Visible() && w->Text5->Visible() && w->Text6->Visible());
}

TEST_F(TttTest, CurveWidthIsTheRoundedWidthBoxOrStaysAtTheTicksWidth) {
  const struct {
    const char* text;
    int width;
  } cases[] = {{"3.5", 4}, {"2.5", 2}, {"2", 2}, {"1", 1}, {"0", 5}, {"-3", 5}, {"0.4", 5}, {"abc", 5},
               {"70000", 5}, {" 7 ", 7}};
  for (const auto& c : cases) {
    w->Text7->setText(QString::fromLatin1(c.text));
    w->Command1_Click();
    EXPECT_EQ(w->DrawWidth(), c.width) << c.text;
  }
}

TEST_F(TttTest, EqualRangeEndsDrawExactlyOnePoint) {
  const QImage frame = Frame();
  const QImage one = Plot(QStringLiteral("x"), QStringLiteral("5.52"), QStringLiteral("5.52"));
  EXPECT_EQ(CountDifferences(frame, one), 1);
  EXPECT_EQ(At(one, 5.52, 5.52), kBlack);
}

TEST_F(TttTest, OneRuleDrawsOnlyTheFirstFormula) {
  w->Text4->setText(QStringLiteral("5"));
  const QImage a = Plot(QStringLiteral("x"), QStringLiteral("-8"), QStringLiteral("2"));
  w->Text4->setText(QStringLiteral("-5"));
  const QImage b = Plot(QStringLiteral("x"), QStringLiteral("-8"), QStringLiteral("2"));
  EXPECT_EQ(CountDifferences(a, b), 0);
  EXPECT_NE(At(a, 4.3, 5), kBlack);

  // With two rules the second formula is drawn over its own range.
  w->Option2->setValue(true);
  w->Command2_Click();
  w->Command1_Click();
  EXPECT_EQ(At(w->image(), 4.3, -5), kBlack);
}

TEST_F(TttTest, CapitalXPlotsTheSameCurve) {
  const QImage lower = Plot(QStringLiteral("(x-1)^2 - 3"), QStringLiteral("-8"), QStringLiteral("2"));
  const QImage upper = Plot(QStringLiteral("(X-1)^2 - 3"), QStringLiteral("-8"), QStringLiteral("2"));
  EXPECT_GT(CountDifferences(Frame(), lower), 100);
  EXPECT_EQ(CountDifferences(lower, upper), 0);
}

TEST_F(TttTest, StatementWritesAPointUnderACommaLocale) {
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  const QImage im = Plot(QStringLiteral("x"), QStringLiteral("-7.991"), QStringLiteral("-7.991"));
  QLocale::setDefault(before);
  EXPECT_DOUBLE_EQ(w->ScriptControl1.X(), -7.991);
  EXPECT_EQ(At(im, -7.991, -7.991), kBlack);
}

TEST_F(TttTest, FailingFormulaKeepsThePreviousYFromZero) {
  const QImage frame = Frame();
  // No root below 0: the run lies on the x axis up to 0, then the curve rises.
  const QImage im = Plot(QStringLiteral("sqr(x)"), QStringLiteral("-8"), QStringLiteral("2"));
  for (double x : {-7.7, -5.3, -2.3, -0.5}) EXPECT_EQ(At(im, x, 0), kBlack) << x;
  EXPECT_EQ(At(im, 1.3, 0), At(frame, 1.3, 0));  // the curve has left the axis there
  EXPECT_EQ(At(im, 1.96, 1.4), kBlack);

  EXPECT_TRUE(boxes.calls.isEmpty());
}

// A formula that does not parse, or has a value nowhere in its range, is no curve: the
// teacher is told, and no run along the axis passes for one.
TEST_F(TttTest, AFormulaWithoutAValueIsSaidSoAndDrawsNothing) {
  const QImage frame = Frame();
  for (const char* formula : {"x x", "(x+1", "sqr(-1-x*x)", "1/0"}) {
    SCOPED_TRACE(formula);
    boxes.calls.clear();
    const QImage im = Plot(QString::fromLatin1(formula), QStringLiteral("-3"), QStringLiteral("3"));
    for (double x : {-2.7, -0.5, 2.9}) EXPECT_EQ(At(im, x, 0), At(frame, x, 0)) << x;
    ASSERT_EQ(boxes.calls.size(), 1);
    EXPECT_EQ(boxes.calls[0].prompt, QString::fromUtf8("الصيغة غير صحيحة"));
  }
}

TEST_F(TttTest, SecondRuleStartsFromTheLastYOfTheFirst) {
  w->Option2->setValue(true);
  w->Text1->setText(QStringLiteral("3"));
  w->Text2->setText(QStringLiteral("-8"));
  w->Text3->setText(QStringLiteral("0"));
  // No root below 5: the second rule runs at the first rule's last y up to 5.
  w->Text4->setText(QStringLiteral("sqr(x-5)"));
  w->Text5->setText(QStringLiteral("2"));
  w->Text6->setText(QStringLiteral("8"));
  w->Command1_Click();
  EXPECT_EQ(At(w->image(), 3.3, 3), kBlack);
  EXPECT_EQ(At(w->image(), 3.3, 0), kGreen);
}

TEST_F(TttTest, HugeRangesAndHugeXEndTheRule) {
  // The point count is capped...
  Plot(QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1e300"));
  EXPECT_NEAR(w->ScriptControl1.X(), (kMaxPlotPoints - 1) * 0.009, 1);
  // ...and a step that no longer moves x ends the rule after its first point.
  Plot(QStringLiteral("0"), QStringLiteral("1e20"), QStringLiteral("1e21"));
  EXPECT_EQ(w->ScriptControl1.X(), 1e20);
}

TEST(WalkRange, StepsByRepeatedAdditionAndAlwaysEnds) {
  const struct {
    double from, to, step;
    std::int64_t points;
  } cases[] = {
      {1, 0, 0.009, 0},       {1, 1, 0.009, 1},       {-8, 2, 0.009, 1112},  {2, 8, 0.009, 667},
      {-6, 6, 0.001, 12000},  {0, 1e300, 0.001, kMaxPlotPoints},  {1e20, 1e21, 0.009, 1},
  };
  for (const auto& c : cases) {
    double last = 0;
    EXPECT_EQ(WalkRange(c.from, c.to, c.step, [&](double x) { last = x; }), c.points) << c.from << " " << c.to;
    if (c.points > 0) {
      EXPECT_LE(last, c.to);
    }
  }
}

TEST(PlotPointBudget, CountsTheRangeAndCapsIt) {
  EXPECT_EQ(PlotPointBudget(1, 0, 0.009), 0);
  EXPECT_EQ(PlotPointBudget(1, 1, 0.009), 2);
  EXPECT_EQ(PlotPointBudget(-8, 2, 0.009), 1113);
  EXPECT_EQ(PlotPointBudget(-6, 6, 0.001), 12002);
  EXPECT_EQ(PlotPointBudget(0, 1e300, 0.001), kMaxPlotPoints);
  EXPECT_EQ(PlotPointBudget(-1.7e308, 1.7e308, 0.001), kMaxPlotPoints);
}

TEST_F(TttTest, PlotsAccumulateUntilCleared) {
  const QImage first = Plot(QStringLiteral("x"), QStringLiteral("-8"), QStringLiteral("2"));
  w->Text1->setText(QStringLiteral("-x"));
  w->Command1_Click();
  EXPECT_EQ(At(w->image(), -5.3, -5.3), kBlack);
  EXPECT_EQ(At(w->image(), -5.3, 5.3), kBlack);
  EXPECT_GT(CountDifferences(first, w->image()), 100);

  w->Command2_Click();
  QImage empty(w->image().size(), QImage::Format_RGB32);
  empty.fill(platform::ToQColor(0x80000005u));
  EXPECT_EQ(CountDifferences(empty, w->image()), 0);
}

TEST_F(TttTest, PlotGoesToTheClipboardAndBecomesTheBoardBackground) {
  ds& b = board::Board();
  b.setDrawWidth(1);
  b.Line(150, 50, 160, 50, 0x0000FFu);  // earlier drawing inside the plot's area
  clip.calls.clear();
  w->Command1_Click();

  EXPECT_EQ(clip.calls, QStringList({"Clear", "SetPicture"}));
  EXPECT_EQ(clip.picture.image(), w->image());
  EXPECT_EQ(b.picture().image(), w->image());
  EXPECT_EQ(b.image().copy(0, 0, 200, 200), w->image());

  // Closing the plotter leaves the board's picture in place.
  Close(palette::TttSlot());
  EXPECT_EQ(b.image().pixel(155, 50), clip.picture.image().pixel(155, 50));
}

TEST_F(TttTest, CloseDiscardsTheStateAndTheNextShowingStartsFromTheDefaults) {
  w->Text1->setText(QStringLiteral("x"));
  w->Command1_Click();
  EXPECT_NE(w->ScriptControl1.X(), 0);
  w->Command3_Click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(palette::TttSlot().IsLoaded());
  ttt* again = palette::TttSlot().get();
  EXPECT_EQ(again->Text1->Text(), "(x-1)^2 - 3");
  EXPECT_EQ(again->ScriptControl1.X(), 0);
  w = again;
}

TEST_F(TttTest, FormulaBoxTypesInLatinLetters) {
  const struct {
    int layoutIndex;  // 0 US English, 1 Arabic
    bool gotFocus;
    const char* call;
  } cases[] = {{1, true, "Previous"}, {0, true, nullptr}, {1, false, "Next"}, {0, false, nullptr}};
  for (const auto& c : cases) {
    layouts.index = c.layoutIndex;
    layouts.calls.clear();
    c.gotFocus ? w->Text1_GotFocus() : w->Text1_LostFocus();
    QStringList expected{"Current"};
    if (c.call) expected << c.call;
    EXPECT_EQ(layouts.calls, expected) << c.layoutIndex << c.gotFocus;
  }
}

}  // namespace

namespace {

TEST_F(WindowFixture, PaletteButtonTwoShowsTheLoadedPlotterWithItsState) {
  palko& p = Start();
  EXPECT_FALSE(palette::TttSlot().IsLoaded());
  p.Label4[tool::Plotter]->Click();
  ttt* w = palette::TttSlot().peek();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  w->Text1->setText(QStringLiteral("x"));
  w->Hide();
  p.Label4[tool::Plotter]->Click();
  EXPECT_EQ(palette::TttSlot().peek(), w);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->Text1->Text(), "x");
  Close(palette::TttSlot());
}

}  // namespace

namespace {

// The darkest columns of a text box's inside, unfocused so no cursor is drawn: where its
// text's ink starts and ends.
std::pair<int, int> InkColumns(forms::TextBox& box) {
  box.clearFocus();
  const QImage im = box.grab().toImage();
  int left = im.width(), right = -1;
  for (int y = 3; y < im.height() - 3; ++y)
    for (int x = 3; x < im.width() - 3; ++x)
      if (qGray(im.pixel(x, y)) < 110) left = std::min(left, x), right = std::max(right, x);
  return {left, right};
}

// Typed into a range box, a number shows whole or is not taken: a box that scrolled would
// show only the end ("000" for -100000, "200" for 1e200) and draw a range nobody sees.
TEST_F(TttTest, RangeBoxesShowWholeWhatTheyTakeAndTakeRangesToTwoDecimals) {
  aydalh& small = *palette::AydalhSlot();
  struct Case {
    const char* typed;
    bool taken;
  };
  const Case cases[] = {{"-9.75", true}, {"-10.5", true}, {"10.25", true}, {"-2.5", true}, {"100", true},
                        {"-100000", false}, {"1e200", false}};
  for (forms::TextBox* box : {w->Text2, w->Text3, w->Text6, small.Text2, small.Text5}) {
    box->Parent()->Show();
    box->show();
    // The same font in a box wide enough for anything typed here.
    forms::TextBox wide(box->Parent(), QStringLiteral("wide"));
    wide.setFont(box->font());
    wide.resize(400, box->height());
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << box->Parent()->objectName().toStdString() << "."
                                      << box->Name().toStdString() << " " << c.typed);
      const QString typed = QString::fromLatin1(c.typed);
      box->setText(QString());
      box->setFocus();
      QTest::keyClicks(box, typed);
      if (c.taken) {
        EXPECT_EQ(box->Text().toStdString(), typed.toStdString());
      } else {
        EXPECT_TRUE(typed.startsWith(box->Text()) && box->Text().size() < typed.size()) << box->Text().toStdString();
      }
      wide.setText(box->Text());
      const auto [l, r] = InkColumns(*box);
      const auto [wl, wr] = InkColumns(wide);
      ASSERT_GE(r, 0) << "no text shown";
      // Placed half a pixel apart, the same text may spread one column more or less.
      EXPECT_NEAR(r - l, wr - wl, 1) << "shows " << r - l + 1 << " of " << wr - wl + 1 << " columns";
    }
  }
  Close(palette::AydalhSlot());
}

}  // namespace
