#pragma once

#include "eventmanager/classes/ClassValueWindow.h"

namespace OrvikEventManager2 {

// The expected winning time of every class: a number below 1000 is minutes,
// other texts go through the time normaliser; an emptied box clears the
// winning time.
class frmWinningTime : public ClassValueWindow {
  Q_OBJECT

 public:
  explicit frmWinningTime(QWidget* parent = nullptr);
};

}  // namespace OrvikEventManager2
