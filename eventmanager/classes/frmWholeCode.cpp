/*
 * Collects a pair of control codes, old and new, and passes them on through the Selected signal.
 * WholeSettingWindow provides the frame, and this class supplies its two boxes, how they are
 * emptied and what confirming does.
 */
#include "eventmanager/classes/frmWholeCode.h"

#include <QLabel>
#include <QLineEdit>

#include "common/basCommonFunctionResources.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/SelectTextOnFocus.h"
#include "controls/shell/TwipsPlace.h"

namespace OrvikEventManager2 {

using Common::basCommonFunction::GetResourceText;
using OrvikClientCtrl2::Placed;

frmWholeCode::frmWholeCode(QWidget* owner) : WholeSettingWindow(owner, "RES_REPLACE_CONTROL_CODE", 5400, 1800) {
  setObjectName(QStringLiteral("frmWholeCode"));
  const auto makeBox = [this](const char* labelKey, const char* labelName, const char* boxName, int top) {
    // The label starts 30 twips below the top of its box, so the lower label is roughly centred
    // against it.
    auto* label = Placed(new QLabel(GetResourceText(labelKey), this), 240, top + 30, 2400, 255);
    label->setObjectName(QString::fromLatin1(labelName));
    QLineEdit* box = Placed(new QLineEdit(this), 2760, top, 2400, 300);
    box->setObjectName(QString::fromLatin1(boxName));
    OrvikClientCtrl2::SelectTextOnFocus(box);
    return box;
  };
  txtBefore_ = makeBox("RES_REPLACE_CONTROL_CODE_BEFORE", "lblBefore", "txtBefore", 240);
  txtAfter_ = makeBox("RES_REPLACE_CONTROL_CODE_AFTER", "lblAfter", "txtAfter", 660);
  FinishLayout();
}

void frmWholeCode::Reset() {
  txtBefore_->clear();
  txtAfter_->clear();
}

void frmWholeCode::Confirm() {
  const QString before = txtBefore_->text().trimmed();
  const QString after = txtAfter_->text().trimmed();
  // With either text empty the window stays open without a message. Blanks alone count as empty
  // because of the trimming above.
  if (before.isEmpty() || after.isEmpty()) return;
  emit Selected(before, after);
  close();
}

ORVIK_REGISTER_CONTROL(frmWholeCode)

}  // namespace OrvikEventManager2
