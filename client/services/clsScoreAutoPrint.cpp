/*
 * Queues a competitor's score report when one of two triggers fires: a card reader notice, or a
 * refresh of the score data that finds finish events. Both handlers check the trigger mode and
 * then meet in QueueReport, which looks up the score result and passes a style copy, the runner's
 * object id and the paper number to the queue. Binding the client system has to come before
 * LoadSettings, because the style is read through it. After loading, the job stays idle until the
 * start flag is set.
 */
#include "client/services/clsScoreAutoPrint.h"

#include "client/base/clsStyleItem.h"
#include "client/cards/clsCardData.h"
#include "client/cards/clsCardReaderNotice.h"
#include "client/data/clsDataEventItem.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/network/ClientSystemHost.h"
#include "client/services/AutoPrintJobQueue.h"
#include "client/services/AutoPrintSettings.h"
#include "client/services/ScoreAutoPrintSource.h"
#include "common/EventHandlerGuard.h"

namespace OrvikClient2 {

namespace {

// The same function as the personal results of the automatic printing.
const QString kFunction = QStringLiteral("PERSONAL_REPORT");

}  // namespace

clsScoreAutoPrint::clsScoreAutoPrint(QObject* parent)
    : QObject(parent), queue_(std::make_unique<AutoPrintJobQueue>(false)) {
  // Another event ends the job through its flag, so that the network tree
  // stops showing it and the windows hear of it.
  connect(&eventWatch_, &AutoPrintEventWatch::EventChanged, this,
          [this] { setReportStartFlag(false); });
}

clsScoreAutoPrint::~clsScoreAutoPrint() = default;

// May be called again, also with null. The connections to the previous data objects are cut first,
// since binding the same objects twice would otherwise run each handler twice per signal. With
// null, all data pointers become null and neither trigger is connected.
void clsScoreAutoPrint::SetClientSystemObject(ClientSystemHost* clientSystem) {
  if (scoreData_) disconnect(scoreData_, nullptr, this, nullptr);
  if (cardData_) disconnect(cardData_, nullptr, this, nullptr);
  clientSystem_ = clientSystem;
  queue_->SetClientSystemObject(clientSystem);
  eventWatch_.SetClientSystemObject(clientSystem);
  clsDataSystem* dataSystem = clientSystem ? clientSystem->DataSystemObject() : nullptr;
  mainData_ = dataSystem ? dataSystem->MainDataObject() : nullptr;
  // The cast yields null when the score object does not offer this interface; QueueReport then
  // finds no result and queues nothing.
  scoreData_ = dataSystem ? dynamic_cast<ScoreAutoPrintSource*>(
                                 dataSystem->DataObject(DataObjectRole::Score))
                           : nullptr;
  cardData_ = dataSystem ? dynamic_cast<clsCardData*>(dataSystem->DataObject(DataObjectRole::Card))
                         : nullptr;
  if (scoreData_)
    connect(scoreData_, &ScoreAutoPrintSource::Refreshed, this, [this] {
      Common::RunEventHandler(QStringLiteral("clsScoreAutoPrint.mScoreData_Refreshed"),
                              [this] { OnScoreDataRefreshed(); });
    });
  if (cardData_)
    connect(cardData_, &clsCardData::GotReaderNotice, this,
            [this](const std::shared_ptr<clsCardReaderNotice>& notice) {
              Common::RunEventHandler(QStringLiteral("clsScoreAutoPrint.mCardData_GotReaderNotice"),
                                      [&] {
                                        if (notice) OnReaderNotice(*notice);
                                      });
            });
}

void clsScoreAutoPrint::LoadSettings() {
  eventWatch_.Take();
  style_ = AutoPrintSettings::ReadStyle(clientSystem_, kReportItem);
  byCardRead_ = true;
  computerNames_.clear();
  paperNumber_ = 1;
  // Set directly, so loading emits no ReportServiceStop.
  started_ = false;
}

void clsScoreAutoPrint::PrepareTerminate() {
  queue_->PrepareTerminate();
}

qsizetype clsScoreAutoPrint::WaitingJobCount() const {
  return queue_->Count();
}

bool clsScoreAutoPrint::TimerEnabled() const {
  return queue_->TimerEnabled();
}

void clsScoreAutoPrint::setReportStartFlag(bool value) {
  // started_ is handed over rather than assigned here; a false result ends the call without a
  // signal.
  if (!AutoPrintSettings::ChangeStartFlag(clientSystem_, started_, value, kFunction, 0)) return;
  if (value)
    emit ReportServiceStart();
  else
    emit ReportServiceStop();
}

void clsScoreAutoPrint::setReportStyleItem(const clsStyleItem* style) {
  style_ = style ? style->Clone() : nullptr;
  AutoPrintSettings::WriteStyle(clientSystem_, kReportItem, style);
}

void clsScoreAutoPrint::OnReaderNotice(const clsCardReaderNotice& notice) {
  if (!Ready() || !byCardRead_) return;
  if (!AutoPrintSettings::ComputerPasses(computerNames_, notice.ClientComputerName)) return;
  // A notice naming several runners carries them in its list and no id.
  if (notice.RunnerId.isEmpty()) return;
  // True makes QueueReport wait for the whole card set, as this read may be one of several.
  QueueReport(notice.RunnerId, true);
}

void clsScoreAutoPrint::OnScoreDataRefreshed() {
  if (!mainData_) return;
  // A copy: applying a style lets the event loop run.
  const auto items = mainData_->DataEventList();
  // Ready() and the trigger are asked again for each item, because they can change while the event
  // loop runs during an earlier one.
  for (const auto& item : items)
    if (Ready() && !byCardRead_ && item->EventType == odetFinished)
      QueueReport(item->ObjectId, false);
}

// Both callers check Ready() first, and a new caller must too: style_ is cloned below without a
// null test.
void clsScoreAutoPrint::QueueReport(const QString& runnerId, bool wholeCardSetNeeded) {
  const auto scored = scoreData_ ? scoreData_->ScoredRunnerOf(runnerId) : std::nullopt;
  if (!scored) return;
  // With several cards per competitor the report waits for the last card.
  if (wholeCardSetNeeded && mainData_ && mainData_->UseMultiCardFlag()) {
    const clsRunnerData* runner = scored->runner;
    if (!runner) return;
    // Slots hold 0 when unused. With 5001, 0 and 5002 assigned becomes 2, so one card object
    // returns early and two go on to the queue. A runner without numbers gives 0 and is not held
    // back.
    int assigned = 0;
    for (int slot = 1; slot <= clsRunnerData::kCardNumberCount; ++slot)
      if (runner->CardNumberAt(slot) != 0) ++assigned;
    if (runner->CardObjectIdList().size() < assigned) return;
  }
  // The job gets its own clone, so replacing the style later leaves waiting jobs as they were.
  queue_->Add(style_->Clone(), scored->objectId, paperNumber_);
  queue_->CheckNextPrint();
}

}  // namespace OrvikClient2
