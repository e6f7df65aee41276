/*
 * Lists the records whose sending is in question and lets the user, or a countdown, decide what
 * becomes of them. Each way out hands the wait list to the change journal once: retry, clear or
 * keep. Whichever comes first stops the timer and sets changesData_ to null, so the later steps of
 * closing find nothing left to do. Call SetChangesDataObject after construction to fill the
 * window; the countdown already runs from the constructor.
 */
#include "client/system/frmRetry.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "client/journal/clsChangesData.h"
#include "common/ContentWidth.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "platform/Timer.h"

namespace OrvikClient2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

}  // namespace

frmRetry::frmRetry(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      txtRecords_(new QPlainTextEdit(this)),
      lblCountdown_(new QLabel(this)),
      cmdRetry_(new QPushButton(GetResourceText(QStringLiteral("RES_CLIENT_RETRY")), this)),
      cmdAway_(new QPushButton(GetResourceText(QStringLiteral("RES_CLIENT_AWAY")), this)),
      timer_(new Platform::Timer(this)) {
  // The window deletes itself when closed, so it must be created with new and not be used after
  // close().
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(ToPixels(6600), ToPixels(4200));
  setWindowTitle(GetResourceText(QStringLiteral("RES_CLIENT_CAUTION")));

  auto* band = new QLabel(GetResourceText(QStringLiteral("RES_CLIENT_COMMAND_FAILED")), this);
  band->setObjectName(QStringLiteral("lblTitle"));
  band->setTextFormat(Qt::PlainText);
  // A label does not paint its Window colour by default; without this the white title would lack
  // its dark band.
  band->setAutoFillBackground(true);
  QPalette dark = band->palette();
  dark.setColor(QPalette::Window, QColor(64, 64, 64));
  dark.setColor(QPalette::WindowText, Qt::white);
  band->setPalette(dark);
  band->setIndent(ToPixels(120));
  band->setGeometry(0, 0, width(), ToPixels(480));

  txtRecords_->setObjectName(QStringLiteral("txtRecords"));
  txtRecords_->setReadOnly(true);
  txtRecords_->setLineWrapMode(QPlainTextEdit::NoWrap);
  txtRecords_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtRecords_->setGeometry(ToPixels(120), ToPixels(600), width() - ToPixels(240), ToPixels(2640));

  lblCountdown_->setObjectName(QStringLiteral("lblCountdown"));
  lblCountdown_->setTextFormat(Qt::PlainText);
  lblCountdown_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblCountdown_->setGeometry(ToPixels(120), ToPixels(3300), width() - ToPixels(240), ToPixels(300));

  cmdRetry_->setObjectName(QStringLiteral("cmdRetry"));
  cmdAway_->setObjectName(QStringLiteral("cmdAway"));
  // In twips the window is 6600 wide: this button starts at 3720 and ends at 5040, the other runs
  // from 5160 to 6480, which leaves gaps of 120.
  cmdRetry_->setGeometry(width() - ToPixels(120 + 1320 * 2 + 120), ToPixels(3660), ToPixels(1320),
                         ToPixels(390));
  cmdAway_->setGeometry(width() - ToPixels(120 + 1320), ToPixels(3660), ToPixels(1320),
                        ToPixels(390));
  cmdRetry_->setDefault(true);
  connect(cmdRetry_, &QPushButton::clicked, this, &frmRetry::OnRetry);
  connect(cmdAway_, &QPushButton::clicked, this, &frmRetry::OnAway);

  Common::ContentWidth::FitTexts(this);
  Common::basCommonFunction::ApplyFontToControls(this);

  timer_->setInterval(1000);
  connect(timer_, &Platform::Timer::timeout, this, &frmRetry::OnTick);
  timer_->start();
}

// Covers a window destroyed without being closed, for example by its parent. The timer is a child
// and still exists here, since Qt deletes children after this body has run.
frmRetry::~frmRetry() {
  KeepRecords();
}

// A null journal is treated like an empty list: the text says the trouble is settled, and the one
// button left reads as close, though it still runs OnRetry.
void frmRetry::SetChangesDataObject(clsChangesData* changesData) {
  changesData_ = changesData;
  const QList<ChangesWaitList::Entry> entries =
      changesData ? changesData->RecordsInQuestion() : QList<ChangesWaitList::Entry>();
  const bool nothingWaits = entries.isEmpty();
  cmdAway_->setVisible(!nothingWaits);
  if (nothingWaits) {
    cmdRetry_->setText(GetResourceText(QStringLiteral("RES_CLIENT_CLOSE")));
    Common::ContentWidth::Refit(cmdRetry_);
    txtRecords_->setPlainText(GetResourceText(QStringLiteral("RES_CLIENT_TROUBLE_SETTLED")));
    return;
  }
  cmdRetry_->setText(GetResourceText(QStringLiteral("RES_CLIENT_RETRY")));
  Common::ContentWidth::Refit(cmdRetry_);
  QString text;
  for (qsizetype i = 0; i < entries.size() && i < kListedRecords; ++i)
    text += entries[i].Body + QStringLiteral("\r\n");
  // The dots appear only when records were left out; a list of exactly kListedRecords entries ends
  // without them.
  if (entries.size() > kListedRecords) text += QStringLiteral("...\r\n");
  txtRecords_->setPlainText(text);
}

// Shows the number first and lowers it afterwards. Starting from 3, the ticks show 3, 2 and 1, and
// the fourth tick retries, one second after the 1 appeared.
void frmRetry::OnTick() {
  if (countdown_ > 0) {
    lblCountdown_->setText(Common::basCommonFunction::FormatResourceText(
        QStringLiteral("RES_MESSAGE_AUTO_RETRY"), QString::number(countdown_)));
    Common::ContentWidth::Refit(lblCountdown_);
    --countdown_;
    return;
  }
  timer_->stop();
  OnRetry();
}

void frmRetry::OnRetry() {
  timer_->stop();
  if (changesData_) changesData_->RetryNetworkWaitList();
  // Must be cleared before close(): QDialog's close event calls reject(), and KeepRecords would
  // otherwise also keep the list that was just retried.
  changesData_ = nullptr;
  close();
}

void frmRetry::OnAway() {
  timer_->stop();
  if (changesData_) changesData_->ClearNetworkWaitList();
  changesData_ = nullptr;
  close();
}

// Reached by Escape and the title bar's close button as well as by close(). Leaving without a
// choice keeps the records.
void frmRetry::reject() {
  KeepRecords();
  QDialog::reject();
}

// May run twice, from reject() and then from the destructor; the cleared pointer makes the second
// run harmless.
void frmRetry::KeepRecords() {
  timer_->stop();
  if (changesData_) changesData_->KeepNetworkWaitList();
  changesData_ = nullptr;
}

}  // namespace OrvikClient2
