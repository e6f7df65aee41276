/*
 * Lays out the teams of a class as equal blocks of rows and maps a grid row back to its team. Fill
 * writes the blocks and TeamOfRow reverses the same arithmetic, so both must take the block size
 * from BlockRows. Columns 0 to 2 hold number, name and memo, and stage n stands in column n + 2.
 */
#include "forkrelay/views/ctlForkRelayEntryView.h"

#include <QTableView>

#include "client/entities/clsRunnerData.h"
#include "common/ContentWidth.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "forkrelay/basForkRelay.h"
#include "forkrelay/data/clsForkRelayClassData.h"
#include "forkrelay/data/clsForkRelayEntryList.h"
#include "forkrelay/data/clsForkRelayTeamData.h"
#include "forkrelay/views/ForkRelayGridTable.h"
#include "forkrelay/views/ctlForkRelayClassCombo.h"

namespace OrvikForkRelay2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

constexpr Qt::Alignment kEntryRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kEntryLeft = Qt::AlignLeft | Qt::AlignVCenter;
// Widths of the number, name and memo columns, in that order.
const QList<int> kEntryFirstWidths{840, 1800, 900};
constexpr int kEntryStageWidth = 1050;

}  // namespace

ctlForkRelayEntryView::ctlForkRelayEntryView(QWidget* parent)
    : ForkRelayClassGridView(QStringLiteral("RES_CAPTION_FORK_RELAY_ENTRY_VIEW"),
                             QStringLiteral("ctlForkRelayEntryView"), parent) {
  // These three headings are written only here. Fill relies on Reset to carry them over, and so
  // must never go below three columns.
  ForkRelayGridTable& table = GridTable();
  // The first form: number, name and memo over one empty row.
  table.Reset(2, 3);
  table.At(0, 0).text = GetResourceText("RES_LABEL_TEAM_NUMBER");
  table.At(0, 1).text = GetResourceText("RES_LABEL_TEAM_NAME");
  table.At(0, 2).text = GetResourceText("RES_LABEL_MEMO");
  table.SetAlignment(0, kEntryRight, kEntryLeft);
  table.SetAlignment(1, kEntryLeft, kEntryLeft);
  table.SetAlignment(2, kEntryLeft, kEntryLeft);
  Common::ContentWidth::SetColumnWidths(Grid(), kEntryFirstWidths);
}

int ctlForkRelayEntryView::BlockRows(const clsForkRelayClassData& classData) {
  return classData.StageMemberMaxCount() + 1;
}

QString ctlForkRelayEntryView::TeamOfRow(int row) const {
  const clsForkRelayClassData* classData = ClassCombo()->ForkRelayClassData();
  if (classData == nullptr || row <= 0) return QString();
  // Row 0 is the heading, so counting starts at row 1. With 4 rows a block, rows 1 to 4 give
  // position 1 and row 5 gives (5 - 1) / 4 + 1 = 2; the separator, row 4, belongs to the team
  // above it.
  const int position = (row - 1) / BlockRows(*classData) + 1;
  const clsForkRelayEntryList& list = classData->ForkRelayEntryList();
  // Also catches the single empty row shown for a class without teams.
  if (position > list.Count()) return QString();
  return list.ForkRelayTeamData(position)->ObjectID();
}

void ctlForkRelayEntryView::Fill(clsForkRelayClassData* classData) {
  ForkRelayGridTable& table = GridTable();
  QTableView* grid = Grid();
  RefillHidden([&table, grid, classData] {
    const int teams = classData != nullptr ? classData->ForkRelayEntryList().Count() : 0;
    if (teams == 0) {
      table.Reset(2, 3);
      Common::ContentWidth::SetColumnWidths(grid, kEntryFirstWidths);
      grid->setCurrentIndex(table.index(1, 0));
      return;
    }
    const int stages = classData->StageCount();
    const int blockRows = BlockRows(*classData);
    // Two teams of 4 rows and 3 stages make 9 rows and 6 columns. This must come before the texts
    // and row heights, since it empties the data cells and creates the rows.
    table.Reset(blockRows * teams + 1, stages + 3);
    for (int stage = 1; stage <= stages; ++stage) {
      const int column = stage + 2;
      table.SetAlignment(column, kEntryLeft, kEntryLeft);
      table.At(0, column).text = basForkRelay::FormatStageOrdinal(stage);
    }
    const clsForkRelayEntryList& list = classData->ForkRelayEntryList();
    for (int position = 1; position <= teams; ++position) {
      const clsForkRelayTeamData& team = *list.ForkRelayTeamData(position);
      const int first = blockRows * (position - 1) + 1;
      table.At(first, 0).text =
          QStringLiteral("[%1]").arg(team.TeamNumberToString(QStringLiteral("00")));
      table.At(first, 1).text = team.TeamName();
      table.At(first, 2).text = team.Memo();
      for (int stage = 1; stage <= stages && stage <= team.StageCount(); ++stage) {
        // The bound on slot keeps members off the separator and out of the next block: with 4 rows
        // a block, slot 3 lands on first + 2 and the separator is first + 3.
        for (int slot = 1; slot <= team.StageMemberCount(stage) && slot < blockRows; ++slot) {
          const OrvikClient2::clsRunnerData* member = team.Member(stage, slot);
          table.At(first + slot - 1, stage + 2).text =
              member != nullptr ? member->RunnerName() : QStringLiteral("-");
        }
      }
      for (int row = first; row < first + blockRows - 1; ++row)
        grid->setRowHeight(row, ToPixels(240));
      // The block's last row is the thin separator.
      grid->setRowHeight(first + blockRows - 1, ToPixels(30));
    }
    // A name wider than its stage column widens it.
    Common::ContentWidth::SetColumnWidths(
        grid, kEntryFirstWidths + QList<int>(stages, kEntryStageWidth));
    // Row 1 is the first row that can stand for a team.
    grid->setCurrentIndex(table.index(1, 0));
  });
  // The early return leaves only the lambda, so a fill without teams is signalled too.
  emit Filled();
}

}  // namespace OrvikForkRelay2
