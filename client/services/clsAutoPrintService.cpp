/*
 * Turns the data events of each refresh into queued print jobs. A main data refresh drives the
 * penalty-check, personal and individual board checks, a relay data refresh the relay board check.
 * Each check holds one event against the job's settings, and what passes goes through Queue, which
 * gives the job queue its own copy of the style. A job prints only while its start flag is set and
 * it has a style. LoadSettings reads the styles through the client system that
 * SetClientSystemObject binds, so the binding has to come first.
 */
#include "client/services/clsAutoPrintService.h"

#include <algorithm>

#include "client/base/clsStyleItem.h"
#include "client/data/clsDataEventItem.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsEventData.h"
#include "client/data/clsMainData.h"
#include "client/data/clsRelayData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsInterPointData.h"
#include "client/entities/clsInterTimeList.h"
#include "client/entities/clsRelayClassData.h"
#include "client/entities/clsRelayTeamData.h"
#include "client/entities/clsRunnerData.h"
#include "client/network/ClientSystemHost.h"
#include "client/services/AutoPrintJobQueue.h"
#include "client/services/AutoPrintSettings.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionDebugLog.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2 {

namespace {

const QString kPersonalFunction = QStringLiteral("PERSONAL_REPORT");
const QString kPenacheckFunction = QStringLiteral("PENACHECK_REPORT");
const QString kBoardFunction = QStringLiteral("RESULT_BOARD");

// A result worth a board: not unknown, not a non-starter, not empty.
bool ResultPrintable(const clsRunnerData& runner) {
  const QString result = runner.ResultToString(-1, false);
  return result != QLatin1String("?") && result != QLatin1String("DNS") && !result.isEmpty();
}

// With a target of 3, ranks 1 to 3 pass while 4 and 0 fail; with a target of 0 even a rank of 0
// passes.
bool RankPasses(int targetRank, int rank) {
  return targetRank == 0 || (rank >= 1 && rank <= targetRank);
}

// No table lets every id through, but a table that is present and empty lets none through.
bool TablePasses(const std::optional<QStringList>& table, const QString& id) {
  return !table || table->contains(id);
}

}  // namespace

clsAutoPrintService::clsAutoPrintService(QObject* parent)
    : QObject(parent), queue_(std::make_unique<AutoPrintJobQueue>(true)) {
  // Another event ends every job through its flag, so that the network tree
  // and the windows see each stop.
  connect(&eventWatch_, &AutoPrintEventWatch::EventChanged, this, [this] {
    setPenacheckReportStartFlag(false);
    setPersonalResultStartFlag(false);
    for (int index = 0; index < kBoardCount; ++index) setResultBoardStartFlag(index, false);
  });
}

clsAutoPrintService::~clsAutoPrintService() = default;

void clsAutoPrintService::SetClientSystemObject(ClientSystemHost* clientSystem) {
  // The old connections are cut before the pointers change. Otherwise a refresh of the former data
  // would still run the checks, and binding the same data again would run them twice per refresh
  // and print everything double.
  if (mainData_) disconnect(mainData_, nullptr, this, nullptr);
  if (relayData_) disconnect(relayData_, nullptr, this, nullptr);
  clientSystem_ = clientSystem;
  queue_->SetClientSystemObject(clientSystem);
  eventWatch_.SetClientSystemObject(clientSystem);
  clsDataSystem* dataSystem = clientSystem ? clientSystem->DataSystemObject() : nullptr;
  mainData_ = dataSystem ? dataSystem->MainDataObject() : nullptr;
  relayData_ = dataSystem
                   ? dynamic_cast<clsRelayData*>(dataSystem->DataObject(DataObjectRole::Relay))
                   : nullptr;
  if (mainData_)
    connect(mainData_, &clsMainData::Refreshed, this, [this] {
      Common::RunEventHandler(QStringLiteral("clsAutoPrintService.mMainData_Refreshed"),
                              [this] { OnMainDataRefreshed(); });
    });
  if (relayData_)
    connect(relayData_, &clsRelayData::Refreshed, this, [this] {
      Common::RunEventHandler(QStringLiteral("clsAutoPrintService.mRelayData_Refreshed"),
                              [this] { OnRelayDataRefreshed(); });
    });
}

void clsAutoPrintService::LoadSettings() {
  eventWatch_.Take();
  // The whole job is replaced: one copy, no computer names, not started. The flag is cleared
  // directly and not through its setter, so no stop signal goes out from here.
  personal_ = {false, AutoPrintSettings::ReadStyle(clientSystem_, kPersonalResultItem), 1, {}};
  penacheck_ = {false, AutoPrintSettings::ReadStyle(clientSystem_, kPenacheckReportItem), 1, {}};
  personalCatchEvent_ = odetGotRunnerCardData;
  for (int index = 0; index < kBoardCount; ++index) {
    Board& board = boards_[index];
    // The reset comes before the styles are read, as it would wipe them otherwise. Board 3 then
    // reads AUTO_PRINT_RESULT_BOARD_INDIVIDUAL_3 and AUTO_PRINT_RESULT_BOARD_RELAY_3.
    board = Board();
    board.individual.style =
        AutoPrintSettings::ReadStyle(clientSystem_, kIndividualBoardItem + QString::number(index));
    board.relay.style =
        AutoPrintSettings::ReadStyle(clientSystem_, kRelayBoardItem + QString::number(index));
  }
}

void clsAutoPrintService::PrepareTerminate() {
  queue_->PrepareTerminate();
}

qsizetype clsAutoPrintService::WaitingJobCount() const {
  return queue_->Count();
}

bool clsAutoPrintService::TimerEnabled() const {
  return queue_->TimerEnabled();
}

// The index accessors all go through this lookup, so the range is checked in one place: 0 and 4
// are accepted, -1 and 5 throw before any board is touched.
clsAutoPrintService::Board& clsAutoPrintService::BoardAt(int Index) {
  if (Index < 0 || Index >= kBoardCount)
    throw Platform::RuntimeError(Platform::ErrorCode::SubscriptOutOfRange,
                                 QStringLiteral("Result board %1 does not exist").arg(Index));
  return boards_[Index];
}

const clsAutoPrintService::Board& clsAutoPrintService::BoardAt(int Index) const {
  // Shares the range check with the other overload; nothing is modified, and the reference goes
  // out as const again.
  return const_cast<clsAutoPrintService*>(this)->BoardAt(Index);
}

// The job holds a clone, so the caller keeps its own object. A null style leaves the job without
// one, and the checks then pass it over even while its start flag is set.
void clsAutoPrintService::SetStyle(std::shared_ptr<clsStyleItem>& held, const QString& item,
                                   const clsStyleItem* style) {
  held = style ? style->Clone() : nullptr;
  AutoPrintSettings::WriteStyle(clientSystem_, item, style);
}

void clsAutoPrintService::setPersonalResultStartFlag(bool value) {
  // The signals go out only when ChangeStartFlag returns true. Jobs that exist once pass 0 where a
  // result board passes its index.
  if (!AutoPrintSettings::ChangeStartFlag(clientSystem_, personal_.started, value,
                                          kPersonalFunction, 0))
    return;
  if (value)
    emit PersonalResultServiceStart();
  else
    emit PersonalResultServiceStop();
}

void clsAutoPrintService::setPenacheckReportStartFlag(bool value) {
  if (!AutoPrintSettings::ChangeStartFlag(clientSystem_, penacheck_.started, value,
                                          kPenacheckFunction, 0))
    return;
  if (value)
    emit PenacheckReportServiceStart();
  else
    emit PenacheckReportServiceStop();
}

void clsAutoPrintService::setPersonalResultStyleItem(const clsStyleItem* style) {
  SetStyle(personal_.style, kPersonalResultItem, style);
}

void clsAutoPrintService::setPenacheckReportStyleItem(const clsStyleItem* style) {
  SetStyle(penacheck_.style, kPenacheckReportItem, style);
}

bool clsAutoPrintService::ResultBoardStartFlag(int Index) const {
  return BoardAt(Index).started;
}

void clsAutoPrintService::setResultBoardStartFlag(int Index, bool value) {
  // A bad index throws while the arguments are evaluated, before ChangeStartFlag runs, so no flag
  // changes and no signal is emitted.
  if (!AutoPrintSettings::ChangeStartFlag(clientSystem_, BoardAt(Index).started, value,
                                          kBoardFunction, Index))
    return;
  if (value)
    emit ResultBoardServiceStart(Index);
  else
    emit ResultBoardServiceStop(Index);
}

OrvikResultBoardMode clsAutoPrintService::ResultBoardMode(int Index) const {
  return BoardAt(Index).mode;
}
// The individual and relay settings are held side by side, so switching the mode back and forth
// loses neither; only the job of the chosen mode prints.
void clsAutoPrintService::setResultBoardMode(int Index, OrvikResultBoardMode value) {
  BoardAt(Index).mode = value;
}
// The board keeps ownership. The pointer is null when no style is set and must not be used after
// the next style setter or LoadSettings call, as both replace the held style.
clsStyleItem* clsAutoPrintService::ResultBoardIndividualStyleItem(int Index) const {
  return BoardAt(Index).individual.style.get();
}
void clsAutoPrintService::setResultBoardIndividualStyleItem(int Index, const clsStyleItem* style) {
  SetStyle(BoardAt(Index).individual.style, kIndividualBoardItem + QString::number(Index), style);
}
std::optional<QStringList> clsAutoPrintService::ResultBoardIndividualTargetClassTable(
    int Index) const {
  return BoardAt(Index).individual.classTable;
}
void clsAutoPrintService::setResultBoardIndividualTargetClassTable(
    int Index, std::optional<QStringList> table) {
  BoardAt(Index).individual.classTable = std::move(table);
}
std::optional<QStringList> clsAutoPrintService::ResultBoardIndividualTargetInterPointTable(
    int Index) const {
  return BoardAt(Index).individual.pointTable;
}
// The finish counts as a point here: a table without kFinishPoint keeps the finish printouts off
// this board.
void clsAutoPrintService::setResultBoardIndividualTargetInterPointTable(
    int Index, std::optional<QStringList> table) {
  BoardAt(Index).individual.pointTable = std::move(table);
}
int clsAutoPrintService::ResultBoardIndividualTargetRank(int Index) const {
  return BoardAt(Index).individual.targetRank;
}
void clsAutoPrintService::setResultBoardIndividualTargetRank(int Index, int value) {
  BoardAt(Index).individual.targetRank = value;
}
int clsAutoPrintService::ResultBoardIndividualPaperNumber(int Index) const {
  return BoardAt(Index).individual.paperNumber;
}
// Not checked here; with a number below 1 the board stays started but queues nothing (see Queue).
void clsAutoPrintService::setResultBoardIndividualPaperNumber(int Index, int value) {
  BoardAt(Index).individual.paperNumber = value;
}
clsStyleItem* clsAutoPrintService::ResultBoardRelayStyleItem(int Index) const {
  return BoardAt(Index).relay.style.get();
}
void clsAutoPrintService::setResultBoardRelayStyleItem(int Index, const clsStyleItem* style) {
  SetStyle(BoardAt(Index).relay.style, kRelayBoardItem + QString::number(Index), style);
}
std::optional<QStringList> clsAutoPrintService::ResultBoardRelayTargetClassTable(int Index) const {
  return BoardAt(Index).relay.classTable;
}
// The ids are those of relay classes, not of the runner's own class, because CheckRelayResultBoard
// compares them with the team's relay class.
void clsAutoPrintService::setResultBoardRelayTargetClassTable(int Index,
                                                              std::optional<QStringList> table) {
  BoardAt(Index).relay.classTable = std::move(table);
}
std::optional<QStringList> clsAutoPrintService::ResultBoardRelayTargetInterPointTable(
    int Index) const {
  return BoardAt(Index).relay.pointTable;
}
void clsAutoPrintService::setResultBoardRelayTargetInterPointTable(
    int Index, std::optional<QStringList> table) {
  BoardAt(Index).relay.pointTable = std::move(table);
}
int clsAutoPrintService::ResultBoardRelayTargetRank(int Index) const {
  return BoardAt(Index).relay.targetRank;
}
// Held against the rank of the team, not the runner's own.
void clsAutoPrintService::setResultBoardRelayTargetRank(int Index, int value) {
  BoardAt(Index).relay.targetRank = value;
}
int clsAutoPrintService::ResultBoardRelayPaperNumber(int Index) const {
  return BoardAt(Index).relay.paperNumber;
}
void clsAutoPrintService::setResultBoardRelayPaperNumber(int Index, int value) {
  BoardAt(Index).relay.paperNumber = value;
}

// Writes in debug mode only. The client system pointer is a QPointer and turns null when the host
// is destroyed, so it is tested at each call.
void clsAutoPrintService::Trace(const QString& text) const {
  if (clientSystem_ && clientSystem_->DebugMode()) Common::basCommonFunction::WriteDebugLog(text);
}

void clsAutoPrintService::OnMainDataRefreshed() {
  if (!mainData_) return;
  // A copy: applying a style lets the event loop run.
  const auto items = mainData_->DataEventList();
  Trace(QStringLiteral("AutoPrintCheck Individual Start,") + QString::number(items.size()));
  // The order of the checks is the order in the queue: for one card read, the penalty-check report
  // of a disqualified runner goes in ahead of the personal result.
  for (const auto& item : items) {
    CheckPenacheckReport(*item);
    CheckPersonalResult(*item);
    CheckIndividualResultBoard(*item);
  }
  Trace(QStringLiteral("AutoPrintCheck Individual Exit"));
}

// The relay data refreshes after the main data: the runner events of the
// same refresh are still listed there.
void clsAutoPrintService::OnRelayDataRefreshed() {
  // The relay check takes both the events and the runners from the main data, so there is nothing
  // to do without it.
  if (!mainData_) return;
  const auto items = mainData_->DataEventList();
  Trace(QStringLiteral("RelatResultBoardAutoPrint Check Start,") + QString::number(items.size()) +
        QStringLiteral(" items"));
  for (const auto& item : items) CheckRelayResultBoard(*item);
  Trace(QStringLiteral("RelatResultBoardAutoPrint Check Finish"));
}

void clsAutoPrintService::Queue(const std::function<std::shared_ptr<clsStyleItem>()>& copyOf,
                                const QString& runnerId, int copies, const QString& traceText) {
  // The style is copied only when there is something to print. Two copies make one Add call with
  // the number 2 and a single clone, not two jobs.
  if (copies >= 1) {
    queue_->Add(copyOf(), runnerId, copies);
    Trace(traceText + runnerId);
  }
  // Stands outside the condition, so that jobs already waiting get their chance even when this
  // call adds none.
  queue_->CheckNextPrint();
}

void clsAutoPrintService::CheckPersonalResult(const clsDataEventItem& item) {
  if (!personal_.started || !personal_.style) return;
  if (item.EventType != personalCatchEvent_) return;
  // The computer names restrict card reads only; when another catch event is chosen they are
  // ignored.
  if (personalCatchEvent_ == odetGotRunnerCardData &&
      !AutoPrintSettings::ComputerPasses(personal_.computerNames, item.OperationComputerName))
    return;
  const clsRunnerData* runner = mainData_->RunnerData(item.ObjectId);
  // A result of "?" is not ruled out here, as it is for the boards in ResultPrintable.
  if (!runner || runner->BasicResult() == QLatin1String("DNS") || runner->BasicResult().isEmpty())
    return;
  Queue([this] { return personal_.style->Clone(); }, runner->ObjectId(), personal_.paperNumber,
        QStringLiteral("AutoPrintPersonalReport,"));
}

void clsAutoPrintService::CheckPenacheckReport(const clsDataEventItem& item) {
  if (!penacheck_.started || !penacheck_.style) return;
  // The trigger is fixed, unlike that of the personal result: a disqualification that arrives with
  // another kind of event prints no report.
  if (item.EventType != odetGotRunnerCardData) return;
  if (!AutoPrintSettings::ComputerPasses(penacheck_.computerNames, item.OperationComputerName))
    return;
  const clsRunnerData* runner = mainData_->RunnerData(item.ObjectId);
  // The flag is read from the main data as it stands now, since the event carries only the
  // runner's id to look it up by.
  if (!runner || !runner->DisqualifyFlag()) return;
  Queue([this] { return penacheck_.style->Clone(); }, runner->ObjectId(), penacheck_.paperNumber,
        QStringLiteral("AutoPrintDisqReport,"));
}

// Each mode needs its own style: a started board in relay mode that has only an individual style
// takes no part.
bool clsAutoPrintService::TakesPart(const Board& board, OrvikResultBoardMode mode) {
  const BoardJob& job = mode == orbmRelay ? board.relay : board.individual;
  return board.started && board.mode == mode && job.style;
}

void clsAutoPrintService::QueueBoards(OrvikResultBoardMode mode, const QString& runnerId,
                                      const QString* classId, int rank, const QString& pointId) {
  const QString trace = mode == orbmRelay ? QStringLiteral("RelayResultBoardAutoPrint,")
                                          : QStringLiteral("AutoPrintIndividualResultBoard,");
  // The boards are tested independently, so one result may be queued for several of them.
  for (const Board& board : boards_) {
    if (!TakesPart(board, mode)) continue;
    const BoardJob& job = mode == orbmRelay ? board.relay : board.individual;
    // A null classId gets past only the boards without a class table; a table needs a class to
    // match, whatever it lists.
    if (job.classTable && (!classId || !job.classTable->contains(*classId))) continue;
    // With a target rank of 3 and a point table holding only FINISH_POINT, rank 2 at the finish
    // passes, while rank 4 there or rank 2 at an intermediate point does not.
    if (!RankPasses(job.targetRank, rank) || !TablePasses(job.pointTable, pointId)) continue;
    // Each printout its own copy: applying a style records its last print book.
    const auto copyOf = [&job, &pointId] {
      std::shared_ptr<clsStyleItem> copy = job.style->Clone();
      // Set on the copy, so the board's own style is not tied to the point of this event.
      copy->InterPointObjectId = pointId;
      copy->InterPointSelectFlag = true;
      return copy;
    };
    Queue(copyOf, runnerId, job.paperNumber, trace);
  }
}

// An early way out that spares the runner, class and point lookups; QueueBoards still tests each
// board by itself.
bool clsAutoPrintService::AnyBoardTakesPart(OrvikResultBoardMode mode) const {
  return std::any_of(boards_.begin(), boards_.end(),
                     [mode](const Board& board) { return TakesPart(board, mode); });
}

void clsAutoPrintService::CheckIndividualResultBoard(const clsDataEventItem& item) {
  if (item.EventType != odetResultChanged && item.EventType != odetGotIntermediate) return;
  if (!AnyBoardTakesPart(orbmIndividual)) return;
  const clsRunnerData* runner = mainData_->RunnerData(item.ObjectId);
  if (!runner) return;
  const clsClassData* classData = runner->ClassData();
  const QString classId = classData ? classData->ObjectId() : QString();
  // A changed result stands for the finish, with the runner's overall rank. A runner without a
  // class can still be printed here, on boards that have no class table.
  if (item.EventType == odetResultChanged) {
    if (ResultPrintable(*runner))
      QueueBoards(orbmIndividual, runner->ObjectId(), classData ? &classId : nullptr,
                  runner->Rank(), kFinishPoint);
    return;
  }
  // The point is looked up through the class, so without one there is neither an index nor a rank
  // to go by.
  if (!classData) return;
  // Zero stands for "not found", so only a nonzero point index can lead to a printout.
  int pointIndex = 0;
  for (const auto& list : classData->IntermediateTimeListTable()) {
    const clsInterPointData* point = list->IntermediatePointData();
    if (point && point->ObjectId() == item.InterPointObjectId) {
      pointIndex = point->PointIndex();
      break;
    }
  }
  // The point must belong to the runner's class and the runner must have a time there now; the
  // event alone is not enough.
  if (pointIndex == 0 || runner->IntermediateTimeToString(pointIndex).isEmpty()) return;
  QueueBoards(orbmIndividual, runner->ObjectId(), &classId, runner->IntermediateRank(pointIndex),
              item.InterPointObjectId);
}

// The printout is the leg runner's, ranked by the team's place after the leg.
void clsAutoPrintService::CheckRelayResultBoard(const clsDataEventItem& item) {
  if (item.EventType != odetResultChanged && item.EventType != odetGotIntermediate) return;
  if (!AnyBoardTakesPart(orbmRelay)) return;
  const clsRunnerData* runner = mainData_->RunnerData(item.ObjectId);
  const clsRelayTeamData* team = runner ? runner->RelayTeamData() : nullptr;
  // Covers both an unknown runner and one who belongs to no relay team.
  if (!team) return;
  const int leg = runner->RelayOrder();
  const clsRelayClassData* relayClass = team->RelayClassData();
  const QString classId = relayClass ? relayClass->ObjectId() : QString();
  if (item.EventType == odetResultChanged) {
    // The leg runner's own result decides whether to print at all; the rank handed on is the
    // team's.
    if (ResultPrintable(*runner))
      QueueBoards(orbmRelay, runner->ObjectId(), relayClass ? &classId : nullptr,
                  team->ElapseFinishRank(leg), kFinishPoint);
    return;
  }
  if (!relayClass) return;
  int pointIndex = 0;
  // The points come from the relay class, not from the runner's own class as in the individual
  // check.
  for (const auto& point : relayClass->IntermediatePointTable()) {
    if (point && point->ObjectId() == item.InterPointObjectId) {
      pointIndex = point->PointIndex();
      break;
    }
  }
  // The time tested is the leg runner's, but the rank below is the team's: if ElapseInterRank
  // gives 4, a board with a target rank of 3 turns the printout away, however fast the runner was.
  if (pointIndex == 0 || runner->IntermediateTimeToString(pointIndex).isEmpty()) return;
  QueueBoards(orbmRelay, runner->ObjectId(), &classId, team->ElapseInterRank(leg, pointIndex),
              item.InterPointObjectId);
}

}  // namespace OrvikClient2
