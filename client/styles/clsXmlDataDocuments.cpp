// The frame of the event documents: the root, the "export" element of each
// kind and the order of its sections; the competitors and multi-day sections.
#include "client/base/clsStyleItem.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/data/clsRelayData.h"
#include "client/entities/DataSystemLinks.h"
#include "client/entities/clsRunnerData.h"
#include "client/styles/EventXmlSections.h"
#include "client/styles/EventXmlValues.h"
#include "client/styles/GeneratedDataWriter.h"
#include "client/styles/MultiDayXmlSections.h"
#include "client/styles/clsXmlData.h"
#include "client/styles/clsXmlGeneratedData.h"
#include "platform/RuntimeError.h"
#include "platform/XmlDocument.h"
#include "platform/XmlElement.h"

namespace OrvikClient2 {

namespace {

using Platform::XmlElement;

// The flags an "all" document reads from the style's additional data.
struct AllDocumentFlags {
  // Each flag is looked up once by its text name, before the first section is written, so the
  // whole document works from one reading of the style.
  explicit AllDocumentFlags(const clsStyleItem& style)
      : penacheckData(style.IsAdditionalDataRequested(QStringLiteral("disq-info"))),
        grossTime(style.IsAdditionalDataRequested(QStringLiteral("gross-time"))),
        racePoints(style.IsAdditionalDataRequested(QStringLiteral("race-points"))),
        countryId(style.IsAdditionalDataRequested(QStringLiteral("country-id"))),
        eventDetail(style.IsAdditionalDataRequested(QStringLiteral("event-detail"))),
        multiDay(style.IsAdditionalDataRequested(QStringLiteral("multi-day"))) {}

  // Requested under the name "disq-info", which differs from the member's own name; it is passed
  // on to AddCompetitorsNode.
  bool penacheckData;
  bool grossTime;
  bool racePoints;
  bool countryId;
  bool eventDetail;
  bool multiDay;
};

}  // namespace

// Gives a reference so that callers need no null test. Both a missing data system and a missing
// main object end in the same exception, so code after a call can rely on the data being there.
clsMainData& clsXmlData::MainData() const {
  clsMainData* main = dataSystem_ ? dataSystem_->MainDataObject() : nullptr;
  if (!main)
    throw Platform::RuntimeError(Platform::ErrorCode::InvalidArgument,
                                 QStringLiteral("The event data is not set"));
  return *main;
}

// Null is an ordinary answer here, unlike in MainData: it comes back without a data system and
// also when the object in the relay role is absent or of another type, since the dynamic_cast then
// yields null. Callers must test it.
clsRelayData* clsXmlData::RelayData() const {
  return dataSystem_ ? dynamic_cast<clsRelayData*>(dataSystem_->DataObject(DataObjectRole::Relay))
                     : nullptr;
}

// Gives the documents one frame and leaves the content to the callback. The caller gets either a
// complete document or null, so the result has to be tested before use.
XmlDocumentPtr clsXmlData::BuildEventDocument(
    const QString& exportType, const std::function<void(const XmlElement&)>& sections) {
  emit XmlDocCreating();
  XmlDocumentPtr document;
  try {
    document = Platform::XmlDocument::Create(QStringLiteral("orvik"));
    const XmlElement root(document->Root());
    root.SetAttribute(QStringLiteral("version"), EventXmlVersionText());
    root.SetAttribute(QStringLiteral("type"), QStringLiteral("application/orvik+xml"));
    const XmlElement exportElement = root.AppendElement(QStringLiteral("export"));
    exportElement.SetAttribute(QStringLiteral("type"), exportType);
    // The callback runs here and not later, which is why the callers' lambdas may capture their
    // style, holder and runner by reference.
    sections(exportElement);
  } catch (const std::exception&) {
    // A half-built document is no document; applying the style says so.
    document.reset();
  }
  // Stands after the catch so that a handled failure is also closed by this signal. A listener
  // can't take it as a sign of success.
  emit XmlDocCreated();
  return document;
}

// Sections are appended, so the order of these calls is the order of the elements in the document,
// and moving a call changes the output. The flags are read inside the callback, which puts a
// failure while reading them under the same catch as the sections.
XmlDocumentPtr clsXmlData::CreateAllXmlDocument(clsStyleItem& style, clsXmlGeneratedData& holder) {
  return BuildEventDocument(QStringLiteral("all"), [&](const XmlElement& exportElement) {
    const AllDocumentFlags flags(style);
    AddHeaderNodes(exportElement, flags.eventDetail);
    AddIntermediatePointListNode(exportElement);
    AddClassesNode(exportElement, style.ClassSelectionObjectIdList, flags.grossTime);
    AddCoursesNode(exportElement, style.CourseSelectionObjectIdList);
    AddCategoriesNode(exportElement, style.CategorySelectionObjectIdList, flags.grossTime);
    AddRelayClassesNode(exportElement, style.RelayClassSelectionObjectIdList);
    // A null selection means every runner in the table. The style's class, course and category
    // selections narrow their own lists but are not applied to the competitors here.
    AddCompetitorsNode(exportElement, nullptr, flags.penacheckData, flags.grossTime,
                       flags.racePoints, style.PointsCalcStyleObjectId, flags.countryId);
    if (sections_) sections_->AddRelayTeamsNode(exportElement, nullptr, flags.countryId);
    AddRelayAttributesNode(exportElement);
    AddOptionsFieldsNode(exportElement);
    AddClubsNode(exportElement, style.ClubSelectionList);
    if (flags.multiDay) AddMultiDayXmlData(holder, exportElement);
    AddTeamNodes(exportElement);
  });
}

// AddEventNode throws when there is no event data, so a document that calls this cannot be made
// without it.
void clsXmlData::AddHeaderNodes(const XmlElement& exportElement, bool eventDetail) {
  AddSystemNode(exportElement);
  AddApplicationNode(exportElement);
  AddEventNode(exportElement, eventDetail);
}

// Writes the same opening lists in the same order as the "all" document, but with event detail and
// gross time fixed to false whatever the style's additional data asks for.
void clsXmlData::AddCompetitorDocumentLists(const XmlElement& exportElement,
                                            const clsStyleItem& style) {
  AddHeaderNodes(exportElement, false);
  AddIntermediatePointListNode(exportElement);
  AddClassesNode(exportElement, style.ClassSelectionObjectIdList, false);
  AddCoursesNode(exportElement, style.CourseSelectionObjectIdList);
  AddCategoriesNode(exportElement, style.CategorySelectionObjectIdList, false);
  AddRelayClassesNode(exportElement, style.RelayClassSelectionObjectIdList);
}

// The export type is "all" even though only the runners given are written. The ids are copied into
// a list of their own, and they are written in the order given: for ids B, A the element of B
// comes first, and an id given twice is written twice.
XmlDocumentPtr clsXmlData::CreateCompetitorsXmlDocument(clsStyleItem& style,
                                                        const QStringList& runnerObjectIds) {
  return BuildEventDocument(QStringLiteral("all"), [&](const XmlElement& exportElement) {
    AddCompetitorDocumentLists(exportElement, style);
    AddCompetitorsNode(exportElement, std::make_shared<QStringList>(runnerObjectIds), false, false,
                       false, QString(), false);
    if (sections_) sections_->AddRelayTeamsNode(exportElement, nullptr, false);
  });
}

XmlDocumentPtr clsXmlData::CreateCompetitorXmlDocument(clsStyleItem& style, clsRunnerData& runner) {
  return BuildEventDocument(QStringLiteral("competitor"), [&](const XmlElement& exportElement) {
    AddCompetitorDocumentLists(exportElement, style);
    // The single runner goes through the same path as a selection, as a list of one id. The runner
    // is therefore looked up again by id in the main data and is left out if not found there.
    AddCompetitorsNode(exportElement, std::make_shared<QStringList>(QStringList{runner.ObjectId()}),
                       true, false, false, QString(), false);
    if (sections_) sections_->AddRelayTeamsNode(exportElement, nullptr, false);
    AddTeamNodes(exportElement);
    // Leaves only the callback; the document built so far stands and is returned.
    if (!sections_ || !style.AdditionalData) return;
    // The order of the names in the style decides the order of the nodes, and a name listed twice
    // adds its node twice. Names other than these two are passed over without an error.
    for (const QString& item : *style.AdditionalData) {
      if (item == QLatin1String("analyzed-data"))
        sections_->AddAnalyzedDataNode(exportElement, runner);
      if (item == QLatin1String("all-competitors")) sections_->AddAllCompetitorsNode(exportElement);
    }
  });
}

// Only the header and one runner are written, without the class, course, category and relay lists,
// so the style has no influence and its parameter stays unnamed.
XmlDocumentPtr clsXmlData::CreateCompetitorSplitsXmlDocument(clsStyleItem&, clsRunnerData& runner) {
  return BuildEventDocument(QStringLiteral("competitor"), [&](const XmlElement& exportElement) {
    AddHeaderNodes(exportElement, false);
    AddCompetitorsNode(exportElement, std::make_shared<QStringList>(QStringList{runner.ObjectId()}),
                       true, false, false, QString(), false);
  });
}

// Writes no header, so unlike the other documents it doesn't need the event data for one. Without
// sections_ the result is still a document, with an empty "export" element.
XmlDocumentPtr clsXmlData::CreateCalcRacePointXmlDocument(clsStyleItem&) {
  return BuildEventDocument(QStringLiteral("all"), [&](const XmlElement& exportElement) {
    if (sections_) sections_->AddClassesNodeForCalcDayPoint(exportElement);
  });
}

XmlDocumentPtr clsXmlData::CreateManualFinishXmlDocument(clsStyleItem&) {
  return BuildEventDocument(QStringLiteral("manual-finish"), [&](const XmlElement& exportElement) {
    AddHeaderNodes(exportElement, false);
    if (sections_) sections_->AddManualFinishNode(exportElement);
  });
}

XmlDocumentPtr clsXmlData::CreateWarningXmlDocument(clsStyleItem&) {
  return BuildEventDocument(QStringLiteral("warning"), [&](const XmlElement& exportElement) {
    AddHeaderNodes(exportElement, false);
    if (sections_) sections_->AddWarningNode(exportElement);
  });
}

// With no team data the three elements are left out altogether instead of being written as empty
// lists. The team classes and categories come before the teams.
void clsXmlData::AddTeamNodes(const XmlElement& exportElement) {
  if (!sections_ || !sections_->TeamDataExists()) return;
  sections_->AddTeamClassesNode(exportElement);
  sections_->AddTeamCategoriesNode(exportElement);
  sections_->AddTeamsNode(exportElement);
}

void clsXmlData::AddCompetitorsNode(const XmlElement& ParentNodeObject,
                                    const StyleSelection& RunnerSelectionObjectIdList,
                                    bool PenacheckDataFlag, bool aGrossTimeFlag,
                                    bool aCalcPointsFlag, const QString& aCalcPointsStyleObjectId,
                                    bool aExportCountryId) {
  const clsMainData& main = MainData();
  CompetitorNodeOptions options;
  options.PenacheckData = PenacheckDataFlag;
  options.GrossTime = aGrossTimeFlag;
  options.ExportCountryId = aExportCountryId;
  // A null list and an empty list differ throughout this method: null stands for all runners and
  // turns group names off, while an empty list turns them on and writes no runner.
  options.WriteGroupNames = RunnerSelectionObjectIdList != nullptr;
  // The points table is fetched once for the whole list, before the loops, and handed to each
  // competitor through the options.
  if (aCalcPointsFlag && sections_)
    options.RacePoints = sections_->GetRacePointTable(aCalcPointsStyleObjectId);

  const auto runners = main.RunnerDataTable();
  const XmlElement competitors =
      EventXmlValues::AppendList(ParentNodeObject, QStringLiteral("competitors"), runners->Count());
  // Tested only after the list element has been appended, so "competitors" is in the document even
  // when nothing can fill it.
  if (!sections_) return;
  if (!RunnerSelectionObjectIdList) {
    for (const auto& runner : *runners) sections_->AddCompetitorNode(competitors, *runner, options);
    return;
  }
  for (const QString& runnerId : *RunnerSelectionObjectIdList) {
    // A runner removed since the selection was made is passed over: the
    // others still make their document.
    if (clsRunnerData* runner = main.RunnerData(runnerId))
      sections_->AddCompetitorNode(competitors, *runner, options);
  }
}

// The multi-day sections are reached through the holder's writer. If either is missing, nothing is
// added and the rest of the document is built as usual.
void clsXmlData::AddMultiDayXmlData(clsXmlGeneratedData& aGenerated,
                                    const XmlElement& aParentNode) {
  GeneratedDataWriter* writer = aGenerated.MultiDayXmlData();
  MultiDayXmlSections* multiDay = writer ? writer->MultiDaySections() : nullptr;
  if (!multiDay) return;
  multiDay->AddMultiDayResultCalcMethodNode(aParentNode);
  multiDay->AddMultiDayEventsNode(aParentNode, QString(), false, false);
  multiDay->AddMultiDayClassesNode(aParentNode, true);
  multiDay->AddMultiDayCategoriesNode(aParentNode);
  multiDay->AddEntriesNode(aParentNode, QString());
}

}  // namespace OrvikClient2
