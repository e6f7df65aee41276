#include "controls/netviews/ctlLockView.h"

#include "client/network/SignalConnections.h"
#include "client/network/clsLockData.h"
#include "client/network/clsNetworkSystem.h"
#include "common/CclsSort.h"
#include "common/ContentWidth.h"
#include "common/SortKey.h"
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
  OrvikClient2::DisconnectAll(connections_);
}

void ctlLockView::setNetworkSystemObject(OrvikClient2::clsNetworkSystem* networkSystem) {
  using OrvikClient2::clsLockData;
  OrvikClient2::DisconnectAll(connections_);
  changes_.clear();
  lockData_ = networkSystem != nullptr ? networkSystem->LockDataObject() : nullptr;
  if (lockData_ != nullptr)
    connections_ = {connect(lockData_, &clsLockData::Locked, this,
                            [this](const QString& objectId) {
                              changes_.append({true, objectId});
                            }),
                    connect(lockData_, &clsLockData::Unlocked, this,
                            [this](const QString& objectId) {
                              changes_.append({false, objectId});
                            }),
                    connect(lockData_, &clsLockData::Refresh, this, &ctlLockView::ApplyChanges)};
  RefreshControl();
}

void ctlLockView::RefreshControl() {
  grid_->clearContents();
  grid_->SetHeaderTexts({"RES_NETWORK_CONTROL_OBJECT_ID", "RES_NETWORK_CONTROL_AUTHORIZED",
                         "RES_NETWORK_CONTROL_LOCK_ID", "RES_NETWORK_CONTROL_LOCK_DATE"});
  const int count = lockData_ != nullptr ? lockData_->LockItemSet().Count() : 0;
  shown_ = count;
  grid_->SetRows(count == 0 ? 2 : count + 1);
  if (count == 0) return;
  const auto& locks = lockData_->LockItemSet();
  Common::CclsSort order;
  for (int i = 1; i <= count; ++i) order.AddLong(locks.Item(i).ObjectId, i);
  const Common::ContentWidth::GrowthHold hold(grid_);
  for (int row = 1; row <= count; ++row) FillRow(row, locks.Item(order.LongItem(row)));
}

void ctlLockView::ApplyChanges() {
  if (lockData_ == nullptr) return;
  // The columns are fitted once for the whole batch.
  const Common::ContentWidth::GrowthHold hold(grid_);
  for (const Change& change : std::exchange(changes_, {})) {
    if (change.isLocked)
      ShowLock(change.objectId);
    else
      HideLock(change.objectId);
  }
}

void ctlLockView::ShowLock(const QString& objectId) {
  // A lock that a later change of the batch freed again is not shown.
  const OrvikClient2::clsLockItem* lock = lockData_->LockItem(objectId);
  if (lock == nullptr) return;
  // Freed and taken again in one batch: the row names the holder now.
  if (const int shown = ShownRowOf(lock->ObjectId); shown >= 0) {
    FillRow(shown, *lock);
    return;
  }
  int row = 1;
  if (shown_ > 0) {
    row = InsertionRow(lock->ObjectId);
    grid_->insertRow(row);
  }
  ++shown_;
  FillRow(row, *lock);
}

void ctlLockView::HideLock(const QString& objectId) {
  if (lockData_->LockItem(objectId) != nullptr) return;
  const int row = RowOf(objectId);
  if (row < 0) return;
  if (--shown_ == 0)
    grid_->ClearRow(1);
  else
    grid_->removeRow(row);
}

int ctlLockView::ShownRowOf(const QString& objectId) const {
  const int before = InsertionRow(objectId) - 1;
  return before >= 1 && grid_->Text(before, 0) == objectId ? before : -1;
}

int ctlLockView::RowOf(const QString& objectId) const {
  if (const int row = ShownRowOf(objectId); row >= 0) return row;
  // A line may name the lock in another letter case.
  for (int row = 1; row <= shown_; ++row)
    if (grid_->Text(row, 0).compare(objectId, Qt::CaseInsensitive) == 0) return row;
  return -1;
}

int ctlLockView::InsertionRow(const QString& objectId) const {
  const Common::SortKey key(objectId);
  int low = 1;
  int high = shown_ + 1;
  while (low < high) {
    const int middle = (low + high) / 2;
    if (Common::SortKey(grid_->Text(middle, 0)).Compare(key) <= 0)
      low = middle + 1;
    else
      high = middle;
  }
  return low;
}

void ctlLockView::FillRow(int row, const OrvikClient2::clsLockItem& lock) {
  grid_->SetText(row, 0, lock.ObjectId);
  grid_->SetText(row, 1, lock.NodeAddress);
  grid_->SetText(row, 2, QString::number(lock.LockID));
  grid_->SetText(
      row, 3,
      Platform::DateSerial::ToQDateTime(lock.LockDate).toString(QStringLiteral("HH:mm:ss")));
}

ORVIK_REGISTER_CONTROL(ctlLockView)

}  // namespace OrvikClientCtrl2
