/*
 * Keeps one clicked runner on view in a fixed-size panel with an on/off switch. SetNewObject
 * stores the clicked id and, while the switch is on, hands it to the embedded ctlSideRunner.
 * OnShow sends the stored id through SetNewObject again, so switching on, or getting a client
 * system while on, brings the last runner back.
 */
#include "controls/resultviews/ctlSideQuick.h"

#include <QLabel>

#include "client/base/basObjectId.h"
#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/resultviews/ctlSideRunner.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikClientCtrl2 {

namespace {

// Both switch buttons get the same rectangle, so OnShow and OnHide must keep just one of them
// visible.
ctlFloatButton* QuickSwitchButton(QWidget* parent, const char* name, const QString& caption) {
  auto* button = new ctlFloatButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  Placed(button, 1650, 60, 855, 315);
  button->setStyle(ctlFloatButton::fbsRoundButton);
  button->ApplyCommonCaptionFont();
  button->setCaption1(caption);
  return button;
}

}  // namespace

ctlSideQuick::ctlSideQuick(QWidget* parent) : QWidget(parent), pnlRunner_(new ctlSideRunner(this)) {
  using Common::frmTwips::ToPixels;
  setFixedSize(ToPixels(kWidthTwips), ToPixels(kHeightTwips));
  pnlRunner_->setObjectName(QStringLiteral("pnlRunner"));
  pnlRunner_->hide();
  auto* title =
      new QLabel(Common::basCommonFunction::GetResourceText("RES_SIDE_PANEL_QUICK"), this);
  title->setObjectName(QStringLiteral("lblTitle"));
  PlaceFitted(title, 60, 120, 1500, 195);
  Common::basCommonFunction::ApplyControlFont(title, 1, false, false);
  cmdHide_ = QuickSwitchButton(this, "cmdHide", QStringLiteral("ON"));
  cmdShow_ = QuickSwitchButton(this, "cmdShow", QStringLiteral("OFF"));
  connect(cmdHide_, &ctlFloatButton::Click, this, [this] {
    Common::RunEventHandler(QStringLiteral("ctlSideQuick.cmdHide"), [this] { OnHide(); });
  });
  connect(cmdShow_, &ctlFloatButton::Click, this, [this] {
    Common::RunEventHandler(QStringLiteral("ctlSideQuick.cmdShow"), [this] { OnShow(); });
  });
  connect(pnlRunner_, &ctlSideRunner::Independent, this, &ctlSideQuick::Independent);
  OnShow();
}

void ctlSideQuick::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystemObject) {
  clientSystem_ = clientSystemObject;
  // Losing the client system clears showFlag_, so a later one does not switch the panel on by
  // itself.
  if (clientSystemObject == nullptr)
    OnHide();
  else if (showFlag_)
    OnShow();
}

void ctlSideQuick::SetNewObject(const QString& objectId) {
  if (clientSystem_ == nullptr) return;
  currentObjectId_ = objectId;
  // The id is stored before this test so that OnShow can pick up a click made while the panel was
  // off.
  if (!showFlag_) return;
  // Clearing comes before the prefix test: a click on something other than a runner leaves the
  // panel empty.
  ClearRunnerPanel();
  if (!objectId.startsWith(OrvikClient2::basObjectId::kRunnerPrefix)) return;
  pnlRunner_->DataSet(clientSystem_, objectId, false);
  // The runner's lower edge lands at 2835 - 345 = 2490 twips.
  pnlRunner_->move(
      0, height() - pnlRunner_->height() - Common::frmTwips::ToPixels(kRunnerBottomGapTwips));
  pnlRunner_->show();
}

void ctlSideQuick::ClearRunnerPanel() {
  pnlRunner_->hide();
  // The null client system makes the runner stop its timer and drop its connections while hidden.
  pnlRunner_->DataSet(nullptr, QString(), false);
}

void ctlSideQuick::OnHide() {
  showFlag_ = false;
  cmdHide_->hide();
  cmdShow_->show();
  ClearRunnerPanel();
}

void ctlSideQuick::OnShow() {
  showFlag_ = true;
  cmdHide_->show();
  cmdShow_->hide();
  if (!currentObjectId_.isEmpty()) SetNewObject(currentObjectId_);
}

ORVIK_REGISTER_CONTROL(ctlSideQuick)

}  // namespace OrvikClientCtrl2
