#pragma once

#include "topics/statistics/normal_window.h"

// Drill "find sigma": the mean, x1, x2 and P(x1 < X < x2) are shown; the standard
// deviation is revealed on request.
class awgedsegma : public topics::NormalDrill {
  Q_OBJECT

 public:
  awgedsegma();

  void Form_Load() override;
  void Command3_Click() override;
  void Command1_Click() override;

 private:
  void Ask(bool checks);
};
