#pragma once

#include "topics/statistics/ehtmaal_window.h"

// Two events given P(A), P(B) and P(A∪B); opens on the designed example.
class ehtmaal3 : public topics::EhtmaalWindow {
  Q_OBJECT

 public:
  ehtmaal3();
};
