#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QStringList>

#include "controls/shell/ModelGrid.h"
#include "controls/shell/ctlPaneView.h"

namespace OrvikClient2 {
class clsClientSystem;
class clsMainData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class ModelGridTable;

// A pane view that lists what the event's main data hold in a model grid,
// rebuilt whole after each batch of the main data; a reload (a reconnection)
// ends in a batch too. The view keeps texts and the main data only, never a
// record, so that nothing it holds outlives a reload.
class MainDataGridView : public ctlPaneView {
  Q_OBJECT

 public:
  ~MainDataGridView() override;

  // Binds the view to the main data of the client system and fills it.
  Q_INVOKABLE void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);

  ModelGrid* Grid() const { return grid_; }
  const ModelGridTable& Table() const { return *table_; }

 protected:
  using Column = ModelGrid::Column;
  MainDataGridView(const QString& captionKey, const QList<Column>& columns, QWidget* parent);

  // The data rows for the main data as they are now.
  virtual QList<QStringList> Rows(const OrvikClient2::clsMainData& mainData) const = 0;
  // Empty until bound.
  OrvikClient2::clsMainData* MainData() const;

 private:
  void Refill();

  QPointer<OrvikClient2::clsMainData> mainData_;
  QList<QMetaObject::Connection> connections_;
  ModelGridTable* table_;
  ModelGrid* grid_;
};

}  // namespace OrvikClientCtrl2
