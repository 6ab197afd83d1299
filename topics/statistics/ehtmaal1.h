#pragma once

#include "topics/statistics/ehtmaal_window.h"

// Two events given P(A), P(B) and P(A∩B); opens on a drawn exercise.
class ehtmaal1 : public topics::EhtmaalWindow {
  Q_OBJECT

 public:
  ehtmaal1();
  void Form_Load() override;
};
