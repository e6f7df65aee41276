/*
 * Draws the results of a relay class as blocks of four grid rows a team, with a pair of columns
 * for each leg or, with intermediate points on, for each point and the finish of each leg. The
 * tools above the grid decide the layout and the figures; changing one calls FillForSelector,
 * which passes the selected class to the base's Fill. WriteGrid reads the tool states afresh and
 * takes cell positions from ColumnsOfLeg and ColumnCount, which must agree with each other. The
 * busy_ flag keeps changes WriteGrid makes to the tools from starting another fill.
 */
#include "controls/relayviews/ctlRelayResultView.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QScopeGuard>

#include "client/entities/clsRelayClassData.h"
#include "client/entities/clsRelayResultList.h"
#include "client/entities/clsRelayTeamData.h"
#include "client/entities/clsRunnerData.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/relayviews/MergeGrid.h"
#include "controls/relayviews/MergeGridTable.h"
#include "controls/relayviews/ctlRelayClassCombo.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/WidgetColors.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;
using OrvikClient2::clsRelayClassData;
using OrvikClient2::clsRelayTeamData;
using OrvikClient2::clsRunnerData;

struct ResultColumn {
  const char* headerKey;
  int widthTwips;
  Qt::Alignment alignment;
};
constexpr ResultColumn kResultFixedColumns[] = {
    {"RES_CLIENT_CONTROL_RANK", 480, Qt::AlignRight},
    {"RES_CONTROL_TEAM_NUMBER", 600, Qt::AlignRight},
    {"RES_CONTROL_TEAM_NAME", 1800, Qt::AlignLeft},
};
// Must match the entries of kResultFixedColumns; ColumnsOfLeg and ColumnCount also build on it.
constexpr int kResultFixedCount = 3;
// Serves both as the width of the column in front of a leg and as the height of the row that
// closes a team's block.
constexpr int kResultSeparatorTwips = 30;
const QColor kResultFigureColor(64, 64, 64);
const QString kResultTimeFormat = QStringLiteral("h\\:nn\\:ss");

// Where a leg's cells stand: its first pair's column, the number of pairs
// (the last one is the leg's finish) and the widths of a pair's cells.
struct LegColumns {
  int firstPair;
  int pairs;
  int firstWidth;
  int secondWidth;
};

LegColumns ColumnsOfLeg(int leg, int points, bool intermediate) {
  // The plain layout has one pair a leg right after the fixed columns: leg 1 starts at column 3,
  // leg 2 at column 5.
  if (!intermediate) return {2 * leg + 1, 1, 810, 390};
  // A leg's block is one separator column plus a pair for each point and one for the finish. With
  // 2 points that is 7 columns: leg 1 has its separator at 3 and its first pair at 4, leg 2 at 10
  // and 11.
  const int block = 2 * (points + 1) + 1;
  return {kResultFixedCount + block * (leg - 1) + 1, points + 1, 690, 360};
}

int ColumnCount(int legs, int points, bool intermediate) {
  // Has to end exactly behind the last pair of ColumnsOfLeg: 2 legs with 2 points give 17 columns,
  // the last pair being 15 and 16; without points shown they give 7.
  return intermediate ? (2 * (points + 1) + 1) * legs + kResultFixedCount
                      : 2 * legs + kResultFixedCount;
}

QCheckBox* NewToolBox(QWidget* parent, const QString& name, const char* captionKey) {
  auto* box = new QCheckBox(GetResourceText(captionKey), parent);
  box->setObjectName(name);
  SetWidgetColor(box, QPalette::Window, QColor(176, 176, 176));
  return box;
}

QRadioButton* NewRankOption(QWidget* parent, const QString& name, const char* captionKey) {
  auto* option = new QRadioButton(GetResourceText(captionKey), parent);
  option->setObjectName(name);
  Common::basCommonFunction::ApplyControlFont(option, 1, false, false);
  return option;
}

// A tool sized to its caption text plus 360 twips.
void FitToCaption(QAbstractButton* tool) {
  // Measures with the tool's current font, so the font must be applied before this runs.
  // LayoutMoreTools relies on the same 360 twips.
  tool->resize(tool->fontMetrics().horizontalAdvance(tool->text()) + ToPixels(360),
               tool->sizeHint().height());
}

}  // namespace

ctlRelayResultView::ctlRelayResultView(QWidget* parent)
    : RelayPaneView(QStringLiteral("RES_CONTROL_RELAY_RESULT_VIEW"), parent),
      chkCourse_(NewToolBox(this, QStringLiteral("chkCourse"), "RES_CONTROL_COURSE")),
      chkIntermediate_(
          NewToolBox(this, QStringLiteral("chkIntermediate"), "RES_CONTROL_INTERMEDIATE")),
      lblRank_(new QLabel(GetResourceText("RES_CLIENT_CONTROL_RANK"), this)),
      optRank0_(NewRankOption(this, QStringLiteral("optRank0"), "RES_CLIENT_CONTROL_CLASS")),
      optRank1_(NewRankOption(this, QStringLiteral("optRank1"), "RES_CONTROL_COURSE")),
      chkRoughView_(NewToolBox(this, QStringLiteral("chkRoughView"), "RES_LABEL_ROUGH_VIEW")) {
  lblRank_->setObjectName(QStringLiteral("lblRank"));
  lblRank_->setTextFormat(Qt::PlainText);
  for (QWidget* tool : {static_cast<QWidget*>(chkCourse_), static_cast<QWidget*>(chkIntermediate_),
                        static_cast<QWidget*>(lblRank_)})
    Common::basCommonFunction::ApplyControlFont(tool, 1, false, false);
  Common::basCommonFunction::ApplyControlFont(chkRoughView_, 1, false, false);
  lblRank_->adjustSize();
  for (QAbstractButton* tool :
       {static_cast<QAbstractButton*>(chkCourse_), static_cast<QAbstractButton*>(chkIntermediate_),
        static_cast<QAbstractButton*>(optRank0_), static_cast<QAbstractButton*>(optRank1_),
        static_cast<QAbstractButton*>(chkRoughView_)})
    FitToCaption(tool);
  auto* rankGroup = new QButtonGroup(this);
  rankGroup->addButton(optRank0_, 0);
  rankGroup->addButton(optRank1_, 1);
  // Both initial states are set before the signals are connected below, so they start no fill.
  optRank0_->setChecked(true);
  chkRoughView_->setChecked(true);
  for (QWidget* tool : {static_cast<QWidget*>(chkCourse_), static_cast<QWidget*>(chkIntermediate_),
                        static_cast<QWidget*>(lblRank_), static_cast<QWidget*>(optRank0_),
                        static_cast<QWidget*>(optRank1_), static_cast<QWidget*>(chkRoughView_)})
    tool->raise();

  // Builds a slot that refills unless a fill is running. The routine name is kept as a bare
  // pointer, so callers must pass text that outlives the connection, such as a literal.
  const auto refill = [this](const char* routine) {
    return [this, routine] {
      Common::RunEventHandler(QLatin1String(routine), [this] {
        if (!busy_) FillForSelector();
      });
    };
  };
  connect(chkCourse_, &QCheckBox::toggled, this, refill("ctlRelayResultView.chkCourse_Click"));
  connect(chkIntermediate_, &QCheckBox::toggled, this,
          refill("ctlRelayResultView.chkIntermediate_Click"));
  connect(rankGroup, &QButtonGroup::idToggled, this, [this](int, bool checked) {
    Common::RunEventHandler(QStringLiteral("ctlRelayResultView.optRank_Click"), [this, checked] {
      // Switching the option toggles two buttons, one off and one on; acting on the checked one
      // alone gives one fill instead of two.
      if (checked && !busy_) FillForSelector();
    });
  });
  connect(chkRoughView_, &QCheckBox::toggled, this, [this](bool rough) {
    Common::RunEventHandler(QStringLiteral("ctlRelayResultView.chkRoughView_Click"), [this, rough] {
      // The box says rough while the flag says detailed, hence the negation. The flag must be set
      // before the refill, since WriteGrid takes texts and merging from it.
      detailed_ = !rough;
      WritableTable().SetMerging(detailed_);
      if (!busy_) FillForSelector();
    });
  });
  SetRowObjects({}, [this](int row) { return TeamOfRow(row); });
  WriteGrid(nullptr);
}

void ctlRelayResultView::PrepareSelector() {
  ClassCombo()->setEventByDataSystem(true);
}

void ctlRelayResultView::FillForSelector() {
  Fill(ClassCombo()->RelayClassData());
}

void ctlRelayResultView::WriteGrid(clsRelayClassData* relayClass) {
  if (busy_) return;
  busy_ = true;
  // Clears the flag on every way out, including the early returns for no class and no teams.
  const auto done = qScopeGuard([this] { busy_ = false; });
  bool intermediate = chkIntermediate_->isChecked();
  const bool course = chkCourse_->isChecked();
  const bool classRank = optRank0_->isChecked();
  const int points = relayClass != nullptr ? relayClass->IntermediatePointTable().Count() : 0;
  // Without points to show, the tick is taken back and the box disabled. The local copy is cleared
  // too, because the rest of the fill works from it. Unticking emits toggled, which busy_ makes
  // harmless here.
  if (relayClass == nullptr || (points == 0 && intermediate)) {
    chkIntermediate_->setChecked(false);
    chkIntermediate_->setEnabled(false);
    intermediate = false;
  } else if (points > 0) {
    chkIntermediate_->setEnabled(true);
  }
  // Remembered once, so that setting and restoring the cursor stay paired even if visibility
  // changes during the fill. The constructor's fill runs before the view is shown and leaves the
  // cursor alone.
  const bool waiting = isVisible();
  if (waiting) QApplication::setOverrideCursor(Qt::WaitCursor);
  const auto cursorBack = qScopeGuard([waiting] {
    if (waiting) QApplication::restoreOverrideCursor();
  });

  MergeGridTable& table = WritableTable();
  const OrvikClient2::clsRelayResultList* list =
      relayClass != nullptr ? &relayClass->RelayResultList() : nullptr;
  const int teams = list != nullptr ? list->Count() : 0;
  const int legs = relayClass != nullptr ? relayClass->MemberCount() : 0;
  const bool plainEmpty = relayClass != nullptr && teams == 0;
  // A class without teams gets the plain leg layout even with the box ticked. Use this flag, not
  // intermediate, wherever columns are counted or placed, or the cells would not fit the grid.
  const bool layoutIntermediate = intermediate && teams > 0;
  const int columns =
      relayClass == nullptr ? kResultFixedCount : ColumnCount(legs, points, layoutIntermediate);
  // Three teams give 13 rows, the header and 3 blocks of 4; without teams the header and one blank
  // row remain.
  table.BeginFill(teams > 0 ? 4 * teams + 1 : 2, columns);
  table.SetMerging(detailed_);
  for (int column = 0; column < kResultFixedCount; ++column) {
    table.SetColumnWidth(column, kResultFixedColumns[column].widthTwips);
    table.SetColumnAlignment(column, kResultFixedColumns[column].alignment);
    table.SetText(0, column, GetResourceText(kResultFixedColumns[column].headerKey));
  }
  if (relayClass == nullptr) {
    table.EndFill();
    return;
  }
  for (int leg = 1; leg <= legs; ++leg) {
    const LegColumns place = ColumnsOfLeg(leg, points, layoutIntermediate);
    if (layoutIntermediate) table.SetColumnWidth(place.firstPair - 1, kResultSeparatorTwips);
    const QString header = LegHeader(leg);
    for (int pair = 0; pair < place.pairs; ++pair) {
      const int first = place.firstPair + 2 * pair;
      table.SetColumnWidth(first, place.firstWidth);
      table.SetColumnWidth(first + 1, place.secondWidth);
      table.SetColumnAlignment(first, Qt::AlignRight);
      table.SetColumnAlignment(first + 1, Qt::AlignRight);
      table.SetText(0, first, header);
      // In the detailed view the header is repeated in each cell of the leg so that equal
      // neighbours can merge into one; the rough view does not merge and leaves the second cell
      // blank.
      table.SetText(0, first + 1, detailed_ ? header : QString());
    }
  }
  table.SetRowMergeable(0, detailed_);
  if (plainEmpty) {
    table.EndFill();
    return;
  }
  for (int position = 1; position <= teams; ++position) {
    const clsRelayTeamData* team = list->RelayTeamData(position);
    // Blocks start right below the header: position 1 has its name in row 1, position 2 in row 5.
    // Result, elapsed and gap rows follow in that order.
    const int nameRow = 4 * position - 3;
    const int resultRow = nameRow + 1;
    const int elapsedRow = nameRow + 2;
    const int gapRow = nameRow + 3;
    for (int row : {resultRow, elapsedRow}) {
      table.SetRowTextColor(row, kResultFigureColor);
      // Overrides the column alignment across the whole row, so the team's result and memo stand
      // right in the name column, whose own alignment is left.
      for (int column = 0; column < columns; ++column)
        table.SetCellAlignment(row, column, Qt::AlignRight);
    }
    table.SetRowHeight(gapRow, kResultSeparatorTwips);
    table.SetRowMergeable(nameRow, layoutIntermediate || detailed_);
    table.SetText(nameRow, 0, team->RankToString());
    table.SetText(nameRow, 1, team->TeamNumberToString(QStringLiteral("\\[00\\]")));
    table.SetText(nameRow, 2, team->TeamName());
    table.SetText(resultRow, 2, team->ResultToString(-1, false));
    table.SetText(elapsedRow, 2, team->Memo());
    for (int leg = 1; leg <= legs; ++leg) {
      const LegColumns place = ColumnsOfLeg(leg, points, layoutIntermediate);
      const clsRunnerData* runner = team->Member(leg);
      const QString name = runner != nullptr ? runner->RunnerName() : QString();
      // Pairs count from 1 here, as the points do in the elapsed calls; the last pair is the
      // finish. With 2 points, pairs 1 and 2 are points and pair 3 is the finish.
      for (int pair = 1; pair <= place.pairs; ++pair) {
        const int first = place.firstPair + 2 * (pair - 1);
        table.SetCellAlignment(nameRow, first, Qt::AlignLeft);
        table.SetCellAlignment(nameRow, first + 1, Qt::AlignRight);
        const bool finish = pair == place.pairs;
        if (!finish) {
          // The rough view writes the runner's name once, at the leg's first point; the detailed
          // view repeats it in all cells for merging.
          table.SetText(nameRow, first, pair == 1 || detailed_ ? name : QString());
          table.SetText(nameRow, first + 1, detailed_ ? name : QString());
          table.SetText(elapsedRow, first,
                        team->ElapseInterTimeToString(leg, pair, kResultTimeFormat));
          table.SetText(elapsedRow, first + 1, team->ElapseInterRankToString(leg, pair));
          continue;
        }
        // In the plain layout the finish is the leg's only pair and must carry the name. With
        // points shown, pair 1 already has it, so the rough view leaves it out here.
        const bool firstNamed = !layoutIntermediate || detailed_;
        table.SetText(nameRow, first, firstNamed ? name : QString());
        QString second = detailed_ ? name : QString();
        // The course takes the place of the repeated name in the last cell, in full with points
        // shown and in its short form in the plain layout. A leg without a runner gets a blank
        // cell.
        if (course && runner != nullptr)
          second = layoutIntermediate ? runner->CourseName() : runner->CourseShortName();
        else if (course)
          second.clear();
        table.SetText(nameRow, first + 1, second);
        // Only the runner's own result and rank need a runner; the elapsed figures below come from
        // the team and are written either way.
        if (runner != nullptr) {
          table.SetText(resultRow, first, runner->ResultToString(-1, false));
          table.SetText(resultRow, first + 1,
                        classRank ? runner->RankToString() : runner->RankInCourseToString());
        }
        table.SetText(elapsedRow, first, team->ElapseFinishTimeToString(leg, kResultTimeFormat));
        table.SetText(elapsedRow, first + 1, team->ElapseFinishRankToString(leg));
      }
    }
  }
  table.EndFill();
  // Reached only with at least one team, so row 1 is the first team's name row.
  Grid()->setCurrentIndex(table.index(1, 0));
}

QString ctlRelayResultView::TeamOfRow(int row) const {
  const clsRelayClassData* relayClass = ClassCombo()->RelayClassData();
  if (relayClass == nullptr || row < 1) return QString();
  const OrvikClient2::clsRelayResultList& list = relayClass->RelayResultList();
  // Integer division finds the block from its rows: 1 to 3 give position 1, 5 to 7 give position
  // 2. The blank row of a class without teams gives position 1, which is beyond the count of 0,
  // and so an empty id.
  const int position = row / 4 + 1;
  return position <= list.Count() ? list.RelayTeamData(position)->ObjectId() : QString();
}

void ctlRelayResultView::LayoutMoreTools(int top) {
  const int toolTop = top + ToPixels(60);
  const QWidget* selector = ClassCombo();
  // The tools are placed from left to right, each from the place of the one before, so the order
  // of the moves matters. right() is the last pixel inside the widget, hence the + 1.
  chkCourse_->move(selector->geometry().right() + 1 + ToPixels(300), toolTop);
  const auto captionWidth = [](const QAbstractButton* tool) {
    return tool->fontMetrics().horizontalAdvance(tool->text());
  };
  // Caption width plus 360 twips is the width FitToCaption gave the box, so this one starts where
  // the course box ends. The 660 used next is that 360 plus a gap of 300; a change there has to be
  // followed here.
  chkIntermediate_->move(chkCourse_->x() + captionWidth(chkCourse_) + ToPixels(360), toolTop);
  lblRank_->move(chkIntermediate_->x() + captionWidth(chkIntermediate_) + ToPixels(660), toolTop);
  optRank0_->move(lblRank_->geometry().right() + 1 + ToPixels(120), toolTop);
  optRank1_->move(optRank0_->geometry().right() + 1 + ToPixels(60), toolTop);
  chkRoughView_->move(optRank1_->geometry().right() + 1 + ToPixels(300), toolTop);
}

ORVIK_REGISTER_CONTROL(ctlRelayResultView)

}  // namespace OrvikClientCtrl2
