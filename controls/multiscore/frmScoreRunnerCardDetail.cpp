/*
 * Lists a competitor's cards in a combo box and shows the chosen one in a card view. DataSet2
 * binds the score data and fills the list, and each Refreshed signal fills it again. FillCards
 * rebuilds the combo box together with cardObjectIds_, restores the choice and ends in
 * ShowChosenCard, which is also where a choice by the operator leads. The two lists must stay in
 * step, as the combo box index is used to look up the card id.
 */
#include "controls/multiscore/frmScoreRunnerCardDetail.h"

#include <QComboBox>
#include <QPushButton>

#include "client/cards/clsCardData.h"
#include "client/entities/clsRunnerData.h"
#include "client/score/clsScoreData.h"
#include "client/score/clsScoreRunnerData.h"
#include "client/score/clsScoreSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "controls/cardviews/ClientCardData.h"
#include "controls/multiscore/ctlScoreCardView.h"
#include "controls/multiscore/frmScoreRunnerCard.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/TwipsPlace.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;

const QString kScoreRunnerCardDetailRoutine = QStringLiteral("frmScoreRunnerCardDetail");

}  // namespace

frmScoreRunnerCardDetail::frmScoreRunnerCardDetail(QWidget* parent)
    : QWidget(parent, Qt::Window),
      cboCard_(new QComboBox(this)),
      viewMain_(new ctlScoreCardView(this)),
      cmdCardExtra_(new QPushButton(GetResourceText("RES_CAPTION_SCORE_CARD_EXTRA"), this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(GetResourceText("RES_BUTTON_CARD_DATA_DETAIL"));
  cboCard_->setObjectName(QStringLiteral("cboCard"));
  viewMain_->setObjectName(QStringLiteral("viewMain"));
  cmdCardExtra_->setObjectName(QStringLiteral("cmdCardExtra"));
  Common::basCommonFunction::ApplyFontToControls(this);
  Placed(cboCard_, 120, 120, 1800, 330);
  PlaceFitted(cmdCardExtra_, 2100, 100, 2400, 375);
  viewMain_->move(Common::frmTwips::ToPixels(120), Common::frmTwips::ToPixels(600));
  // The view's left margin is repeated at the right and below it; its top offset is larger because
  // the combo box and the button stand above.
  setFixedSize(viewMain_->x() * 2 + viewMain_->width(),
               viewMain_->y() + viewMain_->height() + viewMain_->x());
  connect(cboCard_, &QComboBox::currentIndexChanged, this, [this] {
    if (filling_) return;
    Common::RunEventHandler(kScoreRunnerCardDetailRoutine + QStringLiteral(".cboCard_Click"), [this] { ShowChosenCard(); });
  });
  connect(cmdCardExtra_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(kScoreRunnerCardDetailRoutine + QStringLiteral(".cmdCardExtra_Click"),
                            [this] { OpenExtraOperation(); });
  });
}

void frmScoreRunnerCardDetail::DataSet2(OrvikClient2::clsClientSystem* aClientSystem,
                                        const QString& aRunnerObjectId) {
  // Cuts the connection to the score data bound before; without this a second call on the same
  // data would fill the list twice per refresh.
  if (mScoreData) mScoreData->disconnect(this);
  clientSystem_ = aClientSystem;
  runnerObjectId_ = aRunnerObjectId;
  // The local score system serves only to reach the score data object, which is then held in a
  // QPointer.
  OrvikClient2::clsScoreSystem scoreSystem;
  scoreSystem.DataSet(aClientSystem);
  mScoreData = scoreSystem.ScoreDataObject();
  if (mScoreData)
    connect(mScoreData, &OrvikClient2::clsScoreData::Refreshed, this, [this] {
      Common::RunEventHandler(kScoreRunnerCardDetailRoutine + QStringLiteral(".mScoreData_Refreshed"),
                              [this] { FillCards(); });
    });
  FillCards();
}

// The chosen card is kept by its identity, so a card that moved in the
// list stays chosen.
void frmScoreRunnerCardDetail::FillCards() {
  // Clearing the combo box and adding its first item change the current index. The flag keeps
  // those signals from showing a card while the id list is still incomplete.
  filling_ = true;
  // The id and the position of the choice are both read before the lists are emptied: the id finds
  // the card again, the position serves if the card is gone.
  const QString chosen = cboCard_->currentIndex() >= 0 && cboCard_->currentIndex() < cardObjectIds_.size()
                             ? cardObjectIds_.at(cboCard_->currentIndex())
                             : QString();
  const int chosenPosition = cboCard_->currentIndex();
  cardObjectIds_.clear();
  const Common::ContentWidth::GrowthHold fitOnce(cboCard_);
  cboCard_->clear();
  const OrvikClient2::clsScoreRunnerData* record =
      mScoreData ? mScoreData->ScoreRunnerData(runnerObjectId_, false) : nullptr;
  const OrvikClient2::clsRunnerData* runner = record ? record->RunnerDataObject() : nullptr;
  OrvikClient2::clsCardData* cards = ClientCardData(clientSystem_);
  // Ids without card data are skipped in both lists, so an index still means the same card in
  // each. With no runner or no card data both stay empty and the choice and the view are hidden.
  if (runner && cards)
    for (const QString& cardId : runner->CardObjectIdList())
      if (const auto card = cards->PhyisicalCardData(cardId)) {
        cboCard_->addItem(card->CardNumberToString());
        cardObjectIds_ << card->ObjectId();
      }
  const bool any = cboCard_->count() > 0;
  cboCard_->setVisible(any);
  viewMain_->setVisible(any);
  if (any) {
    int position = cardObjectIds_.indexOf(chosen);
    // With cards A, B, C and C chosen at 2, losing A puts C at 1, where its id is found. If C
    // itself is lost, position 2 lies outside the two cards left and the first is taken; had B
    // been lost at 1, C would move up and be shown.
    if (position < 0) position = chosenPosition >= 0 && chosenPosition < cboCard_->count() ? chosenPosition : 0;
    cboCard_->setCurrentIndex(position);
  }
  filling_ = false;
  // Called directly because the signals were ignored during the fill, and because the same card
  // may have new data after a refresh.
  ShowChosenCard();
}

void frmScoreRunnerCardDetail::ShowChosenCard() {
  const int position = cboCard_->currentIndex();
  // An empty combo box has index -1; the view, hidden by then, keeps what it had.
  if (position < 0 || position >= cardObjectIds_.size()) return;
  viewMain_->DataSet2(clientSystem_, cardObjectIds_.at(position), runnerObjectId_);
}

// Hands over to the card assignment window and closes this one. If there is no client system or
// the dialog cannot be created, this window stays open.
void frmScoreRunnerCardDetail::OpenExtraOperation() {
  if (!clientSystem_) return;
  auto* dialog = qobject_cast<frmScoreRunnerCard*>(
      OpenWindowList::Create(QStringLiteral("frmScoreRunnerCard")));
  if (!dialog) return;
  // The dialog is given its competitor before it is shown.
  dialog->DataSet2(clientSystem_, runnerObjectId_);
  Common::basCommonFunction::ShowFormModeless(clientSystem_->MainFormObject(), dialog);
  close();
}

ORVIK_REGISTER_CONTROL(frmScoreRunnerCardDetail)

}  // namespace OrvikClientCtrl2
