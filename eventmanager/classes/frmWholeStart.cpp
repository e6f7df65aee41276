#include "eventmanager/classes/frmWholeStart.h"

#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "eventmanager/classes/YesNoOptions.h"

namespace OrvikEventManager2 {

frmWholeStart::frmWholeStart(QWidget* owner)
    : WholeSettingWindow(owner, "RES_START_WHOLE_SETTING", 4500, 1260) {
  setObjectName(QStringLiteral("frmWholeStart"));
  optStart_ = new YesNoOptions(this, "RES_LIFT_UP_START", 1800, 3900);
  optStart_->setObjectName(QStringLiteral("optStart"));
  optStart_->move(Common::frmTwips::ToPixels(240), Common::frmTwips::ToPixels(180));
  FinishLayout();
}

void frmWholeStart::Reset() { optStart_->ChooseNeither(); }

void frmWholeStart::Confirm() {
  if (!optStart_->IsChosen()) return;
  emit Selected(optStart_->IsYes());
  close();
}

ORVIK_REGISTER_CONTROL(frmWholeStart)

}  // namespace OrvikEventManager2
