#pragma once

#include "eventmanager/classes/ClassValueWindow.h"

namespace OrvikEventManager2 {

// The prize count of every class: any number, negative ones and fractions
// included, rounded on OK (halves to even).
class frmPrizeCount : public ClassValueWindow {
  Q_OBJECT

 public:
  explicit frmPrizeCount(QWidget* parent = nullptr);
};

}  // namespace OrvikEventManager2
