/*
 * Shows a relay class in the order of its result list and puts separator rows under a team where
 * the progress of the next one differs. WriteGrid asks Rows for a flat list of teams and separator
 * texts, keeps it in rows_ and draws it one to one below the header. Rows compares neighbours
 * through SeparatorsBelow, which works on plain Progress values and needs no client objects.
 * TeamOfRow reads the same rows_, so the list and the drawn grid must change together.
 */
#include "controls/relayviews/ctlRelayRankView.h"

#include "client/data/clsDataSystem.h"
#include "client/data/clsEventData.h"
#include "client/data/clsRelayData.h"
#include "client/entities/clsInterPointData.h"
#include "client/entities/clsRelayClassData.h"
#include "client/entities/clsRelayResultList.h"
#include "client/entities/clsRelayTeamData.h"
#include "client/system/clsClientSystem.h"
#include "common/basCommonFunctionResources.h"
#include "controls/relayviews/MergeGridTable.h"
#include "controls/relayviews/ctlRelayClassCombo.h"
#include "controls/shell/ControlFactory.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using OrvikClient2::clsRelayClassData;
using OrvikClient2::clsRelayTeamData;

struct RankColumn {
  const char* headerKey;
  int widthTwips;
  Qt::Alignment alignment;
};
constexpr RankColumn kRankColumns[] = {
    {"RES_CLIENT_CONTROL_RANK", 600, Qt::AlignRight},
    {"RES_CLIENT_CONTROL_RESULT", 900, Qt::AlignRight},
    {"RES_CONTROL_TEAM_NUMBER", 960, Qt::AlignRight},
    {"RES_CONTROL_TEAM_NAME", 1800, Qt::AlignLeft},
    {"RES_CONTROL_MEMO", 900, Qt::AlignLeft},
};
// Must match the entries of kRankColumns, which WriteGrid indexes up to this count.
constexpr int kRankColumnCount = 5;
constexpr int kRankTeamRowHeight = 240;
constexpr int kRankSeparatorRowHeight = 210;
constexpr int kRankSpacerRowHeight = 30;

QString LegFinishText(int leg) {
  return RelayPaneView::LegText(leg) + u' ' + GetResourceText("RES_CONTROL_FINISH");
}

QString LegStartText(int leg) {
  return RelayPaneView::LegText(leg) + u' ' + GetResourceText("RES_WINDOW_START");
}

// The point the team passed last on its running leg; a position the class
// has no point for names none.
QString IntermediateText(const clsRelayClassData& relayClass, const clsRelayTeamData& team) {
  const OrvikClient2::clsInterPointData* point =
      relayClass.IntermediatePointData(team.LatestIntermediatePointCount());
  QString passed = GetResourceText("RES_CHECK_INTERMEDIATE");
  passed.replace(QStringLiteral("$1"), point != nullptr ? point->PointName() : QString());
  return RelayPaneView::LegText(team.FinishedMemberCount() + 1) + u' ' + passed;
}

ctlRelayRankView::Progress ProgressOf(const clsRelayTeamData& team) {
  // Filled by position in the field order of Progress. The last two are both bool, so swapping
  // them would still compile and would mix up disqualified and restarted teams.
  return {team.FinishedMemberCount(), team.LatestIntermediatePointCount(), team.DisqualifyFlag(),
          team.RestartFlag()};
}

QString SeparatorText(const ctlRelayRankView::Separator& separator,
                      const clsRelayClassData& relayClass, const clsRelayTeamData& team) {
  // The leg comes from the separator except for Intermediate, where IntermediateText works it out
  // again from the team; both use the finished legs plus one.
  switch (separator.kind) {
    case ctlRelayRankView::SeparatorKind::LegFinish:
      return LegFinishText(separator.leg);
    case ctlRelayRankView::SeparatorKind::LegStart:
      return LegStartText(separator.leg);
    case ctlRelayRankView::SeparatorKind::Intermediate:
      return IntermediateText(relayClass, team);
    case ctlRelayRankView::SeparatorKind::NoRestart:
      return GetResourceText("RES_META_NO_RESTART");
  }
  return QString();
}

}  // namespace

ctlRelayRankView::ctlRelayRankView(QWidget* parent)
    : RelayPaneView(QStringLiteral("RES_CONTROL_RELAY_RANK_VIEW"), parent) {
  SetRowObjects({}, [this](int row) { return TeamOfRow(row); });
  WriteGrid(nullptr);
}

QList<ctlRelayRankView::Separator> ctlRelayRankView::SeparatorsBelow(const Progress& team,
                                                                     const Progress* below,
                                                                     int legs,
                                                                     bool rankRestartTeamLower) {
  QList<Separator> separators;
  // A disqualified team ends without separators, even as the last row of the ranking.
  if (team.disqualified) return separators;
  // For a team still on its way: the point it passed, if it has one, then the start of its running
  // leg. A team with 1 finished leg and latest point 2 gives Intermediate and LegStart, both for
  // leg 2.
  const auto running = [&] {
    if (team.latestPoint >= 1)
      separators.append({SeparatorKind::Intermediate, team.finishedLegs + 1});
    separators.append({SeparatorKind::LegStart, team.finishedLegs + 1});
  };
  const bool allLegs = team.finishedLegs == legs;
  // The last team has nothing to be compared with, so its own progress alone closes the list.
  if (below == nullptr) {
    if (allLegs)
      separators.append({SeparatorKind::LegFinish, team.finishedLegs});
    else
      running();
    return separators;
  }
  // Tested before the legs are compared, because this border replaces the progress separators: a
  // team with 1 finished leg above a restarted team with 3 gets NoRestart alone.
  if (below->restarted && !team.restarted && rankRestartTeamLower) {
    separators.append({SeparatorKind::NoRestart, 0});
    return separators;
  }
  // Both teams run the same leg, so a leg separator would say nothing new and only a different
  // point counts. Latest point 3 above 2, each with 1 finished leg, gives Intermediate for leg 2;
  // equal points give none.
  if (team.finishedLegs == below->finishedLegs) {
    if (team.latestPoint != below->latestPoint && team.latestPoint >= 1)
      separators.append({SeparatorKind::Intermediate, team.finishedLegs + 1});
    return separators;
  }
  // The finished legs differ here. With 3 legs, a team with 3 above one with 2 gives LegFinish for
  // leg 3; a team with 2 above one with 1 goes through running() for leg 3.
  if (allLegs)
    separators.append({SeparatorKind::LegFinish, team.finishedLegs});
  else
    running();
  return separators;
}

QList<ctlRelayRankView::RankRow> ctlRelayRankView::Rows(const clsRelayClassData* relayClass,
                                                        bool rankRestartTeamLower) {
  QList<RankRow> rows;
  if (relayClass == nullptr) return rows;
  const OrvikClient2::clsRelayResultList& list = relayClass->RelayResultList();
  // Positions in the result list count from 1. The team pointers put into the rows are borrowed
  // from that list.
  for (int position = 1; position <= list.Count(); ++position) {
    clsRelayTeamData* team = list.RelayTeamData(position);
    rows.append({team, QString()});
    const clsRelayTeamData* below =
        position < list.Count() ? list.RelayTeamData(position + 1) : nullptr;
    const Progress belowProgress = below != nullptr ? ProgressOf(*below) : Progress();
    for (const Separator& separator :
         SeparatorsBelow(ProgressOf(*team), below != nullptr ? &belowProgress : nullptr,
                         relayClass->MemberCount(), rankRestartTeamLower)) {
      // A separator takes two rows, its text and an empty one that WriteGrid draws as a thin
      // spacer. A finished team above a last team that is running and has passed a point gives 1 +
      // 2 + 1 + 4 = 8 rows.
      rows.append({nullptr, SeparatorText(separator, *relayClass, *team)});
      rows.append({nullptr, QString()});
    }
  }
  return rows;
}

bool ctlRelayRankView::RankRestartTeamLower() const {
  const OrvikClient2::clsDataSystem* dataSystem = DataSystem();
  const OrvikClient2::clsEventData* eventData =
      dataSystem != nullptr ? dataSystem->EventDataObject() : nullptr;
  // Without a data system or event data the answer is false, which turns the NoRestart separator
  // off.
  return eventData != nullptr && eventData->RankRestartTeamLower();
}

void ctlRelayRankView::WriteGrid(clsRelayClassData* relayClass) {
  rows_ = Rows(relayClass, RankRestartTeamLower());
  MergeGridTable& table = WritableTable();
  // One row for the header and at least one below it, so an empty ranking still gives 2 rows. The
  // explicit int is needed because size() may return a wider type than the literal 1.
  table.BeginFill(std::max<int>(rows_.size(), 1) + 1, kRankColumnCount);
  for (int column = 0; column < kRankColumnCount; ++column) {
    table.SetColumnWidth(column, kRankColumns[column].widthTwips);
    table.SetColumnAlignment(column, kRankColumns[column].alignment);
    table.SetText(0, column, GetResourceText(kRankColumns[column].headerKey));
  }
  table.SetMerging(true);
  const QString arrow = GetResourceText("RES_UPPER_ARROW") + u' ';
  for (int index = 0; index < rows_.size(); ++index) {
    const int row = index + 1;
    const RankRow& entry = rows_.at(index);
    if (entry.team != nullptr) {
      table.SetText(row, 0, entry.team->RankToString());
      table.SetText(row, 1, entry.team->ResultToString(-1, false));
      table.SetText(row, 2, entry.team->TeamNumberToString(QStringLiteral("\\[00\\]")));
      table.SetText(row, 3, entry.team->TeamName());
      table.SetText(row, 4, entry.team->Memo());
      table.SetRowHeight(row, kRankTeamRowHeight);
      continue;
    }
    // From here on the row is a separator or a spacer; team rows have left the loop body above and
    // are not marked mergeable.
    table.SetRowMergeable(row, true);
    if (entry.text.isEmpty()) {
      table.SetRowHeight(row, kRankSpacerRowHeight);
      continue;
    }
    // The same text goes into the name and memo columns, so that merging can show it as one wide
    // cell. Different texts would leave two separate cells.
    table.SetText(row, 3, arrow + entry.text);
    table.SetText(row, 4, arrow + entry.text);
    table.SetRowHeight(row, kRankSeparatorRowHeight);
  }
  table.EndFill();
}

QString ctlRelayRankView::TeamOfRow(int row) const {
  // Grid row 1 is rows_ index 0. The header falls out by the lower bound and the blank row of an
  // empty ranking by the upper one; separators have no team and also give an empty id.
  if (ClassCombo()->RelayClassData() == nullptr || row < 1 || row > rows_.size()) return QString();
  const clsRelayTeamData* team = rows_.at(row - 1).team;
  return team != nullptr ? team->ObjectId() : QString();
}

ORVIK_REGISTER_CONTROL(ctlRelayRankView)

}  // namespace OrvikClientCtrl2
