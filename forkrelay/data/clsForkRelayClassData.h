#pragma once

#include <QMap>
#include <QString>
#include <memory>
#include <vector>

namespace OrvikForkRelay2 {

class clsForkRelayElapseList;
class clsForkRelayEntryList;
class clsForkRelayMemberElps;
class clsForkRelayResultList;

// One forked-relay class: its stages and their member counts, its start and
// the ordered lists its teams stand in, with the flags that tell the data set
// and the views which lists changed since the last refresh. Stage indexes run
// from 1 to StageCount; a per-stage read outside that range raises an
// out-of-range error.
class clsForkRelayClassData {
 public:
  clsForkRelayClassData();
  ~clsForkRelayClassData();
  clsForkRelayClassData(const clsForkRelayClassData&) = delete;
  clsForkRelayClassData& operator=(const clsForkRelayClassData&) = delete;

  static constexpr double kNoStartTime = 10.0;

  QMap<QString, QString>& OptionValueTable() { return options_; }
  const QMap<QString, QString>& OptionValueTable() const { return options_; }

  QString ForkRelayClassName() const { return name_; }
  void setForkRelayClassName(const QString& name);
  int ForkRelayClassIndex() const { return index_; }
  void setForkRelayClassIndex(int index) { index_ = index; }
  QString ObjectID() const { return objectId_; }
  // The stored name, or one made from the class name when none is stored.
  QString FileName() const;
  // The name made from the class name, whatever is stored.
  QString DerivedFileName() const;
  void setFileName(const QString& fileName) { fileName_ = fileName; }

  int StageCount() const { return static_cast<int>(stages_.size()); }
  // Fresh member counts, flags and stage lists for every stage.
  void setStageCount(int count);
  int StageMemberCount(int stageIndex) const;
  void setStageMemberCount(int stageIndex, int count);
  int StageMemberMaxCount() const { return memberMaxCount_; }

  double StartTime() const { return startTime_; }
  void setStartTime(double time) { startTime_ = time; }
  // Empty for the no-start value 10.0.
  QString StartTimeToString(const QString& formatExpression) const;

  clsForkRelayEntryList& ForkRelayEntryList() const { return *entryList_; }
  clsForkRelayResultList& ForkRelayResultList() const { return *resultList_; }
  clsForkRelayElapseList& ElapseResultList(int stageIndex) const;
  clsForkRelayMemberElps& MemberFinishList(int stageIndex) const;

  bool ForkRelayEntryListRefreshedFlag() const { return entryFlag_; }
  void setForkRelayEntryListRefreshedFlag(bool flag) { entryFlag_ = flag; }
  bool ForkRelayResultListRefreshedFlag() const { return resultFlag_; }
  void setForkRelayResultListRefreshedFlag(bool flag) { resultFlag_ = flag; }
  bool ElapseResultListRefreshedFlag(int stageIndex) const;
  void setElapseResultListRefreshedFlag(int stageIndex, bool flag);
  bool MemberFinishListRefreshedFlag() const { return memberFinishFlag_; }
  void setMemberFinishListRefreshedFlag(bool flag) { memberFinishFlag_ = flag; }

  // Re-rank the flagged lists; the flags stay. The member-finish lists are
  // only marked due: their ranks read every member's competitor, so a stage
  // is ranked when its ranks are first read after the refresh.
  void RefreshResultListRank();
  void RefreshStageListRank();
  // Ranks the stage's member-finish list when a refresh left it due; nothing
  // for a stage out of range.
  void SettleMemberFinishRanks(int stageIndex);

 private:
  struct Stage;
  Stage& StageAt(int stageIndex) const;

  QMap<QString, QString> options_;
  QString name_;
  int index_ = 0;
  QString fileName_;
  QString objectId_;
  std::vector<std::unique_ptr<Stage>> stages_;
  int memberMaxCount_ = 0;
  double startTime_ = 0.0;
  std::unique_ptr<clsForkRelayEntryList> entryList_;
  std::unique_ptr<clsForkRelayResultList> resultList_;
  bool entryFlag_ = false;
  bool resultFlag_ = false;
  bool memberFinishFlag_ = false;
};

}  // namespace OrvikForkRelay2
