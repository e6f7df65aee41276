#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "client/base/clsPhysicalCardData.h"
#include "client/score/basScoreCardCalculation.h"
#include "client/score/clsScoreCardWrapper.h"
#include "client/score/clsScoreCheckData.h"

namespace OrvikClient2 {

class clsCardData;
class clsCardItem;
class clsChangesData;
class clsScoreData;
class clsScoreRunnerData;
class clsScoreSystem;

// One score-orienteering card operation from its start to the change records
// that settle it. A reading desk starts one when a card is read
// (InitByReader); a recalculation or a runner's card window starts one on a
// known runner (InitByExtraOperation). After every change (a card read, a
// stored card added or removed, the runner or finish typed) the caller runs
// CheckData, which turns the cards into the runner's visits, times, points
// and result without changing anything shared. SendCommand stocks the card
// assignments, times and points, and flushes when asked; CancelOperation
// registers the read cards nobody owns as unattended, so no read card is
// lost. A manager serves one operation; callers make a new one for the next.
class clsScoreCardManager {
 public:
  enum OperationModeType : int32_t { NoOperation = 0, CardReading = 1, ExtraOperation = 2 };

  void InitByReader(clsScoreSystem* ScoreSystemObject, bool InputStartNumber,
                    bool AllowMultiCardUse);
  void InitByExtraOperation(clsScoreSystem* ScoreSystemObject,
                            const clsScoreRunnerData* ScoreRunnerObject);
  // A card already in the operation is ignored.
  void AddReadCard(std::shared_ptr<clsPhysicalCardData> PhysicalCardData);
  void AddStockCard(std::shared_ptr<clsCardItem> CardItem);
  // Index is the 1-based position in CardList of the last check. A read card
  // the registry does not know yet is registered unattended at once.
  void RemoveCard(int32_t Index);
  // An empty or unknown identity lets the check look for the runner by card.
  void SetSpecifiedUser(const QString& RunnerObjectId);
  // -1 removes the typed finish.
  void SetSpecifiedFinishTime(double FinishTime);
  void CheckData();
  // A preview of a manual result edit of the given runner, without cards;
  // it can never be sent.
  void CheckForManualEdit(float aStandardRawPoint, double aSeconadaryFinishTime,
                          float aCompulsoryRawPoint, float aCompulsoryAdjust);
  // Does nothing unless the operation is complete and not yet sent.
  void SendCommand(bool aFlushCommand);
  void CancelOperation();

  bool IsComplete() const { return isComplete_; }
  bool IsMemberCardReadingWay() const { return isMemberCardReadingWay_; }
  const PhysicalCardList& CardList() const { return cardList_; }
  clsScoreRunnerData* ScoreRunnerData() const { return scoreRunner_.get(); }
  const ScoreCheckList& ControlCheckList() const { return controlChecks_; }
  double FinishTime() const { return times_.FinishTime; }
  double StartTime() const { return times_.StartTime; }
  double RecordTime() const { return times_.RecordTime; }
  float ScorePoint() const { return result_.ScorePoint; }
  QString ScorePointToString() const;
  QString Result() const { return result_.Result; }
  float ScoreRawPoint() const { return result_.ScoreRawPoint; }
  float ScoreAdjustPoint() const { return result_.ScoreAdjustPoint; }
  float StandardAdjust() const { return result_.StandardAdjust; }
  float StandardRawPoint() const { return standardRawPoint_; }
  const ScoreCardTimes& CardTimes() const { return cardTimes_; }
  bool IsSendDone() const { return isSendDone_; }
  clsScoreRunnerData* SpecifiedUser() const { return specifiedUser_.get(); }
  int32_t OperationMode() const { return operationMode_; }

 private:
  using ScoreRunnerPointer = std::shared_ptr<clsScoreRunnerData>;

  // The event's objects, reached through the score system on every use, so
  // that an operation outlives a reload of the event's data.
  clsScoreData* ScoreData() const;
  clsCardData* CardData() const;
  clsChangesData* Changes() const;
  // The score runner of an identity, created on demand; held shared so that
  // a reload of the score data leaves the operation's runner valid.
  ScoreRunnerPointer ScoreRunner(const QString& runnerId) const;
  void Begin(clsScoreSystem* scoreSystem);
  bool IsUnregisteredCard(const clsPhysicalCardData& card) const;
  bool HoldsCard(const QString& objectId) const;
  void StockUnattendedCard(const clsPhysicalCardData& card);
  void FlushJournals();

  // The check, in its steps.
  void FindRunner();
  void MergeStoredCards();
  void BuildMemberVisits(const std::vector<clsScoreCardWrapper>& wrappers, int members,
                         int32_t limitSeconds);
  void BuildCardVisits(const std::vector<clsScoreCardWrapper>& wrappers);
  void TakeCardStartAndFinish(const std::vector<clsScoreCardWrapper>& wrappers, bool memberWay,
                              int members);
  void ScoreVisits();
  void Calculate(const ScoreGivenPoints& given);

  // Sending, in its steps.
  void ReleaseOwner(const clsScoreRunnerData& owner, const QString& runnerId);
  ScoreCheckList SentVisits() const;

  clsScoreSystem* scoreSystem_ = nullptr;

  int32_t operationMode_ = NoOperation;
  ScoreRunnerPointer scoreRunner_;
  PhysicalCardList cardList_;
  ScoreCheckList controlChecks_;
  PhysicalCardList readCards_;
  PhysicalCardList stockCards_;
  ScoreCardTimes cardTimes_;
  float standardRawPoint_ = NoPointValue;
  ScoreRunnerTimes times_;
  ScoreCardResult result_;
  bool inputStartNumber_ = false;
  bool allowMultiCardUse_ = false;
  ScoreRunnerPointer specifiedUser_;
  bool editCardData_ = false;
  bool isComplete_ = false;
  ScoreRunnerPointer mergedCardUser_;
  bool isSendDone_ = false;
  bool isMemberCardReadingWay_ = false;
};

}  // namespace OrvikClient2
