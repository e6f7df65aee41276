#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QStringList>

#include "controls/shell/ctlPaneView.h"

namespace OrvikClient2 {
class clsDataSystem;
class clsMainData;
class clsRelayData;
class clsTeamSystem;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class ModelGrid;
class ModelGridTable;

// Every relay, team and individual class of the event as a pane view, with
// the course, the entry counters, prize and qualification places and the
// first and last start. The refreshes of the main, relay and team data only
// mark the view; it is refilled once at the end of a batch that marked it.
// A double-click opens the window of the row's class.
class ctlClassView : public ctlPaneView {
  Q_OBJECT

 public:
  explicit ctlClassView(QWidget* parent = nullptr);
  ~ctlClassView() override;

  Q_INVOKABLE void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);

  ModelGrid* Grid() const { return grid_; }
  const ModelGridTable& Table() const { return *table_; }
  // The class of each data row, in row order; empty before the first fill.
  const QStringList& RowObjectIdList() const { return rowObjectIds_; }

 private:
  void MarkRefresh();
  void Refill();
  QString ClassOfRow(int row) const;

  QPointer<OrvikClient2::clsDataSystem> dataSystem_;
  QPointer<OrvikClient2::clsMainData> mainData_;
  QPointer<OrvikClient2::clsRelayData> relayData_;
  QPointer<OrvikClient2::clsTeamSystem> teamSystem_;
  QList<QMetaObject::Connection> connections_;
  bool refreshPending_ = false;
  QStringList rowObjectIds_;
  ModelGridTable* table_;
  ModelGrid* grid_;
};

}  // namespace OrvikClientCtrl2
