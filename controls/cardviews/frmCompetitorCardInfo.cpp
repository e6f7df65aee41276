/*
 * Shows one competitor card with a status line and lets the operator have the card manager judge
 * it again. DataSet ties the window to a card id, and the card is looked up by that id each time
 * it is needed. A recheck runs from Recheck through the network lock to OnLockSucceeded, which
 * calls the card manager and then ShowStatus. recheckedCardId_ and lastDecision_ carry the
 * decision to the status line, including one that the manager signals later.
 */
#include "controls/cardviews/frmCompetitorCardInfo.h"

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>

#include "client/base/clsCardItem.h"
#include "client/base/clsPhysicalCardData.h"
#include "client/cards/clsCardData.h"
#include "client/cards/clsCardManager.h"
#include "client/data/clsDataSystem.h"
#include "client/entities/clsRunnerData.h"
#include "client/network/clsLockData.h"
#include "client/network/clsLockRequest.h"
#include "client/network/clsNetworkSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasWinAPI.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "common/frmTwips.h"
#include "controls/cardviews/ctlCardView.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/OpenWindowList.h"
#include "platform/Prompt.h"
#include "platform/SoundPlayer.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

const QString kCompetitorCardInfoRoutine = QStringLiteral("frmCompetitorCardInfo");

}  // namespace

frmCompetitorCardInfo::frmCompetitorCardInfo(QWidget* parent) : QWidget(parent, Qt::Window) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(kCompetitorCardInfoRoutine);
  setWindowTitle(GetResourceText("RES_TITLE_COMPETITOR_CARD_INFO"));
  picObject_ = new QWidget(this);
  picObject_->setObjectName(QStringLiteral("picObject"));
  pnlCard_ = new ctlCardView(picObject_);
  pnlCard_->setObjectName(QStringLiteral("pnlCard"));
  lblCheckStatus_ = new QLabel(picObject_);
  lblCheckStatus_->setObjectName(QStringLiteral("lblCheckStatus"));
  lblCheckStatus_->setTextFormat(Qt::PlainText);
  lblCheckStatus_->setWordWrap(true);
  cmdRecheck_ = new QPushButton(GetResourceText("RES_WINDOW_RECHECK"), picObject_);
  cmdRecheck_->setObjectName(QStringLiteral("cmdRecheck"));
  cmdClose_ = new QPushButton(GetResourceText("RES_WINDOW_CLOSE"), picObject_);
  cmdClose_->setObjectName(QStringLiteral("cmdClose"));
  // Must come before the layout below, because the fitted button widths depend on the font.
  Common::basCommonFunction::ApplyFontToControls(this);

  pnlCard_->move(ToPixels(60), ToPixels(60));
  const int right = pnlCard_->x() + pnlCard_->width();
  const int buttonsTop = pnlCard_->y() + pnlCard_->height() + ToPixels(120);
  // The row is laid out from the right: a button gets its size first, is widened to its text, and
  // is then moved to its place. If Close keeps 1335 twips, Recheck ends 1335 + 120 = 1455 twips
  // left of the card's right edge, and the status line takes what remains.
  cmdClose_->setGeometry(0, buttonsTop, ToPixels(1335), ToPixels(375));
  Common::ContentWidth::FitText(cmdClose_);
  cmdClose_->move(right - cmdClose_->width(), buttonsTop);
  cmdRecheck_->setGeometry(0, buttonsTop, ToPixels(1335), ToPixels(375));
  Common::ContentWidth::FitText(cmdRecheck_);
  cmdRecheck_->move(cmdClose_->x() - ToPixels(120) - cmdRecheck_->width(), buttonsTop);
  // Two lines: a long competitor name with the decision wraps.
  lblCheckStatus_->setGeometry(pnlCard_->x(), buttonsTop - ToPixels(60),
                               cmdRecheck_->x() - ToPixels(120) - pnlCard_->x(), ToPixels(495));
  picObject_->setGeometry(0, 0, pnlCard_->x() * 2 + pnlCard_->width(),
                          buttonsTop + cmdClose_->height() + ToPixels(120));
  setFixedSize(picObject_->size());
  OpenWindowList::PlaceCascaded(this, kCompetitorCardInfoRoutine);

  connect(cmdClose_, &QPushButton::clicked, this, &QWidget::close);
  connect(cmdRecheck_, &QPushButton::clicked, this,
          [this] { Common::RunEventHandler(kCompetitorCardInfoRoutine, [this] { Recheck(); }); });
}

// Defined here, where clsLockRequest is a complete type, as the owning pointer needs in order to
// delete it.
frmCompetitorCardInfo::~frmCompetitorCardInfo() = default;

void frmCompetitorCardInfo::DataSet(OrvikClient2::clsClientSystem* clientSystem,
                                    const QString& cardObjectId) {
  // Drops the links of an earlier call, so that a repeated DataSet does not handle each signal
  // twice.
  if (cardData_) disconnect(cardData_, nullptr, this, nullptr);
  if (cardManager_) disconnect(cardManager_, nullptr, this, nullptr);
  clientSystem_ = clientSystem;
  cardId_ = cardObjectId;
  cardData_ = dynamic_cast<OrvikClient2::clsCardData*>(
      clientSystem->DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Card));
  cardManager_ = clientSystem->CardManagerObject();
  pnlCard_->DataSetByCardData(clientSystem, cardObjectId, false);
  if (cardData_) {
    connect(cardData_, &OrvikClient2::clsCardData::Refreshed, this, [this] {
      Common::RunEventHandler(kCompetitorCardInfoRoutine, [this] {
        // Card data refreshes for other reasons too; the status line depends on whether the card
        // is in the attended or the unattended list.
        if (cardData_->AttendedCardTableRefreshFlag() ||
            cardData_->UnattendedCardTableRefreshFlag())
          ShowStatus();
      });
    });
  }
  if (cardManager_) {
    connect(cardManager_, &OrvikClient2::clsCardManager::CompetitorCardManaged, this,
            [this](const QString& physicalCardId, const QString& managedResult) {
              Common::RunEventHandler(kCompetitorCardInfoRoutine, [&] {
                // The manager signals decisions on other cards as well. The id stays empty until a
                // recheck in this window gets its lock, so earlier decisions are passed over. The
                // comparison uses the physical card's id, not cardId_.
                if (recheckedCardId_.isEmpty() || physicalCardId != recheckedCardId_) return;
                lastDecision_ = managedResult;
                ShowStatus();
              });
            });
  }
  ShowStatus();
}

void frmCompetitorCardInfo::ShowStatus() {
  const auto item = cardData_ ? cardData_->CardItem(cardId_) : nullptr;
  const auto card = item ? cardData_->PhyisicalCardData(item) : nullptr;
  // A card that can no longer be found empties the window but leaves it open; a later refresh that
  // finds it shows the content again.
  if (!card) {
    picObject_->hide();
    return;
  }
  // Hidden while the status is worked out; each way out below shows it again.
  picObject_->hide();
  QString status;
  switch (item->Status()) {
    case OrvikClient2::ocsUnattended:
      status = UnattendedStatus(*card);
      break;
    case OrvikClient2::ocsAttended:
      status = GetResourceText("RES_CONTROL_ATTENDED_LIST");
      break;
    default:
      // Neither list: the line keeps what it said last.
      cmdRecheck_->setEnabled(true);
      picObject_->show();
      return;
  }
  // The last decision follows the list name after a dash and stays there through later refreshes.
  if (!lastDecision_.isEmpty()) status += QStringLiteral("  -  ") + lastDecision_;
  lblCheckStatus_->setText(Common::basCommonFunction::ToControlText(status));
  cmdRecheck_->setEnabled(true);
  picObject_->show();
}

QString frmCompetitorCardInfo::UnattendedStatus(
    const OrvikClient2::clsPhysicalCardData& card) const {
  const OrvikClient2::CardRunnerList users =
      cardManager_ ? cardManager_->FindCompetitorCardUserList(&card, -1)
                   : OrvikClient2::CardRunnerList{};
  QString user = GetResourceText("RES_UNKNOWN");
  // A user is named only when exactly one runner fits the card. With none, or with two or more,
  // the text says unknown.
  if (users.size() == 1 && users.first()) {
    const OrvikClient2::clsRunnerData& runner = *users.first();
    user = runner.StartNumberToString(QStringLiteral("0")) + QLatin1Char(' ') +
           runner.RunnerName() + QLatin1Char(' ') + runner.CourseName();
  }
  return GetResourceText("RES_CONTROL_UNATTENDED_LIST") + QStringLiteral("  (") +
         GetResourceText("RES_COMPETITOR_CARD_DETECTED_USER") + QLatin1Char(' ') + user +
         QLatin1Char(')');
}

void frmCompetitorCardInfo::Recheck() {
  const auto item = cardData_ ? cardData_->CardItem(cardId_) : nullptr;
  // The card or the client system may have gone since the window was filled; a beep is then the
  // whole answer.
  if (!item || !clientSystem_) {
    Common::CbasWinAPI::Beep(Platform::SoundPlayer::kDefaultBeep);
    return;
  }
  Platform::Prompt::Message question;
  question.text = GetResourceText("RES_WINDOW_RECHECK_CONFIRM");
  question.title = GetResourceText("RES_WINDOW_RECHECK");
  question.buttons = Platform::Prompt::Buttons::OkCancel;
  question.icon = Platform::Prompt::Icon::Question;
  // Any answer but OK leaves the status and the lock untouched.
  if (Platform::Prompt::Current().ShowMessage(question) != Platform::Prompt::Answer::Ok) return;
  lblCheckStatus_->setText(GetResourceText("RES_WINDOW_LOCKING"));
  // A request still waiting from an earlier press is given up, so that its late answer cannot
  // start a second check.
  DropLockRequest();
  checkLockRequest_ = clientSystem_->NetworkSystemObject()->LockDataObject()->LockRequestObject();
  connect(checkLockRequest_.get(), &OrvikClient2::clsLockRequest::LockSucceeded, this,
          [this](const QString& objectId) {
            Common::RunEventHandler(kCompetitorCardInfoRoutine, [&] { OnLockSucceeded(objectId); });
          });
  connect(checkLockRequest_.get(), &OrvikClient2::clsLockRequest::LockFailed, this, [this] {
    Common::RunEventHandler(kCompetitorCardInfoRoutine, [this] { OnLockFailed(); });
  });
  // Sent after both answers are connected, so that even an immediate one is heard. The lock is
  // taken on the card item's object id.
  checkLockRequest_->TryLock(item->ObjectId());
}

// The lock is held only while the card manager decides; a card management
// window it opens is settled later without it.
void frmCompetitorCardInfo::OnLockSucceeded(const QString& objectId) {
  // Released also when the card manager fails.
  const auto release = qScopeGuard([this, objectId] {
    // Unlocking comes first, since DropLockRequest gives up the very object that holds the lock.
    // The guard has its own copy of the id, so it does not depend on the signal's argument.
    if (checkLockRequest_) checkLockRequest_->TryUnlock(objectId);
    DropLockRequest();
  });
  // Looked up again, because the card data may have changed while the lock was awaited.
  const auto item = cardData_ ? cardData_->CardItem(cardId_) : nullptr;
  const auto card = item ? cardData_->PhyisicalCardData(item) : nullptr;
  if (!card || !cardManager_) {
    picObject_->hide();
  } else {
    // Set before the manager is called, so that a CompetitorCardManaged signal sent during the
    // call already passes the filter in DataSet.
    recheckedCardId_ = card->ObjectId();
    const OrvikClient2::clsCardManagerResult result =
        cardManager_->ManageCompetitorCard(card, true, true, false, true, false, false, -1, 0);
    lastDecision_ = result.ManagedResult;
    ShowStatus();
  }
}

void frmCompetitorCardInfo::OnLockFailed() {
  // This text stays until the next ShowStatus replaces it; the decision kept from before is not
  // changed.
  lblCheckStatus_->setText(GetResourceText("RES_WINDOW_LOCK_FAILED"));
  DropLockRequest();
}

// The requester may be the sender of the signal being handled: it goes once
// that signal has returned.
void frmCompetitorCardInfo::DropLockRequest() {
  if (!checkLockRequest_) return;
  // Stops further answers from reaching this window while the object waits to be deleted.
  checkLockRequest_->disconnect(this);
  // release() leaves the member null, so a second call returns at once. Resetting the pointer
  // instead would delete the object immediately.
  checkLockRequest_.release()->deleteLater();
}

ORVIK_REGISTER_CONTROL(frmCompetitorCardInfo)

}  // namespace OrvikClientCtrl2
