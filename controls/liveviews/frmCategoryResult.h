#pragma once

#include "controls/liveviews/ViewWindow.h"
#include "controls/resultviews/ctlCategoryView.h"

namespace OrvikClientCtrl2 {

// The results of a category in a window of their own; one window, brought forward when opened
// again.
class frmCategoryResult : public ViewWindowOf<ctlCategoryView> {
  Q_OBJECT

 public:
  explicit frmCategoryResult(QWidget* parent = nullptr);
};

}  // namespace OrvikClientCtrl2
