#include "controls/liveviews/frmCategoryResult.h"

#include "controls/shell/ControlFactory.h"

namespace OrvikClientCtrl2 {

namespace {

// Skipped below 600 twips of outer width or height; the view at (60, 60),
// W - 120 by H - 120.
constexpr ViewWindow::Placement kCategoryResultPlacement{false, true, 600, 600, 60, 60, 120, 120};

}  // namespace

frmCategoryResult::frmCategoryResult(QWidget* parent)
    : ViewWindowOf(QStringLiteral("frmCategoryResult"), "viewMain", kCategoryResultPlacement,
                   QSize(9600, 6000), parent) {}

ORVIK_REGISTER_CONTROL(frmCategoryResult)

}  // namespace OrvikClientCtrl2
