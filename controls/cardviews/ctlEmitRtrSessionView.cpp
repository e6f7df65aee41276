/*
 * Shows one recorder session as five grids: its records, its start and finish times, and the
 * unattended times of both kinds. DataSet finds the store and follows its SessionRefreshed signal,
 * setObjectId picks the session, and both end in RefreshControl. That turns the session's tables
 * into rows of text through PackageRows and TimingRows, and FillGrid hands them to the table
 * behind each grid. The session is looked up by id at each refresh and not kept, so one that the
 * store does not know hides the panel.
 */
#include "controls/cardviews/ctlEmitRtrSessionView.h"

#include <QLabel>

#include "client/data/clsDataSystem.h"
#include "client/readers/clsEmitRtrData.h"
#include "client/system/clsClientSystem.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/ModelGrid.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;
using OrvikClient2::EmitRtrTimingItemTable;

// Twips.
constexpr int kSessionPanelWidth = 10455;
constexpr int kSessionPanelHeight = 6315;
constexpr int kSessionCaptionAbove = 240;
// Counts from 0: the process column is the fourth in kTimingColumns, and the two must stay in
// step.
constexpr int kTimingProcessColumn = 3;

const ModelGridTable::RowLook kUntakenLook{QColor(128, 0, 0), QColor(255, 204, 204),
                                           kTimingProcessColumn};
const ModelGridTable::RowLook kTakenLook{Qt::black, Qt::white};

// PackageRows supplies five texts in this order. The last four columns have the same heading,
// which the constructor merges into one.
const QList<ModelGrid::Column> kPackageColumns{
    {"RES_WINDOW_RTR2_SERIAL_NUMBER", 540, Qt::AlignRight},
    {"RES_WINDOW_RTR2_PACKAGE_STRING", 405, Qt::AlignRight},
    {"RES_WINDOW_RTR2_PACKAGE_STRING", 630, Qt::AlignRight},
    {"RES_WINDOW_RTR2_PACKAGE_STRING", 885, Qt::AlignRight},
    {"RES_WINDOW_RTR2_PACKAGE_STRING", 390, Qt::AlignRight},
};
// TimingRows supplies its four texts in this order.
const QList<ModelGrid::Column> kTimingColumns{
    {"RES_WINDOW_RTR2_SERIAL_NUMBER", 540, Qt::AlignRight},
    {"RES_CLIENT_CONTROL_START_NUMBER", 720, Qt::AlignRight},
    {"RES_WINDOW_RTR2_TIME", 1050, Qt::AlignRight},
    {"RES_WINDOW_RTR2_PROCESS", 600, Qt::AlignHCenter},
};

// The texts of the process column, read once a refresh.
struct ProcessTexts {
  QString done;
  QString no;
};

// Newest first.
QList<QStringList> PackageRows(const OrvikClient2::EmitRtrPackageTable& packages) {
  QList<QStringList> rows;
  rows.reserve(packages.Count());
  for (int k = packages.Count(); k >= 1; --k) {
    const auto& package = packages.Item(k);
    // The record is cut at fixed positions: characters 0 to 2, 3 to 8, 9 to 18 and 19 to 21,
    // counted from 0. mid() beyond the end gives an empty string, so a short record leaves blank
    // cells, and nothing after character 21 is shown.
    const QString& record = package->RtrString();
    // The record's type letters, number field, time field and the rest.
    rows.append({QString::number(package->SerialNumber()), record.mid(0, 3).trimmed(),
                 record.mid(3, 6).trimmed(), record.mid(9, 10).trimmed(),
                 record.mid(19, 3).trimmed()});
  }
  return rows;
}

// Newest first; `looks` gets the look of every row. `unattendedList`: every
// row is a time no runner took.
QList<QStringList> TimingRows(const EmitRtrTimingItemTable& items, bool unattendedList,
                              const ProcessTexts& texts,
                              QHash<int, ModelGridTable::RowLook>& looks) {
  QList<QStringList> rows;
  rows.reserve(items.Count());
  for (int k = items.Count(); k >= 1; --k) {
    const auto& item = items.Item(k);
    // The process text follows the item's own flag even in an unattended list; unattendedList
    // changes only the look.
    const bool untaken = item->DoneFlag == OrvikClient2::oetUnattended;
    rows.append({QString::number(item->SerialNumber), item->StartNumberToString(),
                 item->TimeToString(), untaken ? texts.no : texts.done});
    // Looks are keyed by grid row, where row 0 is the heading. After the append the size is that
    // row: the first item gets key 1. Taken before the append, it would put each look one row too
    // high.
    looks.insert(static_cast<int>(rows.size()),
                 unattendedList || untaken ? kUntakenLook : kTakenLook);
  }
  return rows;
}

}  // namespace

ctlEmitRtrSessionView::ctlEmitRtrSessionView(QWidget* parent)
    : QWidget(parent), picSession_(new QWidget(this)) {
  picSession_->setObjectName(QStringLiteral("picSession"));
  picSession_->setGeometry(0, 0, ToPixels(kSessionPanelWidth), ToPixels(kSessionPanelHeight));
  AddGrid(kPackages, {"grdPackage", "lblPackage", "RES_WINDOW_RTR2_PACKAGE_LIST"},
          {180, 420, 3195, 5655});
  AddGrid(kStartList, {"grdStartList", "lblStartTime", "RES_WINDOW_RTR2_START_TIME_LIST"},
          {3540, 420, 3255, 3735});
  AddGrid(kFinishList, {"grdFinishList", "lblFinishTime", "RES_WINDOW_RTR2_FINISH_TIME_LIST"},
          {6960, 420, 3255, 3735});
  AddGrid(kUnattendedStart,
          {"grdMishoriStart", "lblMishoriStart", "RES_WINDOW_RTR2_UNATTENDED_LIST"},
          {3540, 4500, 3255, 1575});
  AddGrid(kUnattendedFinish,
          {"grdMishoriFinish", "lblMishoriFinish", "RES_WINDOW_RTR2_UNATTENDED_LIST"},
          {6960, 4500, 3255, 1575});
  // The font comes before the fitting, because the width of a text depends on it.
  Common::basCommonFunction::ApplyFontToControls(this);
  Common::ContentWidth::FitTexts(picSession_);
  // One heading over the four pieces of the record.
  grids_[kPackages]->setSpan(0, 1, 1, 4);
  // Gives each grid the state that RefreshControl leaves for an empty table.
  for (int grid = 0; grid < kSessionGrids; ++grid) FillGrid(static_cast<SessionGrid>(grid), {});
  // The layout is fixed: the control keeps the size of its content.
  setFixedSize(picSession_->size());
}

ctlEmitRtrSessionView::~ctlEmitRtrSessionView() {
  disconnect(refreshConnection_);
}

// Creates the caption, the table and the grid for one list. tables_ and grids_ share the
// SessionGrid index, by which FillGrid finds the pair, so each value must be added once before any
// fill.
void ctlEmitRtrSessionView::AddGrid(SessionGrid grid, const SessionGridNames& names,
                                    const QRect& twips) {
  auto* caption = new QLabel(GetResourceText(names.captionKey), picSession_);
  caption->setObjectName(QString::fromLatin1(names.caption));
  caption->setTextFormat(Qt::PlainText);
  // The caption ends where the grid begins: for a grid at 420 twips it runs from 180 to 420.
  caption->setGeometry(ToPixels(twips.left()), ToPixels(twips.top() - kSessionCaptionAbove),
                       ToPixels(twips.width()), ToPixels(kSessionCaptionAbove));
  tables_[grid] = new ModelGridTable(this);
  grids_[grid] = new ModelGrid(picSession_);
  grids_[grid]->setObjectName(QString::fromLatin1(names.grid));
  grids_[grid]->SetTableColumns(tables_[grid], grid == kPackages ? kPackageColumns : kTimingColumns);
  grids_[grid]->setGeometry(ToPixels(twips.left()), ToPixels(twips.top()),
                            ToPixels(twips.width()), ToPixels(twips.height()));
}

// ctlEmitRtrListView uses this lookup too, so both views read the same store. The result is null
// when the client system or its data system is missing, or when the object in this role is of
// another class.
OrvikClient2::clsEmitRtrData* ctlEmitRtrSessionView::SessionStoreOf(
    OrvikClient2::clsClientSystem* clientSystem) {
  OrvikClient2::clsDataSystem* dataSystem =
      clientSystem != nullptr ? clientSystem->DataSystemObject() : nullptr;
  return dataSystem != nullptr ? dynamic_cast<OrvikClient2::clsEmitRtrData*>(
                                     dataSystem->DataObject(OrvikClient2::DataObjectRole::EmitRtr))
                               : nullptr;
}

void ctlEmitRtrSessionView::DataSet(OrvikClient2::clsClientSystem* clientSystem,
                                    const QString& objectId) {
  // Drops the former store, whose refreshes would otherwise still reach this view.
  disconnect(refreshConnection_);
  clientSystem_ = clientSystem;
  emitRtrData_ = SessionStoreOf(clientSystem);
  if (emitRtrData_)
    refreshConnection_ = connect(emitRtrData_, &OrvikClient2::clsEmitRtrData::SessionRefreshed,
                                 this, [this](const QString& id) {
                                   Common::RunEventHandler(
                                       QStringLiteral("ctlEmitRtrSessionView.SessionRefreshed"),
                                       [this, &id] { OnSessionRefreshed(id); });
                                 });
  // Comes last because it refreshes at once and reads the store set above.
  setObjectId(objectId);
}

// The new id is not compared with the old one, so setting the same id again rebuilds the grids. A
// host can use this to catch up on missed refreshes.
void ctlEmitRtrSessionView::setObjectId(const QString& objectId) {
  objectId_ = objectId;
  RefreshControl();
}

// A refresh missed while the node is not connected is caught up by the host
// on its next connection.
void ctlEmitRtrSessionView::OnSessionRefreshed(const QString& objectId) {
  if (clientSystem_ == nullptr ||
      clientSystem_->NetworkStatus() != OrvikClient2::OrvikNetworkStatus::onsConnect)
    return;
  // The signal names the session it is about; a refresh of another one would rebuild the grids for
  // nothing.
  if (objectId == objectId_) RefreshControl();
}

std::shared_ptr<OrvikClient2::clsEmitRtrSession> ctlEmitRtrSessionView::Session() const {
  return emitRtrData_ != nullptr ? emitRtrData_->SessionData(objectId_) : nullptr;
}

void ctlEmitRtrSessionView::RefreshControl() {
  if (emitRtrData_ == nullptr) return;
  const ProcessTexts texts{GetResourceText("RES_WINDOW_RTR2_PROCESS_DONE"),
                           GetResourceText("RES_WINDOW_RTR2_PROCESS_NO")};
  const auto session = Session();
  if (session == nullptr) {
    // Hides all grids and captions together, as they are children of picSession_; the end of this
    // method shows them again once a session is found.
    picSession_->hide();
    return;
  }
  FillGrid(kPackages, PackageRows(session->PackageTable()));
  const auto fillTimings = [&](SessionGrid grid, const EmitRtrTimingItemTable& items,
                               bool unattendedList) {
    QHash<int, ModelGridTable::RowLook> looks;
    // This has to be a statement of its own: TimingRows fills looks. Inside the argument list of
    // FillGrid, looks could be moved from before it was filled, since C++ leaves the order of
    // arguments open.
    QList<QStringList> rows = TimingRows(items, unattendedList, texts, looks);
    FillGrid(grid, std::move(rows), std::move(looks));
  };
  fillTimings(kStartList, session->StartListTable(), false);
  fillTimings(kFinishList, session->FinishListTable(), false);
  fillTimings(kUnattendedStart, session->UnattendedStartListTable(), true);
  fillTimings(kUnattendedFinish, session->UnattendedFinishListTable(), true);
  // Shown only after the fills, so a hidden panel returns with its new content.
  if (picSession_->isHidden()) picSession_->show();
}

// Filled hidden and without drawing, so that the grid paints once.
void ctlEmitRtrSessionView::FillGrid(SessionGrid grid, QList<QStringList> rows,
                                     QHash<int, ModelGridTable::RowLook> looks) {
  ModelGrid& view = *grids_[grid];
  view.hide();
  view.setUpdatesEnabled(false);
  tables_[grid]->SetRows(std::move(rows), std::move(looks));
  // The index is made after SetRows so that it refers to the new rows. Row 1 is the first below
  // the heading and holds the newest entry, so each refill moves the selection back to it.
  view.setCurrentIndex(tables_[grid]->index(1, 0));
  view.selectRow(1);
  view.show();
  view.setUpdatesEnabled(true);
}

ORVIK_REGISTER_CONTROL(ctlEmitRtrSessionView)

}  // namespace OrvikClientCtrl2
