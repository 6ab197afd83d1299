// Every registered window, made and loaded as the topics list makes it, runs its solve
// script the way a teacher's clicks reach it.

#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/services/msgbox.h"
#include "tests/topics/fake_board.h"
#include "topics/common/registry.h"
#include "topics/common/solve_script.h"
#include "topics/common/topic_window.h"

namespace {

// A number a box must never show.
bool NoNumber(const QString& text) {
  // Two alternatives: a whole word nan, inf or infinity, or a minus zero with nothing but zeros
  // after its point. The character classes around -0 keep digits and points out, so "-0.5" and the
  // exponent in "1E-05" pass while "x = -0" is caught.
  static const QRegularExpression bad(QStringLiteral("\\b(nan|inf|infinity)\\b|(^|[^0-9.])-0(\\.0*)?($|[^0-9.])"),
                                      QRegularExpression::CaseInsensitiveOption);
  return bad.match(text).hasMatch();
}

TEST(EveryTopicWindow, NoNumberPatternCatchesWhatNoBoxMayShow) {
  for (const char* t : {"nan", "-inf", "INF", "-0", "x = -0", "-0.0"}) EXPECT_TRUE(NoNumber(t)) << t;
  // "information" passes because no word boundary follows its "inf".
  for (const char* t : {"0", "-0.5", "10", "-10", " .5", "1E-05", "Inconplete", "information"}) EXPECT_FALSE(NoNumber(t)) << t;
}

TEST(EveryTopicWindow, RunsItsSolveScript) {
  services::FakeMessageBoxes messages;
  services::SetMsgBox(&messages);
  topics::TopicRegistry registry;
  topics::RegisterTopicWindows(registry);
  ASSERT_FALSE(registry.Entries().empty());
  for (const auto& entry : registry.Entries()) {
    SCOPED_TRACE(entry.kind.toStdString());
    // An empty script is accepted only for an entry that declares it never hands over.
    EXPECT_FALSE(entry.script.steps.empty() && entry.script.handsOver)
        << "registered without a solve script (SolveScript().Click(...), or NeverHandsOver())";
    auto* w = registry.get<topics::TopicWindow>(entry.kind);
    ASSERT_NE(w, nullptr);
    // The board lives for one turn of the loop while the registry keeps the window, so the pointer
    // is cleared at the end of the turn.
    FakeBoard board;
    w->board = &board;
    w->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    // An empty string means that the script ran through; other text becomes the failure message.
    EXPECT_EQ(topics::RunSolveScript(w, entry.script), QString());
    ASSERT_NE(registry.peek(entry.kind), nullptr) << "the script closed the window";
    for (auto* box : w->findChildren<forms::TextBox*>()) EXPECT_FALSE(NoNumber(box->Text())) << box->Name().toStdString() << " " << box->Text().toStdString();
    for (auto* label : w->findChildren<forms::Label*>()) EXPECT_FALSE(NoNumber(label->Caption())) << label->Name().toStdString() << " " << label->Caption().toStdString();
    if (entry.script.handsOver) {
      EXPECT_GE(board.handOvers, 1);
      // The handed-over picture has to cover the whole window, not just a part of it.
      EXPECT_EQ(board.last.width(), w->width());
      EXPECT_EQ(board.last.height(), w->height());
    } else {
      EXPECT_EQ(board.handOvers, 0);
    }
    w->board = nullptr;
    w->Hide();
  }
  services::SetMsgBox(nullptr);
}

}  // namespace
