/*
 * Ties a model grid to the event's main data and fills it with the texts that the derived view's
 * Rows returns. Binding drops the earlier connections, stores the new main data and fills the grid
 * at once; from then on each Refreshed signal leads to Refill, which replaces the table's rows as
 * a whole.
 */
#include "controls/liveviews/MainDataGridView.h"

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/network/SignalConnections.h"
#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "controls/shell/ModelGrid.h"
#include "controls/shell/ModelGridTable.h"

namespace OrvikClientCtrl2 {

// Both views place their grid from an inner height of 600 twips with the title shown.
MainDataGridView::MainDataGridView(const QString& captionKey, const QList<Column>& columns,
                                   QWidget* parent)
    : ctlPaneView(captionKey, 600, parent),
      table_(new ModelGridTable(this)),
      grid_(new ModelGrid(this)) {
  grid_->SetTableColumns(table_, columns);
  SetBody(grid_);
}

MainDataGridView::~MainDataGridView() {
  OrvikClient2::DisconnectAll(connections_);
}

void MainDataGridView::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  OrvikClient2::DisconnectAll(connections_);
  SetObjectWindowSystem(clientSystem);
  mainData_ =
      clientSystem != nullptr ? clientSystem->DataSystemObject()->MainDataObject() : nullptr;
  // Refill dereferences mainData_, so neither the connection nor the first fill may be made
  // without it.
  if (mainData_ == nullptr) return;
  connections_ = {
      connect(mainData_, &OrvikClient2::clsMainData::Refreshed, this, &MainDataGridView::Refill)};
  // The signal reports later batches only; data already loaded would stay unseen without this
  // call.
  Refill();
}

OrvikClient2::clsMainData* MainDataGridView::MainData() const {
  return mainData_;
}

void MainDataGridView::Refill() {
  Common::RunEventHandler(QString::fromLatin1(metaObject()->className()),
                          [this] { RefillHidden([this] { table_->SetRows(Rows(*mainData_)); }); });
}

}  // namespace OrvikClientCtrl2
