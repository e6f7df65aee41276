/*
 * Turns the intermediate-time events of each finished refresh into text lines on top of a list.
 * setClientSystemObject subscribes to the data system and the main data; OnFinishRefresh then
 * filters the batch through IsReported, has InterLineText write each line and reports the runner
 * of the newest one. The list and runnerIds_ run in parallel, so each insertion or clearing has to
 * touch both. ReportRow depends on that match when it turns a row into a runner identity.
 */
#include "controls/liveviews/ctlIndivInterReportView.h"

#include <QListWidget>

#include "client/base/OrvikDataEventTypes.h"
#include "client/base/OrvikEntityTypes.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/data/clsRelayData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsInterPointData.h"
#include "client/entities/clsRelayClassData.h"
#include "client/entities/clsRelayTeamData.h"
#include "client/entities/clsRunnerData.h"
#include "client/network/SignalConnections.h"
#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionRankTexts.h"
#include "controls/resultviews/ReportLineTexts.h"
#include "controls/shell/ControlFactory.h"

namespace OrvikClientCtrl2 {

using OrvikClient2::clsInterPointData;
using OrvikClient2::clsRunnerData;

ctlIndivInterReportView::ctlIndivInterReportView(QWidget* parent)
    : ctlPaneView(QStringLiteral("RES_CLIENT_CONTROL_INDIVIDUAL_INTER_REPORT_VIEW"), 900, parent),
      lstMain_(new QListWidget(this)) {
  lstMain_->setObjectName(QStringLiteral("lstMain"));
  lstMain_->setSelectionMode(QAbstractItemView::SingleSelection);
  Common::basCommonFunction::ApplyControlFont(lstMain_, 2, false, false);
  SetBody(lstMain_);
  // The row is worked out at the moment of the click, because lines inserted on top keep pushing
  // the older ones down.
  connect(lstMain_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    Common::RunEventHandler(QStringLiteral("ctlIndivInterReportView.lstMain_Click"),
                            [this, item] { ReportRow(lstMain_->row(item)); });
  });
}

ctlIndivInterReportView::~ctlIndivInterReportView() {
  // Disconnecting while the members still exist keeps a late signal from running a handler on a
  // half-destroyed view; QObject's own disconnection would come only after they are gone.
  OrvikClient2::DisconnectAll(connections_);
}

void ctlIndivInterReportView::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  // The old connections go first, so a second call cannot leave a handler running twice for one
  // batch.
  OrvikClient2::DisconnectAll(connections_);
  dataSystem_ = clientSystem != nullptr ? clientSystem->DataSystemObject() : nullptr;
  mainData_ = dataSystem_ != nullptr ? dataSystem_->MainDataObject() : nullptr;
  // Without main data nothing is connected, and the lines already in the list stay.
  if (mainData_ == nullptr) return;
  connections_ = {
      connect(dataSystem_, &OrvikClient2::clsDataSystem::FinishRefreshEvent, this,
              [this] {
                Common::RunEventHandler(
                    QStringLiteral("ctlIndivInterReportView.mDataSystem_FinishRefreshEvent"),
                    [this] { OnFinishRefresh(); });
              }),
      connect(mainData_, &OrvikClient2::clsMainData::Initialized, this,
              [this] {
                Common::RunEventHandler(
                    QStringLiteral("ctlIndivInterReportView.mMainData_Initialized"),
                    [this] { OnInitialized(); });
              }),
  };
}

void ctlIndivInterReportView::HideTitle() {
  HideTitleBand();
}

const OrvikClient2::clsRelayData* ctlIndivInterReportView::RelayData() const {
  return dataSystem_ != nullptr ? dynamic_cast<const OrvikClient2::clsRelayData*>(
                                      dataSystem_->DataObject(OrvikClient2::DataObjectRole::Relay))
                                : nullptr;
}

// An individual's line ends with the runner's own rank at the point. A relay member's line starts
// with the relay class and the team, then gives leg, runner, point and time, and ends with the
// team's result and rank.
QString ctlIndivInterReportView::InterLineText(const clsRunnerData& runner,
                                               const clsInterPointData& point,
                                               const OrvikClient2::clsRelayData* relayData) {
  const QString gap = QStringLiteral("   ");
  const QString time = runner.IntermediateRecordTimeToString(point.PointIndex());
  const OrvikClient2::clsRelayTeamData* team = runner.RelayTeamData();
  if (team == nullptr)
    return ReportLineTexts::IndividualHead(runner) + point.PointName() + gap + time +
           QStringLiteral("    ") +
           Common::basCommonFunction::FormatRankText(
               runner.IntermediateRankToString(point.PointIndex()));
  return team->RelayClassName() + gap + team->TeamNumberToString() + gap + team->TeamName() + gap +
         team->CountryName() + gap + ReportLineTexts::LegText(runner.RelayOrder()) +
         QStringLiteral("  ") + runner.RunnerName() + gap + point.PointName() + gap + time +
         ReportLineTexts::TeamResultPart(*team) + QStringLiteral("    ") +
         ReportLineTexts::TeamRankPart(*team, relayData, true);
}

// A relay member is judged by the relay class of the team alone; the runner's own class counts
// only when there is no team.
bool ctlIndivInterReportView::IsReported(const clsRunnerData& runner,
                                         const clsInterPointData& point) const {
  // An event can name a point at which the runner holds no time; it gives no line.
  if (runner.IntermediateRecordTime(point.PointIndex()) == OrvikClient2::kNoRecordTime)
    return false;
  if (const OrvikClient2::clsRelayTeamData* team = runner.RelayTeamData()) {
    const OrvikClient2::clsRelayClassData* relayClass = team->RelayClassData();
    return relayClass != nullptr && relayClass->IntermediatePointData(point.ObjectId()) != nullptr;
  }
  const OrvikClient2::clsClassData* classData = runner.ClassData();
  return classData != nullptr && classData->IntermediateTimeList(point.ObjectId()) != nullptr;
}

void ctlIndivInterReportView::OnFinishRefresh() {
  const OrvikClient2::clsRelayData* relayData = RelayData();
  bool added = false;
  // The batch is walked in its own order and each line goes on top, so events A, B, C end up as C,
  // B, A.
  for (const auto& item : mainData_->DataEventList()) {
    if (item->EventType != OrvikClient2::OrvikDataEventType::odetGotIntermediate) continue;
    const clsRunnerData* runner = mainData_->RunnerData(item->ObjectId);
    const clsInterPointData* point = mainData_->IntermediatePointData(item->InterPointObjectId);
    if (runner == nullptr || point == nullptr || !IsReported(*runner, *point)) continue;
    // Line and identity both go in at index 0, which keeps row n of the list and entry n of
    // runnerIds_ about the same passing.
    lstMain_->insertItem(0, InterLineText(*runner, *point, relayData));
    runnerIds_.prepend(runner->ObjectId());
    added = true;
  }
  // A batch without a new line leaves the user's selection alone and reports no runner.
  if (!added) return;
  lstMain_->setCurrentRow(0);
  // Selecting a row by code does not emit itemClicked, so the runner is reported explicitly, once
  // for the batch however many lines it added.
  ReportRow(0);
}

void ctlIndivInterReportView::OnInitialized() {
  lstMain_->clear();
  runnerIds_.clear();
}

void ctlIndivInterReportView::ReportRow(int row) {
  // This also catches the -1 that QListWidget::row gives for an item it does not hold.
  if (row < 0 || row >= runnerIds_.size()) return;
  RaiseObjectClicked(runnerIds_[row]);
}

ORVIK_REGISTER_CONTROL(ctlIndivInterReportView)

}  // namespace OrvikClientCtrl2
