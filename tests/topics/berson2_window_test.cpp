// The ready-sums window driven through its buttons: what r and its kind show, sums with no
// r, the random sums, and when the board receives the window.

#include <gtest/gtest.h>

#include <QImage>
#include <QLocale>
#include <algorithm>
#include <vector>

#include "tests/topics/fake_board.h"
#include "platform/basic.h"
#include "platform/forms/picture.h"
#include "platform/forms/surface.h"
#include "topics/common/registry.h"
#include "topics/statistics/berson2.h"

namespace {

// A loaded window with a board of its own that starts on a 1-pixel marker.
struct Fixture {
  berson2 w;
  SurfaceBoard board;

  // The board is attached and marked before Load, so a hand-over during loading would be noticed
  // too.
  Fixture() {
    w.board = &board;
    Mark();
    w.Load();
  }
  void Mark() {
    QImage marker(1, 1, QImage::Format_RGB32);
    marker.fill(Qt::red);
    board.setPicture(forms::Picture::FromImage(marker));
  }
  // Anything handed over replaces the marker, and a picture of any width other than 1 counts as
  // the window's.
  bool HandedOver() const { return board.picture().width() != 1; }
  // The order is Σx, Σy, Σxy, Σx², Σy², n. Type, the range check and the scripted draw all index
  // by it.
  std::vector<forms::TextBox*> Boxes() const { return {w.Text1, w.Text2, w.Text3, w.Text4, w.Text5, w.Text6}; }
  // Fills the boxes from the first on and leaves the rest as they are; more than six texts would
  // index past the end.
  void Type(const std::vector<QString>& texts) {
    for (size_t i = 0; i < texts.size(); ++i) Boxes()[i]->setText(texts[i]);
  }
  // A blanked result is a single space in both places, not an empty string.
  bool Blank() const { return w.Text8->Text() == " " && w.Label13->Caption() == " "; }
};

bool ShowsNoNonNumber(const QString& t) {
  return !t.contains("nan", Qt::CaseInsensitive) && !t.contains("inf", Qt::CaseInsensitive);
}

// Row two by hand: 5·110 - 15·30 = 100 over √(50 · 200) = 100 gives 1. The row with r = 2 cannot
// come from real data, but typed sums are shown as they work out: 100 over √(50 · 50).
TEST(Berson2Window, CoefficientButtonShowsRAndItsKind) {
  struct Case {
    std::vector<QString> sums;
    const char* r;
    const char* kind;
  };
  const std::vector<Case> table{
      {{"1328", "408", "68216", "221184", "21176", "8"}, "0.9377", "طردى"},
      {{"15", "30", "110", "55", "220", "5"}, "1", "طردى تام"},
      {{"15", "-30", "-110", "55", "220", "5"}, "-1", "عكسى تام"},
      {{"15", "30", "90", "55", "220", "5"}, "0", "لا يوجد ارتباط"},
      {{"10", "10", "40", "30", "30", "5"}, "2", "طردى"},
      {{" 15", "30 ", "8 2", "55", "220", "5"}, "-0.4", "عكسى"},  // blanks inside are read past
  };
  Fixture f;
  for (const Case& c : table) {
    SCOPED_TRACE(c.r);
    // The window is shared by all rows, so the marker is put back each time; otherwise the first
    // hand-over would satisfy every later row.
    f.Mark();
    f.Type(c.sums);
    f.w.Command3->click();
    EXPECT_EQ(f.w.Text8->Text(), c.r);
    EXPECT_EQ(f.w.Label13->Caption(), QString::fromUtf8(c.kind));
    // The field holds the four-place value that is displayed, not the longer quotient behind it.
    EXPECT_DOUBLE_EQ(f.w.CorrelationR, platform::Val(c.r));
    EXPECT_TRUE(f.HandedOver());
  }
  EXPECT_EQ(f.w.ValueCount, 5);
}

TEST(Berson2Window, ResultIsWrittenWithAPointInACommaLocale) {
  // Copies the default locale before it is changed. The default is process-wide, so it is restored
  // before the check, and a failure cannot leave later tests with decimal commas.
  const QLocale kept;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  Fixture f;
  f.Type({"1328", "408", "68216", "221184", "21176", "8"});
  f.w.Command3->click();
  QLocale::setDefault(kept);
  EXPECT_EQ(f.w.Text8->Text(), "0.9377");
}

// In the first row 5·45 - 15² = 0, so there is nothing to divide by. The 1e20 row does have a
// quotient, but it is too large to be written with four fixed places.
TEST(Berson2Window, SumsWithNoRBlankTheResultAndHandNothingOver) {
  const std::vector<std::vector<QString>> failing{
      {"15", "30", "110", "45", "220", "5"},  // Sxx 0
      {"", "", "", "", "", ""},
      {"15", "30", "110", "55", "220", "abc"},
      {"0", "0", "1e20", "1", "1", "1"},      // beyond the fixed point
      {"1e400", "30", "110", "55", "220", "5"},  // beyond the double range
  };
  Fixture f;
  for (const auto& sums : failing) {
    SCOPED_TRACE(sums[0].toStdString() + " " + sums[5].toStdString());
    // A good result first, so that a kept one would show.
    f.Type({"1328", "408", "68216", "221184", "21176", "8"});
    f.w.Command3->click();
    ASSERT_EQ(f.w.Text8->Text(), "0.9377");
    // The good result has just gone to the board, so the marker must return before the failing
    // sums are tried.
    f.Mark();
    f.Type(sums);
    f.w.Command3->click();
    EXPECT_TRUE(f.Blank()) << f.w.Text8->Text().toStdString();
    EXPECT_TRUE(ShowsNoNonNumber(f.w.Text8->Text()));
    EXPECT_FALSE(f.HandedOver());
  }
  // After all the failures the same window still solves good sums.
  f.Type({"15", "30", "110", "55", "220", "5"});
  f.w.Command3->click();
  EXPECT_EQ(f.w.Text8->Text(), "1");
}

TEST(Berson2Window, OpensOnDrawnSumsWithNoResultAndTheBoardUntouched) {
  Fixture f;
  // The lowest and highest value of each sum, in the order of Boxes().
  const int lo[6] = {100, 30, 80, 600, 100, 5}, hi[6] = {299, 129, 779, 2599, 399, 8};
  for (int i = 0; i < 6; ++i) {
    const QString t = f.Boxes()[i]->Text();
    bool whole = false;
    const int v = t.toInt(&whole);
    EXPECT_TRUE(whole) << t.toStdString();
    EXPECT_GE(v, lo[i]);
    EXPECT_LE(v, hi[i]);
  }
  EXPECT_TRUE(f.Blank());
  EXPECT_FALSE(f.HandedOver());
  // The drawn sums give an r within one.
  f.w.Command3->click();
  // Holds because a drawing whose r lies beyond one is rejected and drawn again; six independent
  // draws would not ensure it.
  EXPECT_LE(std::fabs(platform::Val(f.w.Text8->Text())), 1.0);
  EXPECT_TRUE(f.HandedOver());
}

TEST(Berson2Window, RandomDrawsAreConsistentAndBlankTheResult) {
  Fixture f;
  for (int run = 0; run < 150; ++run) {
    // A result is produced first, so that the draw has something to blank, and the marker follows
    // because this click hands the window over.
    f.w.Command3->click();
    f.Mark();
    f.w.Command1->click();
    ASSERT_TRUE(f.Blank());
    EXPECT_FALSE(f.HandedOver());
    f.w.Command3->click();
    const double r = platform::Val(f.w.Text8->Text());
    ASSERT_GE(r, -1);
    ASSERT_LE(r, 1);
  }
}

TEST(Berson2Window, ScriptedDrawWithNoSpreadIsDrawnAgain) {
  Fixture f;
  // Σx 299 with Σx² 600 and n 5 has no spread; the second drawing is written.
  platform::ScriptRnd({199.5 / 200, 20.5 / 100, 320.5 / 700, 0.5 / 2000, 100.5 / 300, 0.5 / 4,
                       0.5 / 200, 0.5 / 100, 560.5 / 700, 1500.5 / 2000, 100.5 / 300, 0.5 / 4});
  // Each scripted value sits in the middle of its slot: 199.5 / 200 over 100..299 gives 299. The
  // first six fail since 5·600 is far below 299²; the next six give 200 / √(500 · 100) = 0.8944.
  f.w.Command1->click();
  // The script is global, so it is cleared before later code draws again.
  platform::ClearScriptedRnd();
  std::vector<QString> shown;
  for (auto* b : f.Boxes()) shown.push_back(b->Text());
  EXPECT_EQ(shown, (std::vector<QString>{"100", "30", "640", "2100", "200", "5"}));
  f.w.Command3->click();
  EXPECT_EQ(f.w.Text8->Text(), "0.8944");
  EXPECT_EQ(f.w.Label13->Caption(), QString::fromUtf8("طردى"));
}

// The window is hidden, not unloaded: a new load would draw fresh sums and blank the result, so
// the kept 15 and 1 tell the two apart.
TEST(Berson2Window, FinishHidesAndKeepsTheResult) {
  Fixture f;
  f.w.Show();
  f.Type({"15", "30", "110", "55", "220", "5"});
  f.w.Command3->click();
  f.w.Command2->click();
  EXPECT_FALSE(f.w.isVisible());
  f.w.Show();
  EXPECT_EQ(f.w.Text8->Text(), "1");
  EXPECT_EQ(f.w.Text1->Text(), "15");
}

TEST(Berson2Window, ListedUnderStatisticsAsAFixedSizeWindow) {
  topics::TopicRegistry registry;
  topics::RegisterTopicWindows(registry);
  auto it = std::find_if(registry.Entries().begin(), registry.Entries().end(),
                         [](const auto& e) { return e.kind == "berson2"; });
  // Stops here when the entry is absent, since the lines below dereference the iterator.
  ASSERT_NE(it, registry.Entries().end());
  EXPECT_EQ(it->subject, topics::StatisticsSubject());
  EXPECT_EQ(it->listText, QString::fromUtf8("بيرسون قيم جاهزة"));
  forms::Form* w = registry.get("berson2");
  EXPECT_EQ(w->Caption(), QString::fromUtf8("بيرسون قيم جاهزة"));
  EXPECT_EQ(w->WindowState(), forms::kWindowNormal);
}

}  // namespace
