#pragma once

// A sequence window, loaded and shown, whose hand-overs go to a fake board and whose
// message boxes are recorded; the generator's script is cleared afterwards.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/basic.h"
#include "platform/forms/controls.h"
#include "platform/forms/window.h"
#include "platform/services/msgbox.h"
#include "platform/settings.h"
#include "tests/topics/fake_board.h"

// The generator value that makes a draw in lo..hi give x.
inline double R(int x, int lo, int hi) { return (x - lo + 0.5) / (hi - lo + 1); }

inline QString N(double v) { return platform::NumText(v); }

template <class Window>
struct SequenceFixture {
  services::FakeMessageBoxes messages;
  FakeBoard board;
  Window w;

  SequenceFixture() {
    services::SetMsgBox(&messages);
    w.board = &board;
    w.Load();
    w.show();
  }
  ~SequenceFixture() {
    services::SetMsgBox(nullptr);
    platform::ClearScriptedRnd();
  }
  int HandOvers() const { return board.handOvers; }

  // Every text a box or label of the window shows that is no number a box may hold.
  QStringList BadNumbers() const {
    static const QRegularExpression bad(QStringLiteral("(nan|inf|^-0$)"),
                                        QRegularExpression::CaseInsensitiveOption);
    QStringList out;
    for (auto* box : w.template findChildren<forms::TextBox*>())
      if (box->Text().contains(bad)) out << box->objectName() + " " + box->Text();
    for (auto* label : w.template findChildren<forms::Label*>())
      if (label->Caption().contains(bad)) out << label->objectName() + " " + label->Caption();
    return out;
  }
};

// How every sequence window opens: maximised, read right to left, under the dedication.
template <class Window>
void ExpectSequenceWindowLook() {
  Window w;
  EXPECT_EQ(w.Caption(), platform::DedicationCaption());
  EXPECT_EQ(w.WindowState(), forms::kWindowMaximized);
  EXPECT_EQ(w.layoutDirection(), Qt::RightToLeft);
  EXPECT_EQ(w.BackColor(), platform::RGB(0, 0, 0));
}

// The help box as every sequence window shows it.
inline void ExpectHelpBox(const services::FakeMessageBoxes& messages, const QStringList& lines) {
  ASSERT_EQ(messages.calls.size(), 1);
  EXPECT_EQ(messages.calls[0].prompt, lines.join(QStringLiteral("\r\n")));
  EXPECT_EQ(messages.calls[0].style, services::vbOKOnly | services::vbInformation);
  EXPECT_EQ(messages.calls[0].title, platform::DedicationCaption());
}
