/*
 * Keeps the list of finished runners in step with the main data. Attaching a system and the
 * Initialized signal fill the table from scratch through BuildFinishList. After a refresh,
 * OnRefreshed goes through the batch's data events and either adds the new finishers or falls back
 * to the full fill. Row lookups start from the start number shown in the cell, not from a runner
 * object.
 */
#include "controls/resultviews/ctlFinishListView.h"

#include "client/base/OrvikDataEventTypes.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/network/SignalConnections.h"
#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "controls/resultviews/FinishListRows.h"
#include "controls/resultviews/FinishListTable.h"
#include "controls/resultviews/RunnerRowCells.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/ModelGrid.h"

namespace OrvikClientCtrl2 {

namespace {

// Counted from 0, so it is the fourth column, the one 840 wide in the constructor.
constexpr int kFinishStartNumberColumn = 3;

}  // namespace

ctlFinishListView::ctlFinishListView(QWidget* parent)
    : ctlPaneView(QStringLiteral("RES_CLIENT_CONTROL_FINISH_LIST_VIEW"), 600, parent),
      table_(new FinishListTable(this)),
      grid_(new ModelGrid(this)) {
  grid_->setObjectName(QStringLiteral("grdObject"));
  grid_->setModel(table_);
  grid_->SetColumnWidths({450, 900, 900, 840, 900, 1500, 1800, 900});
  Common::basCommonFunction::ApplyControlFont(grid_, 1, false, false);
  SetBody(grid_);
  SetHiddenTitleMinimumHeight(400);
  SetRowObjects([this](int row) { return RunnerOfRow(row); },
                [this](int row) { return ExistingRunnerOfRow(row); });
}

ctlFinishListView::~ctlFinishListView() {
  // Ended before the members are destroyed, since the connected lambdas use mainData_ and table_.
  OrvikClient2::DisconnectAll(connections_);
}

void ctlFinishListView::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  OrvikClient2::DisconnectAll(connections_);
  SetObjectWindowSystem(clientSystem);
  mainData_ =
      clientSystem != nullptr ? clientSystem->DataSystemObject()->MainDataObject() : nullptr;
  if (mainData_ != nullptr) {
    connections_ << connect(mainData_, &OrvikClient2::clsMainData::Refreshed, this, [this] {
      Common::RunEventHandler(QStringLiteral("ctlFinishListView.mMainData_Refreshed"),
                              [this] { OnRefreshed(); });
    });
    // Main data built anew hold other runner objects and perhaps other
    // finishers, and report no data events for them.
    connections_ << connect(mainData_, &OrvikClient2::clsMainData::Initialized, this, [this] {
      Common::RunEventHandler(QStringLiteral("ctlFinishListView.mMainData_Initialized"),
                              [this] { BuildFinishList(); });
    });
  }
  // Also runs when the system is null, so the table is filled anew from null main data instead of
  // being skipped.
  BuildFinishList();
}

void ctlFinishListView::HideTitle() {
  HideTitleBand();
}

void ctlFinishListView::BuildFinishList() {
  RefillHidden([this] { table_->Fill(mainData_); });
}

void ctlFinishListView::OnRefreshed() {
  // The shared pointers hold the new finishers just until the table has taken them; the list ends
  // with this call.
  QList<std::shared_ptr<OrvikClient2::clsRunnerData>> finishers;
  const auto runners = mainData_->RunnerDataTable();
  for (const auto& item : mainData_->DataEventList()) {
    if (item->EventType != OrvikClient2::odetResultChanged) continue;
    const auto* found = runners->Find(item->ObjectId);
    // The event names a runner by identity, and one no longer in the runner table is passed over.
    if (found == nullptr) continue;
    const std::shared_ptr<OrvikClient2::clsRunnerData>& runner = *found;
    // A changed result can move a listed runner or take the runner off the list, so everything is
    // filled again. That fill reads the whole runner table, so the remaining events and the
    // finishers collected so far need no handling.
    if (table_->Holds(runner.get())) {
      BuildFinishList();
      return;
    }
    // One batch can hold several events for the same runner; with two of them the runner is still
    // added once.
    if (FinishListRows::IsListed(*runner) && !finishers.contains(runner)) finishers << runner;
  }
  if (finishers.isEmpty()) return;
  RefillHidden([this, &finishers] {
    for (const auto& runner : finishers) table_->Add(runner);
    // Called once after the last Add, not once per runner.
    table_->TextsChanged();
  });
}

QString ctlFinishListView::RunnerOfRow(int row) const {
  return RunnerRowCells::ObjectId(table_->Text(row, kFinishStartNumberColumn));
}

// Takes the main data as well as the start number, so that the runner can be checked against it;
// RunnerOfRow goes by the cell text alone.
QString ctlFinishListView::ExistingRunnerOfRow(int row) const {
  return RunnerRowCells::ExistingObjectId(mainData_, table_->Text(row, kFinishStartNumberColumn));
}

ORVIK_REGISTER_CONTROL(ctlFinishListView)

}  // namespace OrvikClientCtrl2
