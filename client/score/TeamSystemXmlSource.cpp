/*
 * Copies the live team system into plain records for the event document. The public methods walk
 * the class, category and team tables and fill one record per entry; TeamRecord does this for a
 * single team. Records refer to each other by identity strings instead of pointers, so they stay
 * usable after the team system changes or goes away. The team system is held through a QPointer,
 * which becomes null when it is destroyed, and each method then returns an empty or false result.
 */
#include "client/score/TeamSystemXmlSource.h"

#include "client/entities/clsRunnerData.h"
#include "client/score/clsTeamCategoryData.h"
#include "client/score/clsTeamClassData.h"
#include "client/score/clsTeamData.h"

namespace OrvikClient2 {

namespace {

QStringList RunnerIds(const QList<clsRunnerData*>& runners) {
  QStringList ids;
  // A null entry becomes an empty id, so the ids keep the same positions as the runners.
  for (const clsRunnerData* runner : runners) ids << (runner ? runner->ObjectId() : QString());
  return ids;
}

TeamXmlTeam TeamRecord(const clsTeamData& team) {
  TeamXmlTeam record;
  record.ObjectId = team.ObjectId();
  record.TeamNumber = team.TeamNumberToString(QStringLiteral("0"));
  record.FinishedMemberCount = team.FinishedMemberCount();
  record.Result = team.Result();
  record.ResultInfo = team.ResultInfo();
  record.Name = team.TeamName();
  record.Name1 = team.TeamName1();
  record.Name2 = team.TeamName2();
  record.Club = team.ClubName();
  record.Club1 = team.ClubName1();
  record.Club2 = team.ClubName2();
  record.Country = team.CountryName();
  record.Country1 = team.CountryName1();
  record.Country2 = team.CountryName2();
  record.Memo = team.Memo();
  record.NotCompete = team.NotCompeteFlag();
  record.Status = team.StatusToString();
  record.StatusType = team.StatusToAlphabetString();
  record.RecordTime = team.RecordTime();
  // A team without a class leaves the class fields of the record at their defaults.
  if (const clsTeamClassData* teamClass = team.TeamClassData()) {
    record.ClassObjectId = teamClass->ObjectId();
    record.ClassRank = team.RankToString();
    const clsTeamResultList& results = teamClass->TeamResultList();
    record.ClassHasResults = results.Count() > 0;
    // The time of the class's first place goes into each of its teams' records; with no first
    // place the field keeps its default.
    if (const clsTeamData* first = results.FirstPlace())
      record.FirstPlaceRecordTime = first->RecordTime();
  }
  record.CategoryCount = team.TeamCategoryDataCount();
  // Category slots count from 1. Empty slots are skipped but the slot number is stored: with slot
  // 2 of 3 empty, the records carry slots 1 and 3 while CategoryCount stays 3.
  for (int slot = 1; slot <= record.CategoryCount; ++slot)
    if (const clsTeamCategoryData* category = team.TeamCategoryData(slot))
      record.Categories << TeamXmlCategorySlot{slot, category->ObjectId(),
                                               team.RankInCategoryToString(slot)};
  // Unlike the categories, an empty member slot adds an empty id, so the position in Members still
  // tells the slot: index 0 is slot 1.
  for (int slot = 1; slot <= team.MemberCount(); ++slot) {
    const clsRunnerData* member = team.Member(slot);
    record.Members << (member ? member->ObjectId() : QString());
  }
  // The argument picks the order: 0 by start, 1 by finish, 2 by time taken.
  record.StartOrder = RunnerIds(team.MemberListWithSpecificOrder(0));
  record.FinishOrder = RunnerIds(team.MemberListWithSpecificOrder(1));
  record.RecordOrder = RunnerIds(team.MemberListWithSpecificOrder(2));
  return record;
}

}  // namespace

bool TeamSystemXmlSource::IsDataExists() const {
  return teamSystem_ && teamSystem_->IsDataExists();
}

QList<TeamXmlClass> TeamSystemXmlSource::TeamClasses() const {
  QList<TeamXmlClass> classes;
  if (!teamSystem_) return classes;
  for (const auto& teamClass : teamSystem_->TeamClassDataTable()) {
    TeamXmlClass record;
    record.ObjectId = teamClass->ObjectId();
    record.Name = teamClass->TeamClassName();
    record.MaxMemberCount = teamClass->MaxMemberCount();
    const clsTeamEntryList& entries = teamClass->TeamEntryList();
    // Entry and result lists are read from 1 to Count() inclusive; starting at 0 would shift the
    // entries.
    for (int i = 1; i <= entries.Count(); ++i) record.EntryList << entries.TeamData(i)->ObjectId();
    const clsTeamResultList& results = teamClass->TeamResultList();
    for (int i = 1; i <= results.Count(); ++i) {
      const clsTeamData* team = results.TeamData(i);
      record.ResultList << TeamXmlRankedEntry{team->ObjectId(), team->RankToString()};
    }
    classes << record;
  }
  return classes;
}

QList<TeamXmlCategory> TeamSystemXmlSource::TeamCategories() const {
  QList<TeamXmlCategory> categories;
  if (!teamSystem_) return categories;
  for (const auto& category : teamSystem_->TeamCategoryDataTable()) {
    TeamXmlCategory record;
    record.ObjectId = category->ObjectId();
    record.Name = category->TeamCategoryName();
    const clsTeamResultList& results = category->TeamResultList();
    for (int i = 1; i <= results.Count(); ++i) {
      const clsTeamData* team = results.TeamData(i);
      // The rank belongs to one category slot of the team, so the list's CategoryIndex for this
      // entry selects the slot whose rank is written.
      record.ResultList << TeamXmlRankedEntry{
          team->ObjectId(), team->RankInCategoryToString(results.CategoryIndex(i))};
    }
    categories << record;
  }
  return categories;
}

QList<TeamXmlTeam> TeamSystemXmlSource::Teams() const {
  QList<TeamXmlTeam> teams;
  if (!teamSystem_) return teams;
  for (const auto& team : teamSystem_->TeamDataTable()) teams << TeamRecord(*team);
  return teams;
}

QStringList TeamSystemXmlSource::RelatedTeamObjectIds(const clsRunnerData& runner) const {
  QStringList ids;
  if (!teamSystem_) return ids;
  // The ids keep the order in which the team system returns the teams.
  for (const clsTeamData* team : teamSystem_->GetRelatedTeamList(runner)) ids << team->ObjectId();
  return ids;
}

}  // namespace OrvikClient2
