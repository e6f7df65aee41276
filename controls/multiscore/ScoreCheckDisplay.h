#pragma once

#include <QString>

class QLabel;
class QTableWidget;

namespace OrvikClient2 {
class clsScoreCardManager;
}

namespace OrvikClientCtrl2::ScoreCheckDisplay {

// Fills the control grid of a score card operation: code, check time and
// points of every visit the last check found, one blank row when there is
// none. The finish shows no points, and no visit does while the operation
// has no competitor to score it for.
void FillControlGrid(QTableWidget* grid, const OrvikClient2::clsScoreCardManager& manager);

// A value typed by hand shows dark red and bold, a computed one black.
void MarkManualValue(QLabel* label, bool manual);

// Points as the desk writes them; empty for no value.
QString PointsText(float points);

}  // namespace OrvikClientCtrl2::ScoreCheckDisplay
