/*
 * Asks for the start number of a card that has been read and hands the card, with that number,
 * back to the reading service of its system. Typing looks up the runner at once through
 * LookUpRunner, and Confirm repeats the lookup, asks for confirmation and passes the card on.
 * Closing the dialog runs through done, which cancels the handling of the card unless handedOver_
 * says a service has taken it. closed_ marks a dialog that is finished but may still exist, so
 * that searches for open dialogs pass over it.
 */
#include "client/readers/frmEmitInputNumber.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "client/base/clsPhysicalCardData.h"
#include "client/cards/clsCardManager.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "client/network/ClientSystemHost.h"
#include "client/readers/clsEmitReadingService.h"
#include "client/readers/clsSIReadingService.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/WindowPlace.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "platform/DateSerial.h"
#include "platform/Prompt.h"

namespace OrvikClient2 {

namespace {

using Common::frmTwips::ToPixels;

using Common::basCommonFunction::GetResourceText;

QRect Twips(int left, int top, int width, int height) {
  return QRect(ToPixels(left), ToPixels(top), ToPixels(width), ToPixels(height));
}

QString TimeText(double date) {
  return Platform::DateSerial::ToQDateTime(date).time().toString(QStringLiteral("hh:mm:ss"));
}

// The leading digits of the text, full-width digits read as digits; -1 without any.
int StartNumberOf(const QString& text) {
  // The KC normal form turns full-width digits into ASCII ones. The test for codes below 128 then
  // stops at digits of other scripts, which isDigit would accept.
  const QString narrow = text.trimmed().normalized(QString::NormalizationForm_KC);
  int digits = 0;
  // Nine digits are the most that surely fit an int. "12a" gives 12, "0012" gives 12 and
  // "1234567890" gives 123456789.
  while (digits < narrow.size() && digits < 9 && narrow.at(digits).isDigit() &&
         narrow.at(digits).unicode() < 128)
    ++digits;
  return digits == 0 ? -1 : narrow.left(digits).toInt();
}

}  // namespace

frmEmitInputNumber::frmEmitInputNumber(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmEmitInputNumber"));
  // The dialog deletes itself when closed, so it must be created with new, and no plain pointer to
  // it may be used after that.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(ToPixels(4770), ToPixels(2370));
  QFont font = this->font();
  Common::basCommonFunction::ApplyCommonFont(font, 1, false, false);
  setFont(font);

  auto* panel = new QWidget(this);
  panel->setGeometry(Twips(60, 60, 4635, 1755));
  panel->setAutoFillBackground(true);
  panel->setStyleSheet(QStringLiteral("background-color: #E0E0E0"));

  auto label = [this](const QString& text, int left, int top, const char* color) {
    auto* item = new QLabel(text, this);
    item->setTextFormat(Qt::PlainText);
    item->move(ToPixels(left), ToPixels(top));
    if (color) item->setStyleSheet(QStringLiteral("color: %1").arg(QLatin1String(color)));
    return item;
  };
  label(GetResourceText("RES_EMIT_START_NUMBER"), 300, 255, nullptr);
  txtSearch_ = new QLineEdit(this);
  txtSearch_->setGeometry(Twips(1560, 210, 1275, 270));
  // With the input method off, digits go straight into the field without a composition step.
  txtSearch_->setAttribute(Qt::WA_InputMethodEnabled, false);
  // The start-number search window of the card panels is still to come.
  cmdSearchNumber_ = new QPushButton(GetResourceText("RES_EMIT_SEARCH_NUMBER"), this);
  cmdSearchNumber_->setGeometry(Twips(3000, 180, 1455, 330));
  cmdSearchNumber_->setEnabled(false);
  lblInfo_ = label(QString(), 300, 600, "blue");
  lblInfo_->resize(ToPixels(2115), ToPixels(195) + 4);
  label(GetResourceText("RES_EMIT_CARD_NUMBER"), 300, 1260, "grey");
  lblCardNumber_ = label(QString(), 1620, 1260, nullptr);
  label(GetResourceText("RES_READING_TIME"), 300, 1500, "grey");
  lblReadTime_ = label(QString(), 1620, 1500, nullptr);
  lblCardNumber_->setMinimumWidth(ToPixels(1500));
  lblReadTime_->setMinimumWidth(ToPixels(1500));
  auto* ok = new QPushButton(GetResourceText("RES_OK"), this);
  ok->setGeometry(Twips(1260, 1920, 975, 375));
  ok->setDefault(true);
  auto* cancel = new QPushButton(GetResourceText("RES_CANCEL"), this);
  cancel->setGeometry(Twips(2400, 1920, 975, 375));
  Common::ContentWidth::FitTexts(this);
  setWindowTitle(GetResourceText("RES_EMIT_INPUT_USER_NUMBER"));

  // The runner's name follows each change of the text, so the user sees who is meant before
  // pressing OK.
  connect(txtSearch_, &QLineEdit::textChanged, this, [this] {
    Common::RunEventHandler(QStringLiteral("frmEmitInputNumber.txtSearch_Change"),
                            [this] { LookUpRunner(); });
  });
  // OK leads to Confirm and not to accept, so the dialog can stay open when no runner is found or
  // the question is declined.
  connect(ok, &QPushButton::clicked, this, &frmEmitInputNumber::Confirm);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // Placing comes last, when the fixed size of the window is already set.
  PlaceBesideOtherDialogs();
}

void frmEmitInputNumber::setClientSystemObject(ClientSystemHost* clientSystem) {
  clientSystem_ = clientSystem;
}

void frmEmitInputNumber::setPhysicalCardDataObject(std::shared_ptr<clsPhysicalCardData> card) {
  card_ = std::move(card);
  // Without a card the labels and title stay as they were, and Confirm will not go past its first
  // check.
  if (!card_) return;
  const QString readTime = TimeText(card_->ReadDate());
  lblCardNumber_->setText(QString::number(card_->CardNumber()));
  lblReadTime_->setText(readTime);
  // The labels were laid out while empty, so they are fitted again to their new texts.
  for (QLabel* label : {lblCardNumber_, lblReadTime_}) Common::ContentWidth::Refit(label);
  // The card number and read time in the title tell several open dialogs apart, and Confirm uses
  // the same title for its question.
  setWindowTitle(GetResourceText("RES_EMIT_INPUT_USER_NUMBER") + QLatin1Char(' ') +
                 card_->CardNumberToString(QStringLiteral("\\<0000\\>")) + QLatin1Char(' ') +
                 readTime);
}

// Finds the dialog already open for a card by the card's object id, or returns null. A dialog that
// is closed but not yet deleted does not count, nor does one without a card.
frmEmitInputNumber* frmEmitInputNumber::OpenDialogOfCard(const QString& cardObjectId) {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* dialog = qobject_cast<frmEmitInputNumber*>(widget);
    if (dialog && !dialog->closed_ && dialog->card_ && dialog->card_->ObjectId() == cardObjectId)
      return dialog;
  }
  return nullptr;
}

// Each new dialog cascades from the last one open, else it is centred.
void frmEmitInputNumber::PlaceBesideOtherDialogs() {
  frmEmitInputNumber* last = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* dialog = qobject_cast<frmEmitInputNumber*>(widget);
    // The loop keeps overwriting the result, so the last match in Qt's list of top-level windows
    // wins; this dialog is in that list too and must be left out.
    if (dialog && dialog != this && !dialog->closed_) last = dialog;
  }
  // A dialog whose y is 0 is not used as the starting point.
  Common::WindowPlace::CascadeFrom(this, last && last->y() != 0 ? last : nullptr);
}

QString frmEmitInputNumber::RunnerInfo() const { return lblInfo_->text(); }

// Shows the runner's name for the typed number and returns the runner, or null when the text has
// no leading digits, the data is not available or nobody has that number. The old name is cleared
// first, so a failed lookup never leaves the name of another runner on display.
clsRunnerData* frmEmitInputNumber::LookUpRunner() {
  lblInfo_->clear();
  const int startNumber = StartNumberOf(txtSearch_->text());
  clsDataSystem* dataSystem = clientSystem_ ? clientSystem_->DataSystemObject() : nullptr;
  if (startNumber < 0 || !dataSystem || !dataSystem->MainDataObject()) return nullptr;
  clsRunnerData* runner =
      dataSystem->MainDataObject()->RunnerData(QStringLiteral("RUNNER_%1").arg(startNumber));
  if (runner) lblInfo_->setText(runner->RunnerName1());
  Common::ContentWidth::Refit(lblInfo_);
  return runner;
}

void frmEmitInputNumber::Confirm() {
  Common::RunEventHandler(QStringLiteral("frmEmitInputNumber.cmdOK_Click"), [this] {
    // The lookup is done again here instead of keeping a pointer from the last change of the text,
    // as the runner data may have changed since.
    clsRunnerData* runner = LookUpRunner();
    if (!runner || !card_) {
      // Nothing has been handed over yet, so the dialog stays open for another number.
      txtSearch_->setFocus();
      return;
    }
    Platform::Prompt::Message question;
    question.text = GetResourceText("RES_EMIT_SELECT_NUMBER_CONFIRM")
                        .replace(QStringLiteral("$1"), runner->RunnerName());
    question.title = windowTitle();
    question.buttons = Platform::Prompt::Buttons::OkCancel;
    question.icon = Platform::Prompt::Icon::Information;
    // Any answer but OK returns to the input field with the typed number kept.
    if (Platform::Prompt::Current().ShowMessage(question) != Platform::Prompt::Answer::Ok) {
      txtSearch_->setFocus();
      return;
    }
    if (!clientSystem_ || !clientSystem_->CardManagerObject()) return;
    // The number is read before the handover, and the runner is not touched after it.
    const int startNumber = runner->StartNumber();
    // The mark is set before the service is called, so if the dialog is closed during that call,
    // done does not cancel a card the service is already handling.
    handedOver_ = true;
    // The card's own system decides which service takes it back.
    if (card_->CardType() == ocdSI)
      clientSystem_->SIReadingServiceObject()->AttendCardDataWithStartNumber(card_->SICardData(),
                                                                        startNumber);
    else
      clientSystem_->EmitReadingServiceObject()->AttendCardDataWithStartNumber(card_->EmitCardData(),
                                                                          startNumber);
    // Closing ends in done, which finds handedOver_ set and leaves the card alone.
    close();
  });
}

// Cancel, the window's close button and the close in Confirm all come through here, which makes it
// the one place to give up a card that was not handed over.
void frmEmitInputNumber::done(int result) {
  if (!closed_) {
    // The mark is set before the cancelling starts, so a second call cannot cancel twice and
    // OpenDialogOfCard no longer returns this dialog.
    closed_ = true;
    if (!handedOver_)
      Common::RunEventHandler(QStringLiteral("frmEmitInputNumber.Form_Unload"),
                              [this] { CancelCardHandling(); });
  }
  // The base class comes last, since it closes the window and so starts its deletion.
  QDialog::done(result);
}

void frmEmitInputNumber::CancelCardHandling() {
  clsCardManager* cardManager = clientSystem_ ? clientSystem_->CardManagerObject() : nullptr;
  // Without a card manager or a card there is nothing to cancel, and the flushes are left out too.
  if (!cardManager || !card_) return;
  cardManager->CancelManageCompetitorCard(card_);
  // Both flushes follow the cancel, so that entries it may have added are included. Either object
  // may be absent and is then passed over.
  if (clsOperationData* log = clientSystem_->OperationDataObject()) log->FlashStock();
  if (clsChangesData* journal = clientSystem_->DataSystemObject()->ChangesDataObject())
    journal->FlashStock();
}

}  // namespace OrvikClient2
