#pragma once

#include "controls/liveviews/ViewWindow.h"
#include "controls/liveviews/ctlMikikanListView.h"

namespace OrvikClientCtrl2 {

// The runners started and not yet back, in a window of their own; one window, brought forward when
// opened again.
class frmMikikanList : public ViewWindowOf<ctlMikikanListView> {
  Q_OBJECT

 public:
  explicit frmMikikanList(QWidget* parent = nullptr);
};

}  // namespace OrvikClientCtrl2
