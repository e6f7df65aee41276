// The event document's courses, categories and relay classes.
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/data/clsRelayData.h"
#include "client/entities/clsCategoryData.h"
#include "client/entities/clsCourseData.h"
#include "client/entities/clsElapseTimeList.h"
#include "client/entities/clsRelayClassData.h"
#include "client/entities/clsRelayTeamData.h"
#include "client/entities/clsRunnerData.h"
#include "client/styles/EventXmlValues.h"
#include "client/styles/XmlSelectionSet.h"
#include "client/styles/clsXmlData.h"
#include "platform/XmlElement.h"

namespace OrvikClient2 {

namespace {

using Platform::XmlElement;
using namespace EventXmlValues;

// The wrapper of a kind's elements with its "count" and "selected-count".
XmlElement AppendSelectionList(const XmlElement& parent, const QString& name, int count,
                               const XmlSelectionSet& selected) {
  const XmlElement list = parent.AppendElement(name);
  list.SetAttribute(QStringLiteral("count"), QString::number(count));
  list.SetAttribute(QStringLiteral("selected-count"), QString::number(selected.Count()));
  return list;
}

// One "control" of a course: the leg ending there and the codes punched.
void AddControlNode(const XmlElement& controls, const QString& index, bool noTiming,
                    const QString& legName, const QList<int>& unitCodes) {
  const XmlElement control = controls.AppendElement(QStringLiteral("control"));
  control.SetAttribute(QStringLiteral("index"), index);
  control.SetAttribute(QStringLiteral("exclusion"), FlagText(noTiming));
  if (!legName.isEmpty()) control.SetAttribute(QStringLiteral("leg-name"), legName);
  for (const int code : unitCodes)
    control.AppendElement(QStringLiteral("unit"), QString::number(code));
}

// The entries of a relay list: "index", the rank when asked, "object-id".
template <class List, class Rank>
void AddRelayTeamEntries(const XmlElement& element, const List& list, Rank rank) {
  for (int position = 1; position <= list.Count(); ++position) {
    const clsRelayTeamData& team = *list.RelayTeamData(position);
    const XmlElement entry = element.AppendElement(QStringLiteral("relay-team"));
    entry.SetAttribute(QStringLiteral("index"), QString::number(position));
    if constexpr (!std::is_same_v<Rank, std::nullptr_t>)
      entry.SetAttribute(QStringLiteral("rank"), rank(team));
    entry.SetAttribute(QStringLiteral("object-id"), team.ObjectId());
  }
}

}  // namespace

void clsXmlData::AddCoursesNode(const XmlElement& ParentNodeObject,
                                const StyleSelection& CourseSelectionObjectIdList) {
  const auto courses = MainData().CourseDataTable();
  const XmlSelectionSet selected(CourseSelectionObjectIdList, *courses);
  const XmlElement element =
      AppendSelectionList(ParentNodeObject, QStringLiteral("courses"), courses->Count(), selected);
  for (const auto& course : *courses)
    AddCourseNode(element, *course, selected.Holds(course->ObjectId()));
}

void clsXmlData::AddCourseNode(const XmlElement& courses, clsCourseData& course, bool selected) {
  const XmlElement element = courses.AppendElement(QStringLiteral("course"));
  element.SetAttribute(QStringLiteral("object-id"), course.ObjectId());
  element.SetAttribute(QStringLiteral("index"), QString::number(course.CourseIndex()));
  element.SetAttribute(QStringLiteral("selected"), FlagText(selected));
  element.AppendElement(QStringLiteral("name"), course.CourseName());
  element.AppendElement(QStringLiteral("short-name"), course.CourseShortName());
  element.AppendElement(QStringLiteral("file-name"), course.FileName());
  element.AppendElement(QStringLiteral("length"), course.CourseLengthToString(QStringLiteral("0")));
  element.AppendElement(QStringLiteral("climb"), course.CourseClimbToString(QStringLiteral("0")));
  element.AppendElement(QStringLiteral("pattern"));

  const int controlCount = course.ControlCount();
  const XmlElement controls = element.AppendElement(QStringLiteral("controls"));
  controls.SetAttribute(QStringLiteral("count"), QString::number(controlCount));
  controls.SetAttribute(QStringLiteral("exists-exclusion"), FlagText(course.AllowNoTimingLeg()));
  controls.SetAttribute(QStringLiteral("exists-leg-name"), FlagText(course.UseLegName()));
  for (int control = 1; control <= controlCount; ++control) {
    QList<int> codes;
    for (int kind = 1; kind <= course.UnitCodeKind(control); ++kind)
      codes << course.UnitCode(control, kind);
    AddControlNode(controls, QString::number(control), course.NoTimingLeg(control),
                   course.LegName(control), codes);
  }
  if (course.IsPunchingFinish()) {
    QList<int> codes;
    for (int kind = 1; kind <= course.FinishUnitCodeKind(); ++kind)
      codes << course.FinishUnitCode(kind);
    AddControlNode(controls, QStringLiteral("F"), course.NoTimingLeg(controlCount + 1),
                   course.LegName(controlCount + 1), codes);
  }

  const clsResultList& results = course.ResultList();
  const XmlElement resultList = AppendList(element, QStringLiteral("result-list"), results.Count());
  for (int position = 1; position <= results.Count(); ++position) {
    const clsRunnerData& runner = *results.RunnerData(position);
    resultList.AppendElement(QStringLiteral("competitor"))
        .SetAttribute(QStringLiteral("index"), QString::number(position))
        .SetAttribute(QStringLiteral("rank"), runner.RankInCourseToString())
        .SetAttribute(QStringLiteral("object-id"), runner.ObjectId());
  }
}

void clsXmlData::AddCategoriesNode(const XmlElement& ParentNodeObject,
                                   const StyleSelection& CategorySelectionObjectIdList,
                                   bool aGrossTimeFlag) {
  const auto categories = MainData().CategoryDataTable();
  const XmlSelectionSet selected(CategorySelectionObjectIdList, *categories);
  const XmlElement element = AppendSelectionList(ParentNodeObject, QStringLiteral("categories"),
                                                 categories->Count(), selected);
  for (const auto& category : *categories)
    AddCategoryNode(element, *category, selected.Holds(category->ObjectId()), aGrossTimeFlag);
}

void clsXmlData::AddCategoryNode(const XmlElement& categories, clsCategoryData& category,
                                 bool selected, bool grossTimeFlag) {
  const XmlElement element = categories.AppendElement(QStringLiteral("category"));
  element.SetAttribute(QStringLiteral("object-id"), category.ObjectId());
  element.SetAttribute(QStringLiteral("selected"), FlagText(selected));
  const clsResultList& results = category.ResultList();
  element.AppendElement(QStringLiteral("name"), category.CategoryName());
  element.AppendElement(QStringLiteral("finish-count"), QString::number(results.Count()));
  element.AppendElement(QStringLiteral("not-finish-count"),
                        QString::number(category.NotFinishList().Count()));
  AppendRankFixRecordTime(element, category.RankFixRecordTimeTypeToString(),
                           category.RankFixRecordTime());

  // Each runner answers for this category by the slot its entry keeps.
  const auto addEntry = [](const XmlElement& list, int position,
                           const ResultListSortStructure& entry, const QString& rank) {
    list.AppendElement(QStringLiteral("competitor"))
        .SetAttribute(QStringLiteral("index"), QString::number(position))
        .SetAttribute(QStringLiteral("status-type"),
                      entry.RunnerData->StatusInCategoryToAlphabetString(entry.CategoryIndex))
        .SetAttribute(QStringLiteral("rank"), rank)
        .SetAttribute(QStringLiteral("object-id"), entry.RunnerData->ObjectId());
  };
  const XmlElement resultList = AppendList(element, QStringLiteral("result-list"), results.Count());
  for (int position = 1; position <= results.Count(); ++position) {
    const ResultListSortStructure& entry = results.NetEntry(position);
    addEntry(resultList, position, entry,
             entry.RunnerData->RankInCategoryToString(entry.CategoryIndex));
  }
  if (!grossTimeFlag) return;
  const XmlElement grossList =
      AppendList(element, QStringLiteral("result-list-in-gross"), results.Count());
  for (int position = 1; position <= results.Count(); ++position) {
    const ResultListSortStructure& entry = results.GrossEntry(position);
    addEntry(grossList, position, entry,
             entry.RunnerData->RankInCategoryGrossToString(entry.CategoryIndex));
  }
}

void clsXmlData::AddRelayClassesNode(const XmlElement& ParentNodeObject,
                                     const StyleSelection& RelayClassSelectionObjectIdList) {
  const clsRelayData* relay = RelayData();
  const auto relayClasses = relay ? relay->RelayClassDataTable()
                                  : std::make_shared<const clsRelayData::RelayClassTable>();
  const XmlSelectionSet selected(RelayClassSelectionObjectIdList, *relayClasses);
  const XmlElement element = AppendSelectionList(ParentNodeObject, QStringLiteral("relay-classes"),
                                                 relayClasses->Count(), selected);
  for (const auto& relayClass : *relayClasses)
    AddRelayClassNode(element, *relayClass, selected.Holds(relayClass->ObjectId()));
}

void clsXmlData::AddRelayClassNode(const XmlElement& relayClasses, clsRelayClassData& relayClass,
                                   bool selected) {
  const XmlElement element = relayClasses.AppendElement(QStringLiteral("relay-class"));
  element.SetAttribute(QStringLiteral("object-id"), relayClass.ObjectId());
  element.SetAttribute(QStringLiteral("selected"), FlagText(selected));
  const int legs = relayClass.MemberCount();
  element.AppendElement(QStringLiteral("name"), relayClass.RelayClassName());
  element.AppendElement(QStringLiteral("file-name"), relayClass.FileName());
  element.AppendElement(QStringLiteral("member-count"), QString::number(legs));

  const clsRelayEntryList& entries = relayClass.RelayEntryList();
  AddRelayTeamEntries(AppendList(element, QStringLiteral("relay-entry-list"), entries.Count()),
                      entries, nullptr);
  const clsRelayResultList& results = relayClass.RelayResultList();
  AddRelayTeamEntries(AppendList(element, QStringLiteral("relay-result-list"), results.Count()),
                      results, [](const clsRelayTeamData& team) { return team.RankToString(); });
  for (int leg = 1; leg <= legs; ++leg) {
    const clsElapseTimeList& elapsed = relayClass.ElapseResultList(leg);
    const XmlElement list = element.AppendElement(QStringLiteral("elapse-time-list"));
    list.SetAttribute(QStringLiteral("index"), QString::number(leg));
    list.SetAttribute(QStringLiteral("count"), QString::number(elapsed.Count()));
    AddRelayTeamEntries(list, elapsed, [leg](const clsRelayTeamData& team) {
      return team.ElapseFinishRankToString(leg);
    });
  }
}

}  // namespace OrvikClient2
