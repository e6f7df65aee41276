/*
 * Hosts the start draw page in a modeless window and keeps at most one such window in view when it
 * is opened through Show. Show either brings the visible window forward or creates one, gives it
 * the document and displays it. DataSet switches the page on and closeEvent switches it off, while
 * each resize passes through LayOut, which stretches the frame and page and moves the close button
 * along with the lower right corner.
 */
#include "eventmanager/classes/frmStartDraw.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QPushButton>

#include "common/EventHandlerGuard.h"
#include "common/WindowPlace.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/TwipsPlace.h"
#include "eventmanager/classes/ctlSingleEventDraw.h"
#include "eventmanager/document/clsSingleEventManager.h"

namespace OrvikEventManager2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::kTwipsPerPixel;
using Common::frmTwips::ToPixels;
using OrvikClientCtrl2::Placed;

// The layout's base height: from the first layout on the page is 210 twips
// taller than designed.
constexpr int kLayoutBaseHeight = 7200;

}  // namespace

frmStartDraw::frmStartDraw(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinMaxButtonsHint),
      shape1_(Placed(new QFrame(this), 60, 60, 13095, 6675)),
      pnlDraw_(Placed(new ctlSingleEventDraw(this), 300, 300, 12615, 6195)),
      cmdClose_(Placed(new QPushButton(this), 12120, 6840, 975, 375)) {
  setObjectName(QStringLiteral("frmStartDraw"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  shape1_->setObjectName(QStringLiteral("Shape1"));
  pnlDraw_->setObjectName(QStringLiteral("pnlDraw"));
  cmdClose_->setObjectName(QStringLiteral("cmdClose"));
  shape1_->setAutoFillBackground(true);
  QPalette look = shape1_->palette();
  look.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
  shape1_->setPalette(look);
  shape1_->lower();
  Common::basCommonFunction::ApplyFontToControls(this);
  setWindowTitle(GetResourceText("RES_BUTTON_START_DRAW"));
  cmdClose_->setText(GetResourceText("RES_BUTTON_CLOSE"));
  connect(cmdClose_, &QPushButton::clicked, this, &QWidget::close);
  resize(ToPixels(kDesignWidth), ToPixels(kDesignHeight));
}

frmStartDraw::~frmStartDraw() = default;

void frmStartDraw::DataSet(clsSingleEventManager* aSingleEventManager) {
  document_ = aSingleEventManager;
  // The page gets its document before it is activated, so it never starts work without the one
  // meant for it.
  pnlDraw_->DataSet(aSingleEventManager);
  pnlDraw_->setActive(true);
}

frmStartDraw* frmStartDraw::OpenWindow() {
  // A closed window deletes itself only when control returns to the event loop, so it can still be
  // listed here; the visibility test skips it.
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* open = qobject_cast<frmStartDraw*>(window); open != nullptr && open->isVisible()) return open;
  return nullptr;
}

frmStartDraw* frmStartDraw::Show(QWidget* owner, clsSingleEventManager* document) {
  if (frmStartDraw* open = OpenWindow()) {
    // The open window keeps the document it already has; `document` is used only for a new window.
    OrvikClientCtrl2::OpenWindowList::BringForward(open);
    return open;
  }
  auto* window = qobject_cast<frmStartDraw*>(
      OrvikClientCtrl2::ControlFactory::Create(OrvikClientCtrl2::ControlFactory::ProgramName(
                                                   QStringLiteral("frmStartDraw")),
                                               owner));
  if (window == nullptr) return nullptr;
  window->DataSet(document);
  Common::basCommonFunction::ShowFormModeless(owner, window);
  if (owner != nullptr) Common::WindowPlace::CentreOn(window, owner);
  return window;
}

void frmStartDraw::closeEvent(QCloseEvent* event) {
  // Switched off here and not left to the destructor, because deletion follows some time after the
  // close.
  pnlDraw_->setActive(false);
  QDialog::closeEvent(event);
}

void frmStartDraw::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  Common::RunEventHandler(QStringLiteral("frmStartDraw.Form_Resize"), [this] { LayOut(); });
}

void frmStartDraw::LayOut() {
  const int width = this->width() * kTwipsPerPixel;
  const int height = this->height() * kTwipsPerPixel;
  // The lower bounds keep every size below positive: at a height of 3001, dh is -4199 and the page
  // is still 1996 twips high. `laying_` stops a resize caused by the placing itself from starting
  // a second layout.
  if (laying_ || isMinimized() || height <= 3000 || width <= 6000) return;
  laying_ = true;
  // At the design height of 7410 this is already 210, so the page becomes 6405 high and the close
  // button sits at 7005, not at the 6840 given in the constructor.
  const int dh = height - kLayoutBaseHeight;
  const int dw = width - kDesignWidth;
  Placed(shape1_, 60, 60, 13095 + dw, 6675 + dh);
  Placed(pnlDraw_, 300, 300, 12615 + dw, 6195 + dh);
  cmdClose_->move(ToPixels(12120 + dw), ToPixels(6795 + dh));
  laying_ = false;
}

ORVIK_REGISTER_CONTROL(frmStartDraw)

}  // namespace OrvikEventManager2
