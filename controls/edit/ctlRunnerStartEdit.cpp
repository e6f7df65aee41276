/*
 * Edits one competitor's start-list start time on a panel of its own. ReadStart is the centre: it
 * normalises the typed text, shows it back and stores the outcome in newStart_ and newMilliSec_,
 * both when Enter is pressed and when ReadyToWrite asks for it. OkWriter reads only those two
 * members, not the input, so ReadyToWrite must have succeeded before it is called. FillFields in
 * turn relies on FindObject having found the competitor.
 */
#include "controls/edit/ctlRunnerStartEdit.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasGeneralTime.h"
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
#include "platform/SoundPlayer.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;

// The input method stays off in the box of the time.
constexpr int kStartEditImeDisabled = 3;

}  // namespace

ctlRunnerStartEdit::ctlRunnerStartEdit(QWidget* parent) : ctlLockedEditPanel(parent, 8655, 3915) {
  // The label takes the full width, as no second cancel button stands beside it.
  Placed(WaitLabel(), 120, 120, 8400, 720);
  // Waiting for the lock, the window's close box is the only way out.
  SecondCancelButton()->hide();
  Placed(EditArea(), 0, 0, 8655, 3915);
  EditArea()->raise();
  QWidget* area = EditArea();
  lblRunnerName1_ = LockedEditArea::NewRunnerNameRow(area, 1680, 6800);
  PlaceFitted(
      LockedEditArea::NewLabel(GetResourceText("RES_WINDOW_START"), area, "lblStartCaption"), 120,
      540, 1500, 255);
  txtStart_ = Placed(new QLineEdit(area), 1680, 495, 1500, 330);
  txtStart_->setObjectName(QStringLiteral("txtData0"));
  SelectTextOnFocus(txtStart_);
  Common::basCommonFunction::SetImeMode(txtStart_, kStartEditImeDisabled);
  // Needed for eventFilter to see Enter before the box and the window do.
  txtStart_->installEventFilter(this);
  lblMessage_ = Placed(
      LockedEditArea::NewLabel(GetResourceText("RES_MESSAGE_LATE_OPERATION"), area, "lblMessage"),
      120, 1020, 8400, 1200);
  // The message may take several lines; its area is 1200 high and the text starts at the top left.
  lblMessage_->setWordWrap(true);
  lblMessage_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  PlaceFitted(OkButton(), 5700, 3360, 1335, 375);
  PlaceFitted(CancelButton(), 7140, 3360, 1335, 375);
  Common::ContentWidth::FitTexts(EditArea());
  Common::basCommonFunction::ApplyFontToControls(this);
}

bool ctlRunnerStartEdit::FindObject(OrvikClient2::clsClientSystem& clientSystem,
                                    const QString& objectId) {
  return runner_.Find(clientSystem, objectId);
}

void ctlRunnerStartEdit::FillFields() {
  // Neither the competitor nor the main data is checked here, so both must be present from
  // FindObject.
  const OrvikClient2::clsRunnerData& runner = *runner_.Runner();
  LockedEditArea::ShowRunnerName(lblRunnerName1_, runner.RunnerName1());
  txtStart_->setText(runner.StartListStartTimeToString(Common::CbasGeneral::kTimePatternH,
                                                       runner_.MainData()->MilliSecOrder()));
}

// The input and the last read time stay; FillFields replaces the one and ReadStart the other.
void ctlRunnerStartEdit::ClearFields() {
  lblRunnerName1_->clear();
  runner_.Clear();
}

QWidget* ctlRunnerStartEdit::FirstInput() const {
  return txtStart_;
}

// The time is read as a time of day: bare digits count from the hours.
bool ctlRunnerStartEdit::ReadStart() {
  const QString text = Common::CbasGeneral::FormatTimeText(txtStart_->text(), false,
                                                           Common::CbasGeneral::kTimePatternH);
  // The normal form is shown even when it then fails to parse, so the user corrects what was
  // actually read.
  txtStart_->setText(text);
  double time = Common::CbasGeneral::kNoTime;
  int32_t milliSec = 0;
  // An empty box is accepted without parsing: time stays kNoTime and the milliseconds 0, which is
  // how a start time is removed.
  if (!text.isEmpty() && !Common::basCommonFunction::ParseTimeWithFraction(text, time, milliSec)) {
    Common::basCommonFunction::SafeSetFocus(txtStart_);
    Common::CbasWinAPI::Beep(Platform::SoundPlayer::kDefaultBeep);
    return false;
  }
  // The members change only on success; after a refused text they still hold the last accepted
  // time.
  newStart_ = time;
  newMilliSec_ = milliSec;
  return true;
}

// OK can be clicked without Enter having been pressed in the box, so the time is read again here.
bool ctlRunnerStartEdit::ReadyToWrite() {
  return ReadStart();
}

// The log line follows the time alone; the record also a change of the
// milliseconds.
clsLockedEdit::Writer ctlRunnerStartEdit::OkWriter() {
  const OrvikClient2::clsRunnerData* runner = runner_.Runner();
  if (runner == nullptr)
    return {[](OrvikClient2::clsOperationData&) {}, [](OrvikClient2::clsChangesData&) {}};
  // The accepted time is copied into both functions, which keeps them independent of a later
  // ReadStart.
  const double start = newStart_;
  const int milliSec = newMilliSec_;
  const QString objectId = runner_.ObjectId();
  return {
      [runner, start](OrvikClient2::clsOperationData& log) {
        // The comparison happens when the function runs, not when it is built, so the competitor
        // must still exist and still hold the old time by then.
        if (start != runner->StartListStartTime()) log.AddChangeStartTimeLog(*runner, start);
      },
      [runner, start, milliSec, objectId](OrvikClient2::clsChangesData& journal) {
        // With an equal start and milliseconds going from 0 to 500, the log stays silent and the
        // journal still gets its record. With both equal, neither is written.
        if (start != runner->StartListStartTime() || milliSec != runner->StartListStartMilliSec())
          journal.AddRunnerStartListStartTimeEdit(objectId, start, milliSec);
      }};
}

// Enter checks the time and moves on to OK; it presses nothing of the
// window.
bool ctlRunnerStartEdit::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtStart_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // On a refused text ReadStart has already beeped and put the focus back, and the key is
      // swallowed all the same.
      if (ReadStart()) Common::basCommonFunction::SafeSetFocus(OkButton());
      return true;
    }
  }
  return ctlLockedEditPanel::eventFilter(watched, event);
}

ORVIK_REGISTER_CONTROL(ctlRunnerStartEdit)

}  // namespace OrvikClientCtrl2
