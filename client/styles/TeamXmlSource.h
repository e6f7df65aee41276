#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace OrvikClient2 {

class clsRunnerData;

// One team of a class's or category's result list, with its rank text there.
struct TeamXmlRankedEntry {
  QString ObjectId;
  QString Rank;
};

struct TeamXmlClass {
  QString ObjectId;
  QString Name;
  int MaxMemberCount = 0;
  // Team ids in team-number order.
  QStringList EntryList;
  // In result order.
  QList<TeamXmlRankedEntry> ResultList;
};

struct TeamXmlCategory {
  QString ObjectId;
  QString Name;
  QList<TeamXmlRankedEntry> ResultList;
};

// A filled category slot of a team: its 1-based slot, the category and the
// team's rank in it.
struct TeamXmlCategorySlot {
  int Index = 0;
  QString ObjectId;
  QString Rank;
};

// What the event document writes of one team of individual runners.
struct TeamXmlTeam {
  QString ObjectId;
  QString TeamNumber;
  int FinishedMemberCount = 0;
  QString Result, ResultInfo;
  QString Name, Name1, Name2;
  QString Club, Club1, Club2;
  QString Country, Country1, Country2;
  QString Memo;
  bool NotCompete = false;
  QString Status;
  QString StatusType;
  // Empty: the team has no class.
  QString ClassObjectId;
  QString ClassRank;
  // The class's result list holds at least one team.
  bool ClassHasResults = false;
  // The team's running time and the first-placed team's; -1 for none, no
  // value when the class has no first place.
  double RecordTime = -1.0;
  std::optional<double> FirstPlaceRecordTime;
  int CategoryCount = 0;
  QList<TeamXmlCategorySlot> Categories;
  // Runner ids by member slot (empty for an empty slot), then in start,
  // finish and record order.
  QStringList Members;
  QStringList StartOrder, FinishOrder, RecordOrder;
};

// The teams of individual runners as the event document reads them.
class TeamXmlSource {
 public:
  virtual ~TeamXmlSource() = default;
  // The event has team data: the team sections are written.
  virtual bool IsDataExists() const = 0;
  // In table order.
  virtual QList<TeamXmlClass> TeamClasses() const = 0;
  virtual QList<TeamXmlCategory> TeamCategories() const = 0;
  virtual QList<TeamXmlTeam> Teams() const = 0;
  // The ids of the teams the runner belongs to.
  virtual QStringList RelatedTeamObjectIds(const clsRunnerData& runner) const = 0;
};

}  // namespace OrvikClient2
