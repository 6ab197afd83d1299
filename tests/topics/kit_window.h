#pragma once

// A bare topic window whose Add helpers tests call directly, and which counts the moves
// it receives itself.

#include "topics/common/topic_window.h"

struct kitwindow : topics::TopicWindow {
  kitwindow() : TopicWindow(QStringLiteral("kitwindow"), QStringLiteral("kit")) {
    setWindowState(forms::kWindowNormal);
    SetClientSize(9000, 4500);
  }
  using TopicWindow::AddBox;
  using TopicWindow::AddButton;
  using TopicWindow::AddExponent;
  using TopicWindow::AddFraction;
  using TopicWindow::AddGlyph;
  using TopicWindow::AddIndex;
  using TopicWindow::AddLabel;
  using TopicWindow::AddLine;
  using TopicWindow::AddRelation;
  using TopicWindow::AddShape;
  using TopicWindow::AddTallBracket;

  std::function<void()> onMove;
  int moves = 0;
  void Form_MouseMove(int Button, int Shift, float X, float Y) override {
    ++moves;
    if (onMove) onMove();
  }
};
