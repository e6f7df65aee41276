#pragma once

#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "client/base/OrvikEntityTypes.h"
#include "client/score/OrvikTeamTypes.h"
#include "platform/KeyedCollection.h"

namespace OrvikClient2 {

class clsRunnerData;
class clsTeamCategoryData;
class clsTeamClassData;
class clsTeamSystem;

// One team of individual runners: ordinary competitors of the event whose
// own results its class's ranking type combines into one team result. The
// team system owns it; its class's and categories' lists refer to it. It
// never changes a member: CheckStatus recomputes the team from its members
// and moves it within the lists of its class and categories.
class clsTeamData {
 public:
  // The value of every team time that is not set; tested exactly.
  static constexpr double kNoTime = -1.0;
  // kNoTime in seconds: ten days, after every time of a race.
  static constexpr double kNoTimeSeconds = 864000.0;

  clsTeamData() = default;
  clsTeamData(const clsTeamData&) = delete;
  clsTeamData& operator=(const clsTeamData&) = delete;

  Platform::KeyedCollection<QString>& OptionValueTable() { return options_; }
  const Platform::KeyedCollection<QString>& OptionValueTable() const { return options_; }

  // The first or second form, as this computer's name settings choose.
  QString TeamName() const;
  QString TeamName1() const { return teamName1_; }
  QString TeamName2() const { return teamName2_; }
  QString ClubName() const;
  QString ClubName1() const { return clubName1_; }
  QString ClubName2() const { return clubName2_; }
  QString CountryName() const;
  QString CountryName1() const { return countryName1_; }
  QString CountryName2() const { return countryName2_; }

  int32_t TeamNumber() const { return teamNumber_; }
  QString TeamNumberToString(const QString& formatExpression = QString()) const;
  // "TEAM_TEAM_" and the number; empty until the number is set.
  QString ObjectId() const { return objectId_; }
  QString TeamClassName() const;
  clsTeamClassData* TeamClassData() const { return class_.get(); }

  int MemberCount() const { return static_cast<int>(members_.size()); }
  // nullptr for an empty slot or an index outside 1..MemberCount().
  clsRunnerData* Member(int aMemberIndex) const;
  int TeamCategoryDataCount() const { return static_cast<int>(categories_.size()); }
  // Index 0 means 1; an empty slot or an index beyond the count gives nothing.
  clsTeamCategoryData* TeamCategoryData(int index) const;
  QString TeamCategoryName(int index) const;

  QString Memo() const { return memo_; }
  bool NotCompeteFlag() const { return notCompete_; }

  // A result given by hand: empty, "OK", "DNS", "?" or a disqualification text.
  QString CompulsoryResult() const { return compulsoryResult_; }
  double CompulsoryRecordTime() const { return compulsoryTime_; }
  int32_t CompulsoryRecordMilliSec() const { return compulsoryMilliSec_; }
  QString CompulsoryRecordTimeToString(const QString& formatExpression = QString(),
                                       int milliSecOrder = 0) const;
  // A signed offset added to the team time: the time (whole seconds rounded
  // down) plus the milliseconds 0..999.
  double AdditionalRecordTime() const { return additionalTime_; }
  int32_t AdditionalRecordMilliSec() const { return additionalMilliSec_; }
  QString AdditionalRecordTimeToString(const QString& formatExpression = QString(),
                                       int milliSecOrder = 0) const;

  // Places: a positive place, -1 not competing, -2 no place, 0 not ranked yet.
  int Rank() const { return rank_; }
  int RankInCategory(int index) const;
  QString RankToString(const QString& notCompeteRank = QString(),
                       const QString& timeOverRank = QString(),
                       const QString& disqualifyRank = QString()) const;
  QString RankInCategoryToString(int index, const QString& notCompeteRank = QString(),
                                 const QString& timeOverRank = QString(),
                                 const QString& disqualifyRank = QString()) const;

  int FinishedMemberCount() const { return finishedCount_; }
  int RankedMemberCount() const { return rankedCount_; }
  // The members by start (0), finish (1) or record time (2); members without
  // the time last; equal times in reverse slot order.
  QList<clsRunnerData*> MemberListWithSpecificOrder(int aOrderType) const;

  OrvikTeamStatus Status() const { return status_; }
  QString StatusToString() const;
  QString StatusToAlphabetString() const;
  bool DisqualifyFlag() const { return disqualify_; }
  bool TimeOverFlag() const { return timeOver_; }
  bool RankingPlaceFlag() const { return rankingPlace_; }
  bool IndefiniteResultFlag() const { return indefinite_; }
  double RecordTime() const { return recordTime_; }
  int32_t RecordMilliSec() const { return recordMilliSec_; }
  // Milli-second order -1 takes the event's.
  QString RecordTimeToString(const QString& formatExpression = QString(),
                             int milliSecOrder = 0) const;
  QString Result() const { return result_; }
  QString ResultInfo() const { return resultInfo_; }
  const TeamSortKeys& SortKeys() const { return sortKeys_; }
  int CompareSortKeys(const clsTeamData& other) const {
    return sortKeys_.Compare(other.sortKeys_);
  }

  // For the team system, its table reader, the lists and the result calculation.
  void SetTeamSystemObject(clsTeamSystem* teamSystem) { teamSystem_ = teamSystem; }
  clsTeamSystem* TeamSystemObject() const { return teamSystem_; }
  void setTeamName1(const QString& value) { teamName1_ = value; }
  void setTeamName2(const QString& value) { teamName2_ = value; }
  void setClubName1(const QString& value) { clubName1_ = value; }
  void setClubName2(const QString& value) { clubName2_ = value; }
  void setCountryName1(const QString& value) { countryName1_ = value; }
  void setCountryName2(const QString& value) { countryName2_ = value; }
  void setMemo(const QString& value) { memo_ = value; }
  void setNotCompeteFlag(bool value) { notCompete_ = value; }
  void setTeamNumber(int32_t number);
  void setTeamClassData(std::shared_ptr<clsTeamClassData> teamClass) {
    class_ = std::move(teamClass);
  }
  // A slot beyond the count grows the slots; an empty one beyond changes nothing.
  void setMember(int index, std::shared_ptr<clsRunnerData> runner);
  // Index 0 means 1; a slot beyond the count grows the slots.
  void setTeamCategoryData(int index, std::shared_ptr<clsTeamCategoryData> category);
  void setTeamCategoryDataCount(int count);
  void SetCompulsoryResult(const QString& result, double compulsoryTime,
                           int32_t compulsoryMilliSec, double additionalTime,
                           int32_t additionalMilliSec);
  void setStatus(OrvikTeamStatus status) { status_ = status; }
  void setDisqualifyFlag(bool flag) { disqualify_ = flag; }
  void setTimeOverFlag(bool flag) { timeOver_ = flag; }
  void setRankingPlaceFlag(bool flag) { rankingPlace_ = flag; }
  void setIndefiniteResultFlag(bool flag) { indefinite_ = flag; }
  void setRecordTime(double time) { recordTime_ = time; }
  void setRecordMilliSec(int32_t milliSec) { recordMilliSec_ = milliSec; }
  void setResult(const QString& result) { result_ = result; }
  void setResultInfo(const QString& info) { resultInfo_ = info; }
  void setSortKeys(const TeamSortKeys& keys) { sortKeys_ = keys; }
  // Category index -1 sets the class place, any other that slot's place.
  void SetRank(int categoryIndex, int rank);

  // A new team of the same system, class and members, and nothing else.
  std::unique_ptr<clsTeamData> DetachedCopy() const;
  // Counts, status and result from the members and the class's calculation.
  void CalcResult();
  // CalcResult, then the moves within the class's and categories' lists that
  // the change calls for; marks a refresh pending.
  void CheckStatus();

 private:
  struct CategorySlot {
    std::shared_ptr<clsTeamCategoryData> category;
    int rank = 0;
  };
  void SetNotStarted();
  int EffectiveMilliSecOrder(int milliSecOrder) const;
  QString RankText(int rank, const QString& notCompeteRank, const QString& timeOverRank,
                   const QString& disqualifyRank) const;
  void EnterLists();
  void ForEachListedCategory(
      const std::function<void(clsTeamCategoryData&, int)>& visit) const;
  void EnterResultLists();
  void LeaveResultLists();
  void ResetRanks(bool markLists);
  void MoveInResultLists();

  clsTeamSystem* teamSystem_ = nullptr;
  QString teamName1_, teamName2_, clubName1_, clubName2_, countryName1_, countryName2_;
  std::shared_ptr<clsTeamClassData> class_;
  QString objectId_;
  int32_t teamNumber_ = 0;
  std::vector<std::shared_ptr<clsRunnerData>> members_;
  std::vector<CategorySlot> categories_;
  bool notCompete_ = false;
  QString memo_;
  QString compulsoryResult_;
  double compulsoryTime_ = kNoTime;
  int32_t compulsoryMilliSec_ = 0;
  double additionalTime_ = 0.0;
  int32_t additionalMilliSec_ = 0;
  int finishedCount_ = 0;
  int rankedCount_ = 0;
  OrvikTeamStatus status_ = OrvikTeamStatus::otsNone;
  double recordTime_ = kNoTime;
  int32_t recordMilliSec_ = 0;
  QString result_;
  QString resultInfo_;
  bool disqualify_ = false;
  bool timeOver_ = false;
  bool indefinite_ = false;
  bool rankingPlace_ = false;
  TeamSortKeys sortKeys_;
  int rank_ = 0;
  Platform::KeyedCollection<QString> options_;
};

}  // namespace OrvikClient2
