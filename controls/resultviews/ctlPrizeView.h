#pragma once

#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QPointer>

#include "controls/shell/ctlPaneView.h"

class QLabel;

namespace OrvikClient2 {
class clsClassData;
class clsMainData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class ModelGrid;
class PrizeViewTable;

// Whether the prize places of each class are settled, as a pane view: one
// row per class with its entry counters, its prize places and the state of
// the last prize place. A double-click cycles the class's mark through the
// mark characters and back to none; a settled class without a mark shows in
// bold. The marks are the operator's notes on this computer: they stay with
// the view across refills and go with its client system.
class ctlPrizeView : public ctlPaneView {
  Q_OBJECT

 public:
  explicit ctlPrizeView(QWidget* parent = nullptr);
  ~ctlPrizeView() override;

  Q_INVOKABLE void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);

  ModelGrid* Grid() const { return grid_; }
  const PrizeViewTable& Table() const { return *table_; }

  // The settlement text of a class in the last column.
  static QString SettlementText(const OrvikClient2::clsClassData& classData);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Refill();
  void CycleMark(int row);
  void SelectGridRow(int row);

  QPointer<OrvikClient2::clsMainData> mainData_;
  QList<QMetaObject::Connection> connections_;
  // Mark texts by class identity; a class without an item has no mark.
  QHash<QString, QString> classMarks_;
  PrizeViewTable* table_;
  ModelGrid* grid_;
  QLabel* lblMessage_;
};

}  // namespace OrvikClientCtrl2
