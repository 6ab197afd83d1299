/*
 * Runs one formula language through its two entry points. Formula compiles a text and is evaluated
 * at an x passed in; ScriptControl keeps X between calls, changes it through assignment statements
 * and evaluates texts against it. The value and error tables pass through Case and Check, while
 * the later tests cover length, nesting, state kept across failures, and locale. A failed compile
 * is not thrown: it travels inside the Formula and comes out as the error of Evaluate, so syntax
 * and arithmetic failures are checked the same way.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <QString>

#include <clocale>
#include <cmath>
#include <optional>

#include "platform/basic.h"
#include "platform/script/script.h"

namespace {

using script::Error;
using script::Formula;
using script::Result;
using script::ScriptControl;

struct Case {
  const char* formula;
  double x;
  std::optional<double> value;  // nullopt: the formula must fail
  // The default lets rows that expect a value stop after three members; failing rows are built by
  // Fails, which sets the error and leaves value empty.
  Error error = Error::None;
};

Case Fails(const char* f, double x, Error e) { return {f, x, std::nullopt, e}; }

// The failed ASSERT_TRUE leaves only this function, so the caller's loop goes on to the next row.
// The trace adds the formula and x to each message, since all rows share these lines.
void Check(const Case& c, const Result& r) {
  SCOPED_TRACE(testing::Message() << '"' << c.formula << "\" at x = " << c.x);
  if (c.value) {
    ASSERT_TRUE(r.ok()) << "error " << static_cast<int>(r.error);
    EXPECT_DOUBLE_EQ(*c.value, r.value);
  } else {
    EXPECT_FALSE(r.ok()) << "value " << r.value;
    EXPECT_EQ(c.error, r.error);
  }
}

TEST(ScriptFormula, ValuesAndFailures) {
  const Case cases[] = {
      // The plotters' defaults, and X in either case.
      {"(x-1)^2 - 3", -8, 78},
      {"(X-1)^2 - 3", 2.5, -0.75},
      {"abs(x+1)", -4, 3},
      {"ABS(X+1)", 4, 5},
      // Precedence: "^" above unary minus, left to right, "\" below "*", Mod below "\".
      {"-2^2", 0, -4},
      {"2^-1", 0, 0.5},
      {"-x^2", 3, -9},
      {"2^3^2", 0, 64},
      {"2^-2^2", 0, 0.0625},
      {"2--1", 0, 3},
      {"2*-3", 0, -6},
      {"1+2*3", 0, 7},
      {"10-4-3", 0, 3},
      {"12/2/3", 0, 2},
      {"7 \\ 2", 0, 3},
      {"-7 \\ 2", 0, -3},
      {"7 mod 3", 0, 1},
      {"-7 Mod 3", 0, -1},
      {"7 MOD -3", 0, 1},
      {"2 * 7 \\ 4", 0, 3},         // (2*7) \ 4
      {"7 \\ 2 * 2", 0, 7 / 4},     // 7 \ (2*2)
      {"1 + 7 mod 4", 0, 4},        // 1 + (7 mod 4)
      {"10 mod 4 \\ 2", 0, 0},      // 10 mod (4\2)
      // Integer division rounds its operands half to even first.
      {"2.5 \\ 1", 0, 2},
      {"3.5 \\ 1", 0, 4},
      {"7.5 mod 2", 0, 0},
      {"6.5 mod 4", 0, 2},
      // Numbers.
      {"1.5e3", 0, 1500},
      {"2E-2", 0, 0.02},
      {".5 + 1.", 0, 1.5},
      {"1e-400", 0, 0},
      // Comparisons give -1 or 0 and sit below arithmetic.
      {"x = 2", 2, -1},
      {"x = 2", 3, 0},
      {"x <> 2", 3, -1},
      {"x < 2", 1, -1},
      {"x > 2", 1, 0},
      {"x <= 2", 2, -1},
      {"x >= 3", 2, 0},
      {"1 + 1 = 2", 0, -1},
      {"(x < 0) * x", -2, 2},
      // Logic on whole numbers.
      {"Not 0", 0, -1},
      {"Not x = 1", 1, 0},
      {"5 And 3", 0, 1},
      {"5 Or 3", 0, 7},
      {"5 Xor 3", 0, 6},
      {"x > 0 And x < 1", 0.5, -1},
      // Functions, any case.
      {"Atn(1)*4", 0, M_PI},
      {"cos(0) + SIN(0) + tan(0)", 0, 1},
      {"Exp(0)", 0, 1},
      {"Log(Exp(2))", 0, 2},
      {"Sqr(16)", 0, 4},
      {"Fix(-2.5)", 0, -2},
      {"Int(-2.5)", 0, -3},
      {"Round(2.5) + Round(3.5) + Round(-2.5)", 0, 4},
      {"Round(2.125, 2) + Round(2.375, 2)", 0, 2.12 + 2.38},
      {"Round(2.675, 2)", 0, 2.68},  // decided on the digits shown, not the binary value
      {"Round(x, 1)", 1.25, 1.2},
      {"Sgn(-3) + Sgn(0) * 10 + Sgn(x)", 0.1, 0},
      {"  abs ( x )  ", -1, 1},
      {"\tx\t", 4, 4},
      // Failures.
      Fails("sqr(-1)", 0, Error::InvalidArgument),
      Fails("Sqr(x)", -0.5, Error::InvalidArgument),
      Fails("log(0)", 0, Error::InvalidArgument),
      Fails("log(x)", -1, Error::InvalidArgument),
      Fails("(-8)^(1/3)", 0, Error::InvalidArgument),
      Fails("Round(1, -1)", 0, Error::InvalidArgument),
      Fails("1/0", 0, Error::DivisionByZero),
      Fails("1/x", 0, Error::DivisionByZero),
      Fails("0^-1", 0, Error::DivisionByZero),
      Fails("7 \\ 0.4", 0, Error::DivisionByZero),
      Fails("7 mod 0", 0, Error::DivisionByZero),
      Fails("exp(1000)", 0, Error::Overflow),
      Fails("10^400", 0, Error::Overflow),
      Fails("1e308 * 10", 0, Error::Overflow),
      Fails("1 / (1e308 * 10)", 0, Error::Overflow),  // fails where it overflows
      Fails("1e400", 0, Error::Overflow),
      Fails("3e9 \\ 2", 0, Error::Overflow),
      Fails("-2147483648 \\ -1", 0, Error::Overflow),
      Fails("Not 1e10", 0, Error::Overflow),
      Fails("x x", 0, Error::Syntax),
      Fails("", 0, Error::Syntax),
      Fails("   ", 0, Error::Syntax),
      Fails("2x", 1, Error::Syntax),
      Fails("y + 1", 0, Error::Syntax),
      Fails("x2", 0, Error::Syntax),
      Fails("abs x", 0, Error::Syntax),
      Fails("abs()", 0, Error::Syntax),
      Fails("abs(1, 2)", 0, Error::Syntax),
      Fails("Round(1, 2, 3)", 0, Error::Syntax),
      Fails("(1 + 2", 0, Error::Syntax),
      Fails("1 + 2)", 0, Error::Syntax),
      Fails("1 +", 0, Error::Syntax),
      Fails("* 2", 0, Error::Syntax),
      Fails("1e", 0, Error::Syntax),
      Fails("1.2.3", 0, Error::Syntax),
      Fails("1,5", 0, Error::Syntax),
      Fails("1 & 2", 0, Error::Syntax),
      Fails("1 + Not 0", 0, Error::Syntax),
      Fails("x = 1 : x = 2", 0, Error::Syntax),
      Fails("\"abc\"", 0, Error::Syntax),
      Fails("CreateObject(\"x\")", 0, Error::Syntax),
      Fails("Execute(\"x\")", 0, Error::Syntax),
      Fails("x\n+ 1", 0, Error::Syntax),
  };
  for (const Case& c : cases) {
    Check(c, Formula::Compile(QString::fromUtf8(c.formula)).Evaluate(c.x));
  }
}

// Unicode-wide tests such as QChar::isDigit and QChar::isSpace accept the Arabic-Indic digit and
// the no-break space, so the scanner has to compare against its own character set. The last text
// is a fullwidth x, which must not pass for the variable.
TEST(ScriptFormula, RefusesNonLatinCharacters) {
  // Arabic-Indic digits and Arabic letters are not part of the language.
  for (const QString& f : {QStringLiteral("\u0663 + 1"), QStringLiteral("\u0633 + 1"),
                           QStringLiteral("x\u00a0+ 1"), QStringLiteral("\uff58")}) {
    EXPECT_EQ(Error::Syntax, Formula::Compile(f).error()) << f.toStdString();
  }
}

TEST(ScriptFormula, LengthAndNestingLimits) {
  // 1 + 2 * 499 + 1 = 1000 characters. The trailing blank counts towards the limit, so one more
  // blank is refused although it changes nothing in the formula. At x = 1 the sum is 1 + 499 =
  // 500.
  const QString longest = QStringLiteral("x") + QStringLiteral("+1").repeated(499) + QStringLiteral(" ");
  ASSERT_EQ(script::kMaxFormulaLength, longest.size());
  const Result r = Formula::Compile(longest).Evaluate(1);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(500, r.value);
  EXPECT_EQ(Error::Syntax, Formula::Compile(longest + QStringLiteral(" ")).error());

  auto nested = [](int depth, const QString& open) {
    return open.repeated(depth) + QStringLiteral("x") + QStringLiteral(")").repeated(depth);
  };
  // A function's parenthesis counts as a level just like a plain one. Each "abs(" level takes five
  // characters with its closing parenthesis, so the accepted case fits the length limit only while
  // kMaxNesting is at most 199.
  for (const QString& open : {QStringLiteral("("), QStringLiteral("abs(")}) {
    EXPECT_TRUE(Formula::Compile(nested(script::kMaxNesting, open)).valid()) << open.toStdString();
    EXPECT_EQ(Error::Syntax, Formula::Compile(nested(script::kMaxNesting + 1, open)).error());
  }
  // Depth counts open parentheses, not how many groups follow one another.
  EXPECT_TRUE(Formula::Compile(QStringLiteral("(x)+").repeated(150) + QStringLiteral("x")).valid());
}

TEST(ScriptFormula, HostileInputsFailCleanly) {
  // The first three are longer than 1000 characters; the last is short and is refused by the
  // grammar alone.
  const QString refused[] = {
      QStringLiteral("x+").repeated(5000) + QStringLiteral("x"),
      QStringLiteral("(").repeated(10000) + QStringLiteral("x") + QStringLiteral(")").repeated(10000),
      QStringLiteral("(").repeated(10000),
      QStringLiteral("CreateObject(\"WScript.Shell\").Run(\"x\")"),
  };
  for (const QString& in : refused) {
    EXPECT_EQ(Error::Syntax, Formula::Compile(in).Evaluate(1).error) << in.left(40).toStdString();
  }
  // Long chains of prefix operators within the length limit still evaluate.
  EXPECT_EQ(-1, Formula::Compile(QStringLiteral("-").repeated(999) + QStringLiteral("x")).Evaluate(1).value);
  // 249 * 4 + 1 = 997 characters. An odd number of Nots turns 0 into -1. Prefix operators open no
  // parenthesis, so they are free of the nesting limit.
  EXPECT_EQ(-1, Formula::Compile(QStringLiteral("Not ").repeated(249) + QStringLiteral("0")).Evaluate(1).value);
  // Exactly 1000 digits passes the length check, so the literal's own overflow is reported, and
  // already by the compile.
  EXPECT_EQ(Error::Overflow, Formula::Compile(QStringLiteral("9").repeated(1000)).error());
}

TEST(ScriptControl, StatementSetsXAndFailuresKeepIt) {
  ScriptControl sc;
  EXPECT_EQ(0, sc.X());
  EXPECT_EQ(-3, sc.Eval(QStringLiteral("x - 3")).value);  // X is 0 before any assignment

  ASSERT_TRUE(sc.ExecuteStatement(QStringLiteral("X = -7.991")));
  EXPECT_EQ(-7.991, sc.X());
  ASSERT_TRUE(sc.ExecuteStatement(QStringLiteral("  x=1E-05 ")));
  EXPECT_EQ(1e-5, sc.X());
  ASSERT_TRUE(sc.ExecuteStatement(QStringLiteral("X = 2")));
  // The right side is computed with the old X before the assignment: 2 * 3 + 1 = 7.
  ASSERT_TRUE(sc.ExecuteStatement(QStringLiteral("x = x * 3 + 1")));
  EXPECT_EQ(7, sc.X());
  // This leaves the 5 that every refused statement below must preserve.
  ASSERT_TRUE(sc.ExecuteStatement(QStringLiteral("X = - - 5")));
  EXPECT_EQ(5, sc.X());

  // The refusals cover failing arithmetic, other names, names that merely begin with X, a second
  // statement after a colon, and a decimal comma.
  const char* refused[] = {
      "X = 1/0", "X = sqr(-1)", "X = ", "X 5", "X == 5", "Y = 1", "XX = 1", "X1 = 1",
      "X = 1 : X = 2", "X = 7,5", "Dim X", "X = CreateObject(\"x\")", "Set X = 1", "X = 1e999",
  };
  for (const char* s : refused) {
    EXPECT_FALSE(sc.ExecuteStatement(QString::fromUtf8(s)).ok()) << s;
    EXPECT_EQ(5, sc.X()) << s;
  }
  EXPECT_FALSE(sc.ExecuteStatement(QStringLiteral("X = ") + QStringLiteral("1").repeated(1001)).ok());
  EXPECT_EQ(5, sc.X());
}

TEST(ScriptControl, ReadsEveryNumberTheBoardWrites) {
  ScriptControl sc;
  for (double v : {-7.991, -8.0 + 0.009 * 3, 0.0, 1e-5, -1.5e-7, 2e15, 123456789012345.0, 1e300}) {
    const QString text = platform::NumText(v);
    ASSERT_TRUE(sc.ExecuteStatement(QStringLiteral("X = ") + text)) << text.toStdString();
    // Compares with the text read back by StrictNumber, not with v, so digits dropped by NumText
    // don't matter; both readers must produce the same double.
    EXPECT_EQ(platform::StrictNumber(text), sc.X()) << text.toStdString();
  }
}

TEST(ScriptControl, EvalFollowsXAndTheText) {
  ScriptControl sc;
  const QString f = QStringLiteral("(x-1)^2 - 3");
  // The text stays the same while X moves, so a kept compilation must still be evaluated anew: 78,
  // -2, -2.
  for (double x : {-8.0, 0.0, 2.0}) {
    sc.ExecuteStatement(QStringLiteral("X = ") + platform::NumText(x));
    const Result r = sc.Eval(f);
    ASSERT_TRUE(r.ok());
    EXPECT_DOUBLE_EQ((x - 1) * (x - 1) - 3, r.value);
  }
  // A new text is compiled afresh, and a failing one does not stick.
  EXPECT_EQ(3, sc.Eval(QStringLiteral("abs(x+1)")).value);
  EXPECT_FALSE(sc.Eval(QStringLiteral("x x")).ok());
  // X is still 2 from the loop, giving 1 - 3 = -2.
  EXPECT_EQ(-2, sc.Eval(f).value);
  // The same X gives the same value whichever evaluator holds the formula.
  EXPECT_EQ(Formula::Compile(f).Evaluate(2).value, sc.Eval(f).value);
}

TEST(ScriptControl, NumbersUseThePointInAnyLocale) {
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  const char* cLocale = std::setlocale(LC_NUMERIC, nullptr);
  // Copied because a later setlocale call may overwrite the returned string.
  const std::string saved = cLocale ? cLocale : "C";
  std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // when installed; the point must win either way

  ScriptControl sc;
  EXPECT_TRUE(sc.ExecuteStatement(QStringLiteral("X = -7.991")).ok());
  EXPECT_EQ(-7.991, sc.X());
  // Must fail as a whole; stopping at the comma would store -7 and spoil the product below.
  EXPECT_FALSE(sc.ExecuteStatement(QStringLiteral("X = -7,991")).ok());
  EXPECT_DOUBLE_EQ(-7.991 * 2.5, sc.Eval(QStringLiteral("x * 2.5")).value);

  // Both locales are process-wide, so later tests would inherit them. The checks above are
  // EXPECTs, which let a failing run still reach this point.
  std::setlocale(LC_NUMERIC, saved.c_str());
  QLocale::setDefault(before);
}

}  // namespace
