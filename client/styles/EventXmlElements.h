#pragma once

#include <functional>

#include "client/styles/EventXmlSections.h"

namespace OrvikClient2 {

class TeamXmlSource;
class clsDataSystem;
class clsLocalNameData;
class clsStyleItem;
class clsXmlData;

// The event document's sections on the event's own data: competitors with
// their race points, relay teams, the manual-finish and warning lists, the
// analysis elements and, once a team source is set, the team competition.
class EventXmlElements : public EventXmlSections {
 public:
  using LocalNameSource = std::function<clsLocalNameData*()>;
  // The style of an object id; nullptr when the style table has none.
  using StyleLookup = std::function<clsStyleItem*(const QString&)>;

  EventXmlElements(clsXmlData& xmlData, const clsDataSystem& dataSystem, LocalNameSource localNames,
                   StyleLookup styles);

  // The teams of individual runners; none: the event has no team data.
  void SetTeamSource(const TeamXmlSource* teams) { teams_ = teams; }

  // Applies the points-calculation style to the whole event and reads the
  // file it exported, which is deleted afterwards.
  std::shared_ptr<const RacePointTable> GetRacePointTable(
      const QString& pointsCalcStyleObjectId) override;
  void AddCompetitorNode(const Platform::XmlElement& competitors, clsRunnerData& runner,
                         const CompetitorNodeOptions& options) override;
  void AddRelayTeamsNode(const Platform::XmlElement& parent,
                         const StyleSelection& relayTeamSelection, bool exportCountryId) override;
  void AddManualFinishNode(const Platform::XmlElement& parent) override;
  void AddWarningNode(const Platform::XmlElement& parent) override;
  void AddAnalyzedDataNode(const Platform::XmlElement& parent, clsRunnerData& runner) override;
  void AddAllCompetitorsNode(const Platform::XmlElement& parent) override;
  void AddClassesNodeForCalcDayPoint(const Platform::XmlElement& parent) override;
  bool TeamDataExists() override;
  void AddTeamClassesNode(const Platform::XmlElement& parent) override;
  void AddTeamCategoriesNode(const Platform::XmlElement& parent) override;
  void AddTeamsNode(const Platform::XmlElement& parent) override;

 private:
  clsXmlData& xmlData_;
  const clsDataSystem& dataSystem_;
  LocalNameSource localNames_;
  StyleLookup styles_;
  const TeamXmlSource* teams_ = nullptr;
};

}  // namespace OrvikClient2
