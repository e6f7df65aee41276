#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>

#include "client/journal/OrvikOperationLogType.h"
#include "client/journal/clsOperationItem.h"

namespace OrvikClient2 {

class ThisNodeLink;
class clsCardItem;
class clsChangesData;
class clsClassData;
class clsCourseData;
class clsEmitRtrTimingItem;
class clsInterPointData;
class clsPhysicalCardData;
class clsRelayTeamData;
class clsRunnerData;
class clsStyleItem;
class clsSyncData;

// The operation log: what operators and devices did anywhere on the event
// network, in words for people. Each entry is one line of the "OPERATIONS-LOG"
// channel, stamped with the writing node's clock, address and computer name;
// the root appends the lines to "Operations.log" in the order it receives
// them and relays them to every node, so every node lists the same entries
// in the same order, and an entry joins the writer's own list only when its
// line comes back. The log is never replayed into the event's data.
//
// A writer stocks the entries of one action (a builder below, or AddStock
// with a text of its own) and flushes them together; an editing dialog
// flushes its change records first and the log after them. Lines flushed
// while the node is offline wait beside the journal's waiting records: they
// go when those are sent again, and are dropped when those are.
//
// A line: "yyyy/mm/dd hh:nn:ss", type name, node address, computer name,
// object ids joined by "/", description with its commas written as the
// comma escape. Lines of the older form lack the type name.
class clsOperationData : public QObject {
  Q_OBJECT

 public:
  explicit clsOperationData(QObject* parent = nullptr);
  ~clsOperationData() override;

  // Stocks one entry, stamped now. Text that could split the line or a field
  // on the nodes that read it raises Platform::RuntimeError(InvalidArgument)
  // and nothing is stocked: an object id, node address or computer name
  // holding a comma, a delimiter token or a line break, or a description
  // holding a delimiter token. Line breaks in a description become spaces.
  void AddStock(OrvikOperationLogType LogType, const QString& ObjectId, const QString& Description);
  // As AddStock, with the object ids joined by "/".
  void AddStock2(OrvikOperationLogType LogType, const QStringList& ObjectIdList,
                 const QString& Description);
  void KillStock();
  // A mark to roll the stock back to, as the change journal's.
  qsizetype StockCount() const { return stock_.size(); }
  void KillStockFrom(qsizetype mark);
  // Sends the stock as one addition; offline, the lines wait (see above).
  void FlashStock();
  // The entries in the order their lines arrived, system entries left out.
  const QList<clsOperationItem>& LogList() const { return logList_; }
  // How many entries flushed while offline wait to be sent.
  int WaitingCount() const { return static_cast<int>(waitingEntries_.size()); }

  // Event data (type ooltChangeEvent, object "EVENT").
  void AddChangeEventDataLog();
  void AddChangeTimingUnitLog(const QString& NewValue);
  void AddChangeDisqFormatLog(const QString& NewValue);

  // Runners (type ooltChangePerson, object the runner unless said). The old
  // values are those the runner holds at the call, so a caller logs an edit
  // before the edit reaches the runner.
  void AddChangePersonalInfoLog(const clsRunnerData& RunnerData, const QString& NewRunnerName1);
  void AddChangeGroupMemberLog(const clsRunnerData& RunnerData, const QString& NewRunnerName1);
  void AddChangeRunnerPhoneNumberLog(const clsRunnerData& RunnerData,
                                     const QString& NewPhoneNumber);
  void AddChangeRunnerCompetitorIdLog(const clsRunnerData& RunnerData, const QString& NewId);
  void AddChangeNotCompeteLog(const clsRunnerData& RunnerData, bool NewNotCompeteFlag);
  void AddChangeSubstitutionEntryLog(const clsRunnerData& RunnerData, bool NewFlag);
  void AddChangeOpenEntryLog(const clsRunnerData& RunnerData, bool NewFlag);
  void AddChangeResultLog(const clsRunnerData& RunnerData, const QString& NewResult);
  // Logged under the runner's new identity.
  void AddChangeStartNumberLog(const clsRunnerData& RunnerData, int32_t NewNumber);
  // No object: the identity is gone.
  void AddDeleteStartNumberLog(const clsRunnerData& RunnerData);
  // 10.0 for no new start time.
  void AddChangeStartTimeLog(const clsRunnerData& RunnerData, double NewStartTime);
  void AddChangeClassLog(const clsRunnerData& RunnerData, const clsClassData* NewClass);
  void AddChangeCourseLog(const clsRunnerData& RunnerData, const clsCourseData* NewCourse);
  void AddChangeCategoryLog(const clsRunnerData& RunnerData);
  void AddChangeMultiDayEntryIdLog(const clsRunnerData& aRunnerData, const QString& aNewEntryId);
  void AddEditMultiDayEntryLog(const QString& aEntryObjectId, const QString& aEntryId);
  void AddDeleteMultiDayEntryLog(const QString& aEntryObjectId, const QString& aEntryId);
  void AddChangeCardNumberLog(const clsRunnerData& RunnerData, int32_t NewNumber,
                              const QString& NewMemo);
  void AddChangeMultiCardNumber(const clsRunnerData& RunnerData, int32_t NewNumber1,
                                int32_t NewNumber2, int32_t NewNumber3, int32_t NewNumber4,
                                int32_t NewNumber5);
  void AddReplaceStartListLog();
  // 0 for no new time.
  void AddChangeIntermediateTimeLog(const clsRunnerData& RunnerData,
                                    const clsInterPointData& InterPointData, double NewTime);
  void AddChangeTimeLog(const clsRunnerData& RunnerData);
  void AddChangeLapLog(const clsRunnerData& RunnerData);
  void AddRemovePenacheckLog(const clsRunnerData& RunnerObject);
  // A team of the team competition: anything with ObjectId, TeamNumberToString
  // (format), TeamName and Result.
  template <class Team>
  void AddChangeTeamResultLog(const Team& aTeamData, const QString& aNewResult) {
    StockTeamResult(aTeamData.ObjectId(), aTeamData.TeamNumberToString(kTeamNumberPattern),
                    aTeamData.TeamName(), aTeamData.Result(), aNewResult);
  }
  template <class Team>
  void AddChangeTeamNotCompeteLog(const Team& aTeamData, bool aNewNotCompeteFlag) {
    StockTeamNotCompete(aTeamData.ObjectId(), aTeamData.TeamNumberToString(kTeamNumberPattern),
                        aTeamData.TeamName(), aNewNotCompeteFlag);
  }

  // Classes (type ooltChangeClass) and courses (ooltChangeCourse), each
  // logged under its own identity.
  void AddChangeClassFileNameLog(const clsClassData& ClassData, const QString& NewFileName);
  void AddChangeCourseFileNameLog(const clsCourseData& CourseData, const QString& NewFileName);
  void AddChangeCourseShortNameLog(const clsCourseData& CourseData, const QString& NewShortName);
  void AddChangeCourseMethodTypeLog(const clsCourseData& CourseData, const QString& NewMethod);
  // 0 for no new length or climb.
  void AddChangeCourseLengthLog(const clsCourseData& CourseData, int32_t NewLength,
                                int32_t NewClimb);
  void AddChangeCourseControlLog(const clsCourseData& CourseData);
  void AddChangeClassCourseLog(const clsClassData& ClassData, const clsCourseData* NewCourse);
  void AddChangeClassCountLog(const clsClassData& ClassData, int32_t PrizeCount,
                              int32_t QualifyCount);
  // 0 for no winning time.
  void AddChangeClassWinningLog(const clsClassData& ClassData, double WinningTime);
  // 10.0 for no limit time or finish time limit; RoundType is the rounding's text.
  void AddChangeClassLimitLog(const clsClassData& ClassData, double LimitTime, int32_t LimitPercent,
                              const QString& RoundType, double RoundUnit, double FinishTimeLimit);

  // Relay teams (type ooltChangeRelayTeam).
  void AddChangeRelayTeamOrderLog(const clsRelayTeamData& TeamData, const QString& MemberList);
  void AddChangeRelayTeamInfoLog(const clsRelayTeamData& TeamData, const QString& NewTeamName);
  void AddChangeRelayTeamAttributeSetting();

  // Cards read at a desk: type ooltSIReader for a SPORTident card,
  // ooltEmitReader for an Emit card; a card of neither kind stocks nothing.
  // RunnerList may be nullptr.
  void AddCheckCardLog(const clsPhysicalCardData& PhysicalCardData,
                       const QList<const clsRunnerData*>* RunnerList, const QString& RunnerCaption);
  void AddReadTestCardLog(const clsPhysicalCardData& PhysicalCardData, const QString& Memo);
  // RunnerData may be nullptr: the entry then names the card.
  void AddReadCompetitorCardLog(const clsRunnerData* RunnerData,
                                const clsPhysicalCardData& PhysicalCardData,
                                const QString& CheckResult);
  void AddSIACRadioReadoutTimeoutLog(int32_t aCardNumber);
  // 0 for an unknown latest card number or date.
  void AddEmitMtrTimeOutLog(const QString& PackageNumber, int32_t LatestCardNumber,
                            double LatestDate);

  // Start cards, clock and exports (type ooltOther).
  void AddEmitStartCardLog();
  void AddEmitStartCardManualAddLog(int32_t CardNumber);
  void AddEmitStartCardManualDeleteLog(int32_t CardNumber);
  void AddEmitStartCardDeleteAllLog();
  // Logs the file's name without its folder.
  void AddEmitStartCardAddFromFileLog(const QString& FileName);
  void AddSyncClockLog();
  void AddFileExportLog(const clsStyleItem& StyleItem);
  void AddRemoveCardUserRelationLog(const clsCardItem& CardItem,
                                    const clsRunnerData& OldRunnerObject);
  void AddManualFinishDataLog(const clsRunnerData& RunnerData);

  // Emit radio time recorders (type ooltEmitRtr). A session is anything with
  // ObjectId and SessionName.
  void AddCreateEmitRtrSessionLog(const QString& SessionName, const QString& SessionDescription,
                                  double ZeroTime);
  void AddEmitRtrStartDataLog(const clsRunnerData& RunnerData,
                              const clsEmitRtrTimingItem& TimingItem);
  void AddEmitRtrFinishDataLog(const clsRunnerData& RunnerData,
                               const clsEmitRtrTimingItem& TimingItem);
  template <class Session>
  void AddEmitRtrFinishTimeDataLog(const Session& aSessionData,
                                   const clsEmitRtrTimingItem& TimingItem) {
    StockRtrSessionFinish(aSessionData.ObjectId(), TimingItem);
  }
  template <class Session>
  void AddEmitRtrUnattendedDataLog(const Session& SessionData,
                                   const clsEmitRtrTimingItem& TimingItem) {
    StockRtrSessionUnattended(SessionData.ObjectId(), SessionData.SessionName(), TimingItem);
  }

  // Online controls (type ooltEmitLive); times are times of day. The timing
  // entries give the time to the second.
  void AddOnlineControlIntermediateTimeLog(const clsRunnerData& RunnerData,
                                           const clsInterPointData& InterPointData,
                                           double CheckTime);
  void AddOnlineControlUnknownCardLog(int32_t CardNumber, double CheckTime);
  void AddOnlineControlUndecidedCardLog(int32_t CardNumber, double CheckTime);
  void AddOnlineControlPrimaryTimingLog(const clsRunnerData& RunnerData, double TimeValue,
                                        int32_t MilliSecValue);
  void AddOnlineControlSecondaryTimingLog(const clsRunnerData& RunnerData, double TimeValue,
                                          int32_t MilliSecValue);
  void AddOnlineControlBackupTimingLog(const clsRunnerData& RunnerData, double TimeValue,
                                       int32_t MilliSecValue);
  void AddOnlineControlStartGateTimingLog(const clsRunnerData& RunnerData, double TimeValue,
                                          int32_t MilliSecValue);
  void AddClearOnlineDataLog(const QString& aPointName);

  // The timing device (type ooltSeikoCt400). A start without time is 10.0, a
  // finish without time -1.0.
  void AddSeikoCt400StartDataLog(const clsRunnerData& RunnerData, double TimeData,
                                 int32_t MilliSecData);
  void AddSeikoCt400FinishDataLog(const clsRunnerData& RunnerData, double TimeData,
                                  int32_t MilliSecData);
  void AddSeikoCt400UnattendedStartDataLog(const QString& StartNumber, double TimeData,
                                           int32_t MilliSecData);
  void AddSeikoCt400UnattendedFinishDataLog(const QString& StartNumber, double TimeData,
                                            int32_t MilliSecData);

  // An open entry taken at a desk (type ooltOpenEntry). ClassData may be
  // nullptr; a start time of 10.0 is left out.
  void AddOpenEntryInputLog(int32_t StartNumber, const clsClassData* ClassData, double StartTime,
                            const QString& RunnerName1, const QString& RunnerName2,
                            const QString& ClubName1, const QString& ClubName2);
  // Reaches the file and every node, but no list of entries.
  void AddSystemLog(const QString& LogSource, const QString& LogValue,
                    const QString& RelativeObjectId = QString());

  // For the client system: this node, the "OPERATIONS-LOG" channel, and the
  // journal whose waiting records the offline lines wait beside (nullptr
  // detaches; without a journal, lines flushed offline are lost).
  void SetNetworkDataObject(const ThisNodeLink* node) { node_ = node; }
  void SetSyncDataObject(clsSyncData* channel);
  void SetChangesDataObject(clsChangesData* changesData);

  // The entry of a line as every node reads it. A line with too few fields
  // gives empty texts for the missing ones.
  static clsOperationItem ItemOf(const QString& line);

 signals:
  // Raised once after each batch of lines was read into LogList; handlers
  // only read.
  void Refreshed();

 private:
  static inline const QString kTeamNumberPattern = QStringLiteral("\\[00\\]");

  // An entry as stocked. Its line is written when it is sent, with the node
  // address the node has then: an entry stocked offline gets the address
  // under which it reaches the root.
  struct StockedEntry {
    QString DateTime;
    OrvikOperationLogType LogType = ooltNone;
    QString ObjectId;
    QString Description;
  };

  // This node's address and computer name as lines carry them; either is
  // refused when it could split the line.
  std::pair<QString, QString> NodeFields() const;
  // The entries' lines joined into one addition of the channel.
  QString AdditionOf(const QList<StockedEntry>& entries) const;
  void ReadLines(const QStringList& lines);
  void SendWaitingEntries();
  // Stocks a line of the runner's type with the runner's identity.
  void StockRunnerEntry(const clsRunnerData& runner, const QStringList& pieces);
  void StockTeamResult(const QString& objectId, const QString& teamNumber, const QString& teamName,
                       const QString& result, const QString& newResult);
  void StockTeamNotCompete(const QString& objectId, const QString& teamNumber,
                           const QString& teamName, bool notCompete);
  void StockRtrSessionFinish(const QString& sessionObjectId, const clsEmitRtrTimingItem& timing);
  void StockRtrSessionUnattended(const QString& sessionObjectId, const QString& sessionName,
                                 const clsEmitRtrTimingItem& timing);
  void StockOnlineTiming(const char* key, const clsRunnerData& runner, double timeValue);
  // The entry of a card read at a desk, of either system, under the type
  // and key of its system.
  void StockCardEntry(const clsPhysicalCardData& card, const char* siKey, const char* emitKey,
                      const QStringList& objectIds, const QString& text);

  QList<StockedEntry> stock_;
  QList<StockedEntry> waitingEntries_;
  QList<clsOperationItem> logList_;
  const ThisNodeLink* node_ = nullptr;
  QPointer<clsSyncData> channel_;
  QPointer<clsChangesData> changesData_;
  QList<QMetaObject::Connection> channelConnections_;
  QList<QMetaObject::Connection> changesConnections_;
};

}  // namespace OrvikClient2
