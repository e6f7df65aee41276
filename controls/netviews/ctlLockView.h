#pragma once

#include <QMetaObject>
#include <QPointer>

#include "controls/shell/ctlPaneView.h"

namespace OrvikClient2 {
class clsLockData;
class clsNetworkSystem;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class ViewGrid;

// The record locks held in the event network: object, holder, lock number
// and time, in the text order of the object ids. Follows the lock table.
class ctlLockView : public ctlPaneView {
  Q_OBJECT

 public:
  explicit ctlLockView(QWidget* parent = nullptr);
  ~ctlLockView() override;

  Q_INVOKABLE void setNetworkSystemObject(OrvikClient2::clsNetworkSystem* networkSystem);
  // Refills the grid from the lock table.
  void RefreshControl();
  ViewGrid* Grid() const { return grid_; }

 private:
  QPointer<OrvikClient2::clsLockData> lockData_;
  QMetaObject::Connection refreshConnection_;
  ViewGrid* grid_;
};

}  // namespace OrvikClientCtrl2
