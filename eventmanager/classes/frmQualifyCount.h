#pragma once

#include "eventmanager/classes/ClassValueWindow.h"

namespace OrvikEventManager2 {

// The qualification count of every class: any number, rounded on OK
// (halves to even); a count of 0 shows, and an emptied box writes, none.
class frmQualifyCount : public ClassValueWindow {
  Q_OBJECT

 public:
  explicit frmQualifyCount(QWidget* parent = nullptr);
};

}  // namespace OrvikEventManager2
