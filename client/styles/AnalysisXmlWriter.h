#pragma once

namespace Platform {
class XmlElement;
}

namespace OrvikClient2 {

class clsClassData;
class clsDataSystem;
class clsRunnerData;

// Writes the elements of the event document that analyse results: one
// finished runner's legs against the best of each leg ("analyzed-data"),
// every runner's result in short ("competitors-name"), and per class the
// counts, the result list and the running averages of the ranked times a
// style computes the day's race points from ("classes").
class AnalysisXmlWriter {
 public:
  explicit AnalysisXmlWriter(const clsDataSystem& dataSystem) : dataSystem_(dataSystem) {}

  // Writes nothing for a runner who has not finished, lacks a class or a
  // course, runs another course than the class's, or has no lap ranks.
  void AddAnalyzedDataNode(const Platform::XmlElement& parent, const clsRunnerData& runner) const;
  void AddAllCompetitorsNode(const Platform::XmlElement& parent) const;
  void AddClassesNodeForCalcDayPoint(const Platform::XmlElement& parent) const;

 private:
  static void AddClassNodeForCalcDayPoint(const Platform::XmlElement& classes,
                                          const clsClassData& classData);

  const clsDataSystem& dataSystem_;
};

}  // namespace OrvikClient2
