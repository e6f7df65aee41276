/*
 * Writes the ranked teams of a team class into a merge grid of six fixed columns under a heading
 * row. The constructor starts with an empty grid, and the same method rewrites the whole grid for
 * a given class.
 */
#include "controls/relayviews/ctlTeamResultView.h"

#include "client/score/clsTeamClassData.h"
#include "client/score/clsTeamData.h"
#include "client/score/clsTeamResultList.h"
#include "controls/relayviews/MergeGridTable.h"
#include "controls/shell/ControlFactory.h"

namespace OrvikClientCtrl2 {

ctlTeamResultView::ctlTeamResultView(QWidget* parent)
    : TeamPaneView(QStringLiteral("RES_TITLE_TEAM_RESULT_LIST_VIEW"), 3, parent) {
  // Called here because a virtual call from the base constructor would not reach this class.
  WriteGrid(nullptr);
}

void ctlTeamResultView::WriteGrid(const OrvikClient2::clsTeamClassData* teamClass) {
  MergeGridTable& table = WritableTable();
  const int teams = teamClass != nullptr ? teamClass->TeamResultList().Count() : 0;
  // Twelve teams give 13 rows; none give 2, the heading and a blank row. The 6 must match the
  // headed columns below and the cells written per team.
  table.BeginFill(teams > 0 ? teams + 1 : 2, 6);
  table.SetHeadedColumns({{"RES_CLIENT_CONTROL_RANK", 600, Qt::AlignRight},
                          {"RES_CLIENT_CONTROL_RESULT", 900, Qt::AlignRight},
                          {"RES_LABEL_FINISHED_MEMBER_COUNT", 900, Qt::AlignRight},
                          {"RES_CONTROL_TEAM_NUMBER", 960, Qt::AlignRight},
                          {"RES_CONTROL_TEAM_NAME", 1800, Qt::AlignLeft},
                          {"RES_CONTROL_MEMO", 900, Qt::AlignLeft}});
  // List positions count from 1 and row 0 is the heading, so row and position are the same number.
  // A null class has a count of 0 and skips the loop.
  for (int row = 1; row <= teams; ++row) {
    const OrvikClient2::clsTeamData* team = teamClass->TeamResultList().TeamData(row);
    table.SetText(row, 0, team->RankToString());
    table.SetText(row, 1, team->Result());
    table.SetText(row, 2, QString::number(team->RankedMemberCount()));
    table.SetText(row, 3, team->TeamNumberToString(QStringLiteral("\\[00\\]")));
    table.SetText(row, 4, team->TeamName());
    table.SetText(row, 5, team->Memo());
  }
  table.EndFill();
}

ORVIK_REGISTER_CONTROL(ctlTeamResultView)

}  // namespace OrvikClientCtrl2
