/*
 * Builds a panel for one competitor's manual result and turns its inputs into a log entry and a
 * journal record. FindObject looks the competitor up, FillFields loads the stored values into the
 * widgets, and OnTyped recomputes the previewed result as the inputs change. Values and Flags are
 * the two readers of the inputs, shared by the preview and by OkWriter, so what is shown and what
 * is written come from the same reading. The buttons for DNS and for a cancelled disqualification
 * only put a text into the result input; nothing is recorded before OkWriter's two functions run.
 * FillFields dereferences the competitor unchecked and so needs a successful FindObject first.
 */
#include "controls/edit/ctlRunnerResultEdit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "client/data/clsDataSystem.h"
#include "client/data/clsEventData.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasGeneralTime.h"
#include "common/CbasWinAPI.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "common/basCommonFunctionWindows.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/SelectTextOnFocus.h"
#include "controls/shell/TwipsPlace.h"
#include "platform/Prompt.h"
#include "platform/SoundPlayer.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;

// The signal handlers connected in BuildEditArea run under this name.
const QString kRunnerResultEditRoutine = QStringLiteral("ctlRunnerResultEdit");
// The input method stays off in the boxes of times.
constexpr int kImeDisabled = 3;

// A value shown in a label grows the label to fit it.
void ShowResultEditText(QLabel* label, const QString& text) {
  label->setText(text);
  Common::ContentWidth::Refit(label);
}

QCheckBox* ResultEditBox(const char* key, QWidget* parent, const char* name) {
  auto* box = new QCheckBox(GetResourceText(key), parent);
  box->setObjectName(QLatin1String(name));
  return box;
}

}  // namespace

// The edit area has the panel's full size, 8655 by 3915 from the origin, and is raised, so that
// while visible it covers the wait label and the second cancel button. Fitting and fonts come last
// because they have to meet the widgets that BuildEditArea creates.
ctlRunnerResultEdit::ctlRunnerResultEdit(QWidget* parent) : ctlLockedEditPanel(parent, 8655, 3915) {
  Placed(WaitLabel(), 120, 120, 6900, 720);
  PlaceFitted(SecondCancelButton(), 7200, 120, 1335, 375);
  Placed(EditArea(), 0, 0, 8655, 3915);
  EditArea()->raise();
  BuildEditArea();
  Common::ContentWidth::FitTexts(EditArea());
  Common::basCommonFunction::ApplyFontToControls(this);
}

void ctlRunnerResultEdit::BuildEditArea() {
  QWidget* area = EditArea();
  lblRunnerName1_ = LockedEditArea::NewRunnerNameRow(area, 1680, 3180);
  PlaceFitted(
      LockedEditArea::NewLabel(GetResourceText("RES_WINDOW_START"), area, "lblStartCaption"), 120,
      450, 1500, 255);
  lblStart_ = Placed(LockedEditArea::NewLabel(QString(), area, "lblStart"), 1680, 450, 1500, 255);
  PlaceFitted(
      LockedEditArea::NewLabel(GetResourceText("RES_WINDOW_RESULT"), area, "lblResultCaption"), 120,
      780, 1500, 255);
  lblResult_ = Placed(LockedEditArea::NewLabel(QString(), area, "lblResult"), 1680, 780, 3180, 255);
  PlaceFitted(LockedEditArea::NewLabel(GetResourceText("RES_WINDOW_MANUAL_CHANGE"), area,
                                       "lblManualChange"),
              120, 1140, 1500, 255);
  txtResult_ = Placed(new QLineEdit(area), 1680, 1095, 1500, 330);
  txtResult_->setObjectName(QStringLiteral("txtData0"));
  lblNewResult_ =
      Placed(LockedEditArea::NewLabel(QString(), area, "lblNewResult"), 3300, 1140, 1560, 255);
  PlaceFitted(LockedEditArea::NewLabel(GetResourceText("RES_WINDOW_PENALTY_TIME"), area,
                                       "lblPenaltyCaption"),
              120, 1530, 1500, 255);
  txtPenalty_ = Placed(new QLineEdit(area), 1680, 1485, 1500, 330);
  txtPenalty_->setObjectName(QStringLiteral("txtData1"));
  lblPenalty_ =
      Placed(LockedEditArea::NewLabel(QString(), area, "lblPenalty"), 3300, 1530, 1560, 255);
  // The event filter is what lets Enter step through these two boxes; an input left out of this
  // loop would hand Enter to the window.
  for (QLineEdit* input : {txtResult_, txtPenalty_}) {
    SelectTextOnFocus(input);
    Common::basCommonFunction::SetImeMode(input, kImeDisabled);
    input->installEventFilter(this);
  }

  PlaceFitted(
      LockedEditArea::NewLabel(GetResourceText("RES_WINDOW_TIME_FORMAT"), area, "lblTimeFormat"),
      4980, 120, 3000, 255);
  optParseTime_ = new QButtonGroup(this);
  // The keys are indexed by the option's value, so the three options have to run from 0 to 2 in
  // this order. The value also gives the row: option 2 is placed at 420 + 2 * 300 = 1020.
  const char* optionKeys[] = {"RES_WINDOW_AUTO_DETECT", "RES_WINDOW_RECORD_TIME",
                              "RES_WINDOW_FINISH_TIME"};
  for (int option = optAuto; option <= optFinishTime; ++option) {
    auto* button = new QRadioButton(GetResourceText(optionKeys[option]), area);
    button->setObjectName(QStringLiteral("optParseTime%1").arg(option));
    PlaceFitted(button, 5100, 420 + option * 300, 3000, 255);
    // The id is the option's own value, which lets Values cast checkedId straight back to
    // OrvikParseTime.
    optParseTime_->addButton(button, option);
  }
  ParseTimeOption(optAuto)->setChecked(true);
  // FillFields does not touch this box, so a tick stays for the next competitor.
  chkEnlarge_ = ResultEditBox("RES_WINDOW_CAPITALIZE", area, "chkEnlarge");
  PlaceFitted(chkEnlarge_, 4980, 1485, 3000, 255);

  chkNotCompete_ = ResultEditBox("RES_WINDOW_NOT_COMPETE", area, "chkNotCompete");
  PlaceFitted(chkNotCompete_, 120, 2010, 3000, 255);
  chkPinchRunner_ = ResultEditBox("RES_SUBSTITUTE_ENTRY", area, "chkPinchRunner");
  chkOpenEntry_ = ResultEditBox("RES_OPEN_ENTRY", area, "chkOpenEntry");
  // The substitution entry is a flag of Japanese events only.
  if (Common::basCommonFunction::IsJapanese()) {
    // The two boxes share one row: the first is 810 wide from 4980, which ends at 5790, where the
    // second begins.
    PlaceFitted(chkPinchRunner_, 4980, 2010, 810, 255);
    PlaceFitted(chkOpenEntry_, 5790, 2010, 1500, 255);
  } else {
    // The hidden box still takes the stored flag in FillFields and gives it back through Flags, so
    // OK passes the flag on unchanged.
    chkPinchRunner_->hide();
    PlaceFitted(chkOpenEntry_, 4980, 2010, 1500, 255);
  }
  lblLate_ = Placed(LockedEditArea::NewLabel(QString(), area, "lblLate"), 120, 2400, 4740, 255);
  lblLate_->hide();
  chkConfirm_ = ResultEditBox("RES_CONFIRM_NOT_LATE", area, "chkConfirm");
  PlaceFitted(chkConfirm_, 4980, 2400, 3000, 255);
  chkConfirm_->hide();

  cmdAbsent_ = new QPushButton(GetResourceText("RES_CONTROL_BUTTON_DNS"), area);
  cmdAbsent_->setObjectName(QStringLiteral("cmdAbsent"));
  PlaceFitted(cmdAbsent_, 120, 3360, 1335, 375);
  cmdCancelPena_ = new QPushButton(GetResourceText("RES_CANCEL_DISQ"), area);
  cmdCancelPena_->setObjectName(QStringLiteral("cmdCancelPena"));
  PlaceFitted(cmdCancelPena_, 1560, 3360, 1700, 375);
  // Hidden until FillFields finds a disqualified competitor.
  cmdCancelPena_->hide();
  PlaceFitted(OkButton(), 5700, 3360, 1335, 375);
  PlaceFitted(CancelButton(), 7140, 3360, 1335, 375);

  // The connections below capture this wrapper by value, since the local is gone by the time a
  // signal arrives.
  const auto handle = [this](const std::function<void()>& handler) {
    Common::RunEventHandler(kRunnerResultEditRoutine, handler);
  };
  // textChanged also fires when the program sets the text, so SetResult reaches OnTyped as typing
  // does. OnTyped therefore has to check Filling itself.
  connect(txtResult_, &QLineEdit::textChanged, this,
          [this, handle] { handle([this] { OnTyped(txtResult_); }); });
  connect(txtPenalty_, &QLineEdit::textChanged, this,
          [this, handle] { handle([this] { OnTyped(txtPenalty_); }); });
  // The box and the time format alter how the result text is read, so both count as typing in the
  // result input. Their signals come from user clicks only; setChecked in FillFields does not fire
  // them.
  connect(chkEnlarge_, &QCheckBox::clicked, this,
          [this, handle] { handle([this] { OnTyped(txtResult_); }); });
  connect(optParseTime_, &QButtonGroup::idClicked, this,
          [this, handle] { handle([this] { OnTyped(txtResult_); }); });
  connect(cmdAbsent_, &QPushButton::clicked, this,
          [this, handle] { handle([this] { OnAbsent(); }); });
  connect(cmdCancelPena_, &QPushButton::clicked, this,
          [this, handle] { handle([this] { SetResult(QStringLiteral("OK")); }); });
}

QRadioButton* ctlRunnerResultEdit::ParseTimeOption(OrvikParseTime option) const {
  return qobject_cast<QRadioButton*>(optParseTime_->button(option));
}

bool ctlRunnerResultEdit::FindObject(OrvikClient2::clsClientSystem& clientSystem,
                                     const QString& objectId) {
  // Kept for FillFields, which chooses the time format from it.
  overnight_ = clientSystem.DataSystemObject()->EventDataObject()->OvernightFlag();
  return runner_.Find(clientSystem, objectId);
}

const OrvikClient2::clsRunnerData* ctlRunnerResultEdit::Runner() const {
  return runner_.Runner();
}

// Without main data the order is 0, the same value that makes OnTyped cut long numbers.
int ctlRunnerResultEdit::MilliSecOrder() const {
  return runner_.MainData() ? runner_.MainData()->MilliSecOrder() : 0;
}

void ctlRunnerResultEdit::FillFields() {
  using Common::CbasGeneral::kTimePatternH;
  const OrvikClient2::clsRunnerData& runner = *Runner();
  const int order = MilliSecOrder();
  // Both inputs are emptied before ApplyInput is called below, because it reads them. The result
  // label thus shows the preview for empty inputs instead of one mixed with the previous
  // competitor's entries.
  txtResult_->clear();
  txtPenalty_->clear();
  ShowResultEditText(lblRunnerName1_,
                     Common::basCommonFunction::ToControlText(runner.RunnerName1()));
  ShowResultEditText(lblStart_, runner.StartTimeToString(kTimePatternH, order));
  ShowResultEditText(lblResult_, ApplyInput());
  // The stored result stands here until something is typed. OkWriter hands this label's text to
  // the log, so it has to be right even when OK follows without a change.
  ShowResultEditText(lblNewResult_, runner.ResultToString(order, false));
  txtResult_->setText(clsRunnerResultInput::ManualResultText(runner, order));
  txtPenalty_->setText(runner.PenaltyTimeToString(kTimePatternH, order));
  chkNotCompete_->setChecked(runner.NotCompeteFlag());
  chkOpenEntry_->setChecked(runner.OpenEntryFlag());
  chkPinchRunner_->setChecked(runner.SubstitutionEntryFlag());
  // A competitor without either flag keeps the box hidden and as stored, so
  // that OK records a confirmation only where the user changed it.
  const bool late = runner.LatePossibilityFlag() || runner.LateConfirmedFlag();
  chkConfirm_->setChecked(runner.LateConfirmedFlag());
  ShowResultEditText(lblLate_, late ? GetResourceText("RES_RUNNER_WILL_BE_LATE") +
                                          QStringLiteral(" (") +
                                          runner.LatePossibilityTimeToString() + QLatin1Char(')')
                                    : QString());
  lblLate_->setVisible(late);
  chkConfirm_->setVisible(late);
  cmdCancelPena_->setVisible(runner.DisqualifyFlag());
  lblPenalty_->clear();
  ChooseParseTimeFor(overnight_);
}

// An overnight event's times of day cannot tell a finish from a record time.
void ctlRunnerResultEdit::ChooseParseTimeFor(bool overnight) {
  // Enabling is set in both cases, so an ordinary event after an overnight one gets the automatic
  // choice back. The finish time stays selectable by hand in either.
  ParseTimeOption(optAuto)->setEnabled(!overnight);
  ParseTimeOption(overnight ? optRecordTime : optAuto)->setChecked(true);
}

// The inputs and check boxes keep their contents, as FillFields overwrites them or leaves them on
// purpose.
void ctlRunnerResultEdit::ClearFields() {
  for (QLabel* label : {lblRunnerName1_, lblStart_, lblResult_, lblNewResult_, lblPenalty_})
    label->clear();
  runner_.Clear();
}

QWidget* ctlRunnerResultEdit::FirstInput() const {
  return txtResult_;
}

// One option is checked from BuildEditArea on and the group is exclusive, so checkedId does not
// give -1 here.
RunnerResultValues ctlRunnerResultEdit::Values() const {
  return clsRunnerResultInput::Read(txtResult_->text(), txtPenalty_->text(),
                                    static_cast<OrvikParseTime>(optParseTime_->checkedId()),
                                    chkEnlarge_->isChecked());
}

RunnerResultFlags ctlRunnerResultEdit::Flags() const {
  // The values are matched to the members by position, and a swapped pair of booleans would
  // compile without a word. The order is not competing, substitution, open entry, confirmation.
  return {chkNotCompete_->isChecked(), chkPinchRunner_->isChecked(), chkOpenEntry_->isChecked(),
          chkConfirm_->isChecked()};
}

QString ctlRunnerResultEdit::ApplyInput() const {
  const OrvikClient2::clsRunnerData* runner = Runner();
  return runner ? clsRunnerResultInput::Preview(*runner, Values()) : QString();
}

clsLockedEdit::Writer ctlRunnerResultEdit::OkWriter() {
  const OrvikClient2::clsRunnerData* runner = Runner();
  // Two functions that do nothing, not empty ones, so that the caller can run them without a
  // check.
  if (runner == nullptr)
    return {[](OrvikClient2::clsOperationData&) {}, [](OrvikClient2::clsChangesData&) {}};
  // The inputs are read once, now, and copied into both functions, so later changes in the widgets
  // cannot make log and journal differ. The competitor is captured as a plain pointer and has to
  // outlive both calls.
  const RunnerResultValues values = Values();
  const RunnerResultFlags flags = Flags();
  const QString newResult = lblNewResult_->text();
  const QString objectId = runner_.ObjectId();
  return {[runner, values, flags, newResult](OrvikClient2::clsOperationData& log) {
            clsRunnerResultInput::StockLogLines(log, *runner, values, flags, newResult);
          },
          [runner, values, flags, objectId](OrvikClient2::clsChangesData& journal) {
            clsRunnerResultInput::StockChanges(journal, objectId, *runner, values, flags);
          }};
}

void ctlRunnerResultEdit::OnTyped(QLineEdit* input) {
  if (Filling()) return;
  QString text = input->text();
  // A long number is cut only where the event counts no fractions of a second.
  if (MilliSecOrder() == 0 && clsRunnerResultInput::CutLongNumber(text)) {
    {
      // setText fires textChanged, which would enter OnTyped again; the scope makes that inner
      // call return at once.
      LockedEditArea::FillingScope filling(Area());
      input->setText(text);
      input->setCursorPosition(static_cast<int>(text.size()));
    }
    Common::CbasWinAPI::Beep(Platform::SoundPlayer::kDefaultBeep);
  }
  // Computed after the cut, so the preview matches the text that is left in the box.
  ShowResultEditText(lblNewResult_, ApplyInput());
  if (input == txtPenalty_)
    ShowResultEditText(lblPenalty_,
                       clsRunnerResultInput::PenaltyNotice(txtPenalty_->text(), Runner()));
}

// Enter in an input moves on to the next (the result, the penalty, OK) and
// goes no further: the hosting window would press its default button.
bool ctlRunnerResultEdit::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == txtResult_ || watched == txtPenalty_) && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // The cast gives both branches a common type. The move goes to the penalty from the result,
      // and to OK from the penalty.
      Common::basCommonFunction::SafeSetFocus(
          watched == txtResult_ ? static_cast<QWidget*>(txtPenalty_) : OkButton());
      return true;
    }
  }
  return ctlLockedEditPanel::eventFilter(watched, event);
}

// A finished competitor's result is only replaced by DNS once the user agrees.
void ctlRunnerResultEdit::OnAbsent() {
  const OrvikClient2::clsRunnerData* runner = Runner();
  if (runner && runner->Status() == OrvikClient2::OrvikRunnerStatus::orsFinish) {
    Platform::Prompt::Message message;
    message.text = GetResourceText("RES_WINDOW_RESULT_EXISTS");
    message.title = GetResourceText("RES_WINDOW_LET_RESULT_DNS");
    message.buttons = Platform::Prompt::Buttons::OkCancel;
    message.icon = Platform::Prompt::Icon::Exclamation;
    // The second button, Cancel, is the default, so a hasty Enter keeps the existing result.
    message.defaultButton = 2;
    if (Platform::Prompt::Current().ShowMessage(message) != Platform::Prompt::Answer::Ok) return;
  }
  SetResult(QStringLiteral("DNS"));
}

void ctlRunnerResultEdit::SetResult(const QString& result) {
  txtResult_->setText(result);
  // QLineEdit sends no textChanged when the new text equals the old one, for example DNS over DNS,
  // so the preview is refreshed here as well.
  ShowResultEditText(lblNewResult_, ApplyInput());
  Common::basCommonFunction::SafeSetFocus(OkButton());
}

ORVIK_REGISTER_CONTROL(ctlRunnerResultEdit)

}  // namespace OrvikClientCtrl2
