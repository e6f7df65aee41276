#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>

#include "controls/shell/ctlPaneView.h"

namespace OrvikClient2 {
class clsClientSystem;
class clsMainData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class FinishListTable;
class ModelGrid;

// Every runner of the event who has finished, in the order of the finish
// times, with a running number, the finish clock time, the finish as
// minutes of the day, start number, class, name, club and result. After a
// batch each new finisher goes into its place; a listed runner whose result
// changed, or main data built anew (a reconnection, a reloaded event),
// list every finisher again from the runner table. The list never keeps a
// runner alive nor reads one the main data dropped. The finish list window
// shows it without its title.
class ctlFinishListView : public ctlPaneView {
  Q_OBJECT

 public:
  explicit ctlFinishListView(QWidget* parent = nullptr);
  ~ctlFinishListView() override;

  Q_INVOKABLE void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);
  // The title band goes for good; the grid covers the whole view.
  void HideTitle();

  ModelGrid* Grid() const { return grid_; }
  const FinishListTable& Table() const { return *table_; }

 private:
  void BuildFinishList();
  void OnRefreshed();
  QString RunnerOfRow(int row) const;
  QString ExistingRunnerOfRow(int row) const;

  FinishListTable* table_;
  ModelGrid* grid_;
  QPointer<OrvikClient2::clsMainData> mainData_;
  QList<QMetaObject::Connection> connections_;
};

}  // namespace OrvikClientCtrl2
