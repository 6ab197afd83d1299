/*
 * Checks the phrase table rule by rule, then the lookup that swaps a finished abbreviation for its
 * phrase, then the palette's letter keys running that same lookup. Abbreviation and Phrase turn
 * the table's UTF-16 entries into strings for the comparisons. The palette test hooks the lookup
 * in before it presses keys, and TearDown takes it out again.
 */
#include "board_keys/CompletePhrase.h"

#include <gtest/gtest.h>

#include <set>

using board_keys::CompletePhrase;
using board_keys::PhraseRules;

namespace {

// Rules count from 1, so rule 1 reads index 0. There is no range check; callers stay within 1 to
// 192.
QString Abbreviation(int rule) { return QString::fromUtf16(PhraseRules()[rule - 1].abbreviation); }
QString Phrase(int rule) { return QString::fromUtf16(PhraseRules()[rule - 1].phrase); }

TEST(PhraseTable, HoldsTheRulesAsWritten) {
  // Fatal on purpose: the loop below reads up to index 191, past the end of a shorter table.
  ASSERT_EQ(PhraseRules().size(), 192u);
  std::set<QString> abbreviations;
  for (const auto& r : PhraseRules()) abbreviations.insert(QString::fromUtf16(r.abbreviation));
  for (int k = 1; k <= 192; ++k) {
    SCOPED_TRACE(k);
    // One call replaces a text at most once.
    EXPECT_EQ(abbreviations.count(Phrase(k)), 0u);
    for (const QString& text : {Abbreviation(k), Phrase(k)}) {
      for (QChar c : text) {
        const bool arabicLetter = c.unicode() >= 0x0621 && c.unicode() <= 0x064A;
        EXPECT_TRUE(arabicLetter || c == QChar(0x060C) || c == QLatin1Char(' ')) << text.toStdString();
      }
    }
  }
  for (int k : {57, 143, 189}) {
    EXPECT_TRUE(Phrase(k).endsWith(QLatin1Char(' '))) << k;
    EXPECT_FALSE(Phrase(k).endsWith(QStringLiteral("  "))) << k;
  }
  // At least six blanks stand before the word and seven stand nowhere, so the run is exactly six.
  EXPECT_TRUE(Phrase(159).contains(QStringLiteral("      ") + QString::fromUtf8("الى")));
  EXPECT_FALSE(Phrase(159).contains(QStringLiteral("       ")));
  // Misspelled phrases are mended; the abbreviations stay.
  EXPECT_EQ(Phrase(11), QString::fromUtf8("اوجد النقط الواقعة على منحنى الدالة"));
  EXPECT_EQ(Phrase(22), QString::fromUtf8("اثبت ان المستقيم"));
  EXPECT_EQ(Phrase(53), QString::fromUtf8("العلاقة بينهما"));
  EXPECT_EQ(Phrase(98), QString::fromUtf8("مجموع جذرى المعادلة"));
  EXPECT_EQ(Phrase(104), QString::fromUtf8("الفرق بين جذرى المعادلة"));
  EXPECT_EQ(Phrase(183), QString::fromUtf8("الهندسية"));
  EXPECT_EQ(Abbreviation(137), QString::fromUtf8("حصلة ع"));
  // Repeated abbreviations stay in their places.
  EXPECT_EQ(Abbreviation(83), Abbreviation(154));
  EXPECT_EQ(Abbreviation(124), Abbreviation(125));
}

TEST(CompletePhrase, ReplacesOnlyAWholeAbbreviation) {
  // The whole text has to match. A blank before or after "او" stops the replacement, and a text
  // matching no rule comes back unchanged.
  const struct {
    const char* typed;
    const char* result;
  } cases[] = {
      {"او", "اوجد"},
      {"اوجد", "اوجد"},
      {"او ", "او "},
      {" او", " او"},
      {"", ""},
      {"تقا", "تقاطع كلا من"},
      {"الجذور التر", "الجذور التربيعية"},
      {"القي", "القياس "},
      {"عندما تت", "عندما تتغير س من      الى"},
      {"ا،ب،ج،د", "ا،ب،ج،د فى تناسب"},
      {"اذا كان ل،م", "اذا كان ل،م هما جذرى المعادلة"},
      {"مثلث", "مثلث ا ب ج"},
      {"مثلث مت", "مثلث متساوى"},
      {"اوجد مج", "اوجد مجال الدالة"},
      {"ما الع", "ما العدد الذى اذا اضيف الى كل من الاعداد"},
      // "ى" and "ي" are different letters.
      {"جذري", "جذري"},
      {"جذرى", "جذرى المعادلة"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CompletePhrase(QString::fromUtf8(c.typed)).toStdString(), c.result) << c.typed;
  }
}

TEST(CompletePhrase, EveryRuleThatIsFirstForItsAbbreviationApplies) {
  std::set<QString> seen;
  for (int k = 1; k <= 192; ++k) {
    // When an abbreviation repeats, the earlier rule wins: 154 shares its text with 83 and 125
    // with 124, so the later ones can't be reached by typing.
    if (!seen.insert(Abbreviation(k)).second) continue;
    EXPECT_EQ(CompletePhrase(Abbreviation(k)), Phrase(k)) << k;
  }
}

}  // namespace

#include "palette/completion.h"
#include "palette/palko_test_fixture.h"

namespace {

class PaletteCompletionTest : public palko_test::PaletteTest {
 protected:
  void TearDown() override {
    palette::SetPhraseCompletion(nullptr);
    PaletteTest::TearDown();
  }
};

TEST_F(PaletteCompletionTest, TheLetterKeysUseTheSameTable) {
  palette::SetPhraseCompletion(board_keys::CompletePhrase);
  palko& p = Start();
  // Alef, waw; blank, meem, jeem; then the digit keys leave the result alone.
  for (int k : {1, 21}) p.Label20_Click(k);
  EXPECT_EQ(board::State().TextBuffer, QString::fromUtf8("اوجد"));
  // The lookup sees the whole buffer after each key. "اوجد" plus blank, meem and jeem makes "اوجد
  // مج", which is itself an abbreviation; the two texts on the way there match nothing.
  for (int k : {35, 8, 3}) p.Label20_Click(k);
  EXPECT_EQ(board::State().TextBuffer, QString::fromUtf8("اوجد مجال الدالة"));
  board::State().TextBuffer.clear();
  for (int k : {13, 10, 1}) p.Label20_Click(k);  // "شفا" is no abbreviation
  EXPECT_EQ(board::State().TextBuffer, QString::fromUtf8("شفا"));
}

}  // namespace
