#pragma once

#include "controls/liveviews/ViewWindow.h"
#include "controls/resultviews/ctlRankChangeView.h"

namespace OrvikClientCtrl2 {

// The rank-change chart of a class in a window of its own; a new window opens each time.
class frmRankChange : public ViewWindowOf<ctlRankChangeView> {
  Q_OBJECT

 public:
  explicit frmRankChange(QWidget* parent = nullptr);
};

}  // namespace OrvikClientCtrl2
