#pragma once

#include "topics/statistics/spearman_window.h"

// Spearman's rank correlation on its own: random data can come as grade words, and the
// teacher draws green freehand lines on the window with the left button.
class sberman : public topics::SpearmanWindow {
  Q_OBJECT

 public:
  sberman();

  forms::CheckBox* Check1;
  // Grade words over the x and y boxes.
  forms::ControlArray<forms::TextBox> Text7{"Text7"}, Text8{"Text8"};

  int LastPairIndex = 7;

  void Form_Load() override { LastPairIndex = 7; }
  void Form_MouseDown(int Button, int Shift, float X, float Y) override;
  void Form_MouseMove(int Button, int Shift, float X, float Y) override;
  void Command4_Click() override;
  void Command2_Click() override;
  void Command3_Click() override;

 protected:
  int Last() const override { return LastPairIndex; }
  void SetLast(int last) override { LastPairIndex = last; }
  void ShowPair(int i, bool on) override;
};
