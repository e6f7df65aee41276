#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "client/base/OrvikEntityTypes.h"
#include "platform/KeyedCollection.h"

namespace OrvikClient2 {

class RelayDataLink;
class clsRelayClassData;
class clsRunnerData;

// What a relay team's status check derives from its runners; kept as one set
// so the check can compare old and new values and move the team only in the
// lists whose values changed.
struct RelayTeamValues {
  OrvikTeamStatus Status = OrvikTeamStatus::otsNone;
  int FinishedMemberCount = 0;
  int LatestIntermediatePointCount = 0;
  double RecordTime = -1.0;
  int RecordMilliSec = 0;
  QString BasicResult;
  bool DisqualifyFlag = false;
  bool IndefiniteResultFlag = false;
  bool RankingPlaceFlag = false;
  bool RestartFlag = false;
  double QualifiedTime = 0.0;
  // Elapsed times at each leg's finish, legs 1..n at [1..n]; 0 means none.
  std::vector<double> ElapseFinishTimes;
  // Elapsed times at each point p of each leg i at [i][p]; 0 means none.
  std::vector<std::vector<double>> ElapseInterTimes;
};

// One relay team: names, number, relay class, one runner per leg, the
// attributes that make up its memo and its not-compete flag, and what its
// status check derives from its runners: status, result, total time, legs
// finished, elapsed times and ranks at every leg's finish and intermediate
// point, and its rank. The relay data creates and owns the teams; runners
// and lists refer to them. Setters are for the relay data, its change
// replay and the relay lists only.
class clsRelayTeamData {
 public:
  static constexpr int kMemberCapacityStep = 20;
  static inline const QString kTeamNumberPattern = QStringLiteral("\\[00\\]");
  static inline const QString kTimePattern = QStringLiteral("h\\:nn\\:ss");

  clsRelayTeamData();
  ~clsRelayTeamData();
  clsRelayTeamData(const clsRelayTeamData&) = delete;
  clsRelayTeamData& operator=(const clsRelayTeamData&) = delete;

  // Keeps the owning relay data.
  void SetRelayDataObject(RelayDataLink* relayData) { relayData_ = relayData; }

  // Values of the team file's further columns, by the column's header.
  const Platform::KeyedCollection<QString>& OptionValueTable() const { return optionValues_; }
  Platform::KeyedCollection<QString>& OptionValueTable() { return optionValues_; }

  // The second forms when the relay data's default for them is 2.
  QString TeamName() const;
  QString TeamName1() const { return teamName1_; }
  void setTeamName1(const QString& name) { teamName1_ = name; }
  QString TeamName2() const { return teamName2_; }
  void setTeamName2(const QString& name) { teamName2_ = name; }
  QString ClubName() const;
  QString ClubName1() const { return clubName1_; }
  void setClubName1(const QString& name) { clubName1_ = name; }
  QString ClubName2() const { return clubName2_; }
  void setClubName2(const QString& name) { clubName2_ = name; }
  QString CountryName() const;
  QString CountryName1() const { return countryName1_; }
  void setCountryName1(const QString& name) { countryName1_ = name; }
  QString CountryName2() const { return countryName2_; }
  void setCountryName2(const QString& name) { countryName2_ = name; }

  int TeamNumber() const { return teamNumber_; }
  // Also sets ObjectId to "RELAY_TEAM_" and the number in plain decimal.
  void setTeamNumber(int teamNumber);
  QString TeamNumberToString(const QString& formatExpression = kTeamNumberPattern) const;
  QString ObjectId() const { return objectId_; }

  QString RelayClassName() const;
  clsRelayClassData* RelayClassData() const { return relayClass_.lock().get(); }
  // Takes the class's leg count, start time and points; the elapsed times
  // and ranks start again, all none.
  void setRelayClassData(const std::shared_ptr<clsRelayClassData>& relayClass);

  // The runner of a leg; nullptr outside 1..MemberCount or for a leg without one.
  clsRunnerData* Member(int orderIndex) const;
  // A leg below 1 raises SubscriptOutOfRange.
  void setMember(int orderIndex, const std::shared_ptr<clsRunnerData>& runner);
  int MemberCount() const { return memberCount_; }
  int IntermediatePointCount() const { return pointCount_; }

  // The names of the set not-compete attributes, then of the set memo
  // attributes, then the simple memo, separated by single spaces.
  QString Memo() const;
  // The simple flag or any set not-compete attribute.
  bool NotCompeteFlag() const;
  QString SimpleMemo() const { return simpleMemo_; }
  void setSimpleMemo(const QString& memo);
  bool SimpleNotCompeteFlag() const { return simpleNotCompete_; }
  void setSimpleNotCompeteFlag(bool flag);
  // False for an attribute the team holds no value for; an empty name is no attribute.
  bool MemoElement(const QString& key) const;
  void setMemoElement(const QString& key, bool value);
  bool NotCompeteElement(const QString& key) const;
  void setNotCompeteElement(const QString& key, bool value);
  void ClearElement();

  // Derived by the status check.
  const RelayTeamValues& Values() const { return values_; }
  OrvikTeamStatus Status() const { return values_.Status; }
  int FinishedMemberCount() const { return values_.FinishedMemberCount; }
  int LatestIntermediatePointCount() const { return values_.LatestIntermediatePointCount; }
  double RecordTime() const { return values_.RecordTime; }
  int RecordMilliSec() const { return values_.RecordMilliSec; }
  QString BasicResult() const { return values_.BasicResult; }
  bool DisqualifyFlag() const { return values_.DisqualifyFlag; }
  bool IndefiniteResultFlag() const { return values_.IndefiniteResultFlag; }
  bool RankingPlaceFlag() const { return values_.RankingPlaceFlag; }
  bool RestartFlag() const { return values_.RestartFlag; }
  double QualifiedTime() const { return values_.QualifiedTime; }
  // The total over the class's limit; with equal seconds, any millisecond is over.
  bool TimeOverFlag() const;

  // The team's start time; 10.0 for none.
  double StartTime() const { return startTime_; }
  void setStartTime(double time) { startTime_ = time; }

  // Rank in the class: 0 not ranked yet, -1 not competing, -2 no place.
  int Rank() const { return rank_; }
  void setRank(int rank) { rank_ = rank; }

  // Elapsed times and ranks: legs 1..MemberCount, points
  // 1..IntermediatePointCount; other indexes raise SubscriptOutOfRange.
  double ElapseFinishTime(int memberIndex) const;
  QString ElapseFinishTimeToString(int memberIndex,
                                   const QString& formatExpression = kTimePattern) const;
  int ElapseFinishRank(int memberIndex) const;
  QString ElapseFinishRankToString(int memberIndex) const;
  void setElapseFinishRank(int memberIndex, int rank);
  double ElapseInterTime(int memberIndex, int intermediateIndex) const;
  QString ElapseInterTimeToString(int memberIndex, int intermediateIndex,
                                  const QString& formatExpression = kTimePattern) const;
  int ElapseInterRank(int memberIndex, int intermediateIndex) const;
  QString ElapseInterRankToString(int memberIndex, int intermediateIndex) const;
  void setElapseInterRank(int memberIndex, int intermediateIndex, int rank);

  // Texts. A millisecond order of -1 is the relay data's: 0 whole seconds,
  // 1 tenths, 2 hundredths, rounded halves to even; any other order gives empty.
  QString ResultToString(int milliSecOrder = -1, bool checkTimeAndPercentOver = false) const;
  QString RecordTimeToString(const QString& formatExpression = kTimePattern,
                             int milliSecOrder = -1) const;
  QString StartTimeToString(const QString& formatExpression = kTimePattern,
                            int milliSecOrder = -1) const;
  // The place, or the given word for time over (ranked), -1 and -2; empty for 0.
  QString RankToString(const QString& notCompeteRank = QString(),
                       const QString& timeOverRank = QString(),
                       const QString& percentOverRank = QString(),
                       const QString& disqualifyRank = QString()) const;
  // The status in the user's language, and as a fixed English word.
  QString StatusToString() const;
  QString StatusToAlphabetString() const;

  // Recomputes the values from the runners of the legs and moves the team in
  // the lists of its class where they changed; the ranks follow at the relay
  // data's next refresh.
  void CheckStatus();

 private:
  bool SecondFormSelected(int (RelayDataLink::*setting)() const) const;
  int EffectiveMilliSecOrder(int milliSecOrder) const;
  // The first status case that holds, in the order the status texts test them.
  int StatusCase() const;
  void CheckLeg(int memberIndex) const;
  void CheckPoint(int intermediateIndex) const;
  void BuildMemo() const;
  void MarkMemoStale() { memoBuilt_ = false; }
  static bool Element(const Platform::KeyedCollection<bool>& elements, const QString& key);
  void SetElement(Platform::KeyedCollection<bool>& elements, const QString& key, bool value);
  // Status check steps.
  RelayTeamValues ComputeValues(const clsRelayClassData& relayClass) const;
  void MoveInResultLists(clsRelayClassData& relayClass, const RelayTeamValues& before);
  void MoveInElapseLists(clsRelayClassData& relayClass, const RelayTeamValues& before);

  RelayDataLink* relayData_ = nullptr;
  QString teamName1_, teamName2_;
  QString clubName1_, clubName2_;
  QString countryName1_, countryName2_;
  std::weak_ptr<clsRelayClassData> relayClass_;
  QString objectId_;
  int teamNumber_ = 0;
  int memberCount_ = 0;
  // Slot 0 stands for leg 1.
  std::vector<std::weak_ptr<clsRunnerData>> members_;
  int pointCount_ = 0;
  double startTime_ = 0.0;

  mutable bool memoBuilt_ = false;
  mutable bool notCompete_ = false;
  mutable QString memo_;
  Platform::KeyedCollection<bool> notCompeteElements_;
  Platform::KeyedCollection<bool> memoElements_;
  bool simpleNotCompete_ = false;
  QString simpleMemo_;

  RelayTeamValues values_;
  int rank_ = 0;
  std::vector<int> elapseFinishRanks_;
  std::vector<std::vector<int>> elapseInterRanks_;
  Platform::KeyedCollection<QString> optionValues_;
};

}  // namespace OrvikClient2
