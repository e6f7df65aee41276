#pragma once

#include <functional>

#include "client/styles/EventXmlSections.h"
#include "client/styles/TeamXmlSource.h"

namespace Platform {
class XmlElement;
}

namespace OrvikClient2 {

class clsCourseData;
class clsDataSystem;
class clsLapData;
class clsLocalNameData;
class clsRunnerData;

// Writes one "competitor" element of the event document: everything the
// system knows of one runner, its laps, card, punches and course-check rows.
class CompetitorXmlWriter {
 public:
  using LocalNameSource = std::function<clsLocalNameData*()>;

  CompetitorXmlWriter(const clsDataSystem& dataSystem, LocalNameSource localNames,
                      const TeamXmlSource* teams)
      : dataSystem_(dataSystem), localNames_(std::move(localNames)), teams_(teams) {}

  void AddCompetitorNode(const Platform::XmlElement& competitors, const clsRunnerData& runner,
                         const CompetitorNodeOptions& options) const;

 private:
  void AddResultNodes(const Platform::XmlElement& element, const clsRunnerData& runner,
                      const CompetitorNodeOptions& options) const;
  void AddPersonNodes(const Platform::XmlElement& element, const clsRunnerData& runner,
                      const CompetitorNodeOptions& options) const;
  // "course" with its laps; the lap data it fetched, none without a course.
  std::unique_ptr<clsLapData> AddCourseNode(const Platform::XmlElement& element,
                                            const clsRunnerData& runner,
                                            const CompetitorNodeOptions& options) const;
  static void AddCategoriesNode(const Platform::XmlElement& element, const clsRunnerData& runner,
                                const CompetitorNodeOptions& options);
  static void AddCardNode(const Platform::XmlElement& element, const clsRunnerData& runner,
                          const clsLapData* laps, bool penacheckData);
  static void AddTimingNodes(const Platform::XmlElement& element, const clsRunnerData& runner);
  static void AddCheckDetailList(const Platform::XmlElement& element, const clsRunnerData& runner,
                                 const clsLapData& laps);

  const clsDataSystem& dataSystem_;
  LocalNameSource localNames_;
  const TeamXmlSource* teams_;
};

// The "intermediate-point-list" of a runner of a class: rank and running
// time at each of the class's points.
void AddRunnerIntermediatePoints(const Platform::XmlElement& parent, const clsRunnerData& runner);

}  // namespace OrvikClient2
