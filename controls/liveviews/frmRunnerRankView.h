#pragma once

#include "controls/liveviews/ViewWindow.h"
#include "controls/liveviews/ctlRunnerRankView.h"

namespace OrvikClientCtrl2 {

// The live ranking of a class in a window of its own; a new window opens each time.
class frmRunnerRankView : public ViewWindowOf<ctlRunnerRankView> {
  Q_OBJECT

 public:
  explicit frmRunnerRankView(QWidget* parent = nullptr);
};

}  // namespace OrvikClientCtrl2
