#pragma once

#include "eventmanager/classes/ClassValueWindow.h"

namespace OrvikEventManager2 {

// The limit time and the finish limit of every class, thirty classes a
// page. A limit-time number up to 9 is hours, 10 to 300 minutes, other texts
// go through the time normaliser; a finish limit is a time of day; neither
// may reach 24 hours. The bulk commands put one answer into every class;
// nothing reaches the records before OK, where an empty box means no limit.
// The percentage limit and its rounding are left as they are.
class frmTimeLimit : public ClassValueWindow {
  Q_OBJECT

 public:
  enum TimeLimitKind { kLimitTime = 0, kFinishLimit = 1 };

  explicit frmTimeLimit(QWidget* parent = nullptr);

  QPushButton* LimitTimeButton() const { return cmdTimeLimit_; }
  QPushButton* FinishLimitButton() const { return cmdFinishLimit_; }
  // Asks for one text and fills it into every class's box of the kind; an
  // empty answer does nothing, a refused one beeps.
  void FillFromPrompt(int kind);

 private:
  QPushButton* cmdTimeLimit_;
  QPushButton* cmdFinishLimit_;
};

}  // namespace OrvikEventManager2
