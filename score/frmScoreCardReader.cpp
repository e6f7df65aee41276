/*
 * Turns cards read at the score desk into scored results. GotCardData starts an operation with a
 * new clsScoreCardManager or, in multi-card mode, adds the card to the one under way. Cards,
 * competitor and finish time all go to the manager, followed by CheckData and RefreshDisplay,
 * which redraws the panel from it. Without multi-card mode a read that is complete at once is sent
 * straight away; other operations wait for Ok or Cancel. isOperating_ marks an open operation,
 * while cardManager_ outlives a sent one so that its result stays on display.
 */
#include "score/frmScoreCardReader.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QHeaderView>
#include <QScrollBar>
#include <QTimer>

#include "client/cards/clsCardData.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsEventData.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsLocalEmitData.h"
#include "client/journal/clsLocalSystem.h"
#include "client/journal/clsOperationData.h"
#include "client/score/clsScoreCardManager.h"
#include "client/score/clsScoreRunnerData.h"
#include "client/score/clsScoreSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasGeneralTime.h"
#include "common/CbasWinAPI.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionTextForms.h"
#include "common/basCommonFunctionWindows.h"
#include "common/ContentWidth.h"
#include "common/frmTwips.h"
#include "client/base/clsEmitCardData.h"
#include "controls/cardreader/ctlSimpleCardReader.h"
#include "controls/cardreader/frmRunnerCardSelect.h"
#include "controls/multiscore/ScoreCheckDisplay.h"
#include "controls/shell/CardDialogOpeners.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/SelectTextOnFocus.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/WidgetColors.h"
#include "controls/shell/ctlRunnerTextBox.h"
#include "platform/SoundPlayer.h"

namespace OrvikScore2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using OrvikClient2::NoPointValue;
using OrvikClientCtrl2::Placed;
using OrvikClientCtrl2::SetWidgetColor;

const QString kReaderRoutine = QStringLiteral("frmScoreCardReader");
const QColor kConnectedBack(0xE0, 0xE0, 0xE0);
const QColor kDisconnectedBack(0xFF, 0xC0, 0xC0);
const QColor kYellowBand(0xFF, 0xFF, 0x80);
const QColor kRunnerNameColor(0x00, 0x00, 0x80);
// Grid heights in twips, from a top of 360. Open, the grid ends at 3315, above the input strip at
// 3480; sent, with the strip hidden, it reaches 4635 of the panel's 4935.
constexpr int kGridHeightOpen = 2955;
constexpr int kGridHeightSent = 4275;

// A coloured plate behind other controls. It has to be created before the siblings that stand on
// it, since later siblings are stacked above, and it needs autoFillBackground for its colour to be
// painted.
QFrame* Band(QWidget* parent, const QColor& fill, int left, int top, int width, int height) {
  auto* band = Placed(new QFrame(parent), left, top, width, height);
  band->setAutoFillBackground(true);
  SetWidgetColor(band, QPalette::Window, fill);
  return band;
}

QLabel* Caption(QWidget* parent, int left, int top, int width, int height = 255) {
  return Placed(new QLabel(parent), left, top, width, height);
}

// A time of -1.0 stands for no time and gives an empty text.
QString TimeText(double time) {
  return time == -1.0 ? QString()
                      : Common::CbasGeneral::FormatTimeOverDay(time,
                                                               Common::CbasGeneral::kTimePatternHH);
}

// Passes the body on under a full handler name, such as "frmScoreCardReader.cmdOK_Click".
void Run(const char* handler, const std::function<void()>& body) {
  Common::RunEventHandler(kReaderRoutine + QLatin1Char('.') + QLatin1String(handler), body);
}

}  // namespace

// Builds the controls at fixed places in twips, each relative to its parent. The signals are
// connected last, so texts set while building reach none of these handlers. No card can be worked
// on until DataSet has supplied the systems.
frmScoreCardReader::frmScoreCardReader(QWidget* parent) : QWidget(parent) {
  using Common::frmTwips::ToPixels;
  setObjectName(QStringLiteral("frmScoreCardReader"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::WindowMinimizeButtonHint);
  setFixedSize(ToPixels(8205), ToPixels(6975));
  setAutoFillBackground(true);

  comReader_ = Placed(new OrvikClientCtrl2::ctlSimpleCardReader(this), 240, 240,
                      OrvikClientCtrl2::ctlSimpleCardReader::kWidthTwips,
                      OrvikClientCtrl2::ctlSimpleCardReader::kHeightTwips);
  // Shows the number of a card while it is being read: GettingCardData brings it up, and the
  // finished read or a change of the reader's connection hides it.
  shpCardNumber_ = Band(this, QColor(0xFF, 0xE0, 0xC0), 6720, 120, 1215, 255);
  shpCardNumber_->setFrameShape(QFrame::Box);
  SetWidgetColor(shpCardNumber_, QPalette::WindowText, QColor(0xC0, 0x40, 0x00));
  lblCardNumber_ = Placed(new QLabel(shpCardNumber_), 0, 0, 1215, 255);
  lblCardNumber_->setAlignment(Qt::AlignCenter);
  shpCardNumber_->hide();
  chkInputNumber_ = Placed(new QCheckBox(this), 240, 1080, 6300, 285);
  chkUseMulti_ = Placed(new QCheckBox(this), 240, 1380, 6300, 285);

  picMain_ = Placed(new QFrame(this), 180, 1800, 7815, 4935);
  picMain_->setFrameShape(QFrame::Box);
  picMain_->setAutoFillBackground(true);
  SetWidgetColor(picMain_, QPalette::Window, kConnectedBack);
  picMain_->hide();
  grdCode_ = Placed(new QTableWidget(picMain_), 240, 360, 2655, kGridHeightOpen);
  grdCode_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grdCode_->verticalHeader()->hide();
  lblUsedCard_ = Caption(picMain_, 5400, 180, 1095);
  lstCard_ = Placed(new QListWidget(picMain_), 5400, 420, 1095, 750);
  cmdAdd_ = Placed(new QPushButton(picMain_), 6600, 480, 975, 315);
  cmdDelete_ = Placed(new QPushButton(picMain_), 6600, 840, 975, 315);
  shpFinishTime_ = Band(picMain_, kYellowBand, 3780, 1680, 2775, 495);
  lblFinishTimeCaption_ = Caption(picMain_, 3900, 1800, 1455);
  txtFinishTime_ = Placed(new QLineEdit(picMain_), 5400, 1800, 1035, 255);
  // The filter sees Enter and the loss of focus, the two moments at which the typed time is
  // checked.
  txtFinishTime_->installEventFilter(this);
  OrvikClientCtrl2::SelectTextOnFocus(txtFinishTime_);

  picInputNumber_ = Placed(new QWidget(picMain_), 120, 3480, 7515, 1335);
  shpRunner_ = Band(picInputNumber_, kYellowBand, 0, 0, 7455, 735);
  lblInputUserNumber_ = Caption(picInputNumber_, 60, 60, 7305);
  txtRunner_ = Placed(new OrvikClientCtrl2::ctlRunnerTextBox(picInputNumber_), 60, 300, 7305, 330);
  txtRunner_->setUseSearchNumber(true);
  shpButton_ = Band(picInputNumber_, kYellowBand, 5160, 780, 2295, 555);
  cmdOK_ = Placed(new QPushButton(picInputNumber_), 5280, 870, 975, 375);
  cmdCancel_ = Placed(new QPushButton(picInputNumber_), 6360, 870, 975, 375);
  cmdOK_->setEnabled(false);
  // Enter on a focused button presses it, as on a dialog.
  cmdOK_->setAutoDefault(true);
  cmdCancel_->setAutoDefault(true);

  // Covers 1440 to 4815 twips of the panel's height, over the finish time box at 1680 and the
  // input strip at 3480. Only one of the two states is shown at a time: ShowSentResult raises this
  // card, ShowOpenOperation hides it.
  picResult_ = Placed(new QFrame(picMain_), 3540, 1440, 4095, 3375);
  picResult_->setObjectName(QStringLiteral("picResult"));
  // The card's border alone takes the light blue; its captions stay black.
  picResult_->setStyleSheet(
      QStringLiteral("QFrame#picResult { background: #E0E0FF; border: 1px solid #8080FF; }"));
  lblNameCaption_ = Caption(picResult_, 180, 180, 3735);
  lblRunnerName_ = Caption(picResult_, 180, 420, 3735, 375);
  lblFinishTimeCaption2_ = Caption(picResult_, 180, 960, 1815);
  lblFinishTime_ = Caption(picResult_, 2100, 960, 1815);
  lblRawCaption_ = Caption(picResult_, 180, 1320, 1815);
  lblRaw_ = Caption(picResult_, 2100, 1320, 1815);
  lblAdjustCaption_ = Caption(picResult_, 180, 1680, 1815);
  lblAdjust_ = Caption(picResult_, 2100, 1680, 1815);
  lblResultCaption_ = Caption(picResult_, 180, 2160, 1815);
  lblResult_ = Caption(picResult_, 2100, 2100, 1815, 375);
  lblManualEdit_ = Caption(picResult_, 180, 2760, 3735, 375);
  lblManualEdit_->setWordWrap(true);
  SetWidgetColor(lblManualEdit_, QPalette::WindowText, QColor(0x80, 0x00, 0x00));
  lblManualEdit_->hide();
  picResult_->hide();
  // Names and results are shown as typed; with automatic detection a text holding tags would be
  // rendered as rich text.
  for (QLabel* label : picResult_->findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);

  Common::basCommonFunction::ApplyFontToControls(this);
  // The larger fonts come after the general pass over the controls, which could otherwise replace
  // them.
  Common::basCommonFunction::ApplyControlFont(lblRunnerName_, 2, true, false);
  Common::basCommonFunction::ApplyControlFont(lblResult_, 2, true, false);
  SetWidgetColor(lblRunnerName_, QPalette::WindowText, kRunnerNameColor);
  SetCaptions();
  ShowNetworkState(false);

  connect(comReader_, &OrvikClientCtrl2::ctlSimpleCardReader::Connected, this, [this] {
    Run("comReader_Connected", [this] {
      if (mClientSystem) mClientSystem->AddFunctionStartLog(QStringLiteral("CARD_READER"), 0);
      shpCardNumber_->hide();
    });
  });
  connect(comReader_, &OrvikClientCtrl2::ctlSimpleCardReader::Disconnected, this, [this] {
    Run("comReader_Disconnected", [this] {
      if (mClientSystem) mClientSystem->AddFunctionStopLog(QStringLiteral("CARD_READER"), 0);
      shpCardNumber_->hide();
    });
  });
  connect(comReader_, &OrvikClientCtrl2::ctlSimpleCardReader::GettingCardData, this,
          [this](int32_t cardNumber) {
            lblCardNumber_->setText(QString::number(cardNumber));
            shpCardNumber_->show();
          });
  connect(comReader_, &OrvikClientCtrl2::ctlSimpleCardReader::GotCardData, this,
          [this](std::shared_ptr<OrvikClient2::clsPhysicalCardData> card) {
            Run("comReader_GotCardData", [this, card] { GotCardData(card); });
          });
  connect(txtRunner_, &OrvikClientCtrl2::ctlRunnerTextBox::Selected, this,
          [this](const QString& objectId) {
            Run("txtRunner_Selected", [this, objectId] { OnRunnerSelected(objectId); });
          });
  connect(txtRunner_, &OrvikClientCtrl2::ctlRunnerTextBox::Change, this,
          [this] { Run("txtRunner_Change", [this] { OnRunnerChanged(); }); });
  connect(cmdAdd_, &QPushButton::clicked, this, [this] { Run("cmdAdd_Click", [this] { AddCard(); }); });
  connect(cmdDelete_, &QPushButton::clicked, this,
          [this] { Run("cmdDelete_Click", [this] { DeleteCard(); }); });
  // The delete button follows the selection only in multi-card mode, the one mode in which cards
  // can be taken out.
  connect(lstCard_, &QListWidget::itemSelectionChanged, this, [this] {
    if (chkUseMulti_->isChecked()) cmdDelete_->setEnabled(lstCard_->currentRow() >= 0);
  });
  connect(cmdOK_, &QPushButton::clicked, this, [this] { Run("cmdOK_Click", [this] { Ok(); }); });
  connect(cmdCancel_, &QPushButton::clicked, this,
          [this] { Run("cmdCancel_Click", [this] { Cancel(); }); });
}

// A card selection window may still be waiting for an answer; it goes together with the reader it
// would report to.
frmScoreCardReader::~frmScoreCardReader() {
  if (mCardSelect) delete mCardSelect.data();
}

void frmScoreCardReader::SetCaptions() {
  setWindowTitle(GetResourceText("RES_WINDOW_TITLE_SCORE_CARD_READER"));
  chkInputNumber_->setText(GetResourceText("RES_CAPTION_INPUT_USER_NUMBER"));
  chkUseMulti_->setText(GetResourceText("RES_CAPTION_ALLOW_MULTI_CARD_READ"));
  lblUsedCard_->setText(GetResourceText("RES_CAPTION_CARD_USED"));
  cmdAdd_->setText(GetResourceText("RES_BUTTON_ADD"));
  cmdDelete_->setText(GetResourceText("RES_BUTTON_DELETE"));
  lblFinishTimeCaption_->setText(GetResourceText("RES_WINDOW_FINISH_TIME"));
  lblInputUserNumber_->setText(GetResourceText("RES_EMIT_INPUT_USER_NUMBER"));
  cmdOK_->setText(GetResourceText("RES_CLIENT_CONTROL_OK"));
  cmdCancel_->setText(GetResourceText("RES_CLIENT_CONTROL_CANCEL"));
  lblNameCaption_->setText(GetResourceText("RES_CLIENT_CONTROL_RUNNER_NAME"));
  lblFinishTimeCaption2_->setText(GetResourceText("RES_WINDOW_FINISH_TIME"));
  lblRawCaption_->setText(GetResourceText("RES_CAPTION_RAW_POINT"));
  lblAdjustCaption_->setText(GetResourceText("RES_CAPTION_ADJUST_POINT"));
  lblResultCaption_->setText(GetResourceText("RES_CLIENT_CONTROL_RESULT"));
  lblManualEdit_->setText(GetResourceText("RES_CAPTION_SCORE_MANUAL_EDIT"));
  for (QWidget* widget : {static_cast<QWidget*>(cmdAdd_), static_cast<QWidget*>(cmdDelete_),
                          static_cast<QWidget*>(cmdOK_), static_cast<QWidget*>(cmdCancel_),
                          static_cast<QWidget*>(lblFinishTimeCaption_)})
    Common::ContentWidth::FitText(widget);
}

// Connects the window to its systems, then loads the cards already known. It is meant to run once
// per window, as a second call would connect the signals again. Without a client system it stops
// early, and GotCardData then ignores the cards it gets.
void frmScoreCardReader::DataSet(OrvikClient2::clsScoreSystem* scoreSystem) {
  scoreSystem_ = scoreSystem;
  mClientSystem = qobject_cast<OrvikClient2::clsClientSystem*>(scoreSystem->ClientSystemObject());
  if (!mClientSystem) return;
  OrvikClient2::clsDataSystem* data = mClientSystem->DataSystemObject();
  changesData_ = data->ChangesDataObject();
  mCardData = scoreSystem->CardDataObject();
  // Cards that reach the registry while the window is open join the stock too, so a later read of
  // the same card finds the registered data.
  if (mCardData)
    connect(mCardData, &OrvikClient2::clsCardData::GotCard, this,
            [this](std::shared_ptr<OrvikClient2::clsCardItem> item) {
              Run("mCardData_GotCard", [this, item] {
                if (mCardData && item) StockCard(mCardData->PhyisicalCardData(item));
              });
            });
  // The registry may hold other cards after a new connection, so the stock is built again.
  connect(mClientSystem, &OrvikClient2::clsClientSystem::Connected, this, [this] {
    Run("mClientSystem_Connected", [this] {
      ShowNetworkState(true);
      LoadEmitCardStock();
    });
  });
  connect(mClientSystem, &OrvikClient2::clsClientSystem::Disconnected, this,
          [this] { ShowNetworkState(false); });
  comReader_->setClientSystemObject(mClientSystem);
  txtRunner_->setClientSystemObject(mClientSystem);
  // When the event does not use several cards the box is hidden and also unchecked, so the rest of
  // the code can go by isChecked alone.
  const bool multiCard = data->MainDataObject() != nullptr && data->MainDataObject()->UseMultiCardFlag();
  chkUseMulti_->setVisible(multiCard);
  chkUseMulti_->setChecked(multiCard);
  // The signals tell only of later changes, so the present state is read once here.
  ShowNetworkState(mClientSystem->NetworkStatus() == OrvikClient2::OrvikNetworkStatus::onsConnect);
  LoadEmitCardStock();
}

void frmScoreCardReader::ShowNetworkState(bool connected) {
  SetWidgetColor(this, QPalette::Window, connected ? kConnectedBack : kDisconnectedBack);
}

// Rebuilds the stock from the registry and then from this computer's local store. The order
// matters because AddToEmitCardStock keeps the first card of a key: when both hold the same card,
// the registered one stays and the local one is passed over.
void frmScoreCardReader::LoadEmitCardStock() {
  if (!mClientSystem) return;
  emitCardStock_.clear();
  if (mCardData && mCardData->CardTable()) {
    const auto& table = *mCardData->CardTable();
    for (int i = 1; i <= table.Count(); ++i)
      if (const auto& item = table.Item(i); item && item->CardType() == OrvikClient2::ocdEmit)
        StockCard(mCardData->PhyisicalCardData(item));
  }
  const QString eventId = mClientSystem->DataSystemObject()->EventDataObject()->EventId();
  for (const OrvikClient2::clsLocalEmitItem& item :
       mClientSystem->LocalSystemObject()->LocalEmitDataObject()->ItemList()) {
    // The local store can hold cards of other events, which must not be matched against this one.
    if (item.EventId != eventId || item.ItemType == OrvikClient2::OrvikLocalEmitItemType::oleNone)
      continue;
    auto card = std::make_shared<OrvikClient2::clsPhysicalCardData>();
    card->SetEmitCardData(std::shared_ptr<OrvikClient2::clsEmitCardData>(item.EmitCardData()));
    if (card->IsValid()) StockCard(card);
  }
}

// Works on a copy of the pointer, since AddToEmitCardStock may point its argument at another card
// and the caller's must stay unchanged.
void frmScoreCardReader::StockCard(const std::shared_ptr<OrvikClient2::clsPhysicalCardData>& card) {
  if (!card) return;
  auto held = card;
  AddToEmitCardStock(held);
}

// Returns true only for an emit card that was not in stock yet. When the key is known, `card` is
// pointed at the stocked object and the result is false: on a second read of a card the caller
// goes on with the object from the first.
bool frmScoreCardReader::AddToEmitCardStock(
    std::shared_ptr<OrvikClient2::clsPhysicalCardData>& card) {
  if (card->CardType() != OrvikClient2::ocdEmit || !card->EmitCardData()) return false;
  try {
    const QString key = card->EmitCardData()->StockKey();
    if (const auto known = emitCardStock_.constFind(key); known != emitCardStock_.cend()) {
      card = known.value();
      return false;
    }
    emitCardStock_.insert(key, card);
    return true;
  } catch (...) {
    // A card without a stock key is not kept; it is read as it came.
    return false;
  }
}

// Without a card registry every card counts as unregistered.
bool frmScoreCardReader::IsUnregisteredCard(const OrvikClient2::clsPhysicalCardData& card) const {
  return !mCardData || mCardData->CardItem(card.ObjectId()) == nullptr;
}

// Stocks the card as read but not assigned to a competitor. With `flush` it also adds a log line
// without a reason and sends both journals; without it the caller has to add any log line and
// flush, as StartOperation does.
void frmScoreCardReader::PostUnattendedCard(const OrvikClient2::clsPhysicalCardData& card,
                                            bool flush) {
  changesData_->AddGotUnattendedCard(card.ObjectId(), card.CardNumber(), card.CardType(),
                                     card.OrvikFormat());
  if (!flush) return;
  scoreSystem_->AddOperationsLogUnattendedCard(card, QString());
  changesData_->FlashStock();
  mClientSystem->OperationDataObject()->FlashStock();
}

void frmScoreCardReader::GotCardData(std::shared_ptr<OrvikClient2::clsPhysicalCardData> card) {
  if (!card || !mClientSystem || !changesData_) return;
  shpCardNumber_->hide();
  // The stocking comes second in the test, so other card types skip it. Only a card new to the
  // stock is written to the local store, and a repeated read adds no second entry.
  if (card->CardType() == OrvikClient2::ocdEmit && AddToEmitCardStock(card))
    mClientSystem->LocalSystemObject()->LocalEmitDataObject()->AddCompetitionCard(
        mClientSystem->DataSystemObject()->EventDataObject()->EventId(), *card->EmitCardData());
  // Asked after the stocking, because `card` may by now be the stocked object, and it is that
  // object's id the registry is searched for.
  const bool unregistered = IsUnregisteredCard(*card);
  if (isOperating_) {
    // In multi-card mode the card joins the open operation. Otherwise that operation keeps its own
    // card: an unregistered newcomer is posted as unattended, and a registered one changes
    // nothing.
    if (chkUseMulti_->isChecked() && cardManager_) {
      cardManager_->AddReadCard(card);
      cardManager_->CheckData();
      RefreshDisplay();
    } else if (unregistered) {
      // The card does not join the operation waiting for its competitor.
      PostUnattendedCard(*card, true);
    }
    return;
  }
  StartOperation(card, unregistered);
}

void frmScoreCardReader::StartOperation(
    const std::shared_ptr<OrvikClient2::clsPhysicalCardData>& card, bool unregistered) {
  // Locks both check boxes, because the manager is told their state once, below, and the display
  // goes on reading them until the operation ends.
  SetOperating(true);
  // Replaces the manager of the last sent result, which was kept for the display only.
  cardManager_ = std::make_unique<OrvikClient2::clsScoreCardManager>();
  cardManager_->InitByReader(scoreSystem_, chkInputNumber_->isChecked(), chkUseMulti_->isChecked());
  cardManager_->AddReadCard(card);
  cardManager_->CheckData();
  // A multi-card operation is not sent by itself even when complete, since more cards may follow;
  // it waits for the OK button.
  if (!chkUseMulti_->isChecked()) {
    if (cardManager_->IsComplete()) {
      cardManager_->SendCommand(true);
      SetOperating(false);
    } else {
      // With the number box checked a missing competitor is expected, as the operator is about to
      // enter one. Only without it does the card count as unknown.
      const bool unknown = !chkInputNumber_->isChecked() && cardManager_->ScoreRunnerData() == nullptr;
      const QString unknownText = GetResourceText("RES_CARD_MANAGER_UNKNOWN_CARD");
      if (unregistered) {
        // Stocked here without a log line. The line follows only for an unknown competitor, with
        // that reason as its text; a card that waits for something else gets none.
        PostUnattendedCard(*card, false);
        if (unknown) {
          scoreSystem_->AddOperationsLogUnattendedCard(*card, unknownText);
          mClientSystem->OperationDataObject()->FlashStock();
        }
      }
      if (unknown) scoreSystem_->AddCardReaderNotice({card->ObjectId()}, {}, unknownText);
      // The unattended card goes at once: sent later with the result, it
      // would reach the registry after the card's attended record and leave
      // the card unattended.
      if (unregistered || unknown) changesData_->FlashStock();
    }
  }
  RefreshDisplay();
}

void frmScoreCardReader::SetOperating(bool operating) {
  isOperating_ = operating;
  chkInputNumber_->setEnabled(!operating);
  chkUseMulti_->setEnabled(!operating);
}

// False while RefreshDisplay fills the boxes, so that the signals this fires are not taken for
// typing, and false once the result is sent, when the manager is still there but must not change
// any more.
bool frmScoreCardReader::TakesInput() const {
  return !isRefreshing_ && cardManager_ && isOperating_;
}

void frmScoreCardReader::OnRunnerSelected(const QString& objectId) {
  if (!TakesInput()) return;
  cardManager_->SetSpecifiedUser(objectId);
  cardManager_->CheckData();
  RefreshDisplay();
}

// Only an emptied box drops the chosen competitor. While a number is being typed, from "1" to
// "12", the earlier choice stays until Selected brings a new one.
void frmScoreCardReader::OnRunnerChanged() {
  if (!TakesInput() || !txtRunner_->Text().isEmpty() || cardManager_->SpecifiedUser() == nullptr)
    return;
  cardManager_->SetSpecifiedUser(QString());
  cardManager_->CheckData();
  RefreshDisplay();
}

// Hands the typed time to the manager. False means only that the text could not be read, in which
// case the manager keeps its earlier time; outside an open operation there is nothing to check and
// the answer is true.
bool frmScoreCardReader::ValidateFinishTime() {
  if (!TakesInput()) return true;
  const QString typed = txtFinishTime_->text().trimmed();
  if (typed.isEmpty()) {
    // An empty box takes the specified time back, with -1.0 for none.
    cardManager_->SetSpecifiedFinishTime(-1.0);
  } else {
    double time = 0;
    int32_t milliseconds = 0;
    const QString normalised =
        Common::CbasGeneral::FormatTimeText(typed, false, Common::CbasGeneral::kTimePatternHH);
    if (!Common::basCommonFunction::ParseTimeWithFraction(normalised, time, milliseconds)) {
      Common::CbasWinAPI::Beep(Platform::SoundPlayer::kDefaultBeep);
      return false;
    }
    // The text is put into its standard form under the refresh flag, so that TakesInput turns away
    // whatever this sets off.
    isRefreshing_ = true;
    txtFinishTime_->setText(TimeText(time));
    isRefreshing_ = false;
    cardManager_->SetSpecifiedFinishTime(time);
  }
  cardManager_->CheckData();
  RefreshDisplay();
  return true;
}

bool frmScoreCardReader::eventFilter(QObject* watched, QEvent* event) {
  if (watched != txtFinishTime_) return QWidget::eventFilter(watched, event);
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Other keys go on to the line edit. Enter is used up here: it checks the time and is not
    // passed further.
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    Run("txtFinishTime_KeyPress", [this] {
      if (!ValidateFinishTime()) Common::basCommonFunction::SafeSetFocus(txtFinishTime_);
    });
    return true;
  }
  if (event->type() == QEvent::FocusOut) {
    // The focus is already moving while this event is handled, so setting it back waits for the
    // next turn of the event loop. With the box as its context the timer is dropped if the box is
    // destroyed first.
    Run("txtFinishTime_Validate", [this] {
      // The box keeps the focus until its text reads as a time.
      if (!ValidateFinishTime())
        QTimer::singleShot(0, txtFinishTime_, [this] { txtFinishTime_->setFocus(); });
    });
  }
  return false;
}

// Opens the selection and returns at once; the chosen card arrives later through OnCardSelected.
void frmScoreCardReader::AddCard() {
  QWidget* window = OrvikClientCtrl2::CardDialogOpeners::OpenCardSelectWindow(mClientSystem, this);
  if (window == nullptr) return;
  mCardSelect = qobject_cast<OrvikClientCtrl2::frmRunnerCardSelect*>(window);
  if (!mCardSelect) return;
  connect(mCardSelect, &OrvikClientCtrl2::frmRunnerCardSelect::Selected, this,
          [this](const QString& objectId) {
            Run("mCardSelect_Selected", [this, objectId] { OnCardSelected(objectId); });
          });
}

void frmScoreCardReader::OnCardSelected(const QString& objectId) {
  // One choice ends the link: the window is disconnected and forgotten, so it can add no second
  // card and the destructor leaves it alone.
  if (mCardSelect) mCardSelect->disconnect(this);
  mCardSelect = nullptr;
  // The operation may have been cancelled while the selection window was open.
  if (!cardManager_ || !mCardData) return;
  cardManager_->AddStockCard(mCardData->CardItem(objectId));
  cardManager_->CheckData();
  RefreshDisplay();
}

void frmScoreCardReader::DeleteCard() {
  if (!cardManager_) return;
  const int index = lstCard_->currentRow();
  // Rows count from 0 and the manager's cards from 1. With two cards, row 1 gives 2 and passes,
  // while no selection gives -1 and stops here.
  if (index < 0 || index + 1 > static_cast<int>(cardManager_->CardList().size())) return;
  cardManager_->RemoveCard(index + 1);
  cardManager_->CheckData();
  RefreshDisplay();
}

// Sends a complete operation. The operation is closed only after SendCommand has returned, so an
// exception while sending leaves it open. The manager stays, because RefreshDisplay reads the sent
// result from it.
void frmScoreCardReader::Ok() {
  if (!cardManager_ || !isOperating_ || !cardManager_->IsComplete()) return;
  cardManager_->SendCommand(true);
  Common::CbasWinAPI::Beep(Platform::SoundPlayer::kDefaultBeep);
  SetOperating(false);
  RefreshDisplay();
}

void frmScoreCardReader::Cancel() {
  picMain_->hide();
  // EndOperation clears the flag without touching the check boxes, so they are released here.
  chkInputNumber_->setEnabled(true);
  chkUseMulti_->setEnabled(true);
  EndOperation();
}

// Cancels an operation that is still open and drops its manager. After a sent result isOperating_
// is already false, so the early return keeps that result from being cancelled.
void frmScoreCardReader::EndOperation() {
  if (!isOperating_) return;
  isOperating_ = false;
  if (!cardManager_) return;
  cardManager_->CancelOperation();
  cardManager_.reset();
}

// Redraws the panel from the manager, where IsSendDone decides between the sent result and the
// open operation. Without a manager the panel is left as it is.
void frmScoreCardReader::RefreshDisplay() {
  if (!cardManager_) return;
  // Set before the panel is hidden: hiding it can take the focus from the finish time box, and
  // that event would otherwise start a check and another refresh from inside this one.
  isRefreshing_ = true;
  picMain_->hide();
  QStringList cards;
  for (const auto& card : cardManager_->CardList())
    cards << (card ? card->CardNumberToString(QStringLiteral("\\<0000\\>")) : QString());
  lstCard_->clear();
  lstCard_->addItems(cards);
  OrvikClientCtrl2::ScoreCheckDisplay::FillControlGrid(grdCode_, *cardManager_);
  // The columns have to be filled by now, since the grid takes its width from them; the height is
  // set by the two methods below.
  FitControlGrid();
  if (cardManager_->IsSendDone())
    ShowSentResult();
  else
    ShowOpenOperation();
  isRefreshing_ = false;
  picMain_->show();
  // The focus comes last, because a hidden button cannot take it. Enter then sends the completed
  // result.
  if (cardManager_->IsComplete() && !cardManager_->IsSendDone())
    Common::basCommonFunction::SafeSetFocus(cmdOK_);
}

void frmScoreCardReader::FitControlGrid() {
  // The columns grow to their texts; the grid grows with them, short of the result card.
  int width = 2 * grdCode_->frameWidth() + grdCode_->verticalScrollBar()->sizeHint().width();
  for (int column = 0; column < grdCode_->columnCount(); ++column)
    width += grdCode_->columnWidth(column);
  // The result card at 3540, less the grid's own 240 and a gap of 60, leaves 3240 twips, so the
  // grid stays between 2655 and 3240 wide whatever its columns need.
  const int room = picResult_->x() - grdCode_->x() - Common::frmTwips::ToPixels(60);
  grdCode_->resize(std::clamp(width, Common::frmTwips::ToPixels(2655), room), grdCode_->height());
}

void frmScoreCardReader::ShowSentResult() {
  using OrvikClientCtrl2::ScoreCheckDisplay::MarkManualValue;
  using OrvikClientCtrl2::ScoreCheckDisplay::PointsText;
  cmdAdd_->hide();
  cmdDelete_->hide();
  const OrvikClient2::clsScoreRunnerData* scoreRunner = cardManager_->ScoreRunnerData();
  const OrvikClient2::clsRunnerData* runner =
      scoreRunner != nullptr ? scoreRunner->RunnerDataObject() : nullptr;
  lblRunnerName_->setText(runner != nullptr ? runner->RunnerName() : QString());
  lblFinishTime_->setText(TimeText(cardManager_->FinishTime()));
  lblRaw_->setText(PointsText(cardManager_->ScoreRawPoint()));
  lblAdjust_->setText(PointsText(cardManager_->ScoreAdjustPoint()));
  lblResult_->setText(cardManager_->Result());
  // A compulsory value that differs from its "none" value (-1.0 for the time, NoPointValue for
  // points) was set by hand. One such value is enough to show the note below the result.
  const bool manualFinish = runner != nullptr && runner->CompulsoryFinishTime() != -1.0;
  const bool manualAdjust = scoreRunner != nullptr && scoreRunner->CompulsoryAdjust() != NoPointValue;
  const bool manualRaw = scoreRunner != nullptr && scoreRunner->CompulsoryRawPoint() != NoPointValue;
  // Called for values not set by hand as well, since the labels are used again for the next
  // competitor.
  MarkManualValue(lblFinishTime_, manualFinish);
  MarkManualValue(lblAdjust_, manualAdjust);
  MarkManualValue(lblRaw_, manualRaw);
  SetWidgetColor(lblResult_, QPalette::WindowText,
                 lblRunnerName_->palette().color(QPalette::WindowText));
  lblManualEdit_->setVisible(manualFinish || manualAdjust || manualRaw);
  grdCode_->resize(grdCode_->width(), Common::frmTwips::ToPixels(kGridHeightSent));
  picInputNumber_->hide();
  picResult_->show();
  picResult_->raise();
}

// Shows what the operation still needs, with yellow bands as the guide: behind the competitor box
// while none is known, behind the finish time while it is missing, and behind the buttons once the
// result can be sent. The last two are left out when IsMemberCardReadingWay is true.
void frmScoreCardReader::ShowOpenOperation() {
  const bool multi = chkUseMulti_->isChecked();
  cmdAdd_->setVisible(multi);
  cmdDelete_->setVisible(multi);
  cmdAdd_->setEnabled(true);
  // The card list has just been filled again and has no selection, so there is nothing to delete
  // yet.
  cmdDelete_->setEnabled(false);
  const OrvikClient2::clsScoreRunnerData* scoreRunner = cardManager_->ScoreRunnerData();
  const OrvikClient2::clsRunnerData* runner =
      scoreRunner != nullptr ? scoreRunner->RunnerDataObject() : nullptr;
  if (runner == nullptr) {
    txtRunner_->setText(QString());
    shpRunner_->show();
    txtRunner_->setBackColor(kYellowBand);
  } else {
    // Whatever was typed to find the competitor gives way to the start number; the Change signal
    // this fires is ignored during a refresh.
    txtRunner_->setText(QString::number(runner->StartNumber()));
    shpRunner_->hide();
    txtRunner_->setBackColor(kConnectedBack);
  }
  const bool memberWay = cardManager_->IsMemberCardReadingWay();
  if (cardManager_->FinishTime() != -1.0) {
    const QString shown = TimeText(cardManager_->FinishTime());
    // Written only when different, so that a refresh does not move the cursor in an unchanged
    // text.
    if (txtFinishTime_->text() != shown) txtFinishTime_->setText(shown);
    shpFinishTime_->hide();
  } else {
    if (!txtFinishTime_->text().isEmpty()) txtFinishTime_->clear();
    shpFinishTime_->setVisible(!memberWay);
  }
  cmdOK_->setEnabled(cardManager_->IsComplete());
  shpButton_->setVisible(cardManager_->IsComplete() && !memberWay);
  grdCode_->resize(grdCode_->width(), Common::frmTwips::ToPixels(kGridHeightOpen));
  picInputNumber_->show();
  picResult_->hide();
}

void frmScoreCardReader::closeEvent(QCloseEvent* event) {
  Run("Form_Unload", [this] {
    // Closing cancels an open operation instead of sending it.
    EndOperation();
    if (comReader_->ConnectionStatus() == OrvikClient2::ocrsConnect) comReader_->Disconnect();
  });
  // Cleared only after the reader is disconnected, so that its Disconnected handler can still
  // write the stop log. From here on GotCardData and LoadEmitCardStock return at once.
  mClientSystem = nullptr;
  scoreSystem_ = nullptr;
  QWidget::closeEvent(event);
}

}  // namespace OrvikScore2
