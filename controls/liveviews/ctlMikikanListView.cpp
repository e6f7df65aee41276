/*
 * Supplies the base grid view with the columns and row texts of the runners still out, and maps a
 * row back to its runner through the start number shown in it. The base class holds the table and
 * the main data that the row functions read.
 */
#include "controls/liveviews/ctlMikikanListView.h"

#include "client/data/clsMainData.h"
#include "controls/liveviews/MikikanListRows.h"
#include "controls/resultviews/RunnerRowCells.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/ModelGridTable.h"

namespace OrvikClientCtrl2 {

// RunnerOfRow and ExistingRunnerOfRow read cell 0, so the start number has to stay the first
// column, and the order has to match the cells from MikikanListRows.
ctlMikikanListView::ctlMikikanListView(QWidget* parent)
    : MainDataGridView(QStringLiteral("RES_CLIENT_CONTROL_NOT_FINISH_LIST_VIEW"),
                       {{"RES_CLIENT_CONTROL_START_NUMBER", 840, Qt::AlignRight},
                        {"RES_CLIENT_CONTROL_CLASS", 900, Qt::AlignLeft},
                        {"RES_CLIENT_CONTROL_START_TIME", 900, Qt::AlignRight},
                        {"RES_CLIENT_CONTROL_RUNNER_NAME", 1500, Qt::AlignLeft},
                        {"RES_CLIENT_CONTROL_CLUB_NAME", 1800, Qt::AlignLeft},
                        {"RES_WINDOW_AGE", 600, Qt::AlignRight}},
                       parent) {
  SetHiddenTitleMinimumHeight(400);
  SetRowObjects([this](int row) { return RunnerOfRow(row); },
                [this](int row) { return ExistingRunnerOfRow(row); });
}

void ctlMikikanListView::HideTitle() {
  HideTitleBand();
}

QList<QStringList> ctlMikikanListView::Rows(const OrvikClient2::clsMainData& mainData) const {
  return MikikanListRows::Rows(mainData);
}

// The runner is the one whose start number the row's first cell shows.
QString ctlMikikanListView::RunnerOfRow(int row) const {
  return RunnerRowCells::ObjectId(Table().Text(row, 0));
}

QString ctlMikikanListView::ExistingRunnerOfRow(int row) const {
  // Unlike the click, the double-click hands over the main data too, so the number is checked
  // against the runners present.
  return RunnerRowCells::ExistingObjectId(MainData(), Table().Text(row, 0));
}

ORVIK_REGISTER_CONTROL(ctlMikikanListView)

}  // namespace OrvikClientCtrl2
