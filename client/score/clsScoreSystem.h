#pragma once

#include <QString>
#include <QStringList>

#include "client/base/clsPhysicalCardData.h"
#include "client/journal/OrvikOperationLogType.h"
#include "client/score/clsScoreCheckData.h"

class QWidget;

namespace OrvikClient2 {

class ClientSystemHost;
class clsCardData;
class clsScoreData;
class clsScoreRunnerData;

// What the score-orienteering desk and the score result editors record: the
// "SCORE" change records of a competitor's points and cards, the operation
// log lines of score card reads and edits, and the card-reading notices.
// Everything is only stocked; the caller flushes the change journal and the
// operation log once a decision is complete. It holds only the client
// system and reaches everything else through it on every call.
class clsScoreSystem {
 public:
  void DataSet(ClientSystemHost* aClientSystemObject) { clientSystem_ = aClientSystemObject; }
  // nullptr while the data system holds no score data.
  clsScoreData* ScoreDataObject() const;
  // The read-card registry of the data system; nullptr while there is none.
  clsCardData* CardDataObject() const;
  ClientSystemHost* ClientSystemObject() const { return clientSystem_; }
  QWidget* MainFormObject() const;

  void AddChangesCompulsoryResult(const QString& ObjectId, float RawPoint, float AdjustPoint);
  // A missing list gives no check fields.
  void AddChangesStandardResult(const QString& ObjectId, float RawPoint,
                                const ScoreCheckList* CheckList);
  void AddChangesRunnerCard(const QString& RunnerObjectId, const QStringList& CardObjectIdList);

  void AddOperationsLogCardRead(const clsScoreRunnerData& ScoreRunnerDataObject,
                                const PhysicalCardList& CardList, const QString& Result);
  void AddOperationsLogResultEdit(const clsScoreRunnerData& ScoreRunnerDataObject,
                                  const QString& Result);
  // The re-check line unless the operation changed the stored cards.
  void AddOperationsLogCardDataEdit(const clsScoreRunnerData& ScoreRunnerDataObject,
                                    const PhysicalCardList& NewCardList, const QString& NewResult,
                                    bool EditCardData);
  void AddOperationsLogUnattendedCard(const clsPhysicalCardData& PhysicalCardDataObject,
                                      const QString& aMessage = QString());
  // One card-reading notice per card, each naming all the runners.
  void AddCardReaderNotice(const QStringList& aCardIdList, const QStringList& aRunnerIdList,
                           const QString& aResult);

 private:
  void StockChange(const QString& command, const QStringList& fields);
  void StockLog(OrvikOperationLogType logType, const QString& objectId, const QStringList& pieces);

  ClientSystemHost* clientSystem_ = nullptr;
};

}  // namespace OrvikClient2
