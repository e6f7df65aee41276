#include "controls/liveviews/frmRankChange.h"

#include "controls/shell/ControlFactory.h"

namespace OrvikClientCtrl2 {

namespace {

// Skipped while minimised or below 300 twips of inner height; the view at
// (60, 60), W - 120 by H - 120.
constexpr ViewWindow::Placement kRankChangePlacement{true, false, 0, 300, 60, 60, 120, 120};

}  // namespace

frmRankChange::frmRankChange(QWidget* parent)
    : ViewWindowOf(QStringLiteral("frmRankChange"), "pnlView", kRankChangePlacement,
                   QSize(9600, 7200), parent) {}

ORVIK_REGISTER_CONTROL(frmRankChange)

}  // namespace OrvikClientCtrl2
