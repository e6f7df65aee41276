/*
 * Shows the outcome of a score card check in widgets the caller owns. FillControlGrid rebuilds the
 * whole grid from the manager's check list at each call, while the two smaller helpers style a
 * single label and word a single points value. Nothing is kept between calls.
 */
#include "controls/multiscore/ScoreCheckDisplay.h"

#include <QLabel>
#include <QTableWidget>

#include "client/score/basScorePoint.h"
#include "client/score/clsScoreCardManager.h"
#include "common/CbasGeneralTime.h"
#include "common/ContentWidth.h"
#include "common/basCommonFunctionResources.h"
#include "controls/shell/WidgetColors.h"

namespace OrvikClientCtrl2::ScoreCheckDisplay {

namespace {

const QColor kManualValueColor(128, 0, 0);

}  // namespace

void FillControlGrid(QTableWidget* grid, const OrvikClient2::clsScoreCardManager& manager) {
  using Common::basCommonFunction::GetResourceText;
  grid->hide();
  // Clearing drops the header texts along with the cells, so the headers are set again after it.
  grid->clear();
  grid->setColumnCount(3);
  grid->setHorizontalHeaderLabels({GetResourceText("RES_CAPTION_CONTROL_CODE"),
                                   GetResourceText("RES_WINDOW_CHECK_TIME"),
                                   GetResourceText("RES_CAPTION_CONTROL_POINT")});
  Common::ContentWidth::SetColumnWidths(grid, {900, 900, 510});
  const OrvikClient2::ScoreCheckList& checks = manager.ControlCheckList();
  // One row remains for an empty list, which also gives the selection of cell (0, 0) below a place
  // to go.
  grid->setRowCount(checks.isEmpty() ? 1 : static_cast<int>(checks.size()));
  const bool scored = manager.ScoreRunnerData() != nullptr;
  for (int i = 0; i < checks.size(); ++i) {
    const OrvikClient2::clsScoreCheckData& check = checks.at(i);
    const bool finish = check.ControlName == QLatin1String("F");
    QString control = check.ControlName;
    // A visit without a control name shows its unit number in brackets, such as "(31)"; with a
    // unit number below 1 the cell stays blank.
    if (!finish && control.isEmpty() && check.UnitNumber >= 1)
      control = QStringLiteral("(%1)").arg(check.UnitNumber);
    const QString texts[] = {
        control,
        check.CheckTime == -1.0 ? QStringLiteral("--:--:--")
                                : Common::CbasGeneral::FormatTimeOverDay(
                                      check.CheckTime, Common::CbasGeneral::kTimePatternHH),
        finish || !scored ? QStringLiteral("---")
                          : OrvikClient2::basScorePoint::PointText(check.ScorePoint)};
    for (int col = 0; col < 3; ++col) {
      auto* cell = new QTableWidgetItem(texts[col]);
      cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // The grid takes ownership of the item and deletes it at the next clear.
      grid->setItem(i, col, cell);
    }
  }
  grid->setCurrentCell(0, 0);
  grid->show();
}

// Colour and weight are both set in either case, so a label marked earlier returns to plain black
// once its value is computed again.
void MarkManualValue(QLabel* label, bool manual) {
  SetWidgetColor(label, QPalette::WindowText, manual ? kManualValueColor : QColor(Qt::black));
  QFont font = label->font();
  font.setBold(manual);
  label->setFont(font);
}

QString PointsText(float points) {
  return points == OrvikClient2::NoPointValue ? QString()
                                              : OrvikClient2::basScorePoint::PointText(points);
}

}  // namespace OrvikClientCtrl2::ScoreCheckDisplay
