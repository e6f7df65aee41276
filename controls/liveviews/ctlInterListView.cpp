/*
 * Fills a grid with the runners of one class at a chosen point or at the finish. A choice runs in
 * a chain: the class combo passes its class to the point combo, whose click calls Fill, and Fill
 * reads whichever list the point combo now offers. Rows turns that list into cell texts, and the
 * row functions later go back from the start number in a row to the runner. The layout is done by
 * hand in LayoutToolRow, which has to run again whenever the title band, the combo widths or the
 * view size change.
 */
#include "controls/liveviews/ctlInterListView.h"

#include <QLabel>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsInterPointData.h"
#include "client/entities/clsInterTimeList.h"
#include "client/entities/clsResultList.h"
#include "client/entities/clsRunnerData.h"
#include "client/network/SignalConnections.h"
#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/frmTwips.h"
#include "controls/resultviews/RunnerListView.h"
#include "controls/resultviews/RunnerRowCells.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/ModelGrid.h"
#include "controls/shell/ModelGridTable.h"
#include "controls/shell/NameChoiceWatch.h"
#include "controls/shell/PaneToolStrip.h"
#include "controls/shell/ctlClassCombo.h"
#include "controls/shell/ctlInterPointCombo.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::frmTwips::ToPixels;

// The columns stand in the order in which Rows appends its cells; moving one means changing both
// branches there as well.
const QList<ModelGrid::Column> kInterListColumns{
    {"RES_CLIENT_CONTROL_RANK", 600, Qt::AlignRight},
    {"RES_CLIENT_CONTROL_RESULT", 900, Qt::AlignRight},
    {"RES_CLIENT_CONTROL_START_NUMBER", 840, Qt::AlignRight},
    {"RES_CLIENT_CONTROL_RUNNER_NAME", 1500, Qt::AlignLeft},
    {"RES_CLIENT_CONTROL_CLUB_NAME", 1800, Qt::AlignLeft},
};
// Index of the start number in the columns above, counted from 0; a wrong index would make clicks
// look up a runner by some other text.
constexpr int kInterListStartNumberColumn = 2;

}  // namespace

ctlInterListView::ctlInterListView(QWidget* parent)
    : ctlPaneView(QStringLiteral("RES_CLIENT_CONTROL_INTER_LIST_VIEW"), 900, parent),
      toolStrip_(this, QStringLiteral("shpTool")),
      cboClass_(new ctlClassCombo(this)),
      cboPoint_(new ctlInterPointCombo(this)),
      table_(new ModelGridTable(this)),
      grid_(new ModelGrid(this)),
      nameChoices_(new NameChoiceWatch(QStringLiteral("ctlInterListView.mPersonalData_Refreshed"),
                                       [this] { Fill(); }, this)) {
  cboClass_->setObjectName(QStringLiteral("cboClass"));
  cboPoint_->setObjectName(QStringLiteral("cboPoint"));
  // The label and the combos are raised above their sibling widgets, so that none of those covers
  // them.
  for (QWidget* tool : {static_cast<QWidget*>(toolStrip_.ClassLabel()), static_cast<QWidget*>(cboClass_),
                        static_cast<QWidget*>(cboPoint_)})
    tool->raise();

  grid_->SetTableColumns(table_, kInterListColumns);
  SetBody(grid_);
  SetHiddenTitleMinimumHeight(900);
  // The first function serves the click, the second the double-click, which also consults the main
  // data before a window is opened.
  SetRowObjects([this](int row) { return RunnerOfRow(row); },
                [this](int row) { return ExistingRunnerOfRow(row); });

  // The grid is not filled here: the point list belongs to the class, so the point combo gets the
  // class first and its own click leads to Fill.
  connect(cboClass_, &ctlClassCombo::Click, this, [this](OrvikClient2::clsClassData* classData) {
    Common::RunEventHandler(QStringLiteral("ctlInterListView.cboClass_Click"),
                            [this, classData] { cboPoint_->setClassData(classData); });
  });
  connect(cboPoint_, &ctlInterPointCombo::Click, this, [this] {
    Common::RunEventHandler(QStringLiteral("ctlInterListView.cboPoint_Click"),
                            [this] { Fill(); });
  });
  LayoutToolRow();
}

ctlInterListView::~ctlInterListView() = default;

void ctlInterListView::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  SetObjectWindowSystem(clientSystem);
  OrvikClient2::clsDataSystem* dataSystem =
      clientSystem != nullptr ? clientSystem->DataSystemObject() : nullptr;
  mainData_ = dataSystem != nullptr ? dataSystem->MainDataObject() : nullptr;
  nameChoices_->Follow(dataSystem);
  // The combos get the system after mainData_ and the name watch are set, so a click raised from
  // here on finds both up to date.
  cboClass_->setClientSystemObject(clientSystem);
  cboPoint_->setClientSystemObject(clientSystem);
  LayoutToolRow();
}

void ctlInterListView::HideTitle() {
  HideTitleBand();
  LayoutToolRow();
}

QList<QStringList> ctlInterListView::Rows(const OrvikClient2::clsInterTimeList* interTimeList,
                                          const OrvikClient2::clsResultList* resultList) {
  QList<QStringList> rows;
  // The result list wins when both lists are given; the intermediate list is looked at only
  // without it.
  if (resultList != nullptr) {
    rows.reserve(resultList->Count());
    // Positions in both lists run from 1 to Count inclusive, and each one has to yield a runner,
    // since the pointer is used directly.
    for (int position = 1; position <= resultList->Count(); ++position) {
      const OrvikClient2::clsRunnerData* runner = resultList->RunnerData(position);
      rows.append({runner->RankToString(), runner->ResultToString(-1, false),
                   RunnerRowCells::StartNumberCell(*runner), runner->RunnerName(),
                   runner->ClubName()});
    }
    return rows;
  }
  // The point comes from the list itself, because a runner's time and rank are looked up by the
  // index of the point. A list without a point gives no rows.
  const OrvikClient2::clsInterPointData* point =
      interTimeList != nullptr ? interTimeList->IntermediatePointData() : nullptr;
  if (point == nullptr) return rows;
  const int pointIndex = point->PointIndex();
  rows.reserve(interTimeList->Count());
  for (int position = 1; position <= interTimeList->Count(); ++position) {
    const OrvikClient2::clsRunnerData* runner = interTimeList->RunnerData(position);
    rows.append({runner->IntermediateRankToString(pointIndex),
                 runner->IntermediateRecordTimeToString(pointIndex),
                 RunnerRowCells::StartNumberCell(*runner), runner->RunnerName(),
                 runner->ClubName()});
  }
  return rows;
}

void ctlInterListView::Fill() {
  // The combos grow to their names on every load.
  LayoutToolRow();
  RefillHidden(
      [this] { table_->SetRows(Rows(cboPoint_->InterTimeList(), cboPoint_->ResultList())); });
}

QString ctlInterListView::RunnerOfRow(int row) const {
  // The runner is found by the start number on display and not by position, so a click still means
  // the runner the user sees after the underlying list has changed order.
  return RunnerRowCells::ObjectId(table_->Text(row, kInterListStartNumberColumn));
}

QString ctlInterListView::ExistingRunnerOfRow(int row) const {
  return RunnerRowCells::ExistingObjectId(mainData_,
                                          table_->Text(row, kInterListStartNumberColumn));
}

// Places everything from the top down, each position derived from the one before. With the band
// hidden BandHeight is 0: the label lies at 60 twips, the combos at 30, the strip ends 15 below
// the combos and the grid begins another 15 lower.
void ctlInterListView::LayoutToolRow() {
  const int top = BandHeight();
  const int labelTop = top + ToPixels(BandHeight() == 0 ? 60 : 45);
  toolStrip_.ClassLabel()->move(ToPixels(60), labelTop);
  const int comboTop = top + ToPixels(30);
  cboClass_->move(toolStrip_.ClassLabel()->width() + ToPixels(180), comboTop);
  // QRect::right() is one less than left plus width, so the 1 brings it to the true edge before
  // the 120 twips of space are added.
  cboPoint_->move(cboClass_->geometry().right() + 1 + ToPixels(120), comboTop);
  const int toolBottom = comboTop + cboClass_->height() + ToPixels(15);
  toolStrip_.Place(top, toolBottom, width());
  // Below 900 twips, the minimum height also given in the constructor, the grid keeps the geometry
  // it had. The max keeps a tall tool row from producing a negative height.
  if (height() >= ToPixels(900))
    grid_->setGeometry(0, toolBottom + ToPixels(15), width(),
                       std::max(0, height() - toolBottom - ToPixels(15)));
}

void ctlInterListView::resizeEvent(QResizeEvent* event) {
  // The base class handles the resize first, so that the grid position set by LayoutToolRow, below
  // the tool row, is the one that remains.
  ctlPaneView::resizeEvent(event);
  LayoutToolRow();
}

ORVIK_REGISTER_CONTROL(ctlInterListView)

}  // namespace OrvikClientCtrl2
