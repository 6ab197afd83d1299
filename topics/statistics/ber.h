#pragma once

#include "topics/statistics/pearson_window.h"

namespace topics {
class TopicRegistry;
}

// The Pearson table fed by the Spearman window `sber`: its pairs and their count come
// from there every time it becomes active, and its back button returns there.
class ber : public topics::PearsonWindow {
  Q_OBJECT

 public:
  ber();

  forms::CommandButton* Command5;

  // Where the partner window is found; the program's registry when null.
  topics::TopicRegistry* registry = nullptr;

  void Form_Load() override { FollowSpearman(); }
  void Form_Activate() override { FollowSpearman(); }
  void Command5_Click();

 protected:
  int LastIndex() const override;

 private:
  // Lays the pairs out by PairCount and copies the Spearman window's pairs.
  void FollowSpearman();
  topics::TopicRegistry& Registry() const;
};
