/*
 * Lists cards kept in the local Emit log and hands the ticked ones over. DataSet has
 * OfflineEmitCards collect the cards, then lays the window out either as a tick list or as a bare
 * message with a Close button. Row n of the list stands for card n of offline_, and Ok relies on
 * that when it walks the ticks. Ok gives new cards to the card manager, leaves those already
 * waiting in the journal to a retry, and sends everything after the loop.
 */
#include "controls/cardreader/frmEmitOfflineCard.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "client/cards/clsCardData.h"
#include "client/cards/clsCardManager.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsEventData.h"
#include "client/data/clsMainData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsLocalSystem.h"
#include "client/journal/clsOperationData.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasWinAPI.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "platform/SoundPlayer.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

// These are twips. The button row starts at 4260, below a list that ends at 1080 + 3060 = 4140.
constexpr int kOfflineWidth = 8400;
constexpr int kOfflineButtonTop = 4260;
constexpr int kOfflineButtonWidth = 1200;
// With cards, Cancel stands 90 twips right of OK, which ends at 2730 + 1200 = 3930. Alone, it
// moves to the right edge and ends at 7020 + 1200 = 8220 of 8400.
constexpr int kCancelLeftWithCards = 4020;
constexpr int kCancelLeftWithoutCards = 7020;

QPushButton* OfflineButton(QWidget* parent, const char* name, const char* key, int left) {
  auto* button = new QPushButton(GetResourceText(key), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(ToPixels(left), ToPixels(kOfflineButtonTop), ToPixels(kOfflineButtonWidth),
                      ToPixels(375));
  return button;
}

}  // namespace

frmEmitOfflineCard::frmEmitOfflineCard(QWidget* parent)
    : QWidget(parent, Qt::Dialog),
      lblMessage_(new QLabel(this)),
      lstCard_(new QListWidget(this)),
      cmdSelectAll_(OfflineButton(this, "cmdSelectAll", "RES_BUTTON_SELECT_ALL", 120)),
      cmdClearAll_(OfflineButton(this, "cmdClearAll", "RES_BUTTON_CLEAR_ALL", 1410)),
      cmdOK_(OfflineButton(this, "cmdOK", "RES_OK", 2730)),
      cmdCancel_(OfflineButton(this, "cmdCancel", "RES_CANCEL", kCancelLeftWithCards)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(GetResourceText("RES_TITLE_OFFLINE_CARD"));
  lblMessage_->setObjectName(QStringLiteral("lblMessage"));
  lstCard_->setObjectName(QStringLiteral("lstCard"));
  lblMessage_->setWordWrap(true);
  lblMessage_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblMessage_->setGeometry(ToPixels(120), ToPixels(120), ToPixels(kOfflineWidth - 240),
                           ToPixels(900));
  lstCard_->setGeometry(ToPixels(120), ToPixels(1080), ToPixels(kOfflineWidth - 240),
                        ToPixels(3060));
  // Runs before the list gets its own font below, so the general font cannot replace the
  // fixed-width one.
  Common::basCommonFunction::ApplyFontToControls(this);
  // Rows line up by their digits.
  QFont fixed = lstCard_->font();
  fixed.setFamily(QStringLiteral("Monospace"));
  // The hint lets Qt choose another typewriter font where no family of that name is installed.
  fixed.setStyleHint(QFont::TypeWriter);
  lstCard_->setFont(fixed);
  // The height is the button top, the button height and a lower margin: 4260 + 375 + 120 = 4755
  // twips.
  setFixedSize(ToPixels(kOfflineWidth), ToPixels(kOfflineButtonTop + 375 + 120));
  connect(cmdSelectAll_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(QStringLiteral("frmEmitOfflineCard.cmdSelectAll_Click"),
                            [this] { TickAll(true); });
  });
  connect(cmdClearAll_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(QStringLiteral("frmEmitOfflineCard.cmdClearAll_Click"),
                            [this] { TickAll(false); });
  });
  connect(cmdOK_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(QStringLiteral("frmEmitOfflineCard.cmdOK_Click"), [this] { Ok(); });
  });
  connect(cmdCancel_, &QPushButton::clicked, this, &QWidget::close);
}

void frmEmitOfflineCard::DataSet(OrvikClient2::clsClientSystem* ClientSystemObject) {
  // Drops the connections from the former client system to this window, so its disconnection no
  // longer closes it.
  if (mClientSystem) mClientSystem->disconnect(this);
  mClientSystem = ClientSystemObject;
  if (!mClientSystem) return;
  connect(mClientSystem, &OrvikClient2::clsClientSystem::Disconnected, this, [this] {
    Common::RunEventHandler(QStringLiteral("frmEmitOfflineCard.mClientSystem_Disconnected"),
                            [this] { close(); });
  });
  OrvikClient2::clsDataSystem* dataSystem = mClientSystem->DataSystemObject();
  OrvikClient2::clsLocalSystem* local = mClientSystem->LocalSystemObject();
  // The cast gives null when the data system holds no clsCardData in the card role, and then
  // nothing is collected.
  const auto* registry = dataSystem ? dynamic_cast<OrvikClient2::clsCardData*>(
                                          dataSystem->DataObject(OrvikClient2::DataObjectRole::Card))
                                    : nullptr;
  const OrvikClient2::clsEventData* event = dataSystem ? dataSystem->EventDataObject() : nullptr;
  // Collect needs the registry, the local system, a current event and the main data. If one is
  // absent, a fresh window keeps an empty offline_ and shows the message for no cards.
  if (registry && local && event && dataSystem->MainDataObject())
    offline_.Collect(*local->LocalEmitDataObject(), event->EventId(), *registry,
                     *dataSystem->MainDataObject(), mClientSystem->CardManagerObject());
  const QString eventName = event ? event->EventName() : QString();
  QString message = GetResourceText(offline_.Cards().isEmpty() ? "RES_MESSAGE_NO_OFFLINE_CARD"
                                                               : "RES_MESSAGE_OFFLINE_CARD")
                        .replace(QStringLiteral("$1"), eventName);
  // Added in both cases, so unreadable records are reported even when there is no card to list.
  if (offline_.UnreadableCount() > 0)
    message += QLatin1Char('\n') + GetResourceText("RES_MESSAGE_OFFLINE_CARD_UNREADABLE")
                                       .replace(QStringLiteral("$1"),
                                                QString::number(offline_.UnreadableCount()));
  lblMessage_->setText(message);
  // With nothing to choose, only the message and the last button remain, and that button now reads
  // Close.
  if (offline_.Cards().isEmpty()) {
    for (QWidget* control : {static_cast<QWidget*>(cmdSelectAll_),
                             static_cast<QWidget*>(cmdClearAll_), static_cast<QWidget*>(cmdOK_),
                             static_cast<QWidget*>(lstCard_)})
      control->hide();
    cmdCancel_->setText(GetResourceText("RES_WINDOW_CLOSE"));
    cmdCancel_->move(ToPixels(kCancelLeftWithoutCards), cmdCancel_->y());
    return;
  }
  // Emptied first, so that a repeated DataSet does not leave old rows ahead of the new ones and
  // shift them against offline_.
  lstCard_->clear();
  for (const OfflineEmitCards::Card& card : offline_.Cards()) {
    // Passing the list to the constructor appends the row and makes the list its owner.
    auto* row = new QListWidgetItem(card.row, lstCard_);
    row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
    row->setCheckState(Qt::Unchecked);
  }
  // Read once is enough, because a later disconnection closes the window.
  cmdOK_->setEnabled(mClientSystem->NetworkStatus() == OrvikClient2::OrvikNetworkStatus::onsConnect);
  // Brings the controls back if an earlier DataSet found no cards and hid them.
  for (QWidget* control : {static_cast<QWidget*>(cmdSelectAll_), static_cast<QWidget*>(cmdClearAll_),
                           static_cast<QWidget*>(cmdOK_), static_cast<QWidget*>(lstCard_)})
    control->show();
  cmdCancel_->move(ToPixels(kCancelLeftWithCards), cmdCancel_->y());
}

void frmEmitOfflineCard::TickAll(bool ticked) {
  // The list is hidden while its rows change, so a long one is not repainted row by row.
  lstCard_->hide();
  for (int row = 0; row < lstCard_->count(); ++row)
    lstCard_->item(row)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
  if (lstCard_->count() > 0) lstCard_->setCurrentRow(0);
  lstCard_->show();
}

void frmEmitOfflineCard::Ok() {
  // The client system is held in a QPointer and may be gone by the time OK is clicked.
  if (!mClientSystem) return;
  OrvikClient2::clsDataSystem* dataSystem = mClientSystem->DataSystemObject();
  OrvikClient2::clsCardManager* cardManager = mClientSystem->CardManagerObject();
  if (!dataSystem || !cardManager || !dataSystem->MainDataObject() ||
      !dataSystem->ChangesDataObject())
    return;
  OrvikClient2::clsChangesData& journal = *dataSystem->ChangesDataObject();
  // Override cursors stack up, so each exit from here on has to restore this one exactly once; the
  // catch block does so before passing the exception on.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  int handed = 0;
  bool sendWaiting = false;
  try {
    // Lets the wait cursor and pending repaints appear before the loop holds up the event loop.
    QApplication::processEvents();
    // Both bounds are tested because the row number also indexes offline_.
    for (int row = 0; row < lstCard_->count() && row < offline_.Cards().size(); ++row) {
      if (lstCard_->item(row)->checkState() != Qt::Checked) continue;
      const OfflineEmitCards::Card& card = offline_.Cards().at(row);
      // Counts every ticked card, waiting or new. With three ticked and one of them waiting,
      // handed is 3, two cards go to the card manager and sendWaiting is set.
      ++handed;
      // A waiting card is not given to the card manager a second time; its record goes out with
      // the retry after the loop.
      if (OfflineEmitCards::IsWaiting(card, journal)) {
        sendWaiting = true;
        continue;
      }
      cardManager->ManageCompetitorCard(card.card, true, false, false, false, false, false,
                                        OfflineEmitCards::StartNumberOf(card,
                                                                        *dataSystem->MainDataObject()),
                                        0);
    }
  } catch (...) {
    QApplication::restoreOverrideCursor();
    throw;
  }
  QApplication::restoreOverrideCursor();
  // Nothing was ticked: a beep, and the window stays open for another try.
  if (handed == 0) {
    Common::CbasWinAPI::Beep(Platform::SoundPlayer::kDefaultBeep);
    return;
  }
  // The waiting records go first, in the order they were made, the new ones behind them.
  if (sendWaiting) journal.RetryNetworkWaitList();
  // Called once after the loop rather than per card, so the records leave together. The operation
  // log is optional here, while the journal was required above.
  journal.FlashStock();
  if (OrvikClient2::clsOperationData* log = mClientSystem->OperationDataObject()) log->FlashStock();
  close();
}

ORVIK_REGISTER_CONTROL(frmEmitOfflineCard)

}  // namespace OrvikClientCtrl2
