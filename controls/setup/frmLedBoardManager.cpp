/*
 * Wraps a single board control in a window of fixed size and passes the client system on to it;
 * the work on the board is left to that control.
 */
#include "controls/setup/frmLedBoardManager.h"

#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/setup/ctlLedBoardManager.h"
#include "controls/shell/ControlFactory.h"

namespace OrvikClientCtrl2 {

namespace {

// Twips around the board control.
constexpr int kLedBoardWindowMargin = 120;

}  // namespace

frmLedBoardManager::frmLedBoardManager(QWidget* parent)
    : QWidget(parent), pnlLed_(new ctlLedBoardManager(this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(Common::basCommonFunction::GetResourceText("RES_WINDOW_TITLE_LED_BOARD"));
  pnlLed_->setObjectName(QStringLiteral("pnlLed"));
  Common::basCommonFunction::ApplyFontToControls(this);
  const int margin = Common::frmTwips::ToPixels(kLedBoardWindowMargin);
  pnlLed_->move(margin, margin);
  // The control's size is read after the font is applied, so a change of size that brings is
  // counted. The margin goes on both sides: 300 pixels with a margin of 8 make 316.
  setFixedSize(pnlLed_->width() + 2 * margin, pnlLed_->height() + 2 * margin);
}

void frmLedBoardManager::DataSet(OrvikClient2::clsClientSystem* clientSystem) {
  pnlLed_->DataSet(clientSystem, 1);
}

ORVIK_REGISTER_CONTROL(frmLedBoardManager)

}  // namespace OrvikClientCtrl2
