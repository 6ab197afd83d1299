/*
 * Exercises the Arabic code page conversion, packed colour values, the random number source and
 * the replaceable clock. The script for the random source and the current clock are state shared
 * by the whole process: a test puts its own values in, reads them through the ordinary calls and
 * then has to put the normal source back. The Random fixture does this after each of its tests,
 * and the clock test does it by setting a null clock.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/basic.h"

using namespace platform;

namespace {

TEST(CodePage1256, MapsCodesToArabicCharacters) {
  const std::pair<int, char16_t> cases[] = {
      {199, 0x0627}, {191, 0x061F}, {65, u'A'},    {48, u'0'},    {0, 0},        {127, 0x7F},
      {161, 0x060C}, {186, 0x061B}, {193, 0x0621}, {200, 0x0628}, {202, 0x062A}, {215, 0x00D7},
      {220, 0x0640}, {225, 0x0644}, {227, 0x0645}, {228, 0x0646}, {230, 0x0648}, {236, 0x0649},
      {237, 0x064A}, {247, 0x00F7}, {128, 0x20AC}, {129, 0x067E}, {255, 0x06D2}, {160, 0x00A0},
  };
  for (auto [code, unicode] : cases) {
    EXPECT_EQ(FromCodePage1256(code).unicode(), unicode) << code;
    EXPECT_EQ(ToCodePage1256(QChar(unicode)), code) << code;
  }
  // The two directions report failure differently: a code outside 0 to 255 throws, while a
  // character without a code gives -1.
  EXPECT_THROW(FromCodePage1256(256), StepFailure);
  EXPECT_THROW(FromCodePage1256(-1), StepFailure);
  EXPECT_EQ(ToCodePage1256(QChar(0x05D0)), -1);  // a Hebrew letter
  EXPECT_EQ(ToCodePage1256(QChar(0x00C0)), -1);
}

TEST(CodePage1256, EveryCodeHasItsOwnCharacterAndEveryArabicLetterHasACode) {
  std::set<char16_t> seen;
  for (int code = 0; code < 256; ++code) {
    const QChar c = FromCodePage1256(code);
    // 256 codes with 256 different characters are what makes the way back unambiguous.
    EXPECT_TRUE(seen.insert(c.unicode()).second) << code;
    EXPECT_EQ(ToCodePage1256(c), code);
  }
  // The lower bound of 193 also rules out -1, the answer for a character that has no code.
  for (char16_t u = 0x0621; u <= 0x063A; ++u) EXPECT_GE(ToCodePage1256(QChar(u)), 193) << int(u);
  for (char16_t u = 0x0640; u <= 0x0652; ++u) EXPECT_GE(ToCodePage1256(QChar(u)), 193) << int(u);

  const QByteArray bytes("\xC7\xE1\xD3\xC8\xE6\xD1\xC9", 7);
  EXPECT_EQ(FromCodePage1256(bytes), QString::fromUtf8("السبورة"));
}

TEST(Colours, ValuesAndComponents) {
  EXPECT_EQ(RGB(255, 0, 0), 0x0000FFu);
  EXPECT_EQ(RGB(0, 255, 0), 0x00FF00u);
  EXPECT_EQ(RGB(0, 0, 255), 0xFF0000u);
  // Components are clamped, not wrapped: 300 becomes 255, -5 becomes 0, and 128 is 0x80 in the
  // blue byte.
  EXPECT_EQ(RGB(300, -5, 128), 0x8000FFu);
  static_assert(RedOf(RGB(1, 2, 3)) == 1 && GreenOf(RGB(1, 2, 3)) == 2 && BlueOf(RGB(1, 2, 3)) == 3);

  // Red sits in the lowest byte, so 0x800000 at index 1 is a dark blue and 0x0000FF at index 12 is
  // pure red.
  const Colour classic[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                              0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                              0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
  for (int n = 0; n < 16; ++n) EXPECT_EQ(QBColor(n), classic[n]) << n;
  EXPECT_THROW(QBColor(16), StepFailure);
  EXPECT_THROW(QBColor(-1), StepFailure);
}

TEST(Colours, SystemColoursResolveFromTheFixedScheme) {
  // The top bit marks a system colour and the low part is its index, so 0x80000005 is number 5.
  // Without that bit the top byte is dropped: 0x02345678 gives 0x345678.
  const std::pair<Colour, Colour> cases[] = {
      {0x80000005, 0xFFFFFF},           {0x80000008, 0x000000}, {0x80000007, 0x000000},
      {0x80000012, 0x000000},           {0x8000000E, 0xFFFFFF}, {0x8000000F, RGB(212, 208, 200)},
      {0x80000014, 0xFFFFFF},           {0x80000010, 0x808080}, {0x12345678 & 0xFFFFFF, 0x345678},
      {0x02345678, 0x345678},
  };
  for (auto [in, out] : cases) EXPECT_EQ(ResolveColour(in), out) << std::hex << in;
  for (int i = 0; i <= 24; ++i) EXPECT_NO_THROW(ResolveColour(SystemColour(i))) << i;
  EXPECT_THROW(ResolveColour(SystemColour(25)), StepFailure);
  EXPECT_THROW(ResolveColour(0xFFFFFFFFu), StepFailure);  // -1 names no colour

  EXPECT_EQ(ToQColor(RGB(10, 20, 30)), QColor(10, 20, 30));
  EXPECT_EQ(ToQColor(SystemColour(kWindowBackground)), QColor(Qt::white));
  EXPECT_EQ(FromQColor(QColor(10, 20, 30)), RGB(10, 20, 30));
  EXPECT_EQ(FromQColor(ToQColor(0x8040C0)), 0x8040C0u);
}

class Random : public ::testing::Test {
 protected:
  // Values left in a script would otherwise come out as the first draws of the next test.
  void TearDown() override { ClearScriptedRnd(); }
};

TEST_F(Random, TheSameSeedGivesTheSameSequence) {
  auto draw = [](double seed) {
    Randomize(seed);
    std::vector<double> out;
    for (int i = 0; i < 20; ++i) out.push_back(Rnd());
    out.push_back(RndSingle());
    return out;
  };
  EXPECT_EQ(draw(42), draw(42));
  // Negative zero equals zero but has other bits, so the seed must not be taken from the raw bits
  // alone.
  EXPECT_EQ(draw(-0.0), draw(0));
  EXPECT_NE(draw(42), draw(43));
  EXPECT_NE(draw(1.5), draw(1.5000000001));
}

TEST_F(Random, DrawsStayBelowOne) {
  Randomize(7);
  double lowest = 1, highest = 0;
  int counts[6] = {};
  for (int i = 0; i < 60000; ++i) {
    const double r = Rnd();
    ASSERT_GE(r, 0);
    // Fatal on purpose: a draw of 1 would give Int(6) and write past the end of counts.
    ASSERT_LT(r, 1);
    lowest = std::min(lowest, r);
    highest = std::max(highest, r);
    ++counts[static_cast<int>(Int(r * 6))];
    const float s = RndSingle();
    ASSERT_GE(s, 0.0f);
    ASSERT_LT(s, 1.0f);
    ASSERT_EQ(s * 16777216.0f, std::floor(s * 16777216.0f));  // 24 bits
  }
  EXPECT_LT(lowest, 0.001);
  EXPECT_GT(highest, 0.999);
  // 60000 draws over 6 faces give 10000 each. The allowance of 500 is more than five standard
  // deviations, about 91 each.
  for (int c : counts) EXPECT_NEAR(c, 10000, 500);  // every face of a die comes up
}

TEST_F(Random, AScriptedSequenceIsReturnedAsGivenThenTheGeneratorGoesOn) {
  Randomize(5);
  const double first = Rnd();
  const double second = Rnd();

  Randomize(5);
  ScriptRnd({0.25, 0.999999999, 0});
  Randomize();  // a reseed from the clock keeps the script
  EXPECT_EQ(Rnd(), 0.25);
  EXPECT_LT(RndSingle(), 1.0f);  // in single precision 0.999999999 would round to 1
  EXPECT_EQ(Int(Rnd() * 6) + 1, 1);

  Randomize(5);  // the script used no draws of the generator
  // This also shows the script is used up after three draws, since a leftover value would come out
  // here.
  EXPECT_EQ(Rnd(), first);
  EXPECT_EQ(Rnd(), second);

  ScriptRnd({0.5, 0.75});
  ClearScriptedRnd();
  EXPECT_NE(Rnd(), 0.5);
  // A script accepts the same range as real draws, with 0 allowed and 1 not.
  EXPECT_THROW(ScriptRnd({1.0}), std::invalid_argument);
  EXPECT_THROW(ScriptRnd({-0.1}), std::invalid_argument);
}

TEST_F(Random, ReseedingFromTheClockChangesTheSequence) {
  Randomize();
  const double a = Rnd();
  Randomize();
  // The two reseeds can fall within the same millisecond, and the sequence must differ even then.
  EXPECT_NE(Rnd(), a);
}

TEST(ClockTest, AFakeClockStandsInUntilTheRealOneIsRestored) {
  const qint64 realBefore = CurrentClock().Msecs();
  FakeClock fake(QDateTime(QDate(2024, 3, 1), QTime(10, 59, 59)), 1000);
  // The clock is used through this pointer, so later changes to fake show at once, and it must be
  // replaced before fake goes out of scope.
  SetClock(&fake);
  EXPECT_EQ(CurrentClock().Now(), QDateTime(QDate(2024, 3, 1), QTime(10, 59, 59)));
  EXPECT_EQ(CurrentClock().Msecs(), 1000);
  // Advancing moves both readings: 10:59:59 plus 1.5 seconds is 11:00:00.500, and 1000 becomes
  // 2500.
  fake.Advance(1500);
  EXPECT_EQ(CurrentClock().Now().time(), QTime(11, 0, 0, 500));
  EXPECT_EQ(CurrentClock().Msecs(), 2500);
  fake.SetMsecs(7);
  EXPECT_EQ(CurrentClock().Msecs(), 7);

  SetClock(nullptr);
  EXPECT_GE(CurrentClock().Msecs(), realBefore);
  // One second of slack, because the two readings can fall on either side of a second's end.
  EXPECT_LE(std::abs(CurrentClock().Now().secsTo(QDateTime::currentDateTime())), 1);
}

}  // namespace
