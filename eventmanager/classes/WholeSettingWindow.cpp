/*
 * Builds the shared frame of a setting dialog and runs its opening and closing. The constructor
 * places OK and Cancel, the subclass adds its controls and calls FinishLayout once, and from then
 * on each Open of a hidden window goes through Reset before it shows. OK leads to Confirm, Cancel
 * straight to close.
 */
#include "eventmanager/classes/WholeSettingWindow.h"

#include <QKeyEvent>
#include <QPushButton>

#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/WindowPlace.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/shell/TwipsPlace.h"

namespace OrvikEventManager2 {

using Common::basCommonFunction::GetResourceText;
using OrvikClientCtrl2::Placed;

namespace {

constexpr int kDialogButtonWidth = 1200;
constexpr int kDialogButtonHeight = 375;

}  // namespace

WholeSettingWindow::WholeSettingWindow(QWidget* owner, const char* captionKey, int widthTwips,
                                       int heightTwips)
    : QWidget(owner, Qt::Dialog), widthTwips_(widthTwips), heightTwips_(heightTwips) {
  setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
  setWindowTitle(GetResourceText(captionKey));
  const int top = heightTwips - kDialogButtonHeight - 180;
  // For a width of 6000, OK spans 3300 to 4500 and Cancel 4620 to 5820, leaving 120 twips between
  // them and 180 at the edge.
  cmdOK_ = Placed(new QPushButton(GetResourceText("RES_CLIENT_CONTROL_OK"), this),
                  widthTwips - 2 * kDialogButtonWidth - 300, top, kDialogButtonWidth, kDialogButtonHeight);
  cmdOK_->setObjectName(QStringLiteral("cmdOK"));
  cmdCancel_ = Placed(new QPushButton(GetResourceText("RES_CLIENT_CONTROL_CANCEL"), this),
                      widthTwips - kDialogButtonWidth - 180, top, kDialogButtonWidth, kDialogButtonHeight);
  cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
}

void WholeSettingWindow::FinishLayout() {
  Common::basCommonFunction::ApplyFontToControls(this);
  Common::ContentWidth::FitTexts(this);
  setFixedSize(Common::frmTwips::ToPixels(widthTwips_), Common::frmTwips::ToPixels(heightTwips_));
  // The name is copied into the OK handler here, so the subclass must set its object name before
  // this call.
  const QString routine = objectName();
  connect(cmdOK_, &QPushButton::clicked, this,
          [this, routine] { Common::RunEventHandler(routine + QStringLiteral(".cmdOK_Click"), [this] { Confirm(); }); });
  connect(cmdCancel_, &QPushButton::clicked, this, &QWidget::close);
}

bool WholeSettingWindow::AnswerEnterAndEscape(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // A disabled button ignores click(), yet the key still counts as answered.
      cmdOK_->click();
      return true;
    case Qt::Key_Escape:
      cmdCancel_->click();
      return true;
    default:
      return false;
  }
}

void WholeSettingWindow::Open() {
  // A window already on show keeps its entries and its place and is only brought forward.
  if (!isVisible()) {
    Reset();
    if (QWidget* owner = parentWidget()) Common::WindowPlace::CentreOn(this, owner);
  }
  show();
  raise();
  activateWindow();
  Common::basCommonFunction::SafeSetFocus(this);
}

}  // namespace OrvikEventManager2
