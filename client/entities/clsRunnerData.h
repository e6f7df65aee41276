#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "client/base/OrvikEntityTypes.h"
#include "client/base/clsSuspiciousMessage.h"
#include "platform/KeyedCollection.h"

namespace OrvikClient2 {

class MainDataLink;
class RunnerSearchTexts;
class clsCategoryData;
class clsClassData;
class clsCourseData;
class clsInterTimeList;
class clsRelayTeamData;

// The values the runner status computation derives from the timing sources,
// the start times, the penalty and the class, course and event settings. The
// record only keeps them; the status computation writes them as one set.
struct RunnerComputedValues {
  double StartTime = kNoTime;
  int StartMilliSec = 0;
  double FinishTime = kNoRecordTime;
  int FinishMilliSec = 0;
  double RecordTime = kNoRecordTime;
  int RecordMilliSec = 0;
  double GrossRecordTime = kNoRecordTime;
  double StartTimeBeforePenalty = kNoTime;
  int StartMilliSecBeforePenalty = 0;
  double FinishTimeBeforePenalty = kNoRecordTime;
  int FinishMilliSecBeforePenalty = 0;
  QString BasicResult;
  QString PenacheckInfo;
  OrvikRunnerStatus Status = OrvikRunnerStatus::orsNone;
  bool DisqualifyFlag = false;
  bool RankingPlaceFlag = false;
  bool IndefiniteResultFlag = false;
  bool IrregularResultFlag = false;
  bool LatePossibilityFlag = false;
  double LatePossibilityTime = 0.0;
  bool NoActivateFlag = false;
  bool SuspiciousFlag = false;
};

// One timing source: its verdict, running time and finish time of day.
struct RunnerTimingSource {
  QString Result;
  double RecordTime = kNoRecordTime;
  int RecordMilliSec = 0;
  double FinishTime = kNoRecordTime;
  int FinishMilliSec = 0;
};

// One competitor: entry data, links to its class, course, categories and relay
// neighbours, its timing sources, start times and penalty, the values computed
// from them, its ranks and its times at the event's intermediate points.
//
// The main data owns every runner; class, course, category and list tables hold
// references. Links to other records are weak: a record dropped by its owner
// reads as none instead of dangling. Setters (setFoo) are for the data core
// only: the main data and its loaders and change-record appliers, the relay
// data and the result and intermediate lists.
class clsRunnerData {
 public:
  clsRunnerData() = default;
  clsRunnerData(const clsRunnerData&) = delete;
  clsRunnerData& operator=(const clsRunnerData&) = delete;

  // Keeps the owning main data; set once right after creation.
  void SetMainDataObject(MainDataLink* mainData) { mainData_ = mainData; }
  // The main data's mark that it holds this runner's status check for the
  // end of the batch, so that it holds it once however often it is touched.
  bool StatusCheckHeld() const { return statusCheckHeld_; }
  void setStatusCheckHeld(bool held) { statusCheckHeld_ = held; }
  // Recomputes times, result, status and flags and re-files the runner in every
  // table; remove = true takes it out of all tables.
  void CheckStatus(bool remove = false);

  // The texts the competitor search compares, in its normalised form: built
  // on first use and kept until one of them changes, so a search does not
  // normalise every runner again.
  const RunnerSearchTexts& SearchTexts() const;
  // Drops them; also for the main data when an event setting that shapes the
  // result text changes.
  void ForgetSearchTexts() { searchTexts_.reset(); }

  // Identity.
  int StartNumber() const { return startNumber_; }
  // Also sets ObjectId to "RUNNER_" and the number in plain decimal.
  void setStartNumber(int startNumber);
  // Through a number format expression ("(000)"); plain decimal without one.
  QString StartNumberToString(const QString& formatExpression = QString()) const;
  QString ObjectId() const { return objectId_; }

  // Links.
  QString ClassName() const;
  clsClassData* ClassData() const { return class_.lock().get(); }
  void setClassData(const std::shared_ptr<clsClassData>& classData) { class_ = classData; }
  // The effective course: the runner's own course, else the class's, else none.
  clsCourseData* CourseData() const;
  QString CourseName() const;
  QString CourseShortName() const;
  clsCourseData* SpecificCourseData() const { return specificCourse_.lock().get(); }
  void setSpecificCourseData(const std::shared_ptr<clsCourseData>& course) {
    specificCourse_ = course;
  }
  clsRelayTeamData* RelayTeamData() const { return relayTeam_.lock().get(); }
  void setRelayTeamData(const std::shared_ptr<clsRelayTeamData>& team) { relayTeam_ = team; }
  int RelayOrder() const { return relayOrder_; }
  void setRelayOrder(int order) { relayOrder_ = order; }
  clsRunnerData* AfterRunnerData() const { return afterRunner_.lock().get(); }
  void setAfterRunnerData(const std::shared_ptr<clsRunnerData>& runner) { afterRunner_ = runner; }
  clsRunnerData* BeforeRunnerData() const { return beforeRunner_.lock().get(); }
  void setBeforeRunnerData(const std::shared_ptr<clsRunnerData>& runner) { beforeRunner_ = runner; }

  // Entry data.
  bool OpenEntryFlag() const { return openEntry_; }
  void setOpenEntryFlag(bool flag) { openEntry_ = flag; }
  bool SubstitutionEntryFlag() const { return substitutionEntry_; }
  void setSubstitutionEntryFlag(bool flag) { substitutionEntry_ = flag; }
  // The second name form when the event's default for it is 2, else the first.
  QString RunnerName() const;
  QString RunnerName1() const { return runnerName1_; }
  void setRunnerName1(const QString& name) {
    if (TakeText(runnerName1_, name)) ForgetSearchTexts();
  }
  QString RunnerName2() const { return runnerName2_; }
  void setRunnerName2(const QString& name) {
    if (TakeText(runnerName2_, name)) ForgetSearchTexts();
  }
  QString ClubName() const;
  QString ClubName1() const { return clubName1_; }
  void setClubName1(const QString& name) {
    if (TakeText(clubName1_, name)) ForgetSearchTexts();
  }
  QString ClubName2() const { return clubName2_; }
  void setClubName2(const QString& name) {
    if (TakeText(clubName2_, name)) ForgetSearchTexts();
  }
  QString CountryName() const;
  QString CountryName1() const { return countryName1_; }
  void setCountryName1(const QString& name) {
    if (TakeText(countryName1_, name)) ForgetSearchTexts();
  }
  QString CountryName2() const { return countryName2_; }
  void setCountryName2(const QString& name) {
    if (TakeText(countryName2_, name)) ForgetSearchTexts();
  }
  OrvikRunnerSex Sex() const { return sex_; }
  void setSex(OrvikRunnerSex sex) { sex_ = sex; }
  int Age() const { return age_; }
  void setAge(int age) { age_ = age; }
  // Empty for age 0 (no age given).
  QString AgeToString(const QString& formatExpression = QString()) const;
  QString Memo() const { return memo_; }
  void setMemo(const QString& text) { memo_ = text; }
  QString CardMemo() const { return cardMemo_; }
  void setCardMemo(const QString& text) { cardMemo_ = text; }
  QString PhoneNumber() const { return phoneNumber_; }
  void setPhoneNumber(const QString& text) { TakeText(phoneNumber_, text); }
  QString CompetitorId() const { return competitorId_; }
  void setCompetitorId(const QString& id) {
    competitorId_ = id;
    ForgetSearchTexts();
  }
  QString CompetitorId2() const { return competitorId2_; }
  void setCompetitorId2(const QString& id) {
    competitorId2_ = id;
    ForgetSearchTexts();
  }
  QString CompetitorId3() const { return competitorId3_; }
  void setCompetitorId3(const QString& id) {
    competitorId3_ = id;
    ForgetSearchTexts();
  }
  QString MultiDayEntryId() const { return multiDayEntryId_; }
  // A numeric text is kept in plain decimal ("007" becomes "7").
  void setMultiDayEntryId(const QString& id);
  bool NotCompeteFlag() const { return notCompete_; }
  void setNotCompeteFlag(bool flag) { notCompete_ = flag; }
  bool MassStartFlag() const { return massStart_; }
  void setMassStartFlag(bool flag) { massStart_ = flag; }

  // Group members, slots 1..GroupMemberCount().
  int GroupMemberCount() const { return static_cast<int>(groupMembers_.size()); }
  // Keeps the names that fit; new slots are empty.
  void setGroupMemberCount(int count);
  // Empty for index 0 and above the count; a negative index raises SubscriptOutOfRange.
  QString GroupMemberName(int index) const;
  // Grows the list to the index when needed; an index below 1 raises SubscriptOutOfRange.
  void setGroupMemberName(int index, const QString& name);
  QString GroupMemberAllName() const;
  QString RunnerNameWithGroupMemberAllName() const;

  static inline const QString kCardNumberPattern = QStringLiteral("\\<0000\\>");

  // Card numbers 1 to 5; 0 = none. Stored as given.
  static constexpr int kCardNumberCount = 5;
  int32_t CardNumber() const { return CardNumberAt(1); }
  int32_t CardNumber2() const { return CardNumberAt(2); }
  int32_t CardNumber3() const { return CardNumberAt(3); }
  int32_t CardNumber4() const { return CardNumberAt(4); }
  int32_t CardNumber5() const { return CardNumberAt(5); }
  // Card slot 1..kCardNumberCount; 0 outside.
  int32_t CardNumberAt(int slot) const;
  // Slots outside 1..kCardNumberCount are ignored.
  void setCardNumberAt(int slot, int32_t number);

  // Card numbers as texts through a number format expression ("\\<0000\\>"
  // gives <0012>); empty for 0.
  QString CardNumberToString(const QString& formatExpression = kCardNumberPattern) const;
  QString CardNumber2ToString(const QString& formatExpression = kCardNumberPattern) const;
  QString CardNumber3ToString(const QString& formatExpression = kCardNumberPattern) const;
  QString CardNumber4ToString(const QString& formatExpression = kCardNumberPattern) const;
  QString CardNumber5ToString(const QString& formatExpression = kCardNumberPattern) const;
  // Every card number that is set, in slot order, joined by single spaces.
  QString AllCardNumberToString(const QString& formatExpression = kCardNumberPattern) const;
  int CardNumberCount() const;
  // Object ids of the cards read for the runner, as the change replay last
  // set them; empty when it named none.
  QStringList CardObjectIdList() const { return cardObjectIds_; }
  int CardObjectIdCount() const { return static_cast<int>(cardObjectIds_.size()); }
  void setCardObjectIdList(const QStringList& objectIds) {
    cardObjectIds_ = objectIds;
    // The search looks up card numbers through them.
    ForgetSearchTexts();
  }

  // Values of the event's optional runner fields, keyed by field name.
  const Platform::KeyedCollection<QString>& OptionValueTable() const { return optionValues_; }
  Platform::KeyedCollection<QString>& OptionValueTable() { return optionValues_; }
  // Empty when the runner holds no value under the name.
  QString OptionValue(const QString& fieldName) const;

  // Categories, slots 1..CategoryDataCount(); index 0 reads and writes slot 1.
  int CategoryDataCount() const { return static_cast<int>(categories_.size()); }
  void setCategoryDataCount(int count);
  QString CategoryName(int index) const;
  clsCategoryData* CategoryData(int index) const;
  // Grows the category slots to the index when needed.
  void setCategoryData(int index, const std::shared_ptr<clsCategoryData>& category);

  // Start times.
  double StartListStartTime() const { return startListStartTime_; }
  void setStartListStartTime(double time) { startListStartTime_ = time; }
  int StartListStartMilliSec() const { return startListStartMilliSec_; }
  void setStartListStartMilliSec(int milliSec) { startListStartMilliSec_ = milliSec; }
  void SetStartListStartTime(double time, int milliSec);
  double StartGateStartTime() const { return startGateStartTime_; }
  int StartGateStartMilliSec() const { return startGateStartMilliSec_; }
  void SetStartGateStartTime(double time, int milliSec);
  bool StartGateTimeIsPunchTime() const { return startGateTimeIsPunchTime_; }
  void setStartGateTimeIsPunchTime(bool flag) { startGateTimeIsPunchTime_ = flag; }

  // Timing sources; the set-time operations only store, callers run CheckStatus.
  void SetPrimaryTime(const QString& result, double recordTime, int recordMilliSec,
                      double finishTime, int finishMilliSec);
  void SetPrimaryExclusionTime(double exclusionTime) { primaryExclusionTime_ = exclusionTime; }
  QString PrimaryResult() const { return primary_.Result; }
  double PrimaryRecordTime() const { return primary_.RecordTime; }
  int PrimaryRecordMilliSec() const { return primary_.RecordMilliSec; }
  double PrimaryFinishTime() const { return primary_.FinishTime; }
  int PrimaryFinishMilliSec() const { return primary_.FinishMilliSec; }
  double PrimaryExclusionTime() const { return primaryExclusionTime_; }
  void SetSecondaryTime(const QString& result, double recordTime, int recordMilliSec,
                        double finishTime, int finishMilliSec);
  void SetSecondaryExclusionTime(double exclusionTime) { secondaryExclusionTime_ = exclusionTime; }
  QString SecondaryResult() const { return secondary_.Result; }
  double SecondaryRecordTime() const { return secondary_.RecordTime; }
  int SecondaryRecordMilliSec() const { return secondary_.RecordMilliSec; }
  double SecondaryFinishTime() const { return secondary_.FinishTime; }
  int SecondaryFinishMilliSec() const { return secondary_.FinishMilliSec; }
  double SecondaryExclusionTime() const { return secondaryExclusionTime_; }
  void SetBackupTime(const QString& result, double recordTime, int recordMilliSec,
                     double finishTime, int finishMilliSec);
  QString BackupResult() const { return backup_.Result; }
  double BackupRecordTime() const { return backup_.RecordTime; }
  int BackupRecordMilliSec() const { return backup_.RecordMilliSec; }
  double BackupFinishTime() const { return backup_.FinishTime; }
  int BackupFinishMilliSec() const { return backup_.FinishMilliSec; }
  void SetCompulsoryTime(const QString& result, double recordTime, int recordMilliSec,
                         double finishTime, int finishMilliSec);
  QString CompulsoryResult() const { return compulsory_.Result; }
  double CompulsoryRecordTime() const { return compulsory_.RecordTime; }
  int CompulsoryRecordMilliSec() const { return compulsory_.RecordMilliSec; }
  double CompulsoryFinishTime() const { return compulsory_.FinishTime; }
  int CompulsoryFinishMilliSec() const { return compulsory_.FinishMilliSec; }

  // Penalty: a duration added to the record time (negative reduces it). A value
  // above six hours that lies within six hours after the start-list start was
  // typed as a clock time and is stored as the difference to that start.
  double PenaltyTime() const { return penaltyTime_; }
  int PenaltyMilliSec() const { return penaltyMilliSec_; }
  void SetPenaltyTime(double penaltyTime, int penaltyMilliSec);

  // Computed by the status computation.
  const RunnerComputedValues& ComputedValues() const { return computed_; }
  void setComputedValues(const RunnerComputedValues& values) {
    computed_ = values;
    ForgetSearchTexts();
  }
  double StartTime() const { return computed_.StartTime; }
  int StartMilliSec() const { return computed_.StartMilliSec; }
  OrvikRunnerStatus Status() const { return computed_.Status; }
  double FinishTime() const { return computed_.FinishTime; }
  int FinishMilliSec() const { return computed_.FinishMilliSec; }
  double RecordTime() const { return computed_.RecordTime; }
  int RecordMilliSec() const { return computed_.RecordMilliSec; }
  double GrossRecordTime() const { return computed_.GrossRecordTime; }
  double StartTimeBeforePenalty() const { return computed_.StartTimeBeforePenalty; }
  double FinishTimeBeforePenalty() const { return computed_.FinishTimeBeforePenalty; }
  QString BasicResult() const { return computed_.BasicResult; }
  QString PenacheckInfo() const { return computed_.PenacheckInfo; }
  bool DisqualifyFlag() const { return computed_.DisqualifyFlag; }
  bool RankingPlaceFlag() const { return computed_.RankingPlaceFlag; }
  bool IndefiniteResultFlag() const { return computed_.IndefiniteResultFlag; }
  bool IrregularResultFlag() const { return computed_.IrregularResultFlag; }
  bool LatePossibilityFlag() const { return computed_.LatePossibilityFlag; }
  // An operator confirmed the late start.
  bool LateConfirmedFlag() const { return lateConfirmed_; }
  void setLateConfirmedFlag(bool flag) { lateConfirmed_ = flag; }
  double LatePossibilityTime() const { return computed_.LatePossibilityTime; }
  bool SuspiciousFlag() const { return computed_.SuspiciousFlag; }

  bool NoActivateFlag() const { return computed_.NoActivateFlag; }

  // Over the class's fixed time limit or its finish time limit (and, when the
  // event checks it, over the limit in gross time). False without a class.
  bool TimeOverFlag() const;
  // Over the class's time limit in percent of the winner's time.
  bool PercentOverFlag() const;
  // The record time is below the class's rank-fix record time: nobody still out
  // can beat it any more. False without a class or record time.
  bool RankFixFlag() const;
  // The same against the category's rank-fix record time; index 0 reads slot 1.
  bool RankFixFlagInCategory(int categoryIndex) const;
  // Placed within the class's qualifying count and over no limit.
  bool QualifyPlaceFlag() const;

  // Time texts. The format expression is a time pattern ("h\\:nn\\:ss" counts
  // the hours of one to four days on past 24); a millisecond order of -1 is
  // the event's: 0 whole seconds, 1 tenths, 2 hundredths, cut, never rounded.
  // Each is empty while its time is unset; any other order gives empty.
  QString StartTimeToString(const QString& formatExpression = Common::CbasGeneral::kTimePatternH,
                            int milliSecOrder = -1) const;
  QString StartListStartTimeToString(
      const QString& formatExpression = Common::CbasGeneral::kTimePatternH,
      int milliSecOrder = -1) const;
  QString StartGateStartTimeToString(
      const QString& formatExpression = Common::CbasGeneral::kTimePatternH,
      int milliSecOrder = -1) const;
  // The previous relay leg's finish; empty without one.
  QString ChangeOverStartTimeToString(
      const QString& formatExpression = Common::CbasGeneral::kTimePatternH,
      int milliSecOrder = -1) const;
  QString FinishTimeToString(const QString& formatExpression = Common::CbasGeneral::kTimePatternH,
                             int milliSecOrder = -1) const;
  // Rounded up to the shown precision instead of cut while the event asks so.
  QString RecordTimeToString(const QString& formatExpression = Common::CbasGeneral::kTimePatternH,
                             int milliSecOrder = -1) const;
  // Whole seconds whatever the millisecond order: the gross time keeps none.
  QString GrossRecordTimeToString(
      const QString& formatExpression = Common::CbasGeneral::kTimePatternH,
      int milliSecOrder = -1) const;
  QString CompulsoryFinishTimeToString(
      const QString& formatExpression = Common::CbasGeneral::kTimePatternH,
      int milliSecOrder = -1) const;
  QString CompulsoryRecordTimeToString(
      const QString& formatExpression = Common::CbasGeneral::kTimePatternH,
      int milliSecOrder = -1) const;
  QString BackupFinishTimeToString(
      const QString& formatExpression = Common::CbasGeneral::kTimePatternH,
      int milliSecOrder = -1) const;
  QString BackupRecordTimeToString(
      const QString& formatExpression = Common::CbasGeneral::kTimePatternH,
      int milliSecOrder = -1) const;
  QString PrimaryFinishTimeToString(
      const QString& formatExpression = Common::CbasGeneral::kTimePatternH,
      int milliSecOrder = -1) const;
  QString PrimaryRecordTimeToString(
      const QString& formatExpression = Common::CbasGeneral::kTimePatternH,
      int milliSecOrder = -1) const;
  QString SecondaryFinishTimeToString(
      const QString& formatExpression = Common::CbasGeneral::kTimePatternH,
      int milliSecOrder = -1) const;
  QString SecondaryRecordTimeToString(
      const QString& formatExpression = Common::CbasGeneral::kTimePatternH,
      int milliSecOrder = -1) const;
  // Whole seconds, empty for none.
  QString PrimaryExclusionTimeToString(
      const QString& formatExpression = Common::CbasGeneral::kTimePatternH) const;
  QString SecondaryExclusionTimeToString(
      const QString& formatExpression = Common::CbasGeneral::kTimePatternH) const;
  // "+" or "-" and the magnitude; a credit is kept one second below with its
  // milliseconds counted upward, and shown as the value it stands for.
  QString PenaltyTimeToString(const QString& formatExpression = Common::CbasGeneral::kTimePatternH,
                              int milliSecOrder = -1) const;
  // The running time in seconds with the shown fraction; -1 without one.
  double RecordTimeSeconds(int milliSecOrder = -1) const;
  // The shown running time in milliseconds, whole days left out; 0 without one.
  int RecordTimeToMilliSec(int milliSecOrder = -1) const;
  // The result as lists show it: the running time at the order, a failure
  // text, or "DISQ" for a finisher over a limit when asked to check them.
  QString ResultToString(int milliSecOrder = -1, bool checkTimeAndPercentOver = false) const;

  // Rank texts: the place, the substitute or not-compete word for -1, else empty.
  QString RankToString() const;
  QString RankInGrossToString() const;
  QString RankInCourseToString() const;
  QString RankInCourseGrossToString() const;
  // Index 0 reads slot 1; empty above the category count.
  QString RankInCategoryToString(int index) const;
  QString RankInCategoryGrossToString(int index) const;

  // The symbol of the first that holds: disqualified, time over, percent
  // over, irregular, rank fixed; else the normal symbol.
  QString FlagToString(const QString& normalSymbol, const QString& rankFixSymbol,
                       const QString& irregularResultSymbol, const QString& timeOverSymbol,
                       const QString& percentOverSymbol, const QString& disqualifySymbol) const;
  QString FlagInCategoryToString(int categoryIndex, const QString& normalSymbol,
                                 const QString& rankFixSymbol, const QString& irregularResultSymbol,
                                 const QString& timeOverSymbol, const QString& percentOverSymbol,
                                 const QString& disqualifySymbol) const;
  // The status in the user's language.
  QString StatusToString() const;
  // The status as a fixed English word for exports ("finished", "not start", ...).
  QString StatusToAlphabetString() const;
  QString StatusInCategoryToAlphabetString(int categoryIndex) const;
  QString SexToString(const QString& maleString, const QString& femaleString,
                      const QString& noneString = QString()) const;

  // Notices the change replay attached, each confirmed on its own.
  QStringList NoticeLogList() const { return noticeLog_; }
  int NoticeLogCount() const { return static_cast<int>(noticeLog_.size()); }
  // False outside 1..NoticeLogCount().
  bool NoticeLogConfirmed(int logIndex) const;
  void AddNoticeLog(const QString& text);
  // Ignored outside 1..NoticeLogCount().
  void setNoticeLogConfirmed(int logIndex, bool flag);
  // "+" and the time for a late start, the time with its own "-" for an early one.
  QString LatePossibilityTimeToString() const;
  // The messages are built on request: the notices, then the indefinite
  // result or else the penalty, credit, late or early start, then a card
  // that was not activated.
  QList<clsSuspiciousMessage> SuspiciousMessageList() const;
  int SuspiciousMessageCount() const;
  int SuspiciousMessageUnconfirmedCount() const;
  // The lap times last entered by hand, lap 1 first; none until then.
  const std::optional<QList<double>>& ManualLapData() const { return manualLaps_; }
  void setManualLapData(const std::optional<QList<double>>& laps) { manualLaps_ = laps; }
  // What the result would read after an edit with these values (-1.0: a time
  // not given); the runner is not changed.
  QString NewResultExpression(const QString& newResult, double newRecordTime, int newRecordMilliSec,
                              double newFinishTime, int newFinishMilliSec, double newPenaltyTime,
                              int newPenaltyMilliSec) const;

  // Ranks, written by the result lists; 0 = none, -1 not competing, -2 no place.
  int Rank() const { return rank_; }
  void setRank(int rank) { rank_ = rank; }
  int RankInGross() const { return rankInGross_; }
  void setRankInGross(int rank) { rankInGross_ = rank; }
  int RankInCourse() const { return rankInCourse_; }
  void setRankInCourse(int rank) { rankInCourse_ = rank; }
  int RankInCourseGross() const { return rankInCourseGross_; }
  void setRankInCourseGross(int rank) { rankInCourseGross_ = rank; }
  // Index 0 reads slot 1; 0 above the category count.
  int RankInCategory(int index) const;
  int RankInCategoryGross(int index) const;
  // Stored at the index as given; outside 1..CategoryDataCount() raises SubscriptOutOfRange.
  void setRankInCategory(int index, int rank);
  void setRankInCategoryGross(int index, int rank);
  int PositionInResultList() const { return positionInResultList_; }
  void setPositionInResultList(int position) { positionInResultList_ = position; }

  // Intermediate points, slots 1..n given by InitIntermediateTimes. Index 0
  // reads as not passed; any other index outside the slots (and writing at 0)
  // raises SubscriptOutOfRange.
  void InitIntermediateTimes(int pointCount);
  // Time of day at the point; 0.0 = not passed.
  double IntermediateTime(int pointIndex) const;
  // Stores the time and re-files the runner in its class's list of that point.
  void setIntermediateTime(int pointIndex, double time);
  QString IntermediateTimeToString(int pointIndex) const;
  int IntermediateRank(int pointIndex) const;
  void setIntermediateRank(int pointIndex, int rank);
  QString IntermediateRankToString(int pointIndex) const;
  // The time at the point minus the start time; -1.0 without either or when negative.
  double IntermediateRecordTime(int pointIndex) const;
  QString IntermediateRecordTimeToString(int pointIndex) const;
  // The furthest of the class's points (by order) at which the runner stands in the list.
  int IntermediateCheckCount() const { return intermediateCheckCount_; }
  void RemoveFromIntermediateTimeLists();
  void AddToIntermediateTimeLists();
  // The start moved: re-places the runner in each list at which it has a
  // time, since its record time there changed; the ranks follow at the refresh.
  void UpdateInIntermediateTimeLists();

 private:
  // True when the field took the text; one that holds the same text already
  // keeps it. A record that names a runner sets every name of it, most to
  // what they hold, and a text kept costs neither the release of the old one
  // nor the cached search texts.
  static bool TakeText(QString& field, const QString& text) {
    if (field.isNull() == text.isNull() && field == text) return false;
    field = text;
    return true;
  }
  // Six hours: a longer penalty was typed as a clock time.
  static constexpr double kPenaltyClockThreshold = 0.25;

  static void CheckSlot(int index, int slotCount);
  // The time text shared by every time member; marker is the time's "none".
  QString TimeText(double time, int milliSec, double marker, const QString& formatExpression,
                   int milliSecOrder, bool roundUp = false) const;
  int EventMilliSecOrder(int milliSecOrder) const;
  QString RankText(int rank) const;
  QString FlagText(bool rankFix, const QString& normalSymbol, const QString& rankFixSymbol,
                   const QString& irregularResultSymbol, const QString& timeOverSymbol,
                   const QString& percentOverSymbol, const QString& disqualifySymbol) const;
  QString AlphabetStatus(bool rankFix) const;
  bool IgnoreLatePossibility() const;
  // The late-start, penalty or credit message exists.
  bool HasLatePossibilityMessage() const;
  bool SecondFormSelected(int (MainDataLink::*setting)() const) const;
  int CategorySlot(int index) const;
  void RelistIntermediateTime(int pointIndex, double oldTime, double newTime);
  int FurthestIntermediateOrderIndex() const;
  // The class's list at a 1-based point index of the event; nullptr without one.
  clsInterTimeList* ClassListAtPoint(int pointIndex) const;
  // Visits the class's list of every point at which the runner has a time,
  // flagging the list for new ranks, and clearing the runner's rank there
  // when asked.
  template <class Visit>
  void ForEachTimedPointList(bool clearRanks, Visit visit);

  MainDataLink* mainData_ = nullptr;
  bool statusCheckHeld_ = false;
  int startNumber_ = 0;
  QString objectId_;
  std::weak_ptr<clsClassData> class_;
  std::weak_ptr<clsCourseData> specificCourse_;
  std::weak_ptr<clsRelayTeamData> relayTeam_;
  int relayOrder_ = 0;
  std::weak_ptr<clsRunnerData> afterRunner_;
  std::weak_ptr<clsRunnerData> beforeRunner_;

  QString runnerName1_, runnerName2_;
  QString clubName1_, clubName2_;
  QString countryName1_, countryName2_;
  OrvikRunnerSex sex_ = OrvikRunnerSex::None;
  int age_ = 0;
  QString memo_, cardMemo_, phoneNumber_;
  QString competitorId_, competitorId2_, competitorId3_;
  QString multiDayEntryId_;
  bool openEntry_ = false;
  bool substitutionEntry_ = false;
  bool notCompete_ = false;
  bool massStart_ = false;
  QStringList groupMembers_;
  std::array<int32_t, kCardNumberCount> cardNumbers_{};
  Platform::KeyedCollection<QString> optionValues_;
  std::vector<std::weak_ptr<clsCategoryData>> categories_;
  std::vector<int> rankInCategory_;
  std::vector<int> rankInCategoryGross_;

  double startListStartTime_ = kNoTime;
  int startListStartMilliSec_ = 0;
  double startGateStartTime_ = kNoTime;
  int startGateStartMilliSec_ = 0;
  bool startGateTimeIsPunchTime_ = false;

  RunnerTimingSource primary_;
  double primaryExclusionTime_ = 0.0;
  RunnerTimingSource secondary_;
  double secondaryExclusionTime_ = 0.0;
  RunnerTimingSource backup_;
  RunnerTimingSource compulsory_;
  double penaltyTime_ = 0.0;
  int penaltyMilliSec_ = 0;
  bool lateConfirmed_ = false;

  RunnerComputedValues computed_;
  QStringList cardObjectIds_;
  QStringList noticeLog_;
  QList<bool> noticeConfirmed_;
  int confirmedNoticeCount_ = 0;
  std::optional<QList<double>> manualLaps_;

  int rank_ = 0;
  int rankInGross_ = 0;
  int rankInCourse_ = 0;
  int rankInCourseGross_ = 0;
  int positionInResultList_ = 0;

  std::vector<double> intermediateTimes_;
  std::vector<int> intermediateRanks_;
  int intermediateCheckCount_ = 0;

  mutable std::shared_ptr<const RunnerSearchTexts> searchTexts_;
};

}  // namespace OrvikClient2
