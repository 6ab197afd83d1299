#pragma once

#include "topics/statistics/spearman_window.h"

namespace topics {
class TopicRegistry;

// The last index of the pairs in use in the linked Spearman and Pearson windows: set by
// the Spearman window's load and its more/less button, read by the Pearson window.
inline int PairCount = 0;
}  // namespace topics

// Spearman's rank correlation, linked to the Pearson table `ber`: both use PairCount, and
// the Pearson button hands the pairs over and switches to it.
class sber : public topics::SpearmanWindow {
  Q_OBJECT

 public:
  sber();

  forms::CommandButton* Command8;

  // Where the partner window is found; the program's registry when null.
  topics::TopicRegistry* registry = nullptr;

  void Form_Load() override { topics::PairCount = 7; }
  void Command3_Click() override;
  void Command8_Click();

 protected:
  int Last() const override { return topics::PairCount; }
  void SetLast(int last) override { topics::PairCount = last; }
};
