/*
 * Asks whether courses get a punching finish and with which codes, and reports the answer as one
 * text through the Selected signal. Confirm combines the yes/no choice with the code box, and
 * Reset returns both to an unanswered state.
 */
#include "eventmanager/classes/frmWholeFinish.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/SelectTextOnFocus.h"
#include "controls/shell/TwipsPlace.h"
#include "eventmanager/classes/YesNoOptions.h"

namespace OrvikEventManager2 {

using OrvikClientCtrl2::Placed;

frmWholeFinish::frmWholeFinish(QWidget* owner)
    : WholeSettingWindow(owner, "RES_FINISH_WHOLE_SETTING", 5400, 2400) {
  setObjectName(QStringLiteral("frmWholeFinish"));
  optFinish_ = new YesNoOptions(this, "RES_PANCHING_FINISH", 1800, 3900);
  optFinish_->setObjectName(QStringLiteral("optFinish"));
  optFinish_->move(Common::frmTwips::ToPixels(240), Common::frmTwips::ToPixels(180));
  txtFinish_ = Placed(new QLineEdit(this), 2040, 600, 2400, 300);
  txtFinish_->setObjectName(QStringLiteral("txtFinish"));
  OrvikClientCtrl2::SelectTextOnFocus(txtFinish_);
  lblSIMessage_ = Placed(new QLabel(Common::basCommonFunction::GetResourceText("RES_MESSAGE_SI_FINISH_STATION"), this),
                         240, 1020, 4920, 600);
  lblSIMessage_->setObjectName(QStringLiteral("lblSIMessage"));
  lblSIMessage_->setWordWrap(true);
  lblSIMessage_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  FinishLayout();
}

void frmWholeFinish::Reset() {
  // Neither option is chosen, so Confirm does nothing until the user decides.
  optFinish_->ChooseNeither();
  txtFinish_->clear();
}

void frmWholeFinish::Confirm() {
  const QString codes = txtFinish_->text().trimmed();
  // Yes needs codes, so an empty text is sent only for No, whatever the box still holds. Yes
  // without codes, or no choice at all, leaves the window open.
  if (optFinish_->IsYes() && !codes.isEmpty()) {
    emit Selected(codes);
  } else if (optFinish_->IsChosen() && !optFinish_->IsYes()) {
    emit Selected(QString());
  } else {
    return;
  }
  close();
}

// The boxes and options leave Enter and Escape to the window.
void frmWholeFinish::keyPressEvent(QKeyEvent* event) {
  // Keys that AnswerEnterAndEscape does not take go on to the base class.
  if (!AnswerEnterAndEscape(event)) WholeSettingWindow::keyPressEvent(event);
}

ORVIK_REGISTER_CONTROL(frmWholeFinish)

}  // namespace OrvikEventManager2
