// The three-equations solver through its one button: textbook systems, systems that need
// a row exchange beyond the next row, scaled and nearly singular ones, overflow, and many
// random whole systems against the exact solution by Cramer's rule.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <array>
#include <cmath>
#include <random>

#include "platform/basic.h"
#include "platform/services/msgbox.h"
#include "tests/topics/fake_board.h"
#include "topics/algebra/threem.h"

namespace {

using Row = std::array<double, 4>;  // x, y, z coefficients and the right side

// The window holds a pointer to board. Members are destroyed in reverse order, so w must stay
// declared last to go before the fakes it uses.
struct Fixture {
  services::FakeMessageBoxes messages;
  FakeBoard board;
  threem w;

  Fixture() {
    // The fake has to be in place before the button is used, so that a refusal is recorded in
    // messages.
    services::SetMsgBox(&messages);
    w.board = &board;
    w.Load();
    w.show();
  }
  // Runs before the members are destroyed, so the service never keeps a pointer to a dead fake.
  ~Fixture() { services::SetMsgBox(nullptr); }

  // Coefficient boxes are numbered four to a row with the fourth left out: i * 4 + j + 1 gives 1 2
  // 3, 5 6 7, 9 10 11. Right sides go to b[1] to b[3].
  void Type(const std::array<Row, 3>& rows) {
    for (size_t i = 0; i < 3; ++i) {
      // Seventeen significant digits bring a double back unchanged from its text, so values such
      // as 0.1 or 2e-9 aren't altered on the way in.
      for (size_t j = 0; j < 3; ++j) w.Text1[i * 4 + j + 1]->setText(QString::number(rows[i][j], 'g', 17));
      w.b[i + 1]->setText(QString::number(rows[i][3], 'g', 17));
    }
  }
  QStringList Results() const { return {w.ans[1]->Text(), w.ans[2]->Text(), w.ans[3]->Text()}; }
  // Demands exactly one message, so a test that has already caused one must clear the calls first.
  bool Refused() const {
    return messages.calls.size() == 1 &&
           messages.calls[0].prompt == QStringLiteral("Invalid or Inconplete set of equations") &&
           messages.calls[0].style == services::vbOKOnly && messages.calls[0].title.isEmpty();
  }
};

// The results are compared as text: a positive number has a space in the place of its sign, and
// there is no 0 before the point, so 2/3 reads " .66667".
struct SolvedCase {
  const char* what;
  std::array<Row, 3> rows;
  QStringList results;
};

TEST(Threem, SolvesSystemsIntoFiveDecimalForm) {
  // The rows aim at different traps. With x only in the third equation, the first pivot lies two
  // rows down. Scaling by 1e-9 shrinks the determinant from 7 to 7e-27, so a fixed cut-off near
  // zero would wrongly refuse a good system. The 1e12 row does the same to a limit taken from the
  // largest coefficient.
  const SolvedCase cases[] = {
      {"textbook", {{{1, 1, 1, 6}, {2, -1, 1, 3}, {1, 2, -1, 2}}}, {" 1", " 2", " 3"}},
      {"negative roots", {{{3, 2, -1, 1}, {2, -2, 4, -2}, {-1, 0.5, -1, 0}}}, {" 1", "-2", "-2"}},
      {"halves", {{{1, 1, 0, 1}, {1, -1, 0, 0}, {0, 0, 1, 2}}}, {" .5", " .5", " 2"}},
      {"first coefficient 0", {{{0, 1, 1, 5}, {1, 1, 1, 6}, {2, 1, -1, 1}}}, {" 1", " 2", " 3"}},
      {"x only in the third equation", {{{0, 1, 1, 5}, {0, 1, -1, -1}, {1, 1, 1, 6}}}, {" 1", " 2", " 3"}},
      {"pivoting", {{{2, 1, -1, 8}, {-3, -1, 2, -11}, {-2, 1, 2, -3}}}, {" 2", " 3", "-1"}},
      {"thirds", {{{3, 0, 0, 1}, {0, 3, 0, 2}, {0, 0, 3, -2}}}, {" .33333", " .66667", "-.66667"}},
      {"decimals", {{{0.5, 0.25, 0, 1}, {0, 1, -1, 0.5}, {1, 0, 2, 4}}}, {" 1", " 2", " 1.5"}},
      {"scaled by 1e-9",
       {{{1e-9, 1e-9, 1e-9, 6e-9}, {2e-9, -1e-9, 1e-9, 3e-9}, {1e-9, 2e-9, -1e-9, 2e-9}}},
       {" 1", " 2", " 3"}},
      {"one large equation", {{{1e12, 0, 0, 1e12}, {0, 1, 0, 2}, {0, 0, 1, 3}}}, {" 1", " 2", " 3"}},
  };
  for (const SolvedCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A new window for each case, so neither old results nor an earlier hand-over can satisfy the
    // checks.
    Fixture f;
    f.Type(c.rows);
    f.w.Command1_Click();
    EXPECT_TRUE(f.messages.calls.isEmpty());
    EXPECT_EQ(f.Results(), c.results);
    EXPECT_EQ(f.board.handOvers, 1);
  }
}

TEST(Threem, RefusesSystemsWithoutOneSolutionAndKeepsTheResults) {
  // In the rounding case the first and third rows add up to twice the second, yet 0.1 and its like
  // are inexact in binary, so elimination may leave a tiny pivot instead of 0. In the overflow
  // case, eliminating x gives 2e308.
  const std::pair<const char*, std::array<Row, 3>> cases[] = {
      {"third the sum of the others", {{{1, 2, 3, 1}, {2, 1, 1, 2}, {3, 3, 4, 3}}}},
      {"singular only up to rounding", {{{0.1, 0.2, 0.3, 1}, {0.4, 0.5, 0.6, 2}, {0.7, 0.8, 0.9, 3}}}},
      {"overflow", {{{1e308, 1e308, 0, 1}, {-1e308, 1e308, 0, 1}, {0, 0, 1, 1}}}},
      {"an equation of zeros", {{{1, 1, 1, 6}, {0, 0, 0, 0}, {1, 2, -1, 2}}}},
  };
  for (const auto& [what, rows] : cases) {
    SCOPED_TRACE(what);
    Fixture f;
    // A good system is solved first to fill the results with 1, 2, 3. Only then can the test tell
    // that a refusal leaves them alone; the single hand-over expected below is also from this
    // solve.
    f.Type({{{1, 1, 1, 6}, {2, -1, 1, 3}, {1, 2, -1, 2}}});
    f.w.Command1_Click();
    f.messages.calls.clear();
    f.Type(rows);
    f.w.Command1_Click();
    EXPECT_TRUE(f.Refused());
    EXPECT_EQ(f.Results(), (QStringList{" 1", " 2", " 3"}));
    EXPECT_EQ(f.board.handOvers, 1);
  }
}

TEST(Threem, AllBoxesEmptyOrNotNumbersGiveTheMessage) {
  for (const char* text : {"", "abc"}) {
    SCOPED_TRACE(text);
    Fixture f;
    for (int m : {1, 2, 3, 5, 6, 7, 9, 10, 11}) f.w.Text1[static_cast<size_t>(m)]->setText(text);
    f.w.Command1_Click();
    EXPECT_TRUE(f.Refused());
    EXPECT_EQ(f.Results(), (QStringList{"", "", ""}));
    EXPECT_EQ(f.board.handOvers, 0);
  }
}

// Whole coefficients -9..9: the exact solution is Dx/D, Dy/D, Dz/D.
TEST(Threem, RandomWholeSystemsAgreeWithCramersRule) {
  std::mt19937 gen(20261227);
  std::uniform_int_distribution<int> coef(-9, 9);
  int singular = 0;
  for (int trial = 0; trial < 400; ++trial) {
    std::array<std::array<long long, 4>, 3> m{};
    for (auto& row : m)
      for (auto& v : row) v = coef(gen);
    // Every eighth trial, 50 of the 400. The right side is summed too, so these systems have
    // endless solutions rather than none.
    if (trial % 8 == 0)  // make some singular on purpose: row 3 = row 1 + row 2
      for (size_t j = 0; j < 4; ++j) m[2][j] = m[0][j] + m[1][j];
    // Expands along the first row, with column `replace` taken from the right side. An index that
    // matches no column, such as 9, gives the plain determinant D. Whole arithmetic keeps it
    // exact, so comparing with 0 is reliable.
    auto det = [&](size_t replace) {
      auto a = [&](size_t i, size_t j) { return j == replace ? m[i][3] : m[i][j]; };
      return a(0, 0) * (a(1, 1) * a(2, 2) - a(1, 2) * a(2, 1)) - a(0, 1) * (a(1, 0) * a(2, 2) - a(1, 2) * a(2, 0)) +
             a(0, 2) * (a(1, 0) * a(2, 1) - a(1, 1) * a(2, 0));
    };
    const long long d = det(9);
    Fixture f;
    std::array<Row, 3> rows{};
    for (size_t i = 0; i < 3; ++i)
      for (size_t j = 0; j < 4; ++j) rows[i][j] = static_cast<double>(m[i][j]);
    f.Type(rows);
    f.w.Command1_Click();
    SCOPED_TRACE(testing::Message() << "trial " << trial << " det " << d);
    if (d == 0) {
      ++singular;
      EXPECT_TRUE(f.Refused());
      EXPECT_EQ(f.board.handOvers, 0);
      // Leaves before the division by d below.
      continue;
    }
    ASSERT_TRUE(f.messages.calls.isEmpty());
    for (size_t v = 0; v < 3; ++v) {
      const double exact = static_cast<double>(det(v)) / static_cast<double>(d);
      // Rounding to five decimals may move a value by half a unit of the fifth, 0.5e-5; the 1e-12
      // allows for error in the double arithmetic.
      EXPECT_LE(std::fabs(platform::Val(f.w.ans[v + 1]->Text()) - exact), 0.5e-5 + 1e-12) << v;
      // A tiny negative left by rounding must not show as a signed zero.
      EXPECT_NE(f.w.ans[v + 1]->Text(), "-0");
    }
    EXPECT_EQ(f.board.handOvers, 1);
  }
  // Guards the test itself: the refusal branch must have run at least once.
  EXPECT_GT(singular, 0);
}

TEST(Threem, OpensCentredFixedAndTabsInItsOrder) {
  Fixture f;
  EXPECT_EQ(f.w.BorderStyle(), forms::kBorderFixedSingle);
  EXPECT_FALSE(f.w.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_NE(f.w.WindowState(), forms::kWindowMaximized);
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_LE(std::abs(f.w.geometry().center().x() - area.center().x()), 40);
  EXPECT_LE(std::abs(f.w.geometry().center().y() - area.center().y()), 40);
  for (int m : {1, 2, 3, 5, 6, 7, 9, 10, 11}) EXPECT_EQ(f.w.Text1[static_cast<size_t>(m)]->Text(), "");

  std::vector<QWidget*> expected;
  for (int m : {1, 2, 3, 5, 6, 7, 9, 10, 11}) expected.push_back(f.w.Text1[static_cast<size_t>(m)]);
  // The button comes between the coefficients and the right sides, so this order can't be replaced
  // by reading order.
  expected.push_back(f.w.Command1);
  for (size_t i = 1; i <= 3; ++i) expected.push_back(f.w.b[i]);
  for (size_t i = 1; i <= 3; ++i) expected.push_back(f.w.ans[i]);
  // The next control that Tab reaches: labels and lines are in the chain but take no focus.
  auto nextTabStop = [&](QWidget* from) {
    QWidget* w = from->nextInFocusChain();
    // The focus chain is a ring, so coming back to the start ends the walk even if no other
    // control takes Tab.
    while (w != from && !((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(&f.w) && w->isEnabled()))
      w = w->nextInFocusChain();
    return w;
  };
  for (size_t i = 0; i + 1 < expected.size(); ++i)
    EXPECT_EQ(nextTabStop(expected[i]), expected[i + 1]) << expected[i]->objectName().toStdString() << " " << i;
}

}  // namespace
