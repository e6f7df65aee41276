/*
 * Turns score desk decisions into text records and puts them in stock for the change journal and
 * the operation log. The adding methods build a list of strings and pass it to one of two private
 * helpers, which join it and stock it; card-reading notices go to the journal directly. The client
 * system set through DataSet is the only state, so it must be in place before anything is added,
 * while the lookup methods answer nullptr without it. Lines showing an old and a new result read
 * the old one from the live score runner, so they must be stocked before that runner is changed.
 */
#include "client/score/clsScoreSystem.h"

#include "client/cards/clsCardData.h"
#include "client/data/clsDataSystem.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/OperationLogPieces.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "client/network/ClientSystemHost.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/score/clsScoreData.h"
#include "client/score/clsScoreRunnerData.h"
#include "common/CbasGeneralTime.h"
#include "common/DelimiterTokens.h"

namespace OrvikClient2 {

namespace {

const QString kScoreClass = QStringLiteral("SCORE");
const QString kCardPattern = QStringLiteral("\\<0000\\>");

// Points in a record: NoPointValue is written as its number, not as 0.
QString RecordPoints(float points) {
  // The marker gets a fixed text so that a reader of the record can tell missing points from a
  // real score of 0.
  return points == NoPointValue ? QStringLiteral("-1000000") : basScorePoint::PointText(points);
}

// A check without a time still fills its field, because names and times alternate in the record
// and a gap would shift the pairs after it.
QString CheckTimeText(double time) {
  return time == kNoRecordTime ? QStringLiteral("-1") : Common::CbasGeneral::FormatTimeSpan(time);
}

// Null entries are left out, so the result can be shorter than the card list.
QStringList CardNumbers(const PhysicalCardList& cards) {
  QStringList numbers;
  for (const auto& card : cards)
    if (card) numbers << card->CardNumberToString(kCardPattern);
  return numbers;
}

// A null card counts as not SI and gives the Emit type, so callers may pass the result of an empty
// list.
OrvikOperationLogType ReaderLogType(const clsPhysicalCardData* card) {
  return card && card->CardType() == ocdSI ? ooltSIReader : ooltEmitReader;
}

// The start number and name of the score runner's competitor; empty pieces
// once the main data dropped it.
QStringList RunnerPieces(const clsScoreRunnerData& scoreRunner) {
  // The pointer comes from a weak reference and does not keep the competitor alive; use it within
  // the call and do not store it.
  const clsRunnerData* runner = scoreRunner.RunnerDataObject();
  // Two empty strings rather than an empty list keep the later pieces of the log line at their
  // positions.
  if (!runner) return {QString(), QString()};
  return {OperationLogPieces::StartNumber(*runner), runner->RunnerName()};
}

}  // namespace

clsScoreData* clsScoreSystem::ScoreDataObject() const {
  clsDataSystem* dataSystem = clientSystem_ ? clientSystem_->DataSystemObject() : nullptr;
  // The cast also gives nullptr when the object in this role is of another type.
  return dataSystem ? dynamic_cast<clsScoreData*>(dataSystem->DataObject(DataObjectRole::Score))
                    : nullptr;
}

clsCardData* clsScoreSystem::CardDataObject() const {
  clsDataSystem* dataSystem = clientSystem_ ? clientSystem_->DataSystemObject() : nullptr;
  return dataSystem ? dynamic_cast<clsCardData*>(dataSystem->DataObject(DataObjectRole::Card))
                    : nullptr;
}

QWidget* clsScoreSystem::MainFormObject() const {
  return clientSystem_ ? clientSystem_->MainFormObject() : nullptr;
}

// Unlike the log, the change journal is taken for granted here: client system, data system and
// journal must exist.
void clsScoreSystem::StockChange(const QString& command, const QStringList& fields) {
  clientSystem_->DataSystemObject()->ChangesDataObject()->AddStock(
      kScoreClass, command, fields.join(Common::DelimiterTokens::kItemDelimiter));
}

void clsScoreSystem::StockLog(OrvikOperationLogType logType, const QString& objectId,
                              const QStringList& pieces) {
  // Without an operation log (a node still starting) there is nothing to write to.
  if (clsOperationData* log = clientSystem_->OperationDataObject())
    log->AddStock(logType, objectId, OperationLogPieces::Join(pieces));
}

void clsScoreSystem::AddChangesCompulsoryResult(const QString& ObjectId, float RawPoint,
                                                float AdjustPoint) {
  // Both values are written even when missing, so the record has three fields in a fixed order.
  StockChange(QStringLiteral("GOT_COMPULSORY_POINT"),
              {ObjectId, RecordPoints(RawPoint), RecordPoints(AdjustPoint)});
}

void clsScoreSystem::AddChangesStandardResult(const QString& ObjectId, float RawPoint,
                                              const ScoreCheckList* CheckList) {
  // The record holds the id, the points and then a name and a time per check: two checks give 2 +
  // 2 * 2 = 6 fields. An empty list and a null one give the same two fields.
  QStringList fields{ObjectId, RecordPoints(RawPoint)};
  if (CheckList) {
    for (const clsScoreCheckData& check : *CheckList)
      fields << check.ControlName << CheckTimeText(check.CheckTime);
  }
  StockChange(QStringLiteral("GOT_STANDARD_POINT"), fields);
}

void clsScoreSystem::AddChangesRunnerCard(const QString& RunnerObjectId,
                                          const QStringList& CardObjectIdList) {
  // An empty card list leaves the runner id as the only field.
  StockChange(QStringLiteral("RUNNER_CARD"), QStringList{RunnerObjectId} + CardObjectIdList);
}

void clsScoreSystem::AddOperationsLogCardRead(const clsScoreRunnerData& ScoreRunnerDataObject,
                                              const PhysicalCardList& CardList,
                                              const QString& Result) {
  // With several cards the last one decides the reader type of the whole line.
  const clsPhysicalCardData* last = CardList.empty() ? nullptr : CardList.back().get();
  StockLog(ReaderLogType(last), ScoreRunnerDataObject.ObjectId(),
           QStringList{OperationLogPieces::Res("RES_LOG_SCORE_CARD_READ")} +
               RunnerPieces(ScoreRunnerDataObject) + CardNumbers(CardList) + QStringList{Result});
}

void clsScoreSystem::AddOperationsLogResultEdit(const clsScoreRunnerData& ScoreRunnerDataObject,
                                                const QString& Result) {
  // The left side of the arrow is the runner's result at this moment. Once the new points are
  // stored and recomputed, it would show the new result on both sides.
  StockLog(ooltChangePerson, ScoreRunnerDataObject.ObjectId(),
           QStringList{OperationLogPieces::Res("RES_LOG_SCORE_RESULT_EDIT")} +
               RunnerPieces(ScoreRunnerDataObject) +
               QStringList{ScoreRunnerDataObject.Result(), OperationLogPieces::Arrow(), Result});
}

void clsScoreSystem::AddOperationsLogCardDataEdit(const clsScoreRunnerData& ScoreRunnerDataObject,
                                                  const PhysicalCardList& NewCardList,
                                                  const QString& NewResult, bool EditCardData) {
  // The old cards come from the competitor's present card ids, so this must run before the new ids
  // are stored. Without a competitor or a registry the old card part is empty.
  PhysicalCardList oldCards;
  const clsRunnerData* runner = ScoreRunnerDataObject.RunnerDataObject();
  const clsCardData* registry = CardDataObject();
  if (runner && registry) {
    for (const QString& cardId : runner->CardObjectIdList())
      oldCards.push_back(registry->PhyisicalCardData(cardId));
  }
  StockLog(ooltChangePerson, ScoreRunnerDataObject.ObjectId(),
           QStringList{OperationLogPieces::Res(EditCardData ? "RES_LOG_SCORE_CARD_DATA_EDIT"
                                                            : "RES_LOG_SCORE_RECHECK")} +
               RunnerPieces(ScoreRunnerDataObject) + CardNumbers(oldCards) +
               QStringList{ScoreRunnerDataObject.Result(), OperationLogPieces::Arrow()} +
               CardNumbers(NewCardList) + QStringList{NewResult});
}

void clsScoreSystem::AddOperationsLogUnattendedCard(
    const clsPhysicalCardData& PhysicalCardDataObject, const QString& aMessage) {
  // The line is filed under the card's own id, as no competitor is known here. It shares the
  // heading of a normal card read, and the second piece tells the two apart.
  StockLog(ReaderLogType(&PhysicalCardDataObject), PhysicalCardDataObject.ObjectId(),
           {OperationLogPieces::Res("RES_LOG_SCORE_CARD_READ"),
            aMessage.isEmpty() ? OperationLogPieces::Res("RES_LOG_SCORE_UNATTENDED_CARD")
                               : aMessage,
            PhysicalCardDataObject.CardNumberToString(kCardPattern)});
}

void clsScoreSystem::AddCardReaderNotice(const QStringList& aCardIdList,
                                         const QStringList& aRunnerIdList,
                                         const QString& aResult) {
  // The runner ids are joined once and repeated in the notice of each card; no runners give an
  // empty text, and no cards give no notice.
  const QString runners = aRunnerIdList.join(QLatin1Char(','));
  const QString computerName =
      clientSystem_->NetworkSystemObject()->NetworkDataObject()->ThisComputerName();
  clsChangesData* journal = clientSystem_->DataSystemObject()->ChangesDataObject();
  for (const QString& cardId : aCardIdList)
    journal->AddCardReadingNotice(computerName, cardId, runners, aResult);
}

}  // namespace OrvikClient2
