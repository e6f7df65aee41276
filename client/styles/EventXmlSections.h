#pragma once

#include <QHash>
#include <QString>
#include <memory>

#include "client/base/clsStyleItem.h"

namespace Platform {
class XmlElement;
}

namespace OrvikClient2 {

class clsRunnerData;

// Race points by runner object id, as a points-calculation style gives them.
using RacePointTable = QHash<QString, double>;

// What one "competitor" element is written with.
struct CompetitorNodeOptions {
  bool PenacheckData = false;
  bool GrossTime = false;
  bool ExportCountryId = false;
  // The names of the runner's class, course and categories.
  bool WriteGroupNames = false;
  // No table: no race points are written.
  std::shared_ptr<const RacePointTable> RacePoints;
};

// The writers of the event document's sections that the frame places but
// does not write itself: the competitor element with its race points, the
// relay teams, the manual-finish and warning lists, the analysis elements and
// the team competition. Each appends its elements to the given parent; a
// failure raises and so ends the document being built.
class EventXmlSections {
 public:
  virtual ~EventXmlSections() = default;

  virtual std::shared_ptr<const RacePointTable> GetRacePointTable(
      const QString& pointsCalcStyleObjectId) = 0;
  virtual void AddCompetitorNode(const Platform::XmlElement& competitors, clsRunnerData& runner,
                                 const CompetitorNodeOptions& options) = 0;
  // No selection: every relay team.
  virtual void AddRelayTeamsNode(const Platform::XmlElement& parent,
                                 const StyleSelection& relayTeamSelection,
                                 bool exportCountryId) = 0;
  virtual void AddManualFinishNode(const Platform::XmlElement& parent) = 0;
  virtual void AddWarningNode(const Platform::XmlElement& parent) = 0;
  virtual void AddAnalyzedDataNode(const Platform::XmlElement& parent, clsRunnerData& runner) = 0;
  virtual void AddAllCompetitorsNode(const Platform::XmlElement& parent) = 0;
  virtual void AddClassesNodeForCalcDayPoint(const Platform::XmlElement& parent) = 0;
  // The event has team data: the three team sections are written.
  virtual bool TeamDataExists() = 0;
  virtual void AddTeamClassesNode(const Platform::XmlElement& parent) = 0;
  virtual void AddTeamCategoriesNode(const Platform::XmlElement& parent) = 0;
  virtual void AddTeamsNode(const Platform::XmlElement& parent) = 0;
};

}  // namespace OrvikClient2
