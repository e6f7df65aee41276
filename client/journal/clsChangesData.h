#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

#include "client/base/OrvikCardDataType.h"
#include "client/base/OrvikEntityTypes.h"
#include "client/journal/AcknowledgedRecords.h"
#include "client/journal/ChangesKeyMaker.h"
#include "client/journal/ChangesReplayError.h"
#include "client/journal/ChangesWaitList.h"
#include "client/journal/ReplayedKeys.h"
#include "client/network/QueuedMessages.h"
#include "platform/Timer.h"

namespace Common {
class CclsSplit;
}

namespace OrvikClient2 {

class ChangesEventSource;
class ChangesNodeIdentity;
class ChangesReceiver;
class MainChangesReceiver;
class OldVersionChangesReceiver;
class clsClassData;
class clsCourseData;
class clsEmitRtrTimingItem;
class clsSyncData;
struct RunnerTimingSource;

// The change journal of one process. No node changes the event's shared data
// in place: every edit becomes change records, collected in a stock and
// flushed as one batch to the synchronised data "CHANGES", which takes them
// up to the root. The root appends them to the journal and relays them to
// every node, the sender included, and each node replays them into its data
// objects in the root's order. A flushed record waits on this node's wait
// list until its key comes back in a replay. The root stores this node's
// records in the order they were made: while waiting records are due to go
// again (refused because the root could not store them, or offered to the
// operator when the link came back), the records flushed meanwhile wait on
// the list behind them and go with them. A record that the root's rules
// refuse for what it holds would be refused however often it went, and
// every record sent with it: it is given up when it is flushed, and the
// operator told. The records the root acknowledged stay kept for the event:
// when the link comes back to it, those the journal lacks (a root that opened
// again a journal a tool wrote over with an older copy) go again at once,
// ahead of the waiting ones, with no question, since they were acknowledged.
//
// A record line is: stamp, key, data class, command, then the command's
// fields, joined by commas; a comma inside a field travels as "/ov2ec/".
class clsChangesData : public QObject {
  Q_OBJECT

 public:
  explicit clsChangesData(QObject* parent = nullptr);
  ~clsChangesData() override;

  // Stocks one record. `CommandOption` holds the fields joined by "/ov2wd/".
  // A field holding a delimiter token or a lone CR or LF would split into
  // extra fields or records on every node: it raises
  // Platform::RuntimeError(InvalidArgument) and nothing is stocked. CR LF
  // pairs are dropped.
  void AddStock(const QString& DataClassName, const QString& CommandKey,
                const QString& CommandOption);
  void KillStock();
  // A mark to roll the stock back to: what was stocked after it is dropped,
  // so that a writer whose action fails part-way sends nothing of it.
  qsizetype StockCount() const { return stock_.size(); }
  void KillStockFrom(qsizetype mark);
  // Sends the stock as one batch; false when it was empty.
  bool FlashStock();
  // Sends one record at once, leaving the stock as it is. Refuses fields as AddStock does.
  void SendCommand(const QString& DataClassName, const QString& CommandKey,
                   const QString& CommandOption);

  // Records of competitors (data class "MAIN"). Text arguments are refused as by AddStock.
  void AddRunnerNameEdit(const QString& ObjectId, const QString& RunnerName1,
                         const QString& RunnerName2, const QString& ClubName1,
                         const QString& ClubName2, const QString& CountryName1,
                         const QString& CountryName2, int Age, OrvikRunnerSex Sex);
  void AddRunnerGroupMemberEdit(const QString& ObjectId, const QStringList& MemberList);
  void AddRunnerPhoneNumberEdit(const QString& ObjectId, const QString& PhoneNumber);
  void AddRunnerCompetitorIdEdit(const QString& ObjectId, const QString& CompetitorId,
                                 const QString& CompetitorId2, const QString& CompetitorId3);
  void AddRunnerMemoEdit(const QString& ObjectId, const QString& Memo);
  void AddRunnerMultiDayEntryIdEdit(const QString& ObjectId, const QString& aMultiDayEntryId);
  void AddRelayOrderEdit(const QString& ObjectId, const QString& RunnerName1,
                         const QString& RunnerName2, int Age, OrvikRunnerSex Sex);
  void AddRunnerNotCompeteEdit(const QString& ObjectId, bool NotCompeteFlag);
  void AddRunnerSubstitutionEntryFlagEdit(const QString& ObjectId, bool NewFlag);
  void AddRunnerOpenEntryFlagEdit(const QString& ObjectId, bool NewFlag);
  void AddGotBackupTime(const QString& ObjectId, const QString& Result, double RecordTime,
                        int RecordMilliSec, double FinishTime, int FinishMilliSec);
  void AddGotPrimaryTime(const QString& ObjectId, const QString& Result, double RecordTime,
                         int RecordMilliSec, double FinishTime, int FinishMilliSec);
  void AddGotSecondaryTime(const QString& ObjectId, const QString& Result, double RecordTime,
                           int RecordMilliSec, double FinishTime, int FinishMilliSec);
  void AddGotPrimaryExclusionTime(const QString& ObjectId, double aExclusionTime);
  void AddGotSecondaryExclusionTime(const QString& ObjectId, double aExclusionTime);
  void AddGotStartGateTime(const QString& ObjectId, double StartTime, int StartMilliSec);
  // The start time comes from a start punch on the card.
  void AddGotStartPunchTime(const QString& ObjectId, double StartTime, int StartMilliSec);
  void AddGotCardCheckTime(const QString& ObjectId, double CardCheckTime);
  void AddCompulsoryResultEdit(const QString& ObjectId, const QString& Result, double RecordTime,
                               int RecordMilliSec, double FinishTime, int FinishMilliSec,
                               double PenaltyTime, int PenaltyMilliSec);
  void AddRunnerStartListStartTimeEdit(const QString& ObjectId, double StartListStartTime,
                                       int StartListStartMilliSec);
  void AddRunnerClassEdit(const QString& ObjectId, const clsClassData* ClassData);
  void AddRunnerCourseEdit(const QString& ObjectId, const clsCourseData* CourseData);
  void AddRunnerCategoryEdit(const QString& ObjectId, const QStringList& CategoryNameList);
  void AddRunnerCardNumberEdit(const QString& ObjectId, int CardNumber, const QString& CardMemo);
  void AddRunnerMultiCardNumberEdit(const QString& ObjectId, int CardNumber2, int CardNumber3,
                                    int CardNumber4, int CardNumber5);
  void AddDeleteStartNumber(const QString& ObjectId);
  void AddRunnerChangeStartNumber(const QString& ObjectId, int NewNumber);
  void AddGotIntermediateTime(const QString& RunnerObjectId, const QString& PointObjectId,
                              double CheckTime);
  // The timing sources as the runner keeps them; the start-list milliseconds
  // travel in the record's last field.
  void AddRunnerTimeEdit(const QString& ObjectId, double StartListStartTime,
                         int StartListStartMilliSec, double StartGateStartTime,
                         int StartGateStartMilliSec, const RunnerTimingSource& Primary,
                         const RunnerTimingSource& Secondary, const RunnerTimingSource& Compulsory,
                         double PenaltyTime, int PenaltyMilliSec);
  // One lap time per leg, leg 1 first.
  void AddRunnerLapEdit(const QString& ObjectId, const QList<double>& NewLapTime);
  void AddRunnerNoticeConfirm(const QString& RunnerObjectId, int LogIndex, bool ConfirmedFlag);
  void AddRunnerLateConfirm(const QString& RunnerObjectId, bool ConfirmedFlag);
  void AddGotCardData(const QString& RunnerObjectId, const QString& CardObjectId);
  void AddGotCardData2(const QString& aRunnerObjectId, const QStringList& aCardObjectIdList);
  // Lists only the values that differ from the runner's, or for a new runner
  // the values given.
  void AddOpenEntryInput(const QString& ObjectId, const clsClassData* ClassData,
                         const clsCourseData* CourseData, double StartListStartTime, int CardNumber,
                         const QString& RunnerName1, const QString& RunnerName2,
                         const QString& ClubName1, const QString& ClubName2, int Age,
                         OrvikRunnerSex Sex);
  void AddRunnerChangeOverEdit(const QString& BeforeRunnerObjectId,
                               const QString& AfterRunnerObjectId);
  void AddClearOnlineData(const QString& aPointObjectId);

  // Records of classes and courses (data class "MAIN").
  void AddClassCourseEdit(const QString& ObjectId, const clsCourseData* CourseData);
  void AddClassCountEdit(const QString& ObjectId, int PrizeCount, int QualifyCount);
  void AddClassWinningEdit(const QString& ObjectId, double WinningTime);
  void AddClassLimitEdit(const QString& ObjectId, double LimitTime, int LimitPercent, int RoundType,
                         double RoundUnit, double FinishTimeLimit);
  void AddClassFileNameEdit(const QString& ObjectId, const QString& NewFileName);
  void AddCourseFileNameEdit(const QString& ObjectId, const QString& NewFileName);
  void AddCourseShortNameEdit(const QString& ObjectId, const QString& NewShortName);
  void AddCourseLengthEdit(const QString& ObjectId, int NewLength, int NewClimb);
  void AddCourseMethodTypeEdit(const QString& ObjectId, bool NewFreePointFlag);
  void AddCourseControlEdit(const QString& ObjectId, bool NewLiftUpStartFlag,
                            const QStringList& NewControlList, bool NewPunchingFinishFlag,
                            const QString& NewFinishUnit);
  void AddCourseNoTimingLegEdit(const QString& ObjectId, const QList<bool>& NewNoTimingLeg);
  void AddCourseLegNameEdit(const QString& ObjectId, const QStringList& NewLegNameList);

  // Records of relay teams and relay classes (data class "RELAY"). Text
  // arguments are refused as by AddStock.
  void AddRelayTeamNameEdit(const QString& ObjectId, const QString& TeamName1,
                            const QString& TeamName2, const QString& ClubName1,
                            const QString& ClubName2, const QString& CountryName1,
                            const QString& CountryName2);
  void AddRelayTeamNotCompeteAttributeSettingEdit(const QStringList& AttributeList);
  void AddRelayTeamMemoAttributeSettingEdit(const QStringList& AttributeList);
  // One record clearing the team's attribute values, then one per
  // not-compete and one per memo value. A value list shorter than its name
  // list raises InvalidArgument and stocks nothing.
  void AddRelayTeamElementsEdit(const QString& ObjectId, const QStringList& NotCompeteFields,
                                const QList<bool>& NotCompeteValues, const QStringList& MemoFields,
                                const QList<bool>& MemoValues);
  void AddRelayTeamSimpleMemoEdit(const QString& ObjectId, const QString& SimpleMemo);
  void AddRelayTeamSimpleNotCompeteFlagEdit(const QString& ObjectId, bool SimpleNotCompeteFlag);
  void AddRelayStartTimeEdit(const QString& ObjectId, double StartTime);
  void AddRelayChangeOverLimitTimeEdit(const QString& ObjectId, int LegIndex,
                                       double ChangeOverLimitTime);
  void AddRelayRestartTimeEdit(const QString& ObjectId, int LegIndex, double RestartTime);
  void AddRelayRestartOperationDone(const QString& ObjectId, int LegIndex, bool DoneFlag);

  // Records of read cards and start checks (data class "CARD"). A card text
  // is the card's own text form, written as one field.
  void AddGotCheckCard(int CardNumber, OrvikCardDataType CardType, const QString& CheckValue);
  void AddGotTestCard(const QString& ObjectId, int CardNumber, OrvikCardDataType CardType,
                      const QString& CardValue);
  // The user comes last, after the card text.
  void AddGotAttendedCard(const QString& ObjectId, int CardNumber, const QString& UserObjectId,
                          OrvikCardDataType CardType, const QString& CardValue);
  void AddGotUnattendedCard(const QString& ObjectId, int CardNumber, OrvikCardDataType CardType,
                            const QString& CardValue);
  void AddChangeCardStatusToAttended(const QString& ObjectId, const QString& UserObjectId);
  void AddChangeCardStatusToUnattended(const QString& ObjectId);
  void AddChangeCardStatusToTest(const QString& ObjectId);
  void AddChangeCardUser(const QString& ObjectId, const QString& UserObjectId);
  void AddGotStartCard(int CardNumber);
  void AddDeleteStartCard(int CardNumber);
  void AddDeleteAllStartCard();
  void AddStartRunnerCheck(int aRunnerStartNumber);
  void DeleteStartRunnerCheck(int aRunnerStartNumber);
  // RunnerIdList is one text, its commas escaped like any field's.
  void AddCardReadingNotice(const QString& ClientName, const QString& CardId,
                            const QString& RunnerIdList, const QString& Result);
  void AddBatteryShortUnitConfirm(bool Confirmed);

  // Records of the Emit radio recorder sessions (data class "EMIT_RTR").
  void AddCreateEmitRtrSession(const QString& SessionName, const QString& SessionType,
                               double ZeroTime);
  // A package as received: its number in the session and the recorder's record.
  void AddGotEmitRtrPackage(const QString& ObjectId, int SerialNumber, const QString& RtrString);
  void AddGotEmitRtrFinishListItem(const QString& ObjectId, const clsEmitRtrTimingItem& TimingItem);
  void AddGotEmitRtrStartListItem(const QString& ObjectId, const clsEmitRtrTimingItem& TimingItem);

  // Records of warnings (data class "WARNING").
  void AddWarningConfirmed(const QString& ObjectId, bool ConfirmedFlag);

  // Records of the manual finish lines 1 to 3 (data class "MANUAL_FINISH").
  // Each leaves at once, whatever the stock holds, so that finish staff see
  // every key press on every node without delay.
  void SendManualFinishTime(int TargetIndex, double FinishTime);
  void SendManualFinishTime2(int TargetIndex, double FinishTime, int aFinishMilliSec);
  void SendManualFinishNumber(int TargetIndex, int FinishNumber);
  void SendManualFinishSync(int TargetIndex);

  // Records of the system check's settings and history (data class "CONDITION").
  void AddChangeSystemCheckTarget(int TargetFunctionIndex, bool CheckFlag);
  void AddChangeSystemCheckSetting(const QString& SettingName, const QString& SettingValue);
  // The history records name this computer and the present date and time.
  void AddPrintResultHistory();
  void AddSyncTimeHistory();
  void AddNetTimeDiffHistory();

  // Records of teams of individual runners (data class "TEAM").
  void AddTeamCompulsoryResultEdit(const QString& ObjectId, const QString& Result,
                                   double RecordTime, int RecordMilliSec, double AdditionalTime,
                                   int AdditionalMilliSec);
  void AddTeamNotCompeteEdit(const QString& ObjectId, bool NotCompeteFlag);

  // Records of multi-day entries (data class "MULTI_DAY"). The entry editor
  // hands the fields already joined by "/ov2wd/", the entry's identity first.
  void AddMultiDayEntryPersonalEdit(const QString& aPersonalDataForChanges);
  void AddMultiDayEventEntryEdit(const QString& aEventEntryForChanges);
  void AddMultiDayEntryDeleteEntryId(const QString& aEntryObjectId);

  // The fields of a finish-time record (GOT_PRIMARY_TIME and its kin): the
  // runner, then the timing source. For data objects that apply such a
  // record themselves instead of sending it.
  static QStringList TimingRecordFields(const QString& ObjectId, const QString& Result,
                                        double RecordTime, int RecordMilliSec, double FinishTime,
                                        int FinishMilliSec);

  // A record the root could not store is sent again after kFirstResendMs;
  // refused again, after twice as long as the time before, up to
  // kLongestResendMs.
  static constexpr qint64 kFirstResendMs = 1000;
  static constexpr qint64 kLongestResendMs = 30000;

  const ChangesWaitList& NetworkWaitList() const { return waitList_; }
  // The waiting records the operator is asked about, oldest first: while an
  // answer is due, those the link found waiting, not the acknowledged records
  // sent again without a question; else every waiting record.
  QList<ChangesWaitList::Entry> RecordsInQuestion() const;
  // Calls `visit` with the fields of each waiting record, split as its line
  // is split when it is replayed (its stamp empty).
  void ForEachWaitingRecord(const std::function<void(const Common::CclsSplit&)>& visit) const;
  // Gives the waiting records up. While the operator is asked about the
  // records the link found waiting (RetryRequested), only those are given
  // up: the records flushed since go on.
  void ClearNetworkWaitList();
  // Sends every waiting record again, before the records already stocked,
  // which were made after them. Each keeps its key, so a record whose
  // confirmation was lost but which reached the journal is not applied a
  // second time.
  void RetryNetworkWaitList();
  // The operator, asked about the waiting records, neither sent them again
  // nor gave them up: they wait for the next connection, with those flushed
  // since, and none may go before them, so the host takes this node offline
  // (OfflineRequested). Nothing happens when no answer is due.
  void KeepNetworkWaitList();
  // The stamp of the last line replayed; 0 before any.
  double LastSyncDataDate() const { return lastSyncDataDate_; }
  // The time of day at which races still running are judged: the clock's,
  // or, when the last line replayed is more than a day old (an event looked
  // at afterwards), that line's.
  double PresentTimeOfDay() const;
  // Every line a receiver failed on since the list was last cleared, oldest first.
  const QList<ChangesReplayError>& ReplayErrorList() const { return replayErrors_; }
  void ClearReplayErrorList() { replayErrors_.clear(); }

  // For the data system, which owns every object named here and sets them
  // before Init; nullptr leaves a data class without a receiver.
  bool DebugMode() const { return debugMode_; }
  void setDebugMode(bool debugMode) { debugMode_ = debugMode; }
  void SetMainDataObject(MainChangesReceiver* receiver);
  void SetRelayDataObject(ChangesReceiver* receiver);
  void SetScoreDataObject(ChangesReceiver* receiver);
  void SetTeamSystemObject(ChangesReceiver* receiver);
  void SetCardDataObject(ChangesReceiver* receiver);
  void SetEmitRtrDataObject(ChangesReceiver* receiver);
  void SetWarningDataObject(ChangesReceiver* receiver);
  void SetManualFinishDataObject(ChangesReceiver* receiver);
  void SetConditionDataObject(ChangesReceiver* receiver);
  void SetMultiDayDataObject(ChangesReceiver* receiver);
  void SetOldVersionDataObject(OldVersionChangesReceiver* reader) { oldVersionData_ = reader; }
  void SetEventDataObject(ChangesEventSource* eventData);
  void SetNetworkDataObject(const ChangesNodeIdentity* networkData) { networkData_ = networkData; }
  void SetSyncDataObject(clsSyncData* syncData);
  void Init();

  // The initial replay: the whole journal from its first line, once the
  // connection's initial data is loaded into the tables.
  void GotInitData();
  // Lets every receiver recompute what the replayed records flagged and
  // raise its events, in a fixed order, between StartRefreshEvent and FinishRefreshEvent.
  void CheckRefreshEvent(bool isInitData);
  void ClearFlag();

 signals:
  void ProgressInitData(int Percent);
  void StartInitData();
  void FinishInitData();
  void StartRefreshEvent();
  void FinishRefreshEvent();
  void RefreshNetworkWaitList();
  // A line of a data class that no receiver of this system knows.
  void GotExtraChangesData(const QString& DataClassName, const QString& LineData, bool IsInitData);
  // The link came back to the same event with records waiting: the host
  // offers to send them again (the retry window). Until the answer
  // (RetryNetworkWaitList, ClearNetworkWaitList or KeepNetworkWaitList)
  // the records flushed meanwhile wait behind them.
  void RetryRequested();
  // The waiting records are kept for the next connection: the host takes
  // this node offline.
  void OfflineRequested();
  // A replay added failures to ReplayErrorList; raised once per replay.
  void ReplayErrorsAdded();
  // The root refused records this node sent: none of them was stored, and
  // they wait on the wait list to be sent again.
  void SendRefused(const QString& Description);
  // What waits beside the records (the operation log's lines of the same
  // actions) may go now: the waiting records were sent again, or the link
  // came back to the same event with none waiting.
  void WaitingRecordsSent();
  // The waiting records were dropped (declined, or the link came back to
  // another event); what waits beside them goes with them.
  void WaitingRecordsDropped();

 private:
  // The receivers in the order of their refresh.
  enum ReceiverSlot {
    kCard,
    kMain,
    kRelay,
    kScore,
    kTeam,
    kEmitRtr,
    kWarning,
    kManualFinish,
    kCondition,
    kMultiDay,
    kReceiverCount
  };
  struct StockedRecord {
    QString Body;
    // Empty for a new record; the original key of a record sent again.
    QString Key;
  };

  // Refuses a field (CR LF pairs already dropped) that could split its
  // record or line on the nodes that replay it.
  static void CheckField(const QString& field);
  static QString MakeBody(const QString& dataClassName, const QString& commandKey,
                          const QString& commandOption);
  // The body of one record with its fields checked one by one.
  static QString RecordBody(const QString& dataClassName, const QString& commandKey,
                            const QStringList& fields);
  void StockRecord(const QString& dataClassName, const QString& commandKey,
                   const QStringList& fields);
  void StockMainRecord(const QString& commandKey, const QStringList& fields);
  void StockRelayRecord(const QString& commandKey, const QStringList& fields);
  void StockConditionHistory(const QString& commandKey);
  // Sends one record body at once, as SendCommand does.
  void SendBody(const QString& body);
  // The present local date and time as record lines carry it.
  static QString StampText();
  // Puts the body on the wait list (under its key, or a new one) and gives
  // its line; a line the root would refuse for what it holds is given up
  // instead and named in `givenUp`.
  std::optional<QString> PlaceOnWaitList(const StockedRecord& record, QStringList& givenUp);
  // Tells the operator of the records given up, if any, in one message.
  void TellGivenUp(const QStringList& givenUp);
  void SendLines(const QString& joinedLines);
  // Applies one trimmed, non-empty line unless its key was applied before; a
  // receiver's failure goes to the replay error list.
  void ReplayLine(int index, const Common::CclsSplit& lineData, const QString& line,
                  bool isInitData);
  void DeliverLine(const Common::CclsSplit& lineData, const QString& line, bool isInitData);
  void OnGotAdditionalData(const QStringList& additionalData);
  void OnOnline();
  void OnRefused(const QString& description, bool again);
  // The resend timer: the waiting records go again while the link is up;
  // once it comes back they are offered through RetryRequested instead.
  void ResendRefused();
  // Flushed records go up at once again.
  void EndSendHold();
  // Takes the key's record off the wait list as acknowledged; false when it was not waiting.
  bool TakeAcknowledged(const QString& key);
  // Sends `records` at once, each under its key, ahead of the waiting records
  // on the wait list; gives the keys of those sent.
  QSet<QString> SendAheadOfWaiting(const QList<ChangesWaitList::Entry>& records);
  void OnEventRefreshed();
  void WriteDebug(const QString& text) const;

  QList<StockedRecord> stock_;
  ChangesWaitList waitList_;
  // This node's records of the present event that came back from the root.
  AcknowledgedRecords acknowledged_;
  // Why waiting records are due to go again, if they are: what is flushed
  // meanwhile waits on the list behind them and goes with them.
  enum class SendHold {
    kNone,
    // Refused because the root could not store them: the resend timer runs.
    kResendDue,
    // Offered to the operator when the link came back (offeredKeys_).
    kAnswerDue,
  };
  SendHold sendHold_ = SendHold::kNone;
  QSet<QString> offeredKeys_;
  Platform::Timer resendTimer_;
  qint64 resendDelayMs_ = kFirstResendMs;
  ChangesKeyMaker keyMaker_;
  // Keys of the lines replayed since the last initial replay.
  ReplayedKeys replayedKeys_;
  QString currentEventId_;
  QString previousEventId_;
  double lastSyncDataDate_ = 0.0;
  // The stamp text last read into lastSyncDataDate_.
  QString lastStampText_;
  bool debugMode_ = false;
  QList<ChangesReplayError> replayErrors_;
  QueuedMessages messages_;

  std::array<ChangesReceiver*, kReceiverCount> receivers_{};
  MainChangesReceiver* mainData_ = nullptr;
  OldVersionChangesReceiver* oldVersionData_ = nullptr;
  const ChangesNodeIdentity* networkData_ = nullptr;
  QPointer<clsSyncData> mChangesSyncData;
  QPointer<ChangesEventSource> mEventData;
  QList<QMetaObject::Connection> syncConnections_;
  QList<QMetaObject::Connection> eventConnections_;
};

}  // namespace OrvikClient2
