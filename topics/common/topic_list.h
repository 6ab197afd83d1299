#pragma once

// The topics list: every registered window under its subject's heading, in registration
// order, each entry a label with the window's list text; a click opens the window. The
// columns scroll when they are larger than the screen.

#include <vector>

#include "platform/forms/controls.h"
#include "platform/forms/input.h"
#include "platform/forms/window.h"
#include "topics/common/registry.h"

namespace topics {

class TopicList : public forms::Form {
  Q_OBJECT

 public:
  // The program's registry.
  TopicList();
  explicit TopicList(TopicRegistry& registry);

  // One label per heading and per entry, built from the registry as it stood when the
  // list was made.
  std::vector<forms::Label*> headings;
  std::vector<forms::Label*> entries;

  // Opens the entry's window (Click of the entry's label).
  void Entry_Click(int Index);

 private:
  void Build();
  TopicRegistry& registry_;
  std::vector<QString> kinds_;
};

// The program's topics list, made and loaded on first use.
forms::WindowSlot<TopicList>& TopicListSlot();
// Shows the list, raised and active.
void ShowTopicList();

// The key that opens the list from the board: the context-menu key, which no board command
// uses and which types no character.
inline constexpr int kTopicListKey = forms::key::Apps;

// Adds the list's key to the board's key handling. The key still goes on to what the board
// already does with every key (the Alt colour step, say); the list opens after that, so
// the board's own handling runs on the board, not on the list.
void AddTopicListKey(forms::Form& board);

}  // namespace topics
