#include "controls/liveviews/frmRunnerRankView.h"

#include "controls/shell/ControlFactory.h"

namespace OrvikClientCtrl2 {

namespace {

// Skipped while minimised or below 600 twips of outer width or height; the
// view at (60, 60), W - 120 by H - 120.
constexpr ViewWindow::Placement kRunnerRankViewPlacement{true, true, 600, 600, 60, 60, 120, 120};

}  // namespace

frmRunnerRankView::frmRunnerRankView(QWidget* parent)
    : ViewWindowOf(QStringLiteral("frmRunnerRankView"), "viewMain", kRunnerRankViewPlacement,
                   QSize(9600, 6000), parent) {}

ORVIK_REGISTER_CONTROL(frmRunnerRankView)

}  // namespace OrvikClientCtrl2
