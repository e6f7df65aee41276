/*
 * Fills the grid of one relay class with a header row, then one row a team in the order of the
 * class's entry list, and a column for each leg. The constructor hands the base a row-to-team
 * lookup and draws the grid without a class; WriteGrid later rewrites it for the class it is
 * given. TeamOfRow goes the other way and reads the team number back from the first cell, so the
 * text WriteGrid puts there is also the key of the lookup.
 */
#include "controls/relayviews/ctlRelayOrderView.h"

#include "client/data/clsRelayData.h"
#include "client/entities/clsRelayClassData.h"
#include "client/entities/clsRelayEntryList.h"
#include "client/entities/clsRelayTeamData.h"
#include "client/entities/clsRunnerData.h"
#include "common/basCommonFunctionResources.h"
#include "controls/relayviews/MergeGridTable.h"
#include "controls/shell/ControlFactory.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;

struct OrderColumn {
  const char* headerKey;
  int widthTwips;
  Qt::Alignment alignment;
};
constexpr OrderColumn kOrderColumns[] = {
    {"RES_CONTROL_TEAM_NUMBER", 840, Qt::AlignRight},
    {"RES_CONTROL_TEAM_NAME", 1800, Qt::AlignLeft},
    {"RES_CONTROL_MEMO", 900, Qt::AlignLeft},
};
// Must equal the number of entries in kOrderColumns: WriteGrid indexes that array up to this count
// and puts the legs right after it.
constexpr int kOrderFixedColumns = 3;
constexpr int kOrderLegWidth = 1200;

}  // namespace

ctlRelayOrderView::ctlRelayOrderView(QWidget* parent)
    : RelayPaneView(QStringLiteral("RES_CONTROL_RELAY_ORDER_VIEW"), parent) {
  SetRowObjects({}, [this](int row) { return TeamOfRow(row); });
  WriteGrid(nullptr);
}

void ctlRelayOrderView::WriteGrid(OrvikClient2::clsRelayClassData* relayClass) {
  MergeGridTable& table = WritableTable();
  const OrvikClient2::clsRelayEntryList* entries =
      relayClass != nullptr ? &relayClass->RelayEntryList() : nullptr;
  const int teams = entries != nullptr ? entries->Count() : 0;
  const int legs = teams > 0 ? relayClass->MemberCount() : 0;
  // Without teams one blank row stays under the header and the leg columns go: 4 teams with 3 legs
  // give 5 rows by 6 columns, no team gives 2 by 3.
  table.BeginFill(teams + 1 + (teams == 0 ? 1 : 0), kOrderFixedColumns + legs);
  for (int column = 0; column < kOrderFixedColumns; ++column) {
    table.SetColumnWidth(column, kOrderColumns[column].widthTwips);
    table.SetColumnAlignment(column, kOrderColumns[column].alignment);
    table.SetText(0, column, GetResourceText(kOrderColumns[column].headerKey));
  }
  for (int leg = 1; leg <= legs; ++leg) {
    // Legs count from 1 and columns from 0, so leg 1 stands in column 3.
    const int column = kOrderFixedColumns - 1 + leg;
    table.SetColumnWidth(column, kOrderLegWidth);
    table.SetColumnAlignment(column, Qt::AlignLeft);
    table.SetText(0, column, LegHeader(leg));
  }
  for (int row = 1; row <= teams; ++row) {
    const OrvikClient2::clsRelayTeamData* team = entries->RelayTeamData(row);
    table.SetText(row, 0, team->TeamNumberToString(QStringLiteral("\\[00\\]")));
    table.SetText(row, 1, team->TeamName());
    table.SetText(row, 2, team->Memo());
    for (int leg = 1; leg <= legs; ++leg) {
      const OrvikClient2::clsRunnerData* runner = team->Member(leg);
      table.SetText(row, kOrderFixedColumns - 1 + leg,
                    runner != nullptr ? runner->RunnerName() : QString());
    }
  }
  table.EndFill();
}

// The team of the number in the row's first cell.
QString ctlRelayOrderView::TeamOfRow(int row) const {
  const int number = TeamNumberOfCell(Table().Text(row, 0));
  if (RelayData() == nullptr || number == 0) return QString();
  const OrvikClient2::clsRelayTeamData* team =
      RelayData()->RelayTeamData(QStringLiteral("RELAY_TEAM_%1").arg(number));
  return team != nullptr ? team->ObjectId() : QString();
}

ORVIK_REGISTER_CONTROL(ctlRelayOrderView)

}  // namespace OrvikClientCtrl2
