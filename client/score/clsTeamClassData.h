#pragma once

#include <QList>
#include <QString>
#include <memory>

#include "client/score/clsTeamEntryList.h"
#include "client/score/clsTeamResultList.h"
#include "platform/KeyedCollection.h"

namespace OrvikClient2 {

class clsTeamData;
class clsTeamRestriction;
class clsTeamResultCalc;
class clsTeamSystem;

// One team class: its name, position and option values, how its teams'
// results are calculated, and its two lists (every team by number, the
// started teams by result) with the flags that say they changed this batch.
class clsTeamClassData {
 public:
  clsTeamClassData();
  ~clsTeamClassData();
  clsTeamClassData(const clsTeamClassData&) = delete;
  clsTeamClassData& operator=(const clsTeamClassData&) = delete;

  Platform::KeyedCollection<QString> OptionValueTable;

  QString TeamClassName() const { return name_; }
  int TeamClassIndex() const { return index_; }
  // "TEAM_CLASS_" and the name.
  QString ObjectId() const { return objectId_; }
  // The name as a file name of the event's exports.
  QString FileName() const;
  clsTeamEntryList& TeamEntryList() { return entryList_; }
  const clsTeamEntryList& TeamEntryList() const { return entryList_; }
  bool TeamEntryListRefreshedFlag() const { return entryListRefreshed_; }
  clsTeamResultList& TeamResultList() { return resultList_; }
  const clsTeamResultList& TeamResultList() const { return resultList_; }
  bool TeamResultListRefreshedFlag() const { return resultListRefreshed_; }
  // The most members of any of the class's entered teams.
  int MaxMemberCount() const { return maxMemberCount_; }
  const clsTeamResultCalc* ResultCalcObject() const { return resultCalc_.get(); }

  // For the team system, its table reader and the teams.
  void setTeamClassName(const QString& name);
  void setTeamClassIndex(int index) { index_ = index; }
  void setTeamEntryListRefreshedFlag(bool flag) { entryListRefreshed_ = flag; }
  void setTeamResultListRefreshedFlag(bool flag) { resultListRefreshed_ = flag; }
  void setMaxMemberCount(int count) { maxMemberCount_ = count; }
  void CreateResultCalc(const clsTeamSystem* teamSystem, const QString& rankingType,
                        const QString& rankingParam,
                        QList<std::shared_ptr<clsTeamRestriction>> restrictions);
  void CalculateTeam(clsTeamData& team) const;
  // Ranks the result list when it changed.
  void RefreshResultList();

 private:
  QString name_;
  int index_ = 0;
  QString objectId_;
  clsTeamEntryList entryList_;
  bool entryListRefreshed_ = false;
  clsTeamResultList resultList_;
  bool resultListRefreshed_ = false;
  int maxMemberCount_ = 0;
  std::unique_ptr<clsTeamResultCalc> resultCalc_;
};

}  // namespace OrvikClient2
