/*
 * Deletes a competitor's start number or changes it to a free one, as a choice between two
 * options. ReadyToWrite checks the choice and, for a change, leaves the number it accepted in
 * newNumber_; OkWriter takes it from there without reading the box again, so the check must come
 * first. The competitor is reached through runner_, which FindObject fills and ClearFields
 * empties.
 */
#include "controls/edit/ctlRunnerNumberEdit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "common/CbasWinAPI.h"
#include "common/ContentWidth.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "common/basCommonFunctionTextForms.h"
#include "common/basCommonFunctionWindows.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/SelectTextOnFocus.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/WidgetColors.h"
#include "controls/shell/ctlRunnerTextBox.h"
#include "platform/SoundPlayer.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;

// The input method stays off in the box of the new number.
constexpr int kNumberEditImeDisabled = 3;

}  // namespace

ctlRunnerNumberEdit::ctlRunnerNumberEdit(QWidget* parent) : ctlLockedEditPanel(parent, 8655, 2355) {
  Placed(WaitLabel(), 120, 120, 6900, 720);
  PlaceFitted(SecondCancelButton(), 7200, 120, 1335, 375);
  Placed(EditArea(), 0, 0, 8655, 2355);
  // The edit area is as large as the panel and has to lie above the wait label and the second
  // Cancel.
  EditArea()->raise();
  QWidget* area = EditArea();
  lblRunnerName1_ = LockedEditArea::NewRunnerNameRow(area, 1680, 6800);
  PlaceFitted(LockedEditArea::NewLabel(GetResourceText("RES_CLIENT_CONTROL_START_NUMBER"), area,
                                       "lblNumberCaption"),
              120, 480, 1500, 255);
  lblNumber_ = Placed(LockedEditArea::NewLabel(QString(), area, "lblNumber"), 1680, 480, 3000, 255);
  optDelete_ = new QRadioButton(GetResourceText("RES_CONTROL_DELETE_NUMBER"), area);
  optDelete_->setObjectName(QStringLiteral("optChoice0"));
  PlaceFitted(optDelete_, 120, 930, 3000, 300);
  optChange_ = new QRadioButton(GetResourceText("RES_CONTROL_CHANGE_NUMBER"), area);
  optChange_->setObjectName(QStringLiteral("optChoice1"));
  PlaceFitted(optChange_, 120, 1350, 3000, 300);
  txtNumber_ = Placed(new QLineEdit(area), 3240, 1335, 1500, 330);
  txtNumber_->setObjectName(QStringLiteral("txtData0"));
  SelectTextOnFocus(txtNumber_);
  Common::basCommonFunction::SetImeMode(txtNumber_, kNumberEditImeDisabled);
  PlaceFitted(OkButton(), 5700, 1860, 1335, 375);
  PlaceFitted(CancelButton(), 7140, 1860, 1335, 375);
  QWidget::setTabOrder(optDelete_, optChange_);
  QWidget::setTabOrder(optChange_, txtNumber_);
  Common::ContentWidth::FitTexts(EditArea());
  Common::basCommonFunction::ApplyFontToControls(this);
  ColourChoices();
  // Under the edit area the second Cancel would take the first Tab from the
  // choices.
  connect(&Frame(), &clsLockedEdit::StateChanged, this, [this](clsLockedEdit::State state) {
    SecondCancelButton()->setVisible(state != clsLockedEdit::State::Editing);
  });
  // The base class announces a new back colour only after storing it, so the choices are painted
  // with the new one.
  connect(this, &ctlLockedEditPanel::PropertyChanged, this, [this](const QString& name) {
    if (name == QLatin1String("BackColor")) ColourChoices();
  });
}

// The options paint a background of their own and would keep the old colour if the panel's alone
// changed.
void ctlRunnerNumberEdit::ColourChoices() {
  for (QRadioButton* choice : {optDelete_, optChange_}) {
    choice->setAutoFillBackground(true);
    SetWidgetColor(choice, QPalette::Window, BackColor());
  }
}

bool ctlRunnerNumberEdit::FindObject(OrvikClient2::clsClientSystem& clientSystem,
                                     const QString& objectId) {
  return runner_.Find(clientSystem, objectId);
}

// The current number appears only in the label. The box for the new one starts empty, and an empty
// box is refused for a change; the two options are left as they stand.
void ctlRunnerNumberEdit::FillFields() {
  const OrvikClient2::clsRunnerData& runner = *runner_.Runner();
  LockedEditArea::ShowRunnerName(lblRunnerName1_, runner.RunnerName1());
  lblNumber_->setText(runner.StartNumberToString(QStringLiteral("(000)")));
  txtNumber_->clear();
}

void ctlRunnerNumberEdit::ClearFields() {
  lblRunnerName1_->clear();
  lblNumber_->clear();
  runner_.Clear();
}

// The number checked is the one written: the typed value rounded, so that
// "012" or "12.4" cannot pass for a free number while competitor 12 holds
// it (every replay would then drop the change the log reports).
bool ctlRunnerNumberEdit::ReadyToWrite() {
  // A competitor that is gone ends the check without a beep. Deleting needs no number, so whatever
  // the box holds is ignored then.
  if (runner_.Runner() == nullptr) return false;
  if (optDelete_->isChecked()) return true;
  const QString newId = ctlRunnerTextBox::NumberId(txtNumber_->text());
  // Refused with a beep are: no option chosen, a text that gives no id, and an id the main data
  // already has, this competitor's own included.
  if (!optChange_->isChecked() || newId.isEmpty() ||
      runner_.MainData()->RunnerData(newId) != nullptr) {
    Common::CbasWinAPI::Beep(Platform::SoundPlayer::kDefaultBeep);
    return false;
  }
  // The number is the part of the id after its last underscore: an id ending in "_12" gives 12.
  newNumber_ = newId.section(QLatin1Char('_'), -1).toInt();
  return true;
}

// The first function writes the log entry, the second the journal change; both are built from the
// same choice, so they can't disagree.
clsLockedEdit::Writer ctlRunnerNumberEdit::OkWriter() {
  const OrvikClient2::clsRunnerData* runner = runner_.Runner();
  const QString objectId = runner_.ObjectId();
  if (optDelete_->isChecked())
    return {[runner](OrvikClient2::clsOperationData& log) { log.AddDeleteStartNumberLog(*runner); },
            [objectId](OrvikClient2::clsChangesData& journal) {
              journal.AddDeleteStartNumber(objectId);
            }};
  // The functions capture this local copy, so they depend neither on the panel nor on a later
  // value of newNumber_.
  const int number = newNumber_;
  return {[runner, number](OrvikClient2::clsOperationData& log) {
            log.AddChangeStartNumberLog(*runner, number);
          },
          [objectId, number](OrvikClient2::clsChangesData& journal) {
            journal.AddRunnerChangeStartNumber(objectId, number);
          }};
}

ORVIK_REGISTER_CONTROL(ctlRunnerNumberEdit)

}  // namespace OrvikClientCtrl2
