/*
 * Fills a table of classes from the main, relay and team data. Their Refreshed signals end in
 * MarkRefresh, and the data system's FinishRefreshEvent runs Refill, which does nothing unless
 * marked. Refill takes the cell texts and the list of identities from the same ClassViewRows, and
 * ClassOfRow uses that list to tell which class a row stands for.
 */
#include "controls/resultviews/ctlClassView.h"

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/data/clsRelayData.h"
#include "client/network/SignalConnections.h"
#include "client/score/clsTeamSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "controls/resultviews/ClassViewRows.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/ModelGrid.h"
#include "controls/shell/ModelGridTable.h"

namespace OrvikClientCtrl2 {

namespace {

QList<ModelGrid::Column> ClassViewColumns() {
  return QList<ModelGrid::Column>{{"RES_CLIENT_CONTROL_CLASS_NAME", 1200, Qt::AlignLeft},
                                  {"RES_CLIENT_COURSE", 900, Qt::AlignLeft}}
         << ClassViewRows::CounterColumns()
         << QList<ModelGrid::Column>{{"RES_CLASS_VIEW_QUAL", 480, Qt::AlignRight},
                                     {"RES_CONTROL_FIRST_START", 840, Qt::AlignRight},
                                     {"RES_CONTROL_LAST_START", 840, Qt::AlignRight}};
}

}  // namespace

ctlClassView::ctlClassView(QWidget* parent)
    : ctlPaneView(QStringLiteral("RES_CLIENT_CONTROL_CLASS_VIEW"), 600, parent),
      table_(new ModelGridTable(this)),
      grid_(new ModelGrid(this)) {
  grid_->SetTableColumns(table_, ClassViewColumns());
  SetBody(grid_);
  // Only the second lookup is given; the first, for which the finish list passes its unchecked
  // runner identity, stays empty.
  SetRowObjects({}, [this](int row) { return ClassOfRow(row); });
}

ctlClassView::~ctlClassView() {
  // QObject drops its connections only after this class's members are destroyed, so they are ended
  // here while the slots can still use them.
  OrvikClient2::DisconnectAll(connections_);
}

void ctlClassView::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  // Old connections go first; otherwise setting a system twice would run the slots twice for each
  // signal.
  OrvikClient2::DisconnectAll(connections_);
  SetObjectWindowSystem(clientSystem);
  dataSystem_ = clientSystem != nullptr ? clientSystem->DataSystemObject() : nullptr;
  if (dataSystem_ == nullptr) return;
  mainData_ = dataSystem_->MainDataObject();
  relayData_ = dynamic_cast<OrvikClient2::clsRelayData*>(
      dataSystem_->DataObject(OrvikClient2::DataObjectRole::Relay));
  teamSystem_ = dynamic_cast<OrvikClient2::clsTeamSystem*>(
      dataSystem_->DataObject(OrvikClient2::DataObjectRole::Team));
  connections_ = {connect(dataSystem_, &OrvikClient2::clsDataSystem::FinishRefreshEvent, this,
                          &ctlClassView::Refill),
                  connect(mainData_, &OrvikClient2::clsMainData::Refreshed, this,
                          &ctlClassView::MarkRefresh)};
  if (relayData_ != nullptr)
    connections_ << connect(relayData_, &OrvikClient2::clsRelayData::Refreshed, this,
                            &ctlClassView::MarkRefresh);
  if (teamSystem_ != nullptr)
    connections_ << connect(teamSystem_, &OrvikClient2::clsTeamSystem::Refreshed, this,
                            &ctlClassView::MarkRefresh);
  // Refill returns at once on an unmarked view, so the first fill has to be marked by hand.
  MarkRefresh();
  Refill();
}

void ctlClassView::MarkRefresh() {
  refreshPending_ = true;
}

void ctlClassView::Refill() {
  Common::RunEventHandler(QStringLiteral("ctlClassView.mDataSystem_FinishRefreshEvent"), [this] {
    if (!refreshPending_ || mainData_ == nullptr) return;
    RefillHidden([this] {
      // Texts and identities come from one object, so entry n of both lists is the same class.
      const ClassViewRows rows(*mainData_, relayData_, teamSystem_);
      rowObjectIds_ = rows.ObjectIds();
      table_->SetRows(rows.Rows());
    });
    // Lowered only after the fill: if an exception ends it early, the view stays marked and the
    // next batch tries again.
    refreshPending_ = false;
  });
}

QString ctlClassView::ClassOfRow(int row) const {
  // Data rows count from 1 and the list from 0. With five classes, row 1 gives entry 0, while rows
  // 0 and 6 give an empty string.
  return row >= 1 && row <= rowObjectIds_.size() ? rowObjectIds_[row - 1] : QString();
}

ORVIK_REGISTER_CONTROL(ctlClassView)

}  // namespace OrvikClientCtrl2
