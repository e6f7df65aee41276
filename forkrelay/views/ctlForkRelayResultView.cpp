/*
 * Turns the class handed to Fill into a grid whose row 0 holds the headings and whose further rows
 * form one block of equal height per team. BlockRows gives that height, and Fill and WriteTeam
 * write by it while TeamOfRow uses it to turn a clicked row back into a team. A change to the
 * block's layout therefore has to be made in all of them. Columns 0 and 1 hold rank and name;
 * stage s owns columns 2s and 2s+1.
 */
#include "forkrelay/views/ctlForkRelayResultView.h"

#include <QTableView>

#include "client/base/OrvikEntityTypes.h"
#include "client/entities/clsRunnerData.h"
#include "common/CbasGeneralText.h"
#include "common/ContentWidth.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "forkrelay/basForkRelay.h"
#include "forkrelay/data/clsForkRelayClassData.h"
#include "forkrelay/data/clsForkRelayResultList.h"
#include "forkrelay/data/clsForkRelayTeamData.h"
#include "forkrelay/views/ForkRelayGridTable.h"
#include "forkrelay/views/ctlForkRelayClassCombo.h"

namespace OrvikForkRelay2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

const QString kTimePattern = QStringLiteral("h\\:nn\\:ss");
const QColor kTeamBack(0, 32, 128);
const QColor kNameBack(221, 221, 238);
const QColor kFinishedBack(255, 238, 187);
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
// Widths in twips: a stage column narrower than the first value is set to the second on a refill,
// a wider one keeps its width.
constexpr int kStageWidthKept = 1200;
constexpr int kStageWidth = 1560;

}  // namespace

ctlForkRelayResultView::ctlForkRelayResultView(QWidget* parent)
    : ForkRelayClassGridView(QStringLiteral("RES_CAPTION_FORK_RELAY_RESULT_VIEW"),
                             QStringLiteral("ctlForkRelayResultView"), parent) {
  ForkRelayGridTable* table = &GridTable();
  QTableView* grid = Grid();
  // The first form: rank, team and one empty column.
  table->Reset(2, 3);
  table->At(0, 0).text = GetResourceText("RES_LABEL_RANK");
  table->At(0, 1).text = GetResourceText("RES_LABEL_TEAM_NAME");
  table->SetAlignment(0, kRight, kLeft);
  table->SetAlignment(1, kLeft, kLeft);
  table->SetAlignment(2, kLeft, kLeft);
  Common::ContentWidth::SetColumnWidths(grid, {600, 2100, 900});
}

// A block is the team row, one row per member and the separator, so 5 members give 7 rows. The
// minimum of 4 leaves two rows between team row and separator: with 3, the result, written at
// first + blockRows - 3, would land on the team name.
int ctlForkRelayResultView::BlockRows(const clsForkRelayClassData& classData) {
  return std::max(4, classData.StageMemberMaxCount() + 2);
}

QString ctlForkRelayResultView::TeamOfRow(int row) const {
  const clsForkRelayClassData* classData = ClassCombo()->ForkRelayClassData();
  // Row 0 is the heading and belongs to no team.
  if (classData == nullptr || row <= 0) return QString();
  // Positions count from 1. With blocks of 5 rows, rows 1 to 5 give position 1, the separator in
  // row 5 included, and row 6 gives 5 / 5 + 1 = 2.
  const int position = (row - 1) / BlockRows(*classData) + 1;
  const clsForkRelayResultList& list = classData->ForkRelayResultList();
  if (position > list.Count()) return QString();
  return list.ForkRelayTeamData(position)->ObjectID();
}

void ctlForkRelayResultView::WriteTeam(int first, int blockRows, const clsForkRelayTeamData& team) {
  ForkRelayGridTable* table = &GridTable();
  table->At(first, 0).text = team.RankToString();
  table->At(first, 1).text = QStringLiteral("[%1] %2")
                                  .arg(team.TeamNumberToString(QStringLiteral("00")), team.TeamName());
  // Result and memo take the last two rows above the separator, whatever the number of members.
  table->At(first + blockRows - 3, 1).text = team.ResultToString();
  table->At(first + blockRows - 2, 1).text = team.Memo();
  for (int column = 0; column < table->Columns(); ++column) {
    auto& cell = table->At(first, column);
    cell.bold = true;
    cell.fore = Qt::white;
    cell.back = kTeamBack;
  }
  // Stops before the separator row, which keeps its plain background.
  for (int row = first + 1; row <= first + blockRows - 2; ++row)
    for (int column = 0; column <= 1; ++column) {
      auto& cell = table->At(row, column);
      cell.bold = true;
      cell.back = kNameBack;
    }
  for (int stage = 1; stage <= team.StageCount(); ++stage) {
    const int column = 2 * stage;
    table->At(first, column).text = team.ElapseTimeToString(stage, kTimePattern);
    table->At(first, column + 1).text = team.ElapseRankToString(stage);
    // The second bound keeps a long stage out of the separator and the next team's block.
    for (int slot = 1; slot <= team.StageMemberCount(stage) && slot <= blockRows - 2; ++slot) {
      auto& name = table->At(first + slot, column);
      auto& rank = table->At(first + slot, column + 1);
      const OrvikClient2::clsRunnerData* member = team.Member(stage, slot);
      // An unfilled slot still shows a dash, so later members stay on the row of their slot
      // number.
      if (member == nullptr) {
        name.text = QStringLiteral("-");
        continue;
      }
      // Without a finish there is no result or rank to show, and the cell keeps its plain
      // background.
      if (member->Status() == OrvikClient2::OrvikRunnerStatus::orsNotFinish) {
        name.text = Common::CbasGeneral::RemoveSpaces(member->RunnerName());
        continue;
      }
      name.text = (member->RunnerName() + QLatin1Char(' ') +
                   team.MemberFinishResultToString(stage, slot)).trimmed();
      rank.text = team.MemberFinishRankToString(stage, slot);
      name.back = rank.back = kFinishedBack;
    }
  }
}

void ctlForkRelayResultView::Fill(clsForkRelayClassData* classData) {
  ForkRelayGridTable* table = &GridTable();
  QTableView* grid = Grid();
  RefillHidden([this, table, grid, classData] {
    // No class and a class without results take the same path: two rows and no stage columns.
    const int teams = classData != nullptr ? classData->ForkRelayResultList().Count() : 0;
    QList<int> widths{600, 2100};
    if (teams == 0) {
      table->Reset(2, 2);
    } else {
      const int stages = classData->StageCount();
      const int blockRows = BlockRows(*classData);
      // Read before the reset, which fits the columns to the old widths.
      for (int stage = 1; stage <= stages; ++stage) {
        // The grid reports pixels while the width list is in twips. A stage column left at 900
        // comes out at 1560, one the user drew to 2000 stays about there, and a column the grid
        // does not have yet reports 0 and also gets 1560.
        const int width = grid->columnWidth(2 * stage) * Common::frmTwips::kTwipsPerPixel;
        widths << (width < kStageWidthKept ? kStageWidth : width) << 300;
      }
      // One heading row plus the blocks: 3 teams of 5 rows and 4 stages give 16 rows and 10
      // columns.
      table->Reset(blockRows * teams + 1, 2 * stages + 2);
      for (int stage = 1; stage <= stages; ++stage) {
        const int column = 2 * stage;
        table->SetAlignment(column, kRight, kRight);
        table->SetAlignment(column + 1, kRight, kRight);
        table->At(0, column).text = basForkRelay::FormatStageOrdinal(stage);
        table->At(0, column + 1).text.clear();
      }
      const clsForkRelayResultList& list = classData->ForkRelayResultList();
      for (int position = 1; position <= teams; ++position) {
        const int first = blockRows * (position - 1) + 1;
        WriteTeam(first, blockRows, *list.ForkRelayTeamData(position));
        for (int row = first; row < first + blockRows - 1; ++row)
          grid->setRowHeight(row, ToPixels(240));
        // The last row of the block is kept thin to act as the separator.
        grid->setRowHeight(first + blockRows - 1, ToPixels(30));
      }
    }
    // A finish result wider than its stage column widens it.
    Common::ContentWidth::SetColumnWidths(grid, widths);
    // Row 1 exists even in the empty form, which has two rows.
    grid->setCurrentIndex(table->index(1, 0));
  });
  // Sent for an empty or missing class too.
  emit Filled();
}

}  // namespace OrvikForkRelay2
