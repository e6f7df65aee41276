#pragma once

#include "controls/liveviews/ViewWindow.h"
#include "controls/liveviews/ctlMikikanListView.h"

class QAction;
class QMenuBar;

namespace OrvikClientCtrl2 {

// The runners started and not yet back, in a window of their own; one window, brought forward when
// opened again. Its Print menu opens the print window for the styles of the remainder list; the
// view stands below the menu bar.
class frmMikikanList : public ViewWindowOf<ctlMikikanListView> {
  Q_OBJECT

 public:
  explicit frmMikikanList(QWidget* parent = nullptr);

  QAction* PrintMenu() const { return mnuPrint_; }

 protected:
  void LayoutWindow() override;

 private:
  QMenuBar* menuBar_ = nullptr;
  QAction* mnuPrint_ = nullptr;
};

}  // namespace OrvikClientCtrl2
