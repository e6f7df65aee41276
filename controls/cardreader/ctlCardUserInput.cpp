/*
 * Pairs each card waiting for a competitor with the start number the operator types. Cards enter
 * through AddRequest and wait in a queue; ProcessRequests shows the head card, and once the number
 * is locked too, ConfirmHead asks the operator, emits NumberEntered and drops the card. Card and
 * number may come in either order. Cancel first unlocks a locked number, and only otherwise gives
 * up the head card. The flags busy_, rerun_ and pausing_ keep runs from overlapping, while quiet_
 * mutes the panel's reactions to its own changes of text.
 */
#include "controls/cardreader/ctlCardUserInput.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>

#include "client/base/clsPhysicalCardData.h"
#include "client/cards/clsCardData.h"
#include "client/cards/clsCardManager.h"
#include "client/cards/frmEmitSearchStartNumber.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "client/readers/clsEmitReadingService.h"
#include "client/readers/clsSIReadingService.h"
#include "client/score/clsScoreSystem.h"
#include "client/services/clsServiceSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasGeneralText.h"
#include "common/CbasWinAPI.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "common/basCommonFunctionWindows.h"
#include "controls/cardviews/ClientCardData.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/SelectTextOnFocus.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/WidgetColors.h"
#include "platform/NumberText.h"
#include "platform/Prompt.h"
#include "platform/SoundPlayer.h"
#include "platform/Timer.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;

// Green and white are the background of the number box and tell a locked number from an open one.
// The other three fill the marks shown while cards wait.
const QColor kInputLockedColor(204, 255, 204);
const QColor kInputOpenColor(Qt::white);
const QColor kInputLedColor(255, 0, 0);
const QColor kInputRequestedColor(255, 160, 0);
const QColor kInputNextColor(0, 0, 255);

// The shape starts hidden, so a mark appears only when SetLed or ProcessRequests shows it. Without
// autoFillBackground the window colour would not be painted.
QFrame* InputShape(QWidget* parent, const char* name, const QColor& color) {
  auto* shape = new QFrame(parent);
  shape->setObjectName(QString::fromLatin1(name));
  shape->setFrameShape(QFrame::Box);
  shape->setAutoFillBackground(true);
  SetWidgetColor(shape, QPalette::Window, color);
  shape->hide();
  return shape;
}

void BeepForBadNumber() {
  Common::CbasWinAPI::Beep(Platform::SoundPlayer::kDefaultBeep);
}

// Any answer but OK counts as a refusal. The call waits for the operator, and other events may
// reach the panel meanwhile.
bool ConfirmedByOperator(const QString& text, const QString& title) {
  Platform::Prompt::Message message;
  message.text = text;
  message.title = title;
  message.buttons = Platform::Prompt::Buttons::OkCancel;
  message.icon = Platform::Prompt::Icon::Information;
  return Platform::Prompt::Current().ShowMessage(message) == Platform::Prompt::Answer::Ok;
}

}  // namespace

// picInputNumber_ is the parent of most controls here and must exist before them. Members are
// initialised in the order the class declares them, not in the order of this list, so its
// declaration has to stay ahead of theirs.
ctlCardUserInput::ctlCardUserInput(QWidget* parent)
    : QWidget(parent),
      chkInputNumber_(new QCheckBox(GetResourceText("RES_EMIT_INPUT_NUMBER_IN_READING"), this)),
      picInputNumber_(new QFrame(this)),
      txtStartNumber_(new QLineEdit(picInputNumber_)),
      cmdSearchNumber_(new QPushButton(GetResourceText("RES_EMIT_SEARCH_NUMBER"), picInputNumber_)),
      cmdOK_(new QPushButton(GetResourceText("RES_CLIENT_CONTROL_OK"), picInputNumber_)),
      cmdCancel_(new QPushButton(GetResourceText("RES_CLIENT_CONTROL_CANCEL"), picInputNumber_)),
      lblRunnerName_(new QLabel(picInputNumber_)),
      lblCardNumber_(new QLabel(picInputNumber_)),
      shpLed_(InputShape(picInputNumber_, "shpLed", kInputLedColor)),
      shpRequested_(InputShape(picInputNumber_, "shpRequested", kInputRequestedColor)),
      shpNext_(InputShape(picInputNumber_, "shpNext", kInputNextColor)),
      lblNext_(new QLabel(GetResourceText("RES_CAPTION_NEXT_ATTEND_CARD"), picInputNumber_)),
      timLed_(new Platform::Timer(this)) {
  Build();
}

// Search makes the window without a parent, so the panel deletes it here; the pointer is null if
// no search was ever opened.
ctlCardUserInput::~ctlCardUserInput() {
  if (searchWindow_) delete searchWindow_.data();
}

void ctlCardUserInput::Build() {
  setFixedSize(Common::frmTwips::ToPixels(kWidthTwips), Common::frmTwips::ToPixels(kHeightTwips));
  setAutoFillBackground(true);
  chkInputNumber_->setObjectName(QStringLiteral("chkInputNumber"));
  chkInputNumber_->setAutoFillBackground(true);
  picInputNumber_->setObjectName(QStringLiteral("picInputNumber"));
  auto* lblStartNumber = new QLabel(GetResourceText("RES_EMIT_START_NUMBER"), picInputNumber_);
  lblStartNumber->setObjectName(QStringLiteral("lblStartNumber"));
  txtStartNumber_->setObjectName(QStringLiteral("txtStartNumber"));
  txtStartNumber_->setAutoFillBackground(true);
  cmdSearchNumber_->setObjectName(QStringLiteral("cmdSearchNumber"));
  cmdOK_->setObjectName(QStringLiteral("cmdOK"));
  cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
  lblRunnerName_->setObjectName(QStringLiteral("lblRunnerName"));
  lblRunnerName_->setTextFormat(Qt::PlainText);
  lblCardNumber_->setObjectName(QStringLiteral("lblCardNumber"));
  lblNext_->setObjectName(QStringLiteral("lblNext"));
  lblNext_->hide();

  // The number area takes everything below the first 390 twips, so hiding it leaves just the check
  // box row while the panel keeps its size. Controls inside it are placed relative to its own
  // corner.
  Placed(chkInputNumber_, 60, 30, 2955, 300);
  Placed(picInputNumber_, 0, 390, kWidthTwips, kHeightTwips - 390);
  Placed(lblStartNumber, 120, 90, 1275, 270);
  Placed(txtStartNumber_, 1440, 45, 1035, 345);
  Placed(shpLed_, 2610, 90, 255, 255);
  Placed(shpRequested_, 2550, 30, 375, 375);
  // The ring reaches 60 twips beyond the LED on each side (2610 - 2550, 90 - 30, and 375 against
  // 255 in size). It was created later and would cover the LED, so it is lowered to stay as a
  // steady border around the blinking light.
  shpRequested_->lower();
  Placed(cmdSearchNumber_, 1440, 465, 1035, 375);
  Placed(lblRunnerName_, 120, 900, 2835, 270);
  Placed(lblCardNumber_, 120, 1170, 2835, 270);
  Placed(shpNext_, 120, 1485, 165, 165);
  Placed(lblNext_, 360, 1440, 2595, 270);
  Placed(cmdOK_, 465, 1755, 1200, 375);
  Placed(cmdCancel_, 1755, 1755, 1200, 375);
  Common::basCommonFunction::ApplyFontToControls(this);
  Common::basCommonFunction::SetImeMode(txtStartNumber_, Common::basCommonFunction::kImeModeDisable);
  SelectTextOnFocus(txtStartNumber_);
  // OK is the number box's default button: Enter in the box presses it.
  cmdOK_->setDefault(true);
  SetWidgetColor(txtStartNumber_, QPalette::Base, kInputOpenColor);
  picInputNumber_->hide();
  timLed_->setInterval(kLedBlinkMs);

  // Wraps a member function so that it runs inside RunEventHandler under the given routine name.
  // The lambda keeps the bare name pointer, so pass string literals, which outlive the connection.
  const auto handled = [this](const char* routine, void (ctlCardUserInput::*handler)()) {
    return [this, routine, handler] {
      Common::RunEventHandler(QStringLiteral("ctlCardUserInput.") + QLatin1String(routine),
                              [this, handler] { (this->*handler)(); });
    };
  };
  // clicked comes from the operator alone; setChecked in Clear does not emit it, so a reset does
  // not come back through this handler.
  connect(chkInputNumber_, &QCheckBox::clicked, this,
          handled("chkInputNumber_Click", &ctlCardUserInput::OnCheckBoxClicked));
  connect(txtStartNumber_, &QLineEdit::textChanged, this,
          handled("txtStartNumber_Change", &ctlCardUserInput::OnTyped));
  // Enter goes through the button and its enabled state, so it does nothing while a number is
  // locked.
  connect(txtStartNumber_, &QLineEdit::returnPressed, this, [this] {
    if (cmdOK_->isEnabled()) cmdOK_->click();
  });
  connect(cmdOK_, &QPushButton::clicked, this, handled("cmdOK_Click", &ctlCardUserInput::Ok));
  connect(cmdCancel_, &QPushButton::clicked, this,
          handled("cmdCancel_Click", &ctlCardUserInput::Cancel));
  connect(cmdSearchNumber_, &QPushButton::clicked, this,
          handled("cmdSearchNumber_Click", &ctlCardUserInput::Search));
  connect(timLed_, &Platform::Timer::timeout, this, [this] { shpLed_->setVisible(!shpLed_->isVisible()); });
}

// The competitor data is taken from the client system once, here. With a null client no number
// finds a runner, so OK just beeps.
void ctlCardUserInput::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  clientSystem_ = clientSystem;
  mainData_ = clientSystem && clientSystem->DataSystemObject()
                  ? clientSystem->DataSystemObject()->MainDataObject()
                  : nullptr;
}

void ctlCardUserInput::setBackColor(const QColor& color) {
  SetWidgetColor(this, QPalette::Window, color);
  SetWidgetColor(chkInputNumber_, QPalette::Window, color);
}

void ctlCardUserInput::HideCheckBox() {
  chkInputNumber_->hide();
}

OrvikClient2::frmEmitSearchStartNumber* ctlCardUserInput::SearchWindow() const {
  return searchWindow_;
}

// The lock has no flag of its own: the disabled box is the state. isEnabled is also false under a
// disabled parent, so disabling the whole panel would read as a locked number.
bool ctlCardUserInput::IsNumberLocked() const {
  return !txtStartNumber_->isEnabled();
}

// Resets the panel to an open, empty number. Waiting cards are dropped without a signal and
// without being recorded as unattended, unlike a card given up through Cancel.
void ctlCardUserInput::Clear(bool Working) {
  working_ = Working;
  // Clearing the text emits textChanged; quiet_ keeps OnTyped from looking up a runner meanwhile.
  quiet_ = true;
  chkInputNumber_->setChecked(Working);
  picInputNumber_->setVisible(Working);
  OpenNumber();
  txtStartNumber_->clear();
  lblCardNumber_->clear();
  lblRunnerName_->clear();
  SetLed(false);
  shpNext_->hide();
  lblNext_->hide();
  FocusNumberBox();
  quiet_ = false;
  queue_.clear();
  items_.clear();
}

// A card read again while it still waits is ignored, and its first reading is kept. Once it has
// left the queue, the same number can be queued again. queue_ holds the order and items_ the
// readings, so both must change together.
void ctlCardUserInput::AddRequest(int32_t CardNumber, const ReadCardItem& CardItem) {
  if (queue_.contains(CardNumber)) return;
  queue_.append(CardNumber);
  items_.insert(QString::number(CardNumber), CardItem);
  ProcessRequests();
}

// Runs never nest: a request, click or answer that comes while a run waits
// on the operator (a confirmation box, the host's handling of a card) only
// asks for one more run, made as soon as the running one ends.
void ctlCardUserInput::ProcessRequests() {
  // Say card B arrives while the operator confirms card A: rerun_ is set and nothing else happens.
  // A leaves the queue, ConfirmHead sets pausing_ and the loop ends; the timer then clears
  // pausing_ and starts the run that shows B.
  if (busy_ || pausing_) {
    rerun_ = true;
    return;
  }
  do {
    rerun_ = false;
    busy_ = true;
    if (queue_.isEmpty()) {
      lblCardNumber_->clear();
      SetLed(false);
      shpNext_->hide();
      lblNext_->hide();
      chkInputNumber_->setEnabled(true);
    } else {
      // A click on the check box leads to Clear, which would drop the waiting cards, so it stays
      // disabled until the queue is empty.
      chkInputNumber_->setEnabled(false);
      lblCardNumber_->setText(GetResourceText("RES_WINDOW_CARD_NUMBER") + u' ' +
                              QString::number(queue_.first()));
      shpNext_->setVisible(queue_.size() > 1);
      lblNext_->setVisible(queue_.size() > 1);
      SetLed(true);
      // Card and number are both present only here: either the number was locked before the card
      // came, or OK was pressed while the card waited and started this run.
      if (IsNumberLocked()) ConfirmHead();
    }
    busy_ = false;
  } while (rerun_ && !pausing_);
}

// Needs a card in the queue and a locked number. On an unknown number or a refusal, Cancel finds
// the number locked and therefore only unlocks it; the card stays at the head for another try.
void ctlCardUserInput::ConfirmHead() {
  OrvikClient2::clsRunnerData* runner = TypedRunner();
  if (!runner) {
    BeepForBadNumber();
    Cancel();
    return;
  }
  QString text;
  // A runner whose status is already finished gets a different question. The text holds a
  // backslash followed by n as two characters, which are turned into a real line break.
  if (runner->Status() == OrvikClient2::OrvikRunnerStatus::orsFinish)
    text = GetResourceText("RES_MESSAGE_SELECT_FINISHED_NUMBER_CONFIRM")
               .replace(QStringLiteral("$1"), runner->RunnerName())
               .replace(QStringLiteral("\\n"), QStringLiteral("\r\n"));
  else
    text = GetResourceText("RES_EMIT_SELECT_NUMBER_CONFIRM")
               .replace(QStringLiteral("$1"), runner->RunnerName());
  // In no-dialog mode the box is skipped and the number is accepted at once.
  if (!NoDialogMode() && !ConfirmedByOperator(text, GetResourceText("RES_TITLE_CARD_READING"))) {
    Cancel();
    return;
  }
  const int32_t cardNumber = queue_.first();
  // The card is still queued while the host handles it, so a repeated reading of it in that time
  // is ignored as a duplicate. RemoveHead then expects this same card at the head.
  emit NumberEntered(cardNumber, items_.value(QString::number(cardNumber)), runner);
  RemoveHead();
  SetLed(false);
  quiet_ = true;
  OpenNumber();
  txtStartNumber_->clear();
  lblRunnerName_->clear();
  quiet_ = false;
  FocusNumberBox();
  // rerun_ sends the loop in ProcessRequests round once more; its empty-queue branch then clears
  // the card number and enables the check box again.
  if (queue_.isEmpty()) {
    rerun_ = true;
    return;
  }
  // The next card is asked for after a short pause, without blocking the desk.
  pausing_ = true;
  // A number locked during the pause is not lost: Ok only sets rerun_ then, and the run started
  // here finds the box locked and confirms it.
  Platform::Timer::singleShot(kNextRequestPauseMs, this, [this] {
    Common::RunEventHandler(QStringLiteral("ctlCardUserInput.NextRequest"), [this] {
      pausing_ = false;
      ProcessRequests();
    });
  });
}

// Only the number of a known runner can be locked. With no card waiting, the number stays locked
// and is used for the next card that comes.
void ctlCardUserInput::Ok() {
  if (!TypedRunner()) {
    BeepForBadNumber();
    FocusNumberBox();
    return;
  }
  txtStartNumber_->setEnabled(false);
  SetWidgetColor(txtStartNumber_, QPalette::Base, kInputLockedColor);
  cmdOK_->setEnabled(false);
  cmdSearchNumber_->setEnabled(false);
  setFocus();
  ProcessRequests();
}

// Works in two steps. With a locked number it only unlocks it, keeping the text for correction and
// the card in the queue. With an open number it gives up the head card after a confirmation, or
// just clears the text if no card waits. Canceled is emitted in both cases.
void ctlCardUserInput::Cancel() {
  if (IsNumberLocked()) {
    OpenNumber();
    FocusNumberBox();
    emit Canceled();
    return;
  }
  if (!queue_.isEmpty()) {
    const QString text = GetResourceText("RES_MESSAGE_CANCEL_CARD_ATTEND")
                             .replace(QStringLiteral("$1"), QString::number(queue_.first()))
                             .replace(QStringLiteral("\\n"), QStringLiteral("\r\n"));
    // A refusal leaves card and text as they are, and Canceled is not emitted.
    if (!ConfirmedByOperator(text, cmdCancel_->text())) return;
    GiveUpHead();
  }
  quiet_ = true;
  txtStartNumber_->clear();
  lblRunnerName_->clear();
  quiet_ = false;
  FocusNumberBox();
  ProcessRequests();
  emit Canceled();
}

// The head card becomes an unattended card of the event. A card that cannot
// be made a physical card is told of and leaves the queue all the same, so
// it never blocks the cards behind it.
void ctlCardUserInput::GiveUpHead() {
  const int32_t cardNumber = queue_.first();
  const ReadCardItem item = items_.value(QString::number(cardNumber));
  // Number and reading are copied first, because this erases both.
  RemoveHead();
  OrvikClient2::clsCardData* cards = ClientCardData(clientSystem_);
  const std::shared_ptr<OrvikClient2::clsPhysicalCardData> card =
      cards ? PhysicalCardOf(*cards, item) : nullptr;
  if (!card) {
    Platform::Prompt::Message message;
    message.text = GetResourceText("RES_MESSAGE_CANCEL_CARD_NOT_RECORDED")
                       .replace(QStringLiteral("$1"), QString::number(cardNumber));
    message.title = GetResourceText("RES_TITLE_CARD_READING");
    message.icon = Platform::Prompt::Icon::Exclamation;
    Platform::Prompt::Current().ShowMessage(message);
    return;
  }
  // Without a score system the card manager deals with the card. With one, the card is recorded
  // here, but only if its object id is not yet among the cards, so a known card gets no second
  // entry or notice.
  if (!scoreSystem_) {
    clientSystem_->CardManagerObject()->CancelManageCompetitorCard(card);
  } else if (!cards->CardItem(card->ObjectId())) {
    clientSystem_->DataSystemObject()->ChangesDataObject()->AddGotUnattendedCard(
        card->ObjectId(), card->CardNumber(), card->CardType(), card->OrvikFormat());
    scoreSystem_->AddOperationsLogUnattendedCard(*card);
    scoreSystem_->AddCardReaderNotice({card->ObjectId()}, {},
                                      GetResourceText("RES_CLIENT_LOG_UNATTENDED"));
  }
  clientSystem_->OperationDataObject()->FlashStock();
  clientSystem_->DataSystemObject()->ChangesDataObject()->FlashStock();
}

// Takes the card out of the queue and its reading out of items_ in one step. The queue must not be
// empty.
void ctlCardUserInput::RemoveHead() {
  items_.remove(QString::number(queue_.takeFirst()));
}

// The window is made and connected once and then reused, so one selection is not handled twice.
// That needs delete-on-close switched off. The client system is passed again at every opening, so
// the window follows a change of it.
void ctlCardUserInput::Search() {
  if (!searchWindow_) {
    searchWindow_ = new OrvikClient2::frmEmitSearchStartNumber();
    searchWindow_->setAttribute(Qt::WA_DeleteOnClose, false);
    connect(searchWindow_, &OrvikClient2::frmEmitSearchStartNumber::Selected, this,
            [this](const QString& runnerObjectId) {
              Common::RunEventHandler(QStringLiteral("ctlCardUserInput.mNumberSerachForm_Selected"),
                                      [&] { OnRunnerSelected(runnerObjectId); });
            });
  }
  searchWindow_->setClientSystemObject(clientSystem_);
  Common::basCommonFunction::ShowFormModeless(
      clientSystem_ ? clientSystem_->MainFormObject() : nullptr, searchWindow_);
  searchWindow_->activateWindow();
  Common::basCommonFunction::SafeSetFocus(searchWindow_->KeywordText());
}

// Choosing a runner equals typing the number and pressing OK, so it locks the number at once. The
// name is set by hand because quiet_ mutes OnTyped. Ok looks the runner up again by start number,
// not by this id.
void ctlCardUserInput::OnRunnerSelected(const QString& runnerObjectId) {
  OrvikClient2::clsRunnerData* runner = mainData_ ? mainData_->RunnerData(runnerObjectId) : nullptr;
  if (!runner) return;
  quiet_ = true;
  txtStartNumber_->setText(QString::number(runner->StartNumber()));
  lblRunnerName_->setText(Common::basCommonFunction::ToControlText(runner->RunnerName()));
  quiet_ = false;
  Ok();
}

// The preview reads the number as typed: full-width digits show no name
// until OK reads them.
void ctlCardUserInput::OnTyped() {
  if (quiet_) return;
  OrvikClient2::clsRunnerData* runner =
      RunnerOfNumber(Platform::NumberText::LeadingNumber(txtStartNumber_->text().trimmed()));
  lblRunnerName_->setText(
      runner ? Common::basCommonFunction::ToControlText(runner->RunnerName()) : QString());
}

// The panel is reset before the signal, so a listener already finds it in its new state.
void ctlCardUserInput::OnCheckBoxClicked() {
  if (quiet_) return;
  const bool working = chkInputNumber_->isChecked();
  Clear(working);
  emit WorkingStatusChanged(working);
}

void ctlCardUserInput::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const QSize fixed(Common::frmTwips::ToPixels(kWidthTwips), Common::frmTwips::ToPixels(kHeightTwips));
  // The size check ends the recursion, as resize brings another resize event.
  if (size() != fixed) resize(fixed);
}

// A timer already running is not restarted, so repeated runs for the same card do not disturb the
// blinking. Switching off also stops the timer, which would otherwise show the LED again.
void ctlCardUserInput::SetLed(bool on) {
  shpLed_->setVisible(on);
  shpRequested_->setVisible(on);
  if (on) {
    if (!timLed_->isActive()) timLed_->start();
  } else {
    timLed_->stop();
  }
}

// Undoes the lock set by Ok. The text is left alone; callers that want it empty clear it
// themselves.
void ctlCardUserInput::OpenNumber() {
  txtStartNumber_->setEnabled(true);
  SetWidgetColor(txtStartNumber_, QPalette::Base, kInputOpenColor);
  cmdOK_->setEnabled(true);
  cmdSearchNumber_->setEnabled(true);
}

void ctlCardUserInput::FocusNumberBox() {
  Common::basCommonFunction::SafeSetFocus(txtStartNumber_);
}

// With a score system the operator is always asked. Otherwise the reading service of the card type
// decides, 0 for Emit and 1 for SPORTident; other types are asked as well.
bool ctlCardUserInput::NoDialogMode() const {
  if (scoreSystem_ || !clientSystem_ || !clientSystem_->ServiceSystemObject()) return false;
  OrvikClient2::clsServiceSystem* services = clientSystem_->ServiceSystemObject();
  if (cardType_ == 0) return services->EmitReadingServiceObject()->NoDialogMode();
  if (cardType_ == 1) return services->SIReadingServiceObject()->NoDialogMode();
  return false;
}

OrvikClient2::clsRunnerData* ctlCardUserInput::TypedRunner() const {
  return RunnerOfNumber(Common::CbasGeneral::VariantToNumber(txtStartNumber_->text().trimmed()));
}

// Runners are found by a key built from the number: 12 looks for RUNNER_12. A null result means no
// such runner, which the preview shows as an empty name and Ok answers with a beep.
OrvikClient2::clsRunnerData* ctlCardUserInput::RunnerOfNumber(double number) const {
  if (!mainData_) return nullptr;
  return mainData_->RunnerData(QStringLiteral("RUNNER_") + Platform::NumberText::ToText(number));
}

ORVIK_REGISTER_CONTROL(ctlCardUserInput)

// The search dialog stands in the client library, below the factory; hosts
// make it by name through here like every other window.
using OrvikClient2::frmEmitSearchStartNumber;
ORVIK_REGISTER_CONTROL(frmEmitSearchStartNumber)

}  // namespace OrvikClientCtrl2
