/*
 * Writes the entry list of a team class into a merge grid, with a heading row, one row a team and
 * as many member columns as the largest team needs. The constructor writes an empty grid, and the
 * same method later replaces it for a given class. All cells are written between BeginFill and
 * EndFill.
 */
#include "controls/relayviews/ctlTeamEntryView.h"

#include "client/entities/clsRunnerData.h"
#include "client/score/clsTeamClassData.h"
#include "client/score/clsTeamData.h"
#include "client/score/clsTeamEntryList.h"
#include "common/basCommonFunctionResources.h"
#include "controls/relayviews/MergeGridTable.h"
#include "controls/shell/ControlFactory.h"

namespace OrvikClientCtrl2 {

namespace {

constexpr int kFixedColumns = 3;
constexpr int kEntryMemberColumnWidth = 1500;

}  // namespace

ctlTeamEntryView::ctlTeamEntryView(QWidget* parent)
    : TeamPaneView(QStringLiteral("RES_TITLE_TEAM_ENTRY_LIST_VIEW"), 0, parent) {
  // The base constructor cannot reach this override, so the empty grid is written here.
  WriteGrid(nullptr);
}

void ctlTeamEntryView::WriteGrid(const OrvikClient2::clsTeamClassData* teamClass) {
  MergeGridTable& table = WritableTable();
  const int teams = teamClass != nullptr ? teamClass->TeamEntryList().Count() : 0;
  // Without teams there are no member columns, and a null class is not touched.
  const int members = teams > 0 ? teamClass->MaxMemberCount() : 0;
  // Five teams of at most four members give 6 rows and 7 columns; no teams still give a heading
  // and one blank row.
  table.BeginFill(teams > 0 ? teams + 1 : 2, kFixedColumns + members);
  table.SetHeadedColumns({{"RES_CONTROL_TEAM_NUMBER", 840, Qt::AlignRight},
                          {"RES_CONTROL_TEAM_NAME", 1800, Qt::AlignLeft},
                          {"RES_CONTROL_MEMO", 900, Qt::AlignLeft}});
  const QString memberHeader = Common::basCommonFunction::GetResourceText("RES_LABEL_TEAM_MEMBER");
  for (int member = 1; member <= members; ++member) {
    // Members count from 1 and columns from 0, so member 1 lands in column 3, right after the
    // fixed ones.
    const int column = kFixedColumns - 1 + member;
    table.SetColumnWidth(column, kEntryMemberColumnWidth);
    table.SetColumnAlignment(column, Qt::AlignLeft);
    table.SetText(0, column, memberHeader + QString::number(member));
  }
  for (int row = 1; row <= teams; ++row) {
    const OrvikClient2::clsTeamData* team = teamClass->TeamEntryList().TeamData(row);
    table.SetText(row, 0, team->TeamNumberToString(QStringLiteral("\\[00\\]")));
    table.SetText(row, 1, team->TeamName());
    table.SetText(row, 2, team->Memo());
    for (int member = 1; member <= members; ++member) {
      // An unfilled slot gives nullptr and leaves its cell empty.
      const OrvikClient2::clsRunnerData* runner = team->Member(member);
      table.SetText(row, kFixedColumns - 1 + member,
                    runner != nullptr ? runner->RunnerName() : QString());
    }
  }
  table.EndFill();
}

ORVIK_REGISTER_CONTROL(ctlTeamEntryView)

}  // namespace OrvikClientCtrl2
