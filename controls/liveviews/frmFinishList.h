#pragma once

#include "controls/liveviews/ViewWindow.h"
#include "controls/resultviews/ctlFinishListView.h"

namespace OrvikClientCtrl2 {

// The finish list in a window of its own; one window, brought forward when opened again.
class frmFinishList : public ViewWindowOf<ctlFinishListView> {
  Q_OBJECT

 public:
  explicit frmFinishList(QWidget* parent = nullptr);
};

}  // namespace OrvikClientCtrl2
