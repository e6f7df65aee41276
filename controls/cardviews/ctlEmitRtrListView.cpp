/*
 * Fills a grid with one row for each session in the recorder store and refills it whole whenever
 * the store reports Refreshed. setClientSystemObject finds the store and moves the subscription to
 * it, RefreshControl reads the store's table, and SessionIdOfRow turns a row back into an object
 * id for the pane base. Only position links the two sides: row 0 holds the headings, so grid row k
 * is item k of the store's table, which counts from 1.
 */
#include "controls/cardviews/ctlEmitRtrListView.h"

#include "client/readers/clsEmitRtrData.h"
#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "controls/cardviews/ctlEmitRtrSessionView.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/ViewGrid.h"
#include "controls/shell/basClientControl.h"

namespace OrvikClientCtrl2 {

namespace {

// Twips.
constexpr int kRtrListLeast = 600;
constexpr int kRtrListLeastWithoutTitle = 400;

}  // namespace

ctlEmitRtrListView::ctlEmitRtrListView(QWidget* parent)
    : ctlPaneView(QStringLiteral("RES_CLIENT_CONTROL_EMIT_RTR_LIST_VIEW"), kRtrListLeast, parent),
      grid_(new ViewGrid(this)) {
  grid_->SetColumns({1500, 2100, 600, 600, 600});
  // Columns 2 to 4 hold counts.
  for (int column = 2; column < grid_->columnCount(); ++column)
    grid_->SetColumnAlignment(column, Qt::AlignRight);
  // The heading row and one blank row, the shape RefreshControl also gives an empty store, so that
  // SelectRow(1) has a row to select.
  grid_->SetRows(2);
  grid_->SetHeaderTexts({"RES_LIST_RTR_SESSION_NAME", "RES_LIST_RTR_SESSION_TYPE",
                         "RES_LIST_RTR_START", "RES_LIST_RTR_FINISH", "RES_LIST_RTR_UNATTEND"});
  grid_->SelectRow(1);
  SetBody(grid_);
  SetHiddenTitleMinimumHeight(kRtrListLeastWithoutTitle);
  SetRowObjects({}, [this](int row) { return SessionIdOfRow(row); });
}

ctlEmitRtrListView::~ctlEmitRtrListView() {
  disconnect(refreshConnection_);
}

void ctlEmitRtrListView::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  // Without this, a second call with another client system would leave both stores refreshing the
  // grid.
  disconnect(refreshConnection_);
  SetObjectWindowSystem(clientSystem);
  emitRtrData_ = ctlEmitRtrSessionView::SessionStoreOf(clientSystem);
  if (emitRtrData_)
    refreshConnection_ =
        connect(emitRtrData_, &OrvikClient2::clsEmitRtrData::Refreshed, this, [this] {
          Common::RunEventHandler(QStringLiteral("ctlEmitRtrListView.Refreshed"),
                                  [this] { RefreshControl(); });
        });
  RefreshControl();
}

void ctlEmitRtrListView::HideTitle() {
  HideTitleBand();
}

void ctlEmitRtrListView::RefreshControl() {
  // emitRtrData_ is a QPointer, so a store that was destroyed reads as null and counts as empty.
  const int count = emitRtrData_ != nullptr ? emitRtrData_->SessionDataTable().Count() : 0;
  RefillHidden([this, count] {
    if (count == 0) {
      grid_->SetRows(2);
      grid_->ClearRow(1);
      return;
    }
    const auto captions = basClientControl::GetRtrProgramCaptions();
    grid_->SetRows(count + 1);
    const auto& sessions = emitRtrData_->SessionDataTable();
    for (int row = 1; row <= count; ++row) {
      const auto& session = sessions.Item(row);
      grid_->SetText(row, 0, session->SessionName());
      grid_->SetText(row, 1,
                     captions.HasKey(session->SessionType())
                         ? captions.Item(session->SessionType())
                         : QString());
      grid_->SetText(row, 2, QString::number(session->StartListTable().Count()));
      grid_->SetText(row, 3, QString::number(session->FinishListTable().Count()));
      // Unattended starts and finishes share one column: 3 starts and 2 finishes show as 5.
      grid_->SetText(row, 4,
                     QString::number(session->UnattendedStartListTable().Count() +
                                     session->UnattendedFinishListTable().Count()));
    }
  });
}

// Rows and positions in the store stay equal.
QString ctlEmitRtrListView::SessionIdOfRow(int row) const {
  // The blank row of an empty list is row 1 with a count of 0, so it gives an empty id.
  if (emitRtrData_ == nullptr || row > emitRtrData_->SessionDataTable().Count()) return {};
  return emitRtrData_->SessionDataTable().Item(row)->ObjectId();
}

ORVIK_REGISTER_CONTROL(ctlEmitRtrListView)

}  // namespace OrvikClientCtrl2
