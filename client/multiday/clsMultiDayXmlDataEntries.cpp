// The entries of the multi-day document: one element per entry with its
// person, categories, totals, class, card and stages.
#include "client/multiday/MultiDayXmlValues.h"
#include "client/multiday/clsMultiDayClassData.h"
#include "client/multiday/clsMultiDayEntryData.h"
#include "client/multiday/clsMultiDayEntryEvCtegry.h"
#include "client/multiday/clsMultiDayEventData.h"
#include "client/multiday/clsMultiDayEventResult.h"
#include "client/multiday/clsMultiDayRsltSum.h"
#include "client/multiday/clsMultiDayXmlData.h"
#include "client/styles/EventXmlValues.h"
#include "common/CbasGeneralTime.h"
#include "platform/RuntimeError.h"
#include "platform/XmlElement.h"

namespace OrvikClient2 {

using EventXmlValues::AppendList;
using EventXmlValues::FlagText;
using MultiDayXmlValues::NonZeroNumberText;
using MultiDayXmlValues::RealText;
using Platform::XmlElement;

namespace {

// Only 2 picks the second text; 0, 1 or another value gives the first. The texts themselves are
// not looked at, so an empty second name comes out empty even when the first is filled.
QString NameByDefault(int32_t nameDefault, const QString& first, const QString& second) {
  return nameDefault == 2 ? second : first;
}

// Shares one event element with AddEntryAttributes, which may run on the same node afterwards. The
// names must stay apart for that reason: start-number and class-name are those of the result,
// entry-start-number and entry-class-name those of the entry.
void AddResultAttributes(const XmlElement& node, const clsMultiDayEventResult& result) {
  node.SetAttribute(QStringLiteral("start-number"), QString::number(result.StartNumber()))
      .SetAttribute(QStringLiteral("class-name"), result.ClassName())
      .SetAttribute(QStringLiteral("result"), result.Result())
      .SetAttribute(QStringLiteral("rank"), result.RankToString())
      .SetAttribute(QStringLiteral("race-point"), RealText(result.RacePoint()))
      .SetAttribute(QStringLiteral("score-o"), FlagText(result.IsScore()));
  // Compared at single precision, as the importer stores the no-points value.
  if (result.IsScore() && static_cast<float>(result.ScorePoint()) !=
                              static_cast<float>(clsMultiDayEventResult::kNoScorePoint)) {
    // Both attributes hang on the same test, so a score result that holds the no-points value
    // still carries score-o but neither of these two.
    node.SetAttribute(QStringLiteral("score-point"), RealText(result.ScorePoint()))
        .SetAttribute(QStringLiteral("record-time"), result.RecordTime());
  }
  node.SetAttribute(QStringLiteral("status"), result.AlphabetStatus())
      .SetAttribute(QStringLiteral("card-number"), NonZeroNumberText(result.CardNumber()));
}

void AddEntryAttributes(const XmlElement& node, const clsMultiDayEntryData& entry,
                        const QString& stageId) {
  node.SetAttribute(QStringLiteral("entry"), QStringLiteral("true"));
  // The pointer tells a stage without a start number from one whose stored number is 0. The
  // attribute is written in both cases, empty when there is no number, while the class, course and
  // start time below are left off when they are not set.
  const double* startNumber = entry.EventStartNumberTable().Find(stageId);
  node.SetAttribute(QStringLiteral("entry-start-number"),
                    startNumber ? RealText(*startNumber) : QString());
  const QString className = entry.EventClassName(stageId);
  if (!className.isEmpty()) node.SetAttribute(QStringLiteral("entry-class-name"), className);
  const QString courseName = entry.EventCourseName(stageId);
  if (!courseName.isEmpty()) node.SetAttribute(QStringLiteral("entry-course-name"), courseName);
  const double startTime = entry.EventStartTime(stageId);
  if (startTime != Common::CbasGeneral::kNoTime)
    node.SetAttribute(
        QStringLiteral("entry-start-time"),
        Common::CbasGeneral::FormatTimeOverDay(startTime, Common::CbasGeneral::kTimePatternH));
  const auto categories = entry.EventCategory(stageId);
  // Without categories for the stage even the count is left off. Numbering starts at 1: two
  // categories give entry-category-count 2 with entry-category-1 and entry-category-2.
  if (categories && categories->CategoryCount() > 0) {
    node.SetAttribute(QStringLiteral("entry-category-count"),
                      QString::number(categories->CategoryCount()));
    for (int index = 1; index <= categories->CategoryCount(); ++index)
      node.SetAttribute(QStringLiteral("entry-category-") + QString::number(index),
                        categories->CategoryName(index));
  }
}

}  // namespace

// A selection without a value means every entry of series_.entries, whereas a list that is present
// but empty writes the list element with count 0 and nothing in it. Selected entries follow the
// order of the list, and an id given twice is written twice, which keeps the count right.
void clsMultiDayXmlData::AddEntriesNode(const XmlElement& ParentNodeObject,
                                        const SelectionList& EntrySelectionObjectIdList,
                                        const QString& aSelectedEventId) {
  // The count is that of the elements written: without a selection the
  // temporary entries stand only in the result lists.
  const int count = EntrySelectionObjectIdList
                        ? static_cast<int>(EntrySelectionObjectIdList->size())
                        : series_.entries->Count();
  const XmlElement list = AppendList(ParentNodeObject, QStringLiteral("multi-day-entries"), count);
  if (!EntrySelectionObjectIdList) {
    for (const auto& entry : *series_.entries) AddEntryNode(list, *entry, aSelectedEventId);
    return;
  }
  for (const QString& objectId : *EntrySelectionObjectIdList) {
    const auto entry = GetEntry(objectId);
    // GetEntry also looks among the temporary entries, so a selection can bring one of them in. An
    // unknown id throws when the list element and the entries before it are already appended to
    // the parent.
    if (!entry)
      throw Platform::RuntimeError(Platform::ErrorCode::InvalidArgument,
                                   QStringLiteral("No multi-day entry ") + objectId);
    AddEntryNode(list, *entry, aSelectedEventId);
  }
}

void clsMultiDayXmlData::AddEntriesNode(const XmlElement& parent, const QString& selectedEventId) {
  AddEntriesNode(parent, std::nullopt, selectedEventId);
}

// Builds one entry from three sources: the entry itself, its summary in series_.result and the
// rank tables of the series. Club, country and runner name each appear three times, as the text
// the series setting picks and then as both texts, so a style can follow the setting or choose for
// itself.
void clsMultiDayXmlData::AddEntryNode(const XmlElement& parent, const clsMultiDayEntryData& entry,
                                      const QString& selectedEventId) {
  const XmlElement node = parent.AppendElement(QStringLiteral("multi-day-entry"));
  node.SetAttribute(QStringLiteral("object-id"), entry.ObjectId());
  node.AppendElement(QStringLiteral("entry-id"), entry.EntryId());
  node.AppendElement(
      QStringLiteral("name"),
      NameByDefault(series_.runnerNameDefault, entry.RunnerName1(), entry.RunnerName2()));
  node.AppendElement(QStringLiteral("name-1"), entry.RunnerName1());
  node.AppendElement(QStringLiteral("name-2"), entry.RunnerName2());
  node.AppendElement(QStringLiteral("club"),
                     NameByDefault(series_.clubNameDefault, entry.ClubName1(), entry.ClubName2()));
  node.AppendElement(QStringLiteral("club-1"), entry.ClubName1());
  node.AppendElement(QStringLiteral("club-2"), entry.ClubName2());
  node.AppendElement(
      QStringLiteral("country"),
      NameByDefault(series_.countryNameDefault, entry.CountryName1(), entry.CountryName2()));
  node.AppendElement(QStringLiteral("country-1"), entry.CountryName1());
  node.AppendElement(QStringLiteral("country-2"), entry.CountryName2());
  node.AppendElement(QStringLiteral("memo"), entry.Memo());
  node.AppendElement(QStringLiteral("phone"), entry.PhoneNumber());
  node.AppendElement(QStringLiteral("competitor-id"), entry.CompetitorId());
  node.AppendElement(QStringLiteral("age"), entry.AgeToString());
  node.AppendElement(QStringLiteral("sex"),
                     entry.SexToString(QStringLiteral("m"), QStringLiteral("f")));
  // Present only when the flag is set; a competing entry has no such element rather than one with
  // 0.
  if (entry.NotCompeteFlag())
    node.AppendElement(QStringLiteral("not-compete"), QStringLiteral("1"));

  const XmlElement members =
      AppendList(node, QStringLiteral("group-members"), entry.GroupMemberCount());
  for (int index = 1; index <= entry.GroupMemberCount(); ++index)
    members.AppendElement(QStringLiteral("group-member"), entry.GroupMemberName(index))
        .SetAttribute(QStringLiteral("index"), QString::number(index));
  const XmlElement categories =
      AppendList(node, QStringLiteral("categories"), entry.CategoryNameCount());
  for (int index = 1; index <= entry.CategoryNameCount(); ++index) {
    const QString name = entry.CategoryName(index);
    const XmlElement category = categories.AppendElement(QStringLiteral("category"), name);
    category.SetAttribute(QStringLiteral("index"), QString::number(index));
    // A category without a name keeps its element and its index, so the later positions do not
    // shift, but it gets no rank, as the rank tables are looked up by name.
    if (!name.isEmpty())
      category.SetAttribute(QStringLiteral("rank"), CategoryRankText(name, entry.ObjectId()));
  }

  // Null when the result data holds no summary for this entry, so each use below tests it. The
  // element is written all the same: the event count falls back to 0 and the point to the text of
  // 0.0, while time and millisec become empty.
  const auto summary = series_.result->ResultSummary(entry.ObjectId());
  const XmlElement total = node.AppendElement(QStringLiteral("total-result"));
  total
      .SetAttribute(QStringLiteral("event-count"),
                    QString::number(summary ? summary->ResultEventCount() : 0))
      .SetAttribute(
          QStringLiteral("time"),
          summary ? Common::CbasGeneral::FormatTimeSpan(summary->ResultTime()) : QString())
      .SetAttribute(QStringLiteral("millisec"),
                    summary ? QString::number(summary->ResultMilliSec()) : QString())
      .SetAttribute(QStringLiteral("point"), RealText(summary ? summary->ResultPoint() : 0.0));

  const XmlElement multiDayClass = node.AppendElement(QStringLiteral("class"));
  // The object id of a class is its name behind a fixed prefix, so a class name "M21" is looked up
  // as "MULTI_CLASS_M21". When the series has no such class the id is left off, but the name and
  // rank below are still written.
  if (const auto known = GetMultiDayClass(QStringLiteral("MULTI_CLASS_") + entry.ClassName()))
    multiDayClass.SetAttribute(QStringLiteral("object-id"), known->ObjectId());
  // This rank comes from the table of the whole series, keyed by the entry's object id, and does
  // not depend on the summary. The ranks on the category elements come from a table for each
  // category instead.
  multiDayClass.SetAttribute(QStringLiteral("name"), entry.ClassName())
      .SetAttribute(QStringLiteral("rank"),
                    clsMultiDayResultData::RankToString(
                        clsMultiDayResultData::Rank(series_.rankTable, entry.ObjectId())));
  // Without a summary the ranked figures are empty and only the finished count falls back to 0.
  // The ranked total point thus differs from the point of total-result, which is then written as a
  // number.
  multiDayClass
      .SetAttribute(QStringLiteral("ranked-event-count"),
                    summary ? QString::number(summary->ClassRankedEventCount()) : QString())
      .SetAttribute(QStringLiteral("ranked-event-total-time"),
                    summary
                        ? Common::CbasGeneral::FormatTimeSpan(summary->ClassRankedEventTotalTime())
                        : QString())
      .SetAttribute(QStringLiteral("ranked-event-total-point"),
                    summary ? RealText(summary->ClassRankedEventTotalPoint()) : QString())
      .SetAttribute(QStringLiteral("finished-count"),
                    QString::number(summary ? summary->ClassFinishedEventCount() : 0));

  const XmlElement card = node.AppendElement(QStringLiteral("card"));
  card.AppendElement(QStringLiteral("number"), NonZeroNumberText(entry.CardNumber()));
  card.AppendElement(QStringLiteral("memo"), entry.CardMemo());

  // The two calls divide the stages by their exclusion flag, so a stage can appear in one of the
  // lists but not in both.
  AddEntryEventsNode(node, QStringLiteral("events"), entry, selectedEventId, false);
  AddEntryEventsNode(node, QStringLiteral("excluded-events"), entry, selectedEventId, true);
}

void clsMultiDayXmlData::AddEntryEventsNode(const XmlElement& parent, const QString& name,
                                            const clsMultiDayEntryData& entry,
                                            const QString& selectedEventId, bool excludedStages) {
  // Appended before the stages are looked at, so the list element exists even when the entry has
  // nothing to show in it.
  const XmlElement list = parent.AppendElement(name);
  int index = 0;
  // Past the selected stage only entries are written, never results.
  bool reached = false;
  for (const auto& stage : *series_.stages) {
    const QString stageId = stage->MultiDayEventId();
    // Tested before the exclusion flag, because the selected stage may belong to the other list.
    // With stages A, B and C, where B alone is excluded and selected, the loop for "events" skips
    // B but must still leave out the result of C.
    if (!selectedEventId.isEmpty() && stageId == selectedEventId) reached = true;
    if (stage->ExcludeFromTotalResults() != excludedStages) continue;
    // Counts the stages of this list before it is known whether the entry has anything there, so
    // an index names the same stage for every entry. With A, B and C all counted and an entry only
    // in C, its single event has index 3.
    ++index;
    const auto result = reached ? nullptr : entry.EventResult(stageId);
    const bool entered = entry.EventEntry(stageId);
    // A stage is written when the entry is entered in it or has a result there; either alone is
    // enough, and the element then carries only the attributes of that side.
    if (!entered && !result) continue;
    const XmlElement node = list.AppendElement(QStringLiteral("event"));
    node.SetAttribute(QStringLiteral("index"), QString::number(index))
        .SetAttribute(QStringLiteral("event-id"), stageId);
    if (result) AddResultAttributes(node, *result);
    if (entered) AddEntryAttributes(node, entry, stageId);
  }
}

// The regular entries go first, so an id held in both tables gives the regular one. Null stands
// for an empty or unknown id; AddEntriesNode turns it into an error, the print placeholders into
// an empty text.
std::shared_ptr<clsMultiDayEntryData> clsMultiDayXmlData::GetEntry(const QString& objectId) const {
  if (objectId.isEmpty()) return nullptr;
  if (const auto* found = series_.entries->Find(objectId)) return *found;
  if (const auto* found = series_.tempEntries->Find(objectId)) return *found;
  return nullptr;
}

QString clsMultiDayXmlData::CategoryRankText(const QString& categoryName,
                                             const QString& entryObjectId) const {
  // A category without a rank table gives an empty text, so the rank attribute is then present but
  // empty.
  const RankTableType* ranks = series_.categoryRanks.Find(categoryName);
  return ranks ? clsMultiDayResultData::RankToString(
                     clsMultiDayResultData::Rank(*ranks, entryObjectId))
               : QString();
}

}  // namespace OrvikClient2
