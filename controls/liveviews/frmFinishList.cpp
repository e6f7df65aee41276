#include "controls/liveviews/frmFinishList.h"

#include "controls/shell/ControlFactory.h"

namespace OrvikClientCtrl2 {

namespace {

// Skipped below 600 twips of outer width or height; the view at (0, 0),
// W - 60 by H - 60.
constexpr ViewWindow::Placement kFinishListPlacement{false, true, 600, 600, 0, 0, 60, 60};

}  // namespace

frmFinishList::frmFinishList(QWidget* parent)
    : ViewWindowOf(QStringLiteral("frmFinishList"), "viewMain", kFinishListPlacement,
                   QSize(9600, 6000), parent) {}

ORVIK_REGISTER_CONTROL(frmFinishList)

}  // namespace OrvikClientCtrl2
