#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QStringList>

#include "controls/shell/ctlPaneView.h"

namespace OrvikClient2 {
class clsLockData;
class clsLockItem;
class clsNetworkSystem;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class ViewGrid;

// The record locks held in the event network: object, holder, lock number
// and time, in the text order of the object ids. Follows the lock table
// row by row: each batch of locks taken and freed moves only its own rows,
// so a table of many locks costs no more per lock than a short one.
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
  // The locks taken and freed since the table's last Refresh, in order.
  struct Change {
    bool isLocked;
    QString objectId;
  };
  void ApplyChanges();
  void ShowLock(const QString& objectId);
  void HideLock(const QString& objectId);
  // The row that shows the object id as the table holds it, or -1.
  int ShownRowOf(const QString& objectId) const;
  // The same with the letter case aside.
  int RowOf(const QString& objectId) const;
  // The row before which the object id stands in text order.
  int InsertionRow(const QString& objectId) const;
  void FillRow(int row, const OrvikClient2::clsLockItem& lock);

  QPointer<OrvikClient2::clsLockData> lockData_;
  QList<QMetaObject::Connection> connections_;
  QList<Change> changes_;
  // Rows 1 to shown_ hold locks; an empty table keeps one empty row.
  int shown_ = 0;
  ViewGrid* grid_;
};

}  // namespace OrvikClientCtrl2
