#include "controls/liveviews/frmMikikanList.h"

#include "controls/shell/ControlFactory.h"

namespace OrvikClientCtrl2 {

namespace {

// Skipped below 600 twips of outer width or height; the view at (60, 0),
// W - 120 by H - 60.
constexpr ViewWindow::Placement kMikikanListPlacement{false, true, 600, 600, 60, 0, 120, 60};

}  // namespace

frmMikikanList::frmMikikanList(QWidget* parent)
    : ViewWindowOf(QStringLiteral("frmMikikanList"), "viewMain", kMikikanListPlacement,
                   QSize(9600, 6000), parent) {}

ORVIK_REGISTER_CONTROL(frmMikikanList)

}  // namespace OrvikClientCtrl2
