#pragma once

// The observer's distance from the tower's foot, from two elevation angles a distance apart.

#include "topics/trigonometry/tower_window.h"

class saarfy : public topics::trig::TowerWindow {
  Q_OBJECT

 public:
  saarfy();
};
