// The writer's data, its two documents and the series-level sections.
#include "client/multiday/clsMultiDayXmlData.h"

#include "client/data/clsManagerClass.h"
#include "client/data/clsManagerCourse.h"
#include "client/entities/clsManagerRunner.h"
#include "client/multiday/MultiDayXmlValues.h"
#include "client/multiday/clsMultiDayClassData.h"
#include "client/multiday/clsMultiDayEntryData.h"
#include "client/multiday/clsMultiDayEventData.h"
#include "client/multiday/clsMultiDayRsltClcMethd.h"
#include "client/multiday/clsMultiDayRsltLst.h"
#include "client/multiday/clsMultiDayRsltSum.h"
#include "client/styles/EventXmlValues.h"
#include "client/styles/clsXmlData.h"
#include "platform/XmlDocument.h"
#include "platform/XmlElement.h"

namespace OrvikClient2 {

using EventXmlValues::AppendList;
using EventXmlValues::FlagText;
using Platform::XmlElement;

namespace {

// Serves twice in GetXmlDocument: as the target type that it accepts and as the type written on
// the export element.
const QString kExportDocumentType = QStringLiteral("multi-day");
const QString kPrecedingResultsType = QStringLiteral("multi-day-event");

// The rank lines of a result list, each under its entry.
void AddResultListNode(const XmlElement& parent, const clsMultiDayRsltLst* list) {
  // A missing list counts as an empty one: the result-list element is still written, and the loop
  // below never touches the null pointer.
  const int count = list ? list->Count() : 0;
  const XmlElement lines = AppendList(parent, QStringLiteral("result-list"), count);
  // Positions start at 1 because Item raises InvalidArgument for 0. The index is the place in the
  // list and the rank may be shared: keys a, b, b, c give indexes 1, 2, 3, 4 but ranks 1, 2, 2, 4.
  for (int position = 1; position <= count; ++position) {
    const auto line = list->Item(position);
    lines.AppendElement(QStringLiteral("multi-day-entry"))
        .SetAttribute(QStringLiteral("index"), QString::number(position))
        .SetAttribute(QStringLiteral("rank"), clsMultiDayResultData::RankToString(line->Rank()))
        .SetAttribute(QStringLiteral("object-id"), line->EntryData()->ObjectId());
  }
}

}  // namespace

clsMultiDayXmlData::~clsMultiDayXmlData() = default;

// Each shared object starts out empty instead of null, so the section methods can dereference them
// without a check, before DataSet and after PrepareTerminate as well.
clsMultiDayXmlData::Series::Series()
    : classes(std::make_shared<MultiDayClassTable>()),
      entries(std::make_shared<MultiDayEntryTable>()),
      tempEntries(std::make_shared<MultiDayEntryTable>()),
      result(std::make_shared<clsMultiDayResultData>()),
      method(std::make_shared<clsMultiDayRsltClcMethd>()),
      stages(std::make_shared<MultiDayEventTable>()) {}

// The new series is put together in a local object and then replaces the old one as a whole.
// Category names, lists and ranks of an earlier call therefore cannot mix with those of this one.
void clsMultiDayXmlData::DataSet(const QString& aMultiDayEventName,
                                 std::shared_ptr<MultiDayClassTable> aMultiDayClassTable,
                                 std::shared_ptr<MultiDayEntryTable> aEntryDataTable,
                                 std::shared_ptr<MultiDayEntryTable> aTempEntryDataTable,
                                 std::shared_ptr<clsMultiDayResultData> aMultiDayResult,
                                 std::shared_ptr<clsMultiDayRsltClcMethd> aResultCalcMethod,
                                 std::shared_ptr<MultiDayEventTable> aEventDataList,
                                 int32_t aRunnerNameDefault, int32_t aClubNameDefault,
                                 int32_t aCountryNameDefault) {
  Series series;
  series.name = aMultiDayEventName;
  if (aMultiDayClassTable) series.classes = std::move(aMultiDayClassTable);
  if (aEntryDataTable) series.entries = std::move(aEntryDataTable);
  if (aTempEntryDataTable) series.tempEntries = std::move(aTempEntryDataTable);
  if (aMultiDayResult) series.result = std::move(aMultiDayResult);
  if (aResultCalcMethod) series.method = std::move(aResultCalcMethod);
  if (aEventDataList) series.stages = std::move(aEventDataList);
  series.runnerNameDefault = aRunnerNameDefault;
  series.clubNameDefault = aClubNameDefault;
  series.countryNameDefault = aCountryNameDefault;
  // Read through series.result and not through the argument, which by now is either null or moved
  // from.
  series.rankTable = series.result->RankTable();
  series_ = std::move(series);
  // Has to follow the assignment, since it reads the tables from series_ and fills the category
  // members there.
  BuildCategoryResultLists();
}

// Drops the writer's references together with the category lists and ranks. Tables that another
// owner still holds live on, and the writer itself can still be called: it then writes empty
// sections.
void clsMultiDayXmlData::PrepareTerminate() {
  series_ = Series();
}

// Works in two passes: the first collects the entries of every category, the second ranks the
// finished lists, as ranks are valid only after RefreshRank. It expects the category members of
// series_ to be empty, which the fresh Series from DataSet ensures.
void clsMultiDayXmlData::BuildCategoryResultLists() {
  // Entries come before temporary entries, which also settles the first-seen order of the
  // categories and the spelling that is kept.
  for (const auto* table : {series_.entries.get(), series_.tempEntries.get()}) {
    for (const auto& entry : *table) {
      for (int index = 1; index <= entry->CategoryNameCount(); ++index) {
        const QString name = entry->CategoryName(index);
        if (name.isEmpty()) continue;
        // Names that differ in letter case only are one category, spelt as first seen.
        if (!series_.categoryLists.HasKey(name)) {
          // The name and its list are added together, before the entry's results are looked at. So
          // each name in categoryNames has a list to look up later, and a category in which nobody
          // finished is still written, with an empty list.
          series_.categoryNames << name;
          series_.categoryLists.Add(std::make_shared<clsMultiDayRsltLst>(), name);
        }
        clsMultiDayRsltLst& list = *series_.categoryLists.Item(name);
        // An entry without a summary stays out of the list, and so does one whose counted stages
        // are all empty or "DNS", since its FinishedEventCount is 0. Contains has to be asked
        // before Add, which raises DuplicateKey for an entry already listed.
        const auto summary = series_.result->ResultSummary(entry->ObjectId());
        // An entry naming one category twice is listed once.
        if (summary && summary->FinishedEventCount() > 0 && !list.Contains(*entry))
          list.Add(entry, summary);
      }
    }
  }
  for (const QString& name : series_.categoryNames) {
    clsMultiDayRsltLst& list = *series_.categoryLists.Item(name);
    // Add leaves the ranks of the other lines alone, so the ranks are computed here, once the list
    // is complete and before the loop below copies them.
    list.RefreshRank();
    RankTableType ranks;
    for (int position = 1; position <= list.Count(); ++position) {
      const auto line = list.Item(position);
      // The rank is the value and the entry's identity the key. Entries that do not compete are
      // stored as well, with their rank of -1.
      ranks.Add(line->Rank(), line->EntryData()->ObjectId());
    }
    series_.categoryRanks.Add(std::move(ranks), name);
  }
}

// Common start of both documents. The caller gets the document as the return value and its export
// element through the last parameter, and appends its own sections there, after the system and
// application elements.
std::shared_ptr<Platform::XmlDocument> clsMultiDayXmlData::NewDocument(clsXmlData& xmlData,
                                                                       const QString& exportType,
                                                                       XmlElement& exportElement) {
  auto document = Platform::XmlDocument::Create(QStringLiteral("orvik"));
  const XmlElement root(document->Root());
  root.SetAttribute(QStringLiteral("version"), MultiDayXmlValues::kDocumentVersion)
      .SetAttribute(QStringLiteral("type"), MultiDayXmlValues::kMediaType);
  exportElement = root.AppendElement(QStringLiteral("export"));
  exportElement.SetAttribute(QStringLiteral("type"), exportType);
  xmlData.AddSystemNode(exportElement);
  xmlData.AddApplicationNode(exportElement);
  return document;
}

// Builds the export document of the whole series with no stage singled out. The style item, the
// current object and the generated data holder have no influence on the result.
std::shared_ptr<Platform::XmlDocument> clsMultiDayXmlData::GetXmlDocument(clsXmlData& aXmlData,
                                                                          clsStyleItem&,
                                                                          const QString& TargetType,
                                                                          const QVariant&,
                                                                          clsXmlGeneratedData&) {
  // The comparison is case-sensitive, so "Multi-Day" gets no document either.
  if (TargetType != kExportDocumentType) return nullptr;
  try {
    XmlElement exportElement;
    auto document = NewDocument(aXmlData, kExportDocumentType, exportElement);
    AddMultiDayResultCalcMethodNode(exportElement);
    // The empty identity marks no stage as selected, and false leaves out the courses, classes and
    // competitors of the stages.
    AddMultiDayEventsNode(exportElement, QString(), false);
    // No selection list means that all classes are marked as selected; true adds the result list
    // of each class.
    AddMultiDayClassesNode(exportElement, std::nullopt, true);
    AddMultiDayCategoriesNode(exportElement);
    AddEntriesNode(exportElement, std::nullopt, QString());
    return document;
  } catch (const std::exception&) {
    // A section that raises makes the whole document void: the half-built one is released here and
    // the caller gets null, the same answer as for another target type.
    return nullptr;
  }
}

// Differs from the export document in that the stages carry their courses, classes and
// competitors, the classes come without result lists, and there is no category section.
QString clsMultiDayXmlData::GetPrecedingResults(clsXmlData& aXmlData,
                                                const QString& aSelectedMultiDayEventId) {
  try {
    XmlElement exportElement;
    auto document = NewDocument(aXmlData, kPrecedingResultsType, exportElement);
    AddMultiDayResultCalcMethodNode(exportElement);
    // The same identity is used twice: here it marks the selected stage, and in AddEntriesNode
    // below it divides each entry's stages into earlier ones and the rest.
    AddMultiDayEventsNode(exportElement, aSelectedMultiDayEventId, true);
    AddMultiDayClassesNode(exportElement, std::nullopt, false);
    AddEntriesNode(exportElement, std::nullopt, aSelectedMultiDayEventId);
    // Serializing inside the try block turns a failure at this step into an empty text too,
    // instead of letting it reach the caller.
    return MultiDayXmlValues::TextDeclaredUtf16(document->Serialize());
  } catch (const std::exception&) {
    return QString();
  }
}

void clsMultiDayXmlData::AddMultiDayResultCalcMethodNode(const XmlElement& ParentNodeObject) {
  const clsMultiDayRsltClcMethd& method = *series_.method;
  const XmlElement node = ParentNodeObject.AppendElement(QStringLiteral("result-calc"));
  node.AppendElement(QStringLiteral("method"), method.MethodName());
  node.AppendElement(QStringLiteral("style"), method.StyleObjectId());
  node.AppendElement(QStringLiteral("include-other-class"), FlagText(method.IncludeOtherClass()));
  // A race count of 0 stands for no limit and is written as "all"; a count of 3 is written as "3".
  node.AppendElement(QStringLiteral("include-race-count"),
                     method.IncludeRaceCount() == 0 ? QStringLiteral("all")
                                                    : QString::number(method.IncludeRaceCount()));
}

void clsMultiDayXmlData::AddMultiDayEventsNode(const XmlElement& ParentNodeObject,
                                               const QString& aSelectedEventId,
                                               bool aExportClassCourse) {
  // The one flag switches all three details together: courses, classes and competitors.
  AddEventsNodes(ParentNodeObject, aSelectedEventId,
                 {aExportClassCourse, aExportClassCourse, aExportClassCourse});
}

void clsMultiDayXmlData::AddMultiDayEventsNode(const XmlElement& parent,
                                               const QString& selectedEventId, bool classDetail,
                                               bool courseDetail) {
  // The order in the braces is that of StageDetail: courses, classes, competitors. With
  // classDetail true and courseDetail false this gives {false, true, true}, so competitors go with
  // the classes.
  AddEventsNodes(parent, selectedEventId, {courseDetail, classDetail, classDetail});
}

// Divides the stages into two sibling lists, counted and excluded, each in the order of the stage
// table. The stages are gone through twice because AppendList needs the number of elements before
// the first one is appended.
void clsMultiDayXmlData::AddEventsNodes(const XmlElement& parent, const QString& selectedEventId,
                                        StageDetail detail) {
  int excludedCount = 0;
  for (const auto& stage : *series_.stages)
    if (stage->ExcludeFromTotalResults()) ++excludedCount;
  const XmlElement counted =
      AppendList(parent, QStringLiteral("events"), series_.stages->Count() - excludedCount);
  // This number comes from the results and not from the stage table, so it can differ from the
  // number of stages in the list.
  counted.SetAttribute(QStringLiteral("result-exists-count"),
                       QString::number(series_.result->MaxResultEventCount()));
  counted.SetAttribute(QStringLiteral("name"), series_.name);
  const XmlElement excluded = AppendList(parent, QStringLiteral("excluded-events"), excludedCount);
  // Each list numbers its own stages from 1. If the third of five stages is excluded, the counted
  // ones get 1, 2, 3, 4 and the excluded one gets 1, so the fourth stage of the series has index
  // 3. The event-id, not the index, identifies a stage across both lists.
  int countedIndex = 0;
  int excludedIndex = 0;
  for (const auto& stage : *series_.stages) {
    if (stage->ExcludeFromTotalResults())
      AddMultiDayEventNode(excluded, *stage, ++excludedIndex, selectedEventId, detail);
    else
      AddMultiDayEventNode(counted, *stage, ++countedIndex, selectedEventId, detail);
  }
}

void clsMultiDayXmlData::AddMultiDayEventNode(const XmlElement& parent,
                                              const clsMultiDayEventData& stage, int index,
                                              const QString& selectedEventId, StageDetail detail) {
  const XmlElement node = parent.AppendElement(QStringLiteral("event"));
  node.SetAttribute(QStringLiteral("index"), QString::number(index))
      .SetAttribute(QStringLiteral("event-id"), stage.MultiDayEventId())
      .SetAttribute(QStringLiteral("display-name"), stage.MultiDayDisplayName())
      .SetAttribute(QStringLiteral("excluded-from-total-results"),
                    FlagText(stage.ExcludeFromTotalResults()));
  // Without the check for an empty identity, a call that selects nothing would mark a stage whose
  // own identity is empty. Stages that are not selected carry no such attribute at all, rather
  // than "false".
  if (!selectedEventId.isEmpty() && stage.MultiDayEventId() == selectedEventId)
    node.SetAttribute(QStringLiteral("selected"), QStringLiteral("true"));
  node.AppendElement(QStringLiteral("name"), stage.EventName());
  node.AppendElement(QStringLiteral("name-1"), stage.EventName1());
  node.AppendElement(QStringLiteral("name-2"), stage.EventName2());
  node.AppendElement(QStringLiteral("date"), stage.EventDateToString());
  node.AppendElement(QStringLiteral("terrain"), stage.TerrainName());
  node.AppendElement(QStringLiteral("file-name"), stage.FileName());
  if (detail.courses) AddEventCoursesNode(node, stage);
  if (detail.classes) AddEventClassesNode(node, stage);
  if (detail.competitors) AddEventCompetitorsNode(node, stage);
}

void clsMultiDayXmlData::AddEventCoursesNode(const XmlElement& parent,
                                             const clsMultiDayEventData& stage) {
  // A stage without a course table gets the same empty list as one whose table holds no course;
  // the element is appended before the early return.
  const auto courses = stage.CourseTable();
  const XmlElement list =
      AppendList(parent, QStringLiteral("courses"), courses ? courses->Count() : 0);
  if (!courses) return;
  for (const auto& course : *courses) {
    const XmlElement node = list.AppendElement(QStringLiteral("course"));
    node.AppendElement(QStringLiteral("name"), course->CourseName());
    node.AppendElement(QStringLiteral("short-name"), course->CourseShortName());
    node.AppendElement(QStringLiteral("file-name"), course->FileName());
    node.AppendElement(QStringLiteral("length"),
                       MultiDayXmlValues::PositiveNumberText(course->CourseLength()));
    node.AppendElement(QStringLiteral("climb"),
                       MultiDayXmlValues::PositiveNumberText(course->CourseClimb()));
  }
}

void clsMultiDayXmlData::AddEventClassesNode(const XmlElement& parent,
                                             const clsMultiDayEventData& stage) {
  const auto classes = stage.ClassTable();
  const XmlElement list =
      AppendList(parent, QStringLiteral("classes"), classes ? classes->Count() : 0);
  if (!classes) return;
  for (const auto& eventClass : *classes) {
    const XmlElement node = list.AppendElement(QStringLiteral("class"));
    node.AppendElement(QStringLiteral("name"), eventClass->ClassName());
    node.AppendElement(QStringLiteral("file-name"), eventClass->FileName());
    node.AppendElement(QStringLiteral("qualify-count"),
                       QString::number(eventClass->QualifyCount()));
    node.AppendElement(QStringLiteral("prize-count"), QString::number(eventClass->PrizeCount()));
    // The class refers to its course by name. The stage's course list may be absent from the
    // document, as it depends on a separate detail flag.
    node.AppendElement(QStringLiteral("course-name"), eventClass->CourseName());
  }
}

void clsMultiDayXmlData::AddEventCompetitorsNode(const XmlElement& parent,
                                                 const clsMultiDayEventData& stage) {
  const auto runners = stage.RunnerTable();
  const XmlElement list =
      AppendList(parent, QStringLiteral("competitors"), runners ? runners->Count() : 0);
  if (!runners) return;
  for (const auto& runner : *runners) {
    const XmlElement node = list.AppendElement(QStringLiteral("competitor"));
    node.AppendElement(QStringLiteral("start-number"), QString::number(runner->StartNumber()));
    node.AppendElement(QStringLiteral("start-time"), runner->StartListStartTimeToString());
    // Ties the competitor to an entry of the series. The value is written as the runner holds it,
    // with no check that the entry tables contain such an entry.
    node.AppendElement(QStringLiteral("multi-day-entry-id"), runner->MultiDayEntryId());
    node.AppendElement(QStringLiteral("class-name"), runner->ClassName());
    // Taken from the runner alone; the course of the runner's class is not looked up here.
    node.AppendElement(QStringLiteral("course-name"), runner->SpecifiedCourseName());
    node.AppendElement(QStringLiteral("card-number"),
                       MultiDayXmlValues::NonZeroNumberText(runner->CardNumber()));
    node.AppendElement(QStringLiteral("card-memo"), runner->CardMemo());
    node.AppendElement(QStringLiteral("name-1"), runner->RunnerName1());
    node.AppendElement(QStringLiteral("name-2"), runner->RunnerName2());
    node.AppendElement(QStringLiteral("club-1"), runner->ClubName1());
    node.AppendElement(QStringLiteral("club-2"), runner->ClubName2());
    node.AppendElement(QStringLiteral("country-1"), runner->CountryName1());
    node.AppendElement(QStringLiteral("country-2"), runner->CountryName2());
    node.AppendElement(QStringLiteral("memo"), runner->Memo());
    node.AppendElement(QStringLiteral("phone"), runner->PhoneNumber());
    node.AppendElement(QStringLiteral("competitor-id"), runner->CompetitorId());
    node.AppendElement(QStringLiteral("age"), runner->AgeToString());
    node.AppendElement(QStringLiteral("sex"),
                       runner->SexToString(QStringLiteral("m"), QStringLiteral("f")));
    // Both flags are written only when set, so a reader has to take a missing element as false.
    if (runner->NotCompeteFlag())
      node.AppendElement(QStringLiteral("not-compete"), QStringLiteral("true"));
    if (runner->OpenEntryFlag())
      node.AppendElement(QStringLiteral("open-entry"), QStringLiteral("true"));
  }
}

// The selection marks classes and filters none out: every class is written, with its selected
// attribute true or false. No list at all selects every class, whereas an empty list selects none.
void clsMultiDayXmlData::AddMultiDayClassesNode(
    const XmlElement& ParentNodeObject, const SelectionList& MultiDayClassSelectionObjectIdList,
    bool aIncludeResults) {
  const MultiDayClassTable& classes = *series_.classes;
  const XmlElement list =
      AppendList(ParentNodeObject, QStringLiteral("multi-day-classes"), classes.Count());
  // The size of the given list is written as it stands, so an identity that is repeated or matches
  // no class is counted too. With five classes and a selection of two, the count is 2 while five
  // class elements follow.
  list.SetAttribute(QStringLiteral("selected-count"),
                    QString::number(MultiDayClassSelectionObjectIdList
                                        ? MultiDayClassSelectionObjectIdList->size()
                                        : classes.Count()));
  for (const auto& multiDayClass : classes) {
    const bool selected = !MultiDayClassSelectionObjectIdList ||
                          MultiDayClassSelectionObjectIdList->contains(multiDayClass->ObjectId());
    AddMultiDayClassNode(list, *multiDayClass, selected, aIncludeResults);
  }
}

// The form declared by MultiDayXmlSections, which has no way to pass a selection, so all classes
// are marked as selected.
void clsMultiDayXmlData::AddMultiDayClassesNode(const XmlElement& parent, bool withResults) {
  AddMultiDayClassesNode(parent, std::nullopt, withResults);
}

void clsMultiDayXmlData::AddMultiDayClassNode(const XmlElement& parent,
                                              const clsMultiDayClassData& multiDayClass,
                                              bool selected, bool includeResults) {
  const XmlElement node = parent.AppendElement(QStringLiteral("multi-day-class"));
  node.SetAttribute(QStringLiteral("object-id"), multiDayClass.ObjectId())
      .SetAttribute(QStringLiteral("selected"), FlagText(selected));
  node.AppendElement(QStringLiteral("name"), multiDayClass.ClassName());
  // Without includeResults the result-list element is missing altogether; with it, a class that
  // has no result list gets an empty one. The raw pointer is used only during this call, while the
  // returned shared pointer is still alive.
  if (includeResults)
    AddResultListNode(node, series_.result->ClassResultList(multiDayClass.ObjectId()).get());
}

// Writes the names and lists as DataSet last built them, in first-seen order. Entries changed
// since then do not alter which categories appear or who is listed.
void clsMultiDayXmlData::AddMultiDayCategoriesNode(const XmlElement& ParentNodeObject) {
  const XmlElement list = AppendList(ParentNodeObject, QStringLiteral("multi-day-categories"),
                                     static_cast<int>(series_.categoryNames.size()));
  for (const QString& name : series_.categoryNames) AddMultiDayCategoryNode(list, name);
}

void clsMultiDayXmlData::AddMultiDayCategoryNode(const XmlElement& parent,
                                                 const QString& categoryName) {
  const XmlElement node = parent.AppendElement(QStringLiteral("multi-day-category"));
  node.SetAttribute(QStringLiteral("name"), categoryName);
  node.AppendElement(QStringLiteral("name"), categoryName);
  // The lookup relies on the name coming from categoryNames, as each of those was given its list
  // in BuildCategoryResultLists.
  AddResultListNode(node, series_.categoryLists.Item(categoryName).get());
}

// Returns a shared pointer of its own, so the class stays valid for the caller even after
// PrepareTerminate has released the table.
std::shared_ptr<clsMultiDayClassData> clsMultiDayXmlData::GetMultiDayClass(
    const QString& objectId) const {
  const auto* found = series_.classes->Find(objectId);
  return found ? *found : nullptr;
}

}  // namespace OrvikClient2
