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
#include "controls/shell/ViewGrid.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;
using OrvikClient2::EmitRtrTimingItemTable;

// Twips.
constexpr int kSessionPanelWidth = 10455;
constexpr int kSessionPanelHeight = 6315;
constexpr int kSessionCaptionAbove = 240;
constexpr int kTimingProcessColumn = 3;

const QColor kUnattendedText(128, 0, 0);
const QColor kUnattendedBack(255, 204, 204);

// The texts of the process column, read once a refresh.
struct ProcessTexts {
  QString done;
  QString no;
};

void FillPackageGrid(ViewGrid& grid, const OrvikClient2::EmitRtrPackageTable& packages) {
  const int count = packages.Count();
  for (int k = 1; k <= count; ++k) {
    const auto& package = packages.Item(k);
    const QString& record = package->RtrString();
    const int row = count + 1 - k;
    grid.SetText(row, 0, QString::number(package->SerialNumber()));
    // The record's type letters, number field, time field and the rest.
    grid.SetText(row, 1, record.mid(0, 3).trimmed());
    grid.SetText(row, 2, record.mid(3, 6).trimmed());
    grid.SetText(row, 3, record.mid(9, 10).trimmed());
    grid.SetText(row, 4, record.mid(19, 3).trimmed());
  }
}

void HighlightTimingRow(ViewGrid& grid, int row, bool unattended) {
  for (int column = 0; column < grid.columnCount(); ++column) {
    QTableWidgetItem* cell = grid.item(row, column);
    cell->setForeground(unattended ? kUnattendedText : QColor(Qt::black));
    cell->setBackground(unattended ? kUnattendedBack : QColor(Qt::white));
  }
  QFont font = grid.font();
  font.setBold(unattended);
  grid.item(row, kTimingProcessColumn)->setFont(font);
}

// `unattendedList`: every row is a time no runner took.
void FillTimingGrid(ViewGrid& grid, const EmitRtrTimingItemTable& items, bool unattendedList,
                    const ProcessTexts& texts) {
  const int count = items.Count();
  for (int k = 1; k <= count; ++k) {
    const auto& item = items.Item(k);
    const int row = count + 1 - k;
    grid.SetText(row, 0, QString::number(item->SerialNumber));
    grid.SetText(row, 1, item->StartNumberToString());
    grid.SetText(row, 2, item->TimeToString());
    grid.SetText(row, kTimingProcessColumn,
                 item->DoneFlag != OrvikClient2::oetUnattended ? texts.done : texts.no);
    HighlightTimingRow(grid, row, unattendedList || item->DoneFlag == OrvikClient2::oetUnattended);
  }
}

// Rebuilds the grid hidden and without drawing: `count` rows of `fill`
// under the header, or one blank row; the newest (top) row selected. Rows
// are dropped first so that no colour of an earlier fill stays behind.
void RebuildGrid(ViewGrid& grid, int count, const std::function<void()>& fill) {
  grid.hide();
  grid.setUpdatesEnabled(false);
  grid.SetRows(1);
  if (count > 0) {
    grid.SetRows(count + 1);
    fill();
  } else {
    grid.SetRows(2);
    for (int column = 0; column < grid.columnCount(); ++column) grid.SetText(1, column, QString());
  }
  grid.SelectRow(1);
  grid.show();
  grid.setUpdatesEnabled(true);
}

void SetTimingColumns(ViewGrid& grid) {
  grid.SetColumns({540, 720, 1050, 600});
  grid.SetColumnAlignment(0, Qt::AlignRight);
  grid.SetColumnAlignment(1, Qt::AlignRight);
  grid.SetColumnAlignment(2, Qt::AlignRight);
  grid.SetColumnAlignment(kTimingProcessColumn, Qt::AlignHCenter);
  grid.SetRows(2);
  grid.SetHeaderTexts({"RES_WINDOW_RTR2_SERIAL_NUMBER", "RES_CLIENT_CONTROL_START_NUMBER",
                       "RES_WINDOW_RTR2_TIME", "RES_WINDOW_RTR2_PROCESS"});
  grid.SelectRow(1);
}

}  // namespace

ctlEmitRtrSessionView::ctlEmitRtrSessionView(QWidget* parent)
    : QWidget(parent), picSession_(new QWidget(this)) {
  picSession_->setObjectName(QStringLiteral("picSession"));
  picSession_->setGeometry(0, 0, ToPixels(kSessionPanelWidth), ToPixels(kSessionPanelHeight));
  grdPackage_ = AddGrid({"grdPackage", "lblPackage", "RES_WINDOW_RTR2_PACKAGE_LIST"},
                        {180, 420, 3195, 5655});
  grdStartList_ = AddGrid({"grdStartList", "lblStartTime", "RES_WINDOW_RTR2_START_TIME_LIST"},
                          {3540, 420, 3255, 3735});
  grdFinishList_ = AddGrid({"grdFinishList", "lblFinishTime", "RES_WINDOW_RTR2_FINISH_TIME_LIST"},
                           {6960, 420, 3255, 3735});
  grdMishoriStart_ =
      AddGrid({"grdMishoriStart", "lblMishoriStart", "RES_WINDOW_RTR2_UNATTENDED_LIST"},
              {3540, 4500, 3255, 1575});
  grdMishoriFinish_ =
      AddGrid({"grdMishoriFinish", "lblMishoriFinish", "RES_WINDOW_RTR2_UNATTENDED_LIST"},
              {6960, 4500, 3255, 1575});
  Common::basCommonFunction::ApplyFontToControls(this);
  Common::ContentWidth::FitTexts(picSession_);

  grdPackage_->SetColumns({540, 405, 630, 885, 390});
  for (int column = 0; column < grdPackage_->columnCount(); ++column)
    grdPackage_->SetColumnAlignment(column, Qt::AlignRight);
  grdPackage_->SetRows(2);
  grdPackage_->SetHeaderTexts({"RES_WINDOW_RTR2_SERIAL_NUMBER", "RES_WINDOW_RTR2_PACKAGE_STRING",
                               "RES_WINDOW_RTR2_PACKAGE_STRING", "RES_WINDOW_RTR2_PACKAGE_STRING",
                               "RES_WINDOW_RTR2_PACKAGE_STRING"});
  // One heading over the four pieces of the record.
  grdPackage_->setSpan(0, 1, 1, 4);
  grdPackage_->SelectRow(1);
  for (ViewGrid* grid : {grdStartList_, grdFinishList_, grdMishoriStart_, grdMishoriFinish_})
    SetTimingColumns(*grid);
  // The layout is fixed: the control keeps the size of its content.
  setFixedSize(picSession_->size());
}

ctlEmitRtrSessionView::~ctlEmitRtrSessionView() {
  disconnect(refreshConnection_);
}

ViewGrid* ctlEmitRtrSessionView::AddGrid(const SessionGridNames& names, const QRect& twips) {
  auto* caption = new QLabel(GetResourceText(names.captionKey), picSession_);
  caption->setObjectName(QString::fromLatin1(names.caption));
  caption->setTextFormat(Qt::PlainText);
  caption->setGeometry(ToPixels(twips.left()), ToPixels(twips.top() - kSessionCaptionAbove),
                       ToPixels(twips.width()), ToPixels(kSessionCaptionAbove));
  auto* grid = new ViewGrid(picSession_);
  grid->setObjectName(QString::fromLatin1(names.grid));
  grid->setGeometry(ToPixels(twips.left()), ToPixels(twips.top()), ToPixels(twips.width()),
                    ToPixels(twips.height()));
  return grid;
}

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
  setObjectId(objectId);
}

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
    picSession_->hide();
    return;
  }
  RebuildGrid(*grdPackage_, session->PackageTable().Count(),
              [&] { FillPackageGrid(*grdPackage_, session->PackageTable()); });
  const auto rebuildTimings = [&texts](ViewGrid& grid, const EmitRtrTimingItemTable& items,
                                       bool unattendedList) {
    RebuildGrid(grid, items.Count(),
                [&] { FillTimingGrid(grid, items, unattendedList, texts); });
  };
  rebuildTimings(*grdStartList_, session->StartListTable(), false);
  rebuildTimings(*grdFinishList_, session->FinishListTable(), false);
  rebuildTimings(*grdMishoriStart_, session->UnattendedStartListTable(), true);
  rebuildTimings(*grdMishoriFinish_, session->UnattendedFinishListTable(), true);
  if (picSession_->isHidden()) picSession_->show();
}

ORVIK_REGISTER_CONTROL(ctlEmitRtrSessionView)

}  // namespace OrvikClientCtrl2
