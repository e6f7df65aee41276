#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <vector>

namespace OrvikClient2 {
class clsRunnerData;
}

namespace OrvikForkRelay2 {

class clsForkRelayClassData;
class clsForkRelayData;

// One team of a forked-relay class: names in two forms, number, members per
// stage (competitors named by identity and found in the event's data at each
// read, so a competitor removed meanwhile reads as none), and the result
// values CheckStatus derives from its members.
class clsForkRelayTeamData {
 public:
  static constexpr double kNoTime = 10.0;
  static constexpr double kNoRecordTime = -1.0;
  // Patterns are read one character per member.
  static constexpr int kMaxStageMembers = 9;

  clsForkRelayTeamData() = default;
  clsForkRelayTeamData(const clsForkRelayTeamData&) = delete;
  clsForkRelayTeamData& operator=(const clsForkRelayTeamData&) = delete;

  void SetForkRelayDataObject(clsForkRelayData* dataSet) { dataSet_ = dataSet; }
  clsForkRelayData* ForkRelayDataObject() const { return dataSet_; }

  QString TeamName() const;
  QString ClubName() const;
  QString CountryName() const;
  QString TeamName1() const { return teamName1_; }
  QString TeamName2() const { return teamName2_; }
  QString ClubName1() const { return clubName1_; }
  QString ClubName2() const { return clubName2_; }
  QString CountryName1() const { return countryName1_; }
  QString CountryName2() const { return countryName2_; }
  void setTeamName1(const QString& text) { teamName1_ = text; }
  void setTeamName2(const QString& text) { teamName2_ = text; }
  void setClubName1(const QString& text) { clubName1_ = text; }
  void setClubName2(const QString& text) { clubName2_ = text; }
  void setCountryName1(const QString& text) { countryName1_ = text; }
  void setCountryName2(const QString& text) { countryName2_ = text; }

  int TeamNumber() const { return teamNumber_; }
  void setTeamNumber(int number);
  QString TeamNumberToString(const QString& formatExpression) const;
  QString ObjectID() const { return objectId_; }

  QString ForkRelayClassName() const;
  clsForkRelayClassData* ForkRelayClassData() const { return class_; }
  // Copies the class's start, stages and member counts; before any member.
  void setForkRelayClassData(clsForkRelayClassData* classData);

  int StageCount() const { return static_cast<int>(stages_.size()); }
  int StageMemberCount(int stageIndex) const;
  // None for an empty position or an index out of range.
  OrvikClient2::clsRunnerData* Member(int stageIndex, int memberIndex) const;
  // The competitor's identity at the position; empty when none is set.
  QString MemberId(int stageIndex, int memberIndex) const;
  void setMemberId(int stageIndex, int memberIndex, const QString& runnerId);
  // As ranked over the class's stage at the last refresh.
  int MemberFinishRank(int stageIndex, int memberIndex) const;
  void setMemberFinishRank(int stageIndex, int memberIndex, int rank);
  QString MemberFinishRankToString(int stageIndex, int memberIndex,
                                   const QString& notCompeteRank = QString(),
                                   const QString& timeOverRank = QString(),
                                   const QString& percentOverRank = QString(),
                                   const QString& disqualifyRank = QString()) const;
  QString MemberFinishResultToString(int stageIndex, int memberIndex) const;
  // The first stage that has this competitor as a member; 0 when none.
  int StageIndexFromRunner(const OrvikClient2::clsRunnerData* runner) const;

  double StartTime() const { return startTime_; }
  bool NotCompeteFlag() const { return notCompete_; }
  bool SimpleNotCompeteFlag() const { return notCompete_; }
  void setSimpleNotCompeteFlag(bool flag) { notCompete_ = flag; }
  QString Memo() const { return memo_; }
  QString SimpleMemo() const { return memo_; }
  void setSimpleMemo(const QString& text) { memo_ = text; }
  QMap<QString, QString>& OptionValueTable() { return options_; }
  const QMap<QString, QString>& OptionValueTable() const { return options_; }

  int CompleteStageCount() const { return completeStageCount_; }
  int CurrentStageFinishedMemberCount() const { return currentStageFinished_; }
  int FinishedMemberCount() const { return finishedMemberCount_; }
  double RecordTime() const { return recordTime_; }
  int RecordMilliSec() const { return recordMilliSec_; }
  QString BasicResult() const { return basicResult_; }
  int Status() const { return status_; }
  bool DisqualifyFlag() const { return disqualify_; }
  bool RankingPlaceFlag() const { return rankingPlace_; }
  bool IndefiniteResultFlag() const { return indefinite_; }
  double ResultListSortKey() const { return resultKey_; }
  double ElapseListSortKey(int stageIndex) const;
  double ElapseTime(int stageIndex) const;
  int ElapseRank(int stageIndex) const;
  void setElapseRank(int stageIndex, int rank);
  QString ElapseRankToString(int stageIndex) const;
  QString ElapseTimeToString(int stageIndex, const QString& formatExpression) const;
  int Rank() const { return rank_; }
  void setRank(int rank) { rank_ = rank; }

  QString ResultToString(int milliSecOrder = -1, bool checkTimeAndPercentOver = false) const;
  QString RecordTimeToString(const QString& formatExpression, int milliSecOrder = -1) const;
  QString StartTimeToString(const QString& formatExpression, int milliSecOrder = -1) const;
  QString RankToString(const QString& notCompeteRank = QString(),
                       const QString& timeOverRank = QString(),
                       const QString& percentOverRank = QString(),
                       const QString& disqualifyRank = QString()) const;
  QString StatusToString() const;
  QString StatusToAlphabetString() const;

  // Every ordered selection of selectCount of 1..elementCount, as digit texts.
  static QStringList SortPatternList(int elementCount, int selectCount);

  // Recomputes the result values from the members and moves the team in its
  // class's lists (see clsForkRelayTeamResult).
  void CheckStatus();

 private:
  friend class clsForkRelayTeamResult;
  friend class ForkRelayTeamComputation;

  struct StageData {
    std::vector<QString> members;
    std::vector<int> finishRanks;
    double elapseKey = kNoTime;
    double elapseTime = 0.0;
    int elapseRank = 0;
  };
  const StageData* StageAt(int stageIndex) const;
  StageData& StageRef(int stageIndex);
  int EffectiveMilliSecOrder(int milliSecOrder) const;

  clsForkRelayData* dataSet_ = nullptr;
  QString teamName1_, teamName2_, clubName1_, clubName2_, countryName1_, countryName2_;
  clsForkRelayClassData* class_ = nullptr;
  QString objectId_;
  int teamNumber_ = 0;
  std::vector<StageData> stages_;
  double startTime_ = 0.0;
  bool notCompete_ = false;
  QString memo_;
  int completeStageCount_ = 0;
  int currentStageFinished_ = 0;
  double currentStageStartTime_ = 0.0;
  double currentStageLatestFinish_ = 0.0;
  int finishedMemberCount_ = 0;
  double recordTime_ = kNoRecordTime;
  int recordMilliSec_ = 0;
  QString basicResult_;
  int status_ = 0;
  bool disqualify_ = false;
  bool rankingPlace_ = false;
  bool indefinite_ = false;
  double resultKey_ = 0.0;
  int rank_ = 0;
  QMap<QString, QString> options_;
};

}  // namespace OrvikForkRelay2
