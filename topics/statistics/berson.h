#pragma once

#include "topics/statistics/pearson_window.h"

// The Pearson table on its own: its own pair count, more or fewer pairs, random data.
class berson : public topics::PearsonWindow {
  Q_OBJECT

 public:
  berson();

  forms::CommandButton *Command2, *Command3, *Command5;

  int LastPairIndex = 7;
  int PairStep = 0;  // empty until the first more/less click

  void Form_Load() override;
  void Command2_Click();
  void Command3_Click();
  void Command5_Click() { Hide(); }

 protected:
  int LastIndex() const override { return LastPairIndex; }
};
