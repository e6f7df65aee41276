/*
 * Puts a Print menu above the hosted list view and keeps both in place. The base window lays out
 * the view first, and the override here then makes room for the menu bar.
 */
#include "controls/liveviews/frmMikikanList.h"

#include <QMenuBar>
#include <algorithm>

#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionResources.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/basClientControlWindows.h"

namespace OrvikClientCtrl2 {

namespace {

// Skipped below 600 twips of outer width or height; the view at (60, 0),
// W - 120 by H - 60.
constexpr ViewWindow::Placement kMikikanListPlacement{false, true, 600, 600, 60, 0, 120, 60};

}  // namespace

frmMikikanList::frmMikikanList(QWidget* parent)
    : ViewWindowOf(QStringLiteral("frmMikikanList"), "viewMain", kMikikanListPlacement,
                   QSize(9600, 6000), parent),
      menuBar_(new QMenuBar(this)) {
  menuBar_->setObjectName(QStringLiteral("mnuMain"));
  mnuPrint_ = menuBar_->addAction(Common::basCommonFunction::GetResourceText("RES_MENU_PRINT"));
  mnuPrint_->setObjectName(QStringLiteral("mnuPrint"));
  // The empty id names no single object; the styles offered are those of the remainder list.
  connect(mnuPrint_, &QAction::triggered, this, [this] {
    Common::RunEventHandler(QStringLiteral("frmMikikanList.mnuPrint_Click"), [this] {
      basClientControl::ShowPrintExportWindow(ClientSystem(), QString(),
                                              QStringLiteral("remainder-list"), 0);
    });
  });
  // The menu bar exists only from this constructor on, so the layout runs here to take it into
  // account.
  if (CanLayout()) LayoutWindow();
}

// The view's place counts from below the menu bar.
void frmMikikanList::LayoutWindow() {
  ViewWindow::LayoutWindow();
  if (!menuBar_) return;
  const int bar = menuBar_->sizeHint().height();
  menuBar_->setGeometry(0, 0, width(), bar);
  QWidget* view = HostedView();
  // The view moves down and shrinks by the same amount, so its lower edge stays: 300 pixels under
  // a bar of 22 become 278. The limit of 0 keeps a very low window from giving a negative height.
  view->setGeometry(view->x(), view->y() + bar, view->width(), std::max(0, view->height() - bar));
}

ORVIK_REGISTER_CONTROL(frmMikikanList)

}  // namespace OrvikClientCtrl2
