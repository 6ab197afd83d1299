#pragma once

// The tower's height from two elevation angles a distance apart.

#include "topics/trigonometry/tower_window.h"

class ertfaa : public topics::trig::TowerWindow {
  Q_OBJECT

 public:
  ertfaa();
};
