/*
 * Appends the relay teams to the caller's document, reading their values from the relay data.
 * Control runs down three levels: the first method picks the teams, the second writes one team's
 * own values, the third adds a child for each leg with the class's intermediate points under it.
 * Values go out as text, and most of those that do not apply are written empty rather than left
 * out, so a style finds the same shape for each team. The country id and the relay class are the
 * exceptions: their elements can be missing.
 */
#include "client/styles/RelayTeamXmlWriter.h"

#include "client/data/clsRelayData.h"
#include "client/entities/clsElapseTimeList.h"
#include "client/entities/clsInterPointData.h"
#include "client/entities/clsRelayClassData.h"
#include "client/entities/clsRelayTeamData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsLocalNameData.h"
#include "client/styles/EventXmlValues.h"
#include "platform/XmlElement.h"

namespace OrvikClient2 {

namespace {

using Platform::XmlElement;
using namespace EventXmlValues;

// Empty without a leader or while either elapsed time is not above zero.
QString ElapseTimeBehind(const clsRelayTeamData& team, const clsRelayTeamData* leader, int leg) {
  if (!leader) return QString();
  const double own = team.ElapseFinishTime(leg);
  const double best = leader->ElapseFinishTime(leg);
  // The negated comparisons turn away a NaN as well as zero and negative times. With 3725 for the
  // team and 3600 for the leader, 125 is passed on; the leader compared with itself passes on 0.
  if (!(own > 0) || !(best > 0)) return QString();
  return TimeBehindText(own - best);
}

// Writes an entry for each name in the table, whether it is set for the team or not, so the list
// has the same length for all teams. `isSet` is called before this returns, which lets the callers
// capture the team by reference.
void AddAttributeList(const XmlElement& parent, const QString& name,
                      const clsRelayData::NameTable& names,
                      const std::function<bool(const QString&)>& isSet) {
  const XmlElement list = parent.AppendElement(name);
  for (const QString& attribute : names)
    list.AppendElement(QStringLiteral("attribute"))
        .SetAttribute(QStringLiteral("name"), attribute)
        .SetAttribute(QStringLiteral("value"), FlagText(isSet(attribute)));
}

}  // namespace

void RelayTeamXmlWriter::AddRelayTeamsNode(const XmlElement& parent,
                                           const StyleSelection& selection,
                                           bool exportCountryId) const {
  const auto teams = relayData_ ? relayData_->RelayTeamDataTable() : nullptr;
  const XmlElement relayTeams =
      AppendList(parent, QStringLiteral("relay-teams"), teams ? teams->Count() : 0);
  // Without relay data the list has already been appended with a count of 0. The return also
  // guards the uses of relayData_ below.
  if (!teams) return;
  // No selection and an empty selection differ: the first writes all teams, the second none.
  if (!selection) {
    for (const auto& team : *teams) AddRelayTeamNode(relayTeams, *team, exportCountryId);
    return;
  }
  // Teams come out in the order in which the selection yields its ids, not in that of the team
  // table.
  for (const QString& id : *selection)
    if (const clsRelayTeamData* team = relayData_->RelayTeamData(id))
      AddRelayTeamNode(relayTeams, *team, exportCountryId);
}

// Needs relayData_ to be set, because the attribute lists at the end take their names from it.
// AddRelayTeamsNode gets here only after it has found a team table.
void RelayTeamXmlWriter::AddRelayTeamNode(const XmlElement& relayTeams,
                                          const clsRelayTeamData& team,
                                          bool exportCountryId) const {
  const XmlElement element = relayTeams.AppendElement(QStringLiteral("relay-team"));
  element.SetAttribute(QStringLiteral("object-id"), team.ObjectId());
  element.AppendElement(QStringLiteral("team-number"), QString::number(team.TeamNumber()));
  element.AppendElement(QStringLiteral("start-time"), team.StartTimeToString());
  element.AppendElement(QStringLiteral("finish-member-count"),
                        QString::number(team.FinishedMemberCount()));
  // One past the finished members: with 2 finished this is 3. When all members of a team of 4 have
  // finished it gives 5, which matches no member.
  element.AppendElement(QStringLiteral("current-member-index"),
                        QString::number(team.FinishedMemberCount() + 1));
  element.AppendElement(QStringLiteral("latest-intermediate-point-count"),
                        QString::number(team.LatestIntermediatePointCount()));
  element.AppendElement(QStringLiteral("result"), team.ResultToString(-1, false));
  element.AppendElement(QStringLiteral("name"), team.TeamName());
  element.AppendElement(QStringLiteral("name-1"), team.TeamName1());
  element.AppendElement(QStringLiteral("name-2"), team.TeamName2());
  element.AppendElement(QStringLiteral("club"), team.ClubName());
  element.AppendElement(QStringLiteral("club-1"), team.ClubName1());
  element.AppendElement(QStringLiteral("club-2"), team.ClubName2());
  // When ids are exported, the country name is derived from the looked-up id and not from the
  // team's own name. If ids are wanted but names_ is none, both the name and the id come out
  // empty.
  const QString countryId =
      exportCountryId && names_ ? names_->GetRelayTeamCountryId(team) : QString();
  element.AppendElement(QStringLiteral("country"), !exportCountryId ? team.CountryName()
                                                   : names_ ? names_->GetCountryName(countryId)
                                                            : QString());
  element.AppendElement(QStringLiteral("country-1"), team.CountryName1());
  element.AppendElement(QStringLiteral("country-2"), team.CountryName2());
  if (exportCountryId) element.AppendElement(QStringLiteral("country-id"), countryId);
  element.AppendElement(QStringLiteral("memo"), team.Memo());
  element.AppendElement(QStringLiteral("status"), team.StatusToString())
      .SetAttribute(QStringLiteral("type"), team.StatusToAlphabetString());
  if (const clsRelayClassData* relayClass = team.RelayClassData()) {
    // A rank not above zero, or a set time-over flag, leaves the rank attribute in place but
    // empty.
    const bool ranked = team.Rank() > 0 && !team.TimeOverFlag();
    element.AppendElement(QStringLiteral("relay-class"))
        .SetAttribute(QStringLiteral("object-id"), relayClass->ObjectId())
        .SetAttribute(QStringLiteral("rank"), ranked ? QString::number(team.Rank()) : QString());
  }
  AddMembersNode(element, team);
  AddAttributeList(element, QStringLiteral("memo-attributes"),
                   relayData_->RelayTeamDataMemoFieldTable(),
                   [&](const QString& name) { return team.MemoElement(name); });
  AddAttributeList(element, QStringLiteral("not-compete-attributes"),
                   relayData_->RelayTeamDataNotCompeteFieldTable(),
                   [&](const QString& name) { return team.NotCompeteElement(name); });
}

// Legs count from 1 in the team's calls and in the written index. The relay class may be none, so
// each use of it below is guarded.
void RelayTeamXmlWriter::AddMembersNode(const XmlElement& element, const clsRelayTeamData& team) {
  const clsRelayClassData* relayClass = team.RelayClassData();
  const XmlElement members = AppendList(element, QStringLiteral("members"), team.MemberCount());
  for (int leg = 1; leg <= team.MemberCount(); ++leg) {
    const clsRelayTeamData* leader = nullptr;
    // The leader is looked up again for each leg, so the time behind after leg 2 may refer to
    // another team than after leg 1. FirstPlace is asked only of a list that has entries.
    if (relayClass && relayClass->ElapseResultList(leg).Count() > 0)
      leader = relayClass->ElapseResultList(leg).FirstPlace();
    // A leg without a runner still gets its element, with an empty object-id, so the indexes run
    // on without a gap.
    const clsRunnerData* runner = team.Member(leg);
    const XmlElement member = members.AppendElement(QStringLiteral("member"));
    member.SetAttribute(QStringLiteral("index"), QString::number(leg))
        .SetAttribute(QStringLiteral("object-id"), runner ? runner->ObjectId() : QString())
        .SetAttribute(QStringLiteral("elapse-time"), team.ElapseFinishTimeToString(leg))
        .SetAttribute(QStringLiteral("elapse-rank"), team.ElapseFinishRankToString(leg))
        .SetAttribute(QStringLiteral("elapse-time-behind"), ElapseTimeBehind(team, leader, leg));
    // The intermediate points belong to the relay class, so without one the member ends here, its
    // elapsed values already written.
    if (!relayClass) continue;
    const auto& points = relayClass->IntermediatePointTable();
    for (int position = 1; position <= points.Count(); ++position) {
      // A team whose points were counted before the class gained one has no
      // slot for it: the point is written without values.
      const bool passed = position <= team.IntermediatePointCount();
      // With 3 points in the class and 2 counted for the team, positions 1 and 2 carry rank and
      // time, and position 3 carries its index and object-id with both values empty.
      member.AppendElement(QStringLiteral("intermediate-point"))
          .SetAttribute(QStringLiteral("index"), QString::number(position))
          .SetAttribute(QStringLiteral("object-id"), points.Item(position)->ObjectId())
          .SetAttribute(QStringLiteral("elapse-rank"),
                        passed ? team.ElapseInterRankToString(leg, position) : QString())
          .SetAttribute(QStringLiteral("elapse-time"),
                        passed ? team.ElapseInterTimeToString(leg, position) : QString());
    }
  }
}

}  // namespace OrvikClient2
