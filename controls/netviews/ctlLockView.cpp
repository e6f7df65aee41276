#include "controls/netviews/ctlLockView.h"

#include "client/network/clsLockData.h"
#include "client/network/clsNetworkSystem.h"
#include "common/CclsSort.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/ViewGrid.h"
#include "platform/DateSerial.h"

namespace OrvikClientCtrl2 {

ctlLockView::ctlLockView(QWidget* parent)
    : ctlPaneView(QStringLiteral("RES_NETWORK_CONTROL_LOCK_VIEW"), 600, parent),
      grid_(new ViewGrid(this)) {
  grid_->SetColumns({1200, 1350, 1200, 750});
  grid_->SetColumnAlignment(2, Qt::AlignRight);
  grid_->SetColumnAlignment(3, Qt::AlignRight);
  grid_->SetRows(2);
  connect(grid_, &ViewGrid::cellClicked, grid_, [this](int row) { grid_->SelectRow(row); });
  SetBody(grid_);
}

ctlLockView::~ctlLockView() {
  disconnect(refreshConnection_);
}

void ctlLockView::setNetworkSystemObject(OrvikClient2::clsNetworkSystem* networkSystem) {
  disconnect(refreshConnection_);
  lockData_ = networkSystem != nullptr ? networkSystem->LockDataObject() : nullptr;
  if (lockData_ != nullptr)
    refreshConnection_ =
        connect(lockData_, &OrvikClient2::clsLockData::Refresh, this, &ctlLockView::RefreshControl);
  RefreshControl();
}

void ctlLockView::RefreshControl() {
  grid_->clearContents();
  grid_->SetHeaderTexts({"RES_NETWORK_CONTROL_OBJECT_ID", "RES_NETWORK_CONTROL_AUTHORIZED",
                         "RES_NETWORK_CONTROL_LOCK_ID", "RES_NETWORK_CONTROL_LOCK_DATE"});
  const int count = lockData_ != nullptr ? lockData_->LockItemSet().Count() : 0;
  grid_->SetRows(count == 0 ? 2 : count + 1);
  if (count == 0) return;
  const auto& locks = lockData_->LockItemSet();
  Common::CclsSort order;
  for (int i = 1; i <= count; ++i) order.AddLong(locks.Item(i).ObjectId, i);
  for (int row = 1; row <= count; ++row) {
    const OrvikClient2::clsLockItem& lock = locks.Item(order.LongItem(row));
    grid_->SetText(row, 0, lock.ObjectId);
    grid_->SetText(row, 1, lock.NodeAddress);
    grid_->SetText(row, 2, QString::number(lock.LockID));
    grid_->SetText(
        row, 3,
        Platform::DateSerial::ToQDateTime(lock.LockDate).toString(QStringLiteral("HH:mm:ss")));
  }
}

ORVIK_REGISTER_CONTROL(ctlLockView)

}  // namespace OrvikClientCtrl2
