/*
 * Routes each section of the event document to a writer object that is built for one call and then
 * discarded. The data objects a writer needs are fetched from the data system at that moment, so a
 * section reflects the state at the time of the call. Race points take another path: a style is
 * applied to produce a file, which is read back into a table that the caller can pass on in the
 * competitor options. The team sections depend on a source set beforehand and append nothing
 * without one.
 */
#include "client/styles/EventXmlElements.h"

#include <QFile>

#include "client/base/clsStyleItem.h"
#include "client/cards/clsCardData.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/data/clsManualFinishData.h"
#include "client/data/clsRelayData.h"
#include "client/services/clsWarningData.h"
#include "client/styles/AnalysisXmlWriter.h"
#include "client/styles/CompetitorXmlWriter.h"
#include "client/styles/DeskListXmlWriter.h"
#include "client/styles/RacePointFile.h"
#include "client/styles/RelayTeamXmlWriter.h"
#include "client/styles/TeamXmlWriter.h"
#include "client/styles/clsXmlData.h"

namespace OrvikClient2 {

namespace {

// The cast gives null both for an absent object and for one of another type, so the writers have
// just one "not there" case to handle.
template <class T>
const T* DataObjectAs(const clsDataSystem& dataSystem, DataObjectRole role) {
  return dynamic_cast<const T*>(dataSystem.DataObject(role));
}

}  // namespace

// The XML data and the data system are held by reference and must outlive this object. Either
// callable may be empty where it is used in this class, since each is tested before it is called.
EventXmlElements::EventXmlElements(clsXmlData& xmlData, const clsDataSystem& dataSystem,
                                   LocalNameSource localNames, StyleLookup styles)
    : xmlData_(xmlData),
      dataSystem_(dataSystem),
      localNames_(std::move(localNames)),
      styles_(std::move(styles)) {}

// The result is never null: an unknown style or an export without a file gives an empty table.
// That differs from a null RacePoints option, which means that no race points are written.
std::shared_ptr<const RacePointTable> EventXmlElements::GetRacePointTable(
    const QString& pointsCalcStyleObjectId) {
  clsStyleItem* style = styles_ ? styles_(pointsCalcStyleObjectId) : nullptr;
  if (!style) return std::make_shared<RacePointTable>();
  // A copy keeps the style's own last export and choices as they were.
  const std::shared_ptr<clsStyleItem> copy = style->Clone();
  xmlData_.ApplyStyle(copy.get(), QString(), false, false);
  // The path is taken from the copy after the style has been applied, and the file must also exist
  // before it is read.
  if (copy->LastExportFile.isEmpty() || !QFile::exists(copy->LastExportFile))
    return std::make_shared<RacePointTable>();
  // The file is gone after this, so the returned table is the only result and another call has to
  // export again.
  return std::make_shared<RacePointTable>(RacePointFile::ReadAndDelete(copy->LastExportFile));
}

// The team source is passed as it stands now, possibly null, so SetTeamSource must come before the
// first competitor that should use it.
void EventXmlElements::AddCompetitorNode(const Platform::XmlElement& competitors,
                                         clsRunnerData& runner,
                                         const CompetitorNodeOptions& options) {
  CompetitorXmlWriter(dataSystem_, localNames_, teams_)
      .AddCompetitorNode(competitors, runner, options);
}

void EventXmlElements::AddRelayTeamsNode(const Platform::XmlElement& parent,
                                         const StyleSelection& relayTeamSelection,
                                         bool exportCountryId) {
  // Local names are fetched only when country ids are exported and a source was given; otherwise
  // the writer gets null.
  const clsLocalNameData* names = exportCountryId && localNames_ ? localNames_() : nullptr;
  RelayTeamXmlWriter(DataObjectAs<clsRelayData>(dataSystem_, DataObjectRole::Relay), names)
      .AddRelayTeamsNode(parent, relayTeamSelection, exportCountryId);
}

void EventXmlElements::AddManualFinishNode(const Platform::XmlElement& parent) {
  // The main data object is dereferenced at once and so must exist. Warnings and cards are passed
  // as null because AddManualFinishNode does not read them.
  DeskListXmlWriter(*dataSystem_.MainDataObject(),
                    DataObjectAs<clsManualFinishData>(dataSystem_, DataObjectRole::ManualFinish),
                    nullptr, nullptr)
      .AddManualFinishNode(parent);
}

void EventXmlElements::AddWarningNode(const Platform::XmlElement& parent) {
  // Manual finish data is null here because AddWarningNode does not use it.
  DeskListXmlWriter(*dataSystem_.MainDataObject(), nullptr,
                    DataObjectAs<clsWarningData>(dataSystem_, DataObjectRole::Warning),
                    DataObjectAs<clsCardData>(dataSystem_, DataObjectRole::Card))
      .AddWarningNode(parent);
}

void EventXmlElements::AddAnalyzedDataNode(const Platform::XmlElement& parent,
                                           clsRunnerData& runner) {
  AnalysisXmlWriter(dataSystem_).AddAnalyzedDataNode(parent, runner);
}

void EventXmlElements::AddAllCompetitorsNode(const Platform::XmlElement& parent) {
  AnalysisXmlWriter(dataSystem_).AddAllCompetitorsNode(parent);
}

void EventXmlElements::AddClassesNodeForCalcDayPoint(const Platform::XmlElement& parent) {
  AnalysisXmlWriter(dataSystem_).AddClassesNodeForCalcDayPoint(parent);
}

// Without a team source the answer is false, the same as for a source that reports no data.
bool EventXmlElements::TeamDataExists() {
  return teams_ && teams_->IsDataExists();
}

void EventXmlElements::AddTeamClassesNode(const Platform::XmlElement& parent) {
  if (teams_) TeamXmlWriter(*teams_).AddTeamClassesNode(parent, nullptr);
}

void EventXmlElements::AddTeamCategoriesNode(const Platform::XmlElement& parent) {
  if (teams_) TeamXmlWriter(*teams_).AddTeamCategoriesNode(parent, nullptr);
}

void EventXmlElements::AddTeamsNode(const Platform::XmlElement& parent) {
  if (teams_) TeamXmlWriter(*teams_).AddTeamsNode(parent, nullptr);
}

}  // namespace OrvikClient2
