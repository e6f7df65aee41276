/*
 * Builds the team sections of the event document from the plain structs a TeamXmlSource hands out.
 * Each public method fetches its own list from the source, adds a list element under the given
 * parent and fills it, keeping no state between calls. Classes and categories are all written and
 * merely flagged as selected, while for teams the selection decides which are written and in what
 * order. Ids are compared without regard to case but written as the source has them.
 */
#include "client/styles/TeamXmlWriter.h"

#include <QSet>

#include "client/styles/EventXmlValues.h"
#include "platform/XmlElement.h"

namespace OrvikClient2 {

namespace {

using Platform::XmlElement;
using namespace EventXmlValues;

// The ids a selection marks, case-folded; without one every id of `all`.
template <class Item>
QSet<QString> SelectedIds(const StyleSelection& selection, const QList<Item>& all) {
  // A set, so an id named twice or in two spellings counts once, and an id that no item has still
  // counts. With the items A1 and B2, the selection "a1", "A1", "zz" gives two ids, though only A1
  // gets flagged.
  QSet<QString> ids;
  if (selection) {
    for (const QString& id : *selection) ids.insert(id.toCaseFolded());
  } else {
    for (const Item& item : all) ids.insert(item.ObjectId.toCaseFolded());
  }
  return ids;
}

XmlElement AppendTeamSelectionList(const XmlElement& parent, const QString& name, int count,
                                   qsizetype selectedCount) {
  const XmlElement list = AppendList(parent, name, count);
  list.SetAttribute(QStringLiteral("selected-count"), QString::number(selectedCount));
  return list;
}

// The index is the place in the list, the rank a text taken over from the source, so the two may
// differ.
void AddResultList(const XmlElement& parent, const QList<TeamXmlRankedEntry>& results) {
  const XmlElement list =
      AppendList(parent, QStringLiteral("team-result-list"), static_cast<int>(results.size()));
  for (qsizetype i = 0; i < results.size(); ++i)
    list.AppendElement(QStringLiteral("team"))
        .SetAttribute(QStringLiteral("index"), QString::number(i + 1))
        .SetAttribute(QStringLiteral("rank"), results.at(i).Rank)
        .SetAttribute(QStringLiteral("object-id"), results.at(i).ObjectId);
}

// Empty ids are written too, which keeps the index equal to the member slot: "r1", "", "r3" give
// the indexes 1, 2 and 3, the second with an empty object-id.
void AddMemberList(const XmlElement& list, const QStringList& runnerIds) {
  for (qsizetype i = 0; i < runnerIds.size(); ++i)
    list.AppendElement(QStringLiteral("member"))
        .SetAttribute(QStringLiteral("index"), QString::number(i + 1))
        .SetAttribute(QStringLiteral("object-id"), runnerIds.at(i));
}

// Empty when the class has no first place or either time is the -1 that marks none; without these
// tests the marker would enter the subtraction as a real time. A team at 3725 with the first at
// 3600 passes 125 to TimeBehindText.
QString RecordTimeBehind(const TeamXmlTeam& team) {
  if (!team.FirstPlaceRecordTime || team.RecordTime == -1.0 || *team.FirstPlaceRecordTime == -1.0)
    return QString();
  return TimeBehindText(team.RecordTime - *team.FirstPlaceRecordTime);
}

}  // namespace

void TeamXmlWriter::AddTeamClassesNode(const XmlElement& parent,
                                       const StyleSelection& selection) const {
  const QList<TeamXmlClass> classes = source_.TeamClasses();
  const QSet<QString> selected = SelectedIds(selection, classes);
  const XmlElement list = AppendTeamSelectionList(
      parent, QStringLiteral("team-classes"), static_cast<int>(classes.size()), selected.size());
  for (const TeamXmlClass& teamClass : classes) {
    const XmlElement element = list.AppendElement(QStringLiteral("team-class"));
    element.SetAttribute(QStringLiteral("object-id"), teamClass.ObjectId)
        .SetAttribute(QStringLiteral("selected"),
                      FlagText(selected.contains(teamClass.ObjectId.toCaseFolded())));
    element.AppendElement(QStringLiteral("name"), teamClass.Name);
    element.AppendElement(QStringLiteral("max-member-count"),
                          QString::number(teamClass.MaxMemberCount));
    const XmlElement entries = AppendList(element, QStringLiteral("team-entry-list"),
                                          static_cast<int>(teamClass.EntryList.size()));
    for (qsizetype i = 0; i < teamClass.EntryList.size(); ++i)
      entries.AppendElement(QStringLiteral("team"))
          .SetAttribute(QStringLiteral("index"), QString::number(i + 1))
          .SetAttribute(QStringLiteral("object-id"), teamClass.EntryList.at(i));
    AddResultList(element, teamClass.ResultList);
  }
}

void TeamXmlWriter::AddTeamCategoriesNode(const XmlElement& parent,
                                          const StyleSelection& selection) const {
  const QList<TeamXmlCategory> categories = source_.TeamCategories();
  const QSet<QString> selected = SelectedIds(selection, categories);
  const XmlElement list =
      AppendTeamSelectionList(parent, QStringLiteral("team-categories"),
                              static_cast<int>(categories.size()), selected.size());
  for (const TeamXmlCategory& category : categories) {
    const XmlElement element = list.AppendElement(QStringLiteral("team-category"));
    element.SetAttribute(QStringLiteral("object-id"), category.ObjectId)
        .SetAttribute(QStringLiteral("selected"),
                      FlagText(selected.contains(category.ObjectId.toCaseFolded())));
    element.AppendElement(QStringLiteral("name"), category.Name);
    AddResultList(element, category.ResultList);
  }
}

void TeamXmlWriter::AddTeamsNode(const XmlElement& parent, const StyleSelection& selection) const {
  const QList<TeamXmlTeam> teams = source_.Teams();
  // The size passed here is that of all teams, also when a selection lets fewer through below.
  const XmlElement list =
      AppendList(parent, QStringLiteral("teams"), static_cast<int>(teams.size()));
  if (!selection) {
    for (const TeamXmlTeam& team : teams) AddTeamNode(list, team);
    return;
  }
  // The selection is the outer loop, so its order wins over the table's. An id that matches no
  // team writes nothing, one named twice writes its team twice, and an empty selection leaves the
  // list without teams.
  for (const QString& id : *selection)
    for (const TeamXmlTeam& team : teams)
      if (team.ObjectId.compare(id, Qt::CaseInsensitive) == 0) AddTeamNode(list, team);
}

void TeamXmlWriter::AddTeamNode(const XmlElement& teams, const TeamXmlTeam& team) {
  const XmlElement element = teams.AppendElement(QStringLiteral("team"));
  element.SetAttribute(QStringLiteral("object-id"), team.ObjectId);
  element.AppendElement(QStringLiteral("team-number"), team.TeamNumber);
  element.AppendElement(QStringLiteral("finish-member-count"),
                        QString::number(team.FinishedMemberCount));
  element.AppendElement(QStringLiteral("result"), team.Result);
  element.AppendElement(QStringLiteral("result-info"), team.ResultInfo);
  element.AppendElement(QStringLiteral("name"), team.Name);
  element.AppendElement(QStringLiteral("name-1"), team.Name1);
  element.AppendElement(QStringLiteral("name-2"), team.Name2);
  element.AppendElement(QStringLiteral("club"), team.Club);
  element.AppendElement(QStringLiteral("club-1"), team.Club1);
  element.AppendElement(QStringLiteral("club-2"), team.Club2);
  element.AppendElement(QStringLiteral("country"), team.Country);
  element.AppendElement(QStringLiteral("country-1"), team.Country1);
  element.AppendElement(QStringLiteral("country-2"), team.Country2);
  element.AppendElement(QStringLiteral("memo"), team.Memo);
  if (team.NotCompete) element.AppendElement(QStringLiteral("not-compete"), QStringLiteral("true"));
  element.AppendElement(QStringLiteral("status"), team.Status)
      .SetAttribute(QStringLiteral("type"), team.StatusType);
  // Rank and categories hang below the class element, so a team without a class gets neither.
  if (!team.ClassObjectId.isEmpty()) {
    const XmlElement teamClass = element.AppendElement(QStringLiteral("team-class"));
    teamClass.SetAttribute(QStringLiteral("object-id"), team.ClassObjectId)
        .SetAttribute(QStringLiteral("rank"), team.ClassRank);
    // Three cases stay apart: no attribute when the class has no results, an empty one when a
    // needed time is missing, otherwise the time behind.
    if (team.ClassHasResults)
      teamClass.SetAttribute(QStringLiteral("record-time-behind"), RecordTimeBehind(team));
    // The count comes from CategoryCount, not from the number of filled slots. With slots 1 and 3
    // filled, two elements follow, with the indexes 1 and 3.
    const XmlElement categories =
        AppendList(teamClass, QStringLiteral("team-categories"), team.CategoryCount);
    for (const TeamXmlCategorySlot& slot : team.Categories)
      categories.AppendElement(QStringLiteral("team-category"))
          .SetAttribute(QStringLiteral("index"), QString::number(slot.Index))
          .SetAttribute(QStringLiteral("object-id"), slot.ObjectId)
          .SetAttribute(QStringLiteral("rank"), slot.Rank);
  }
  AddMemberList(
      AppendList(element, QStringLiteral("members"), static_cast<int>(team.Members.size())),
      team.Members);
  // In these three lists the index is the place in the order, not the member slot.
  AddMemberList(element.AppendElement(QStringLiteral("members-start-order")), team.StartOrder);
  AddMemberList(element.AppendElement(QStringLiteral("members-finish-order")), team.FinishOrder);
  AddMemberList(element.AppendElement(QStringLiteral("members-record-order")), team.RecordOrder);
}

}  // namespace OrvikClient2
