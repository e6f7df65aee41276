/*
 * Edits a competitor's card assignment on the working list of a card manager. FindObject binds the
 * score system and the id, and FillFields builds the manager from them. Adding and removing a card
 * then take the same path: change the manager's list, run CheckData, redraw through
 * ShowCheckResult. The cards, points and result shown come from the manager, while the marks for
 * manual values come from the score record. OK lets the manager send its command, and ClearFields
 * drops the manager, after which the card actions do nothing.
 */
#include "controls/multiscore/frmScoreRunnerCard.h"

#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include "client/cards/clsCardData.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/score/clsScoreCardManager.h"
#include "client/score/clsScoreData.h"
#include "client/score/clsScoreRunnerData.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasGeneralTime.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "controls/cardreader/frmRunnerCardSelect.h"
#include "controls/cardviews/ClientCardData.h"
#include "controls/multiscore/ScoreCheckDisplay.h"
#include "controls/shell/CardDialogOpeners.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/basClientControlWindows.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using OrvikClient2::NoPointValue;

const QString kScoreRunnerCardRoutine = QStringLiteral("frmScoreRunnerCard");
QLabel* RunnerCardValueLabel(QWidget* parent, const char* name, int left, int top) {
  return Placed(LockedEditArea::NewLabel(QString(), parent, name), left, top, 2000, 255);
}

}  // namespace

frmScoreRunnerCard::frmScoreRunnerCard(QWidget* parent)
    : frmLockedEditWindow(parent, "RES_CAPTION_SCORE_CARD_EXTRA", 7920, 5400) {
  Placed(WaitLabel(), 120, 120, 7500, 720);
  WaitLabel()->setText(GetResourceText("RES_WINDOW_LOCKING"));
  QWidget* area = EditArea();
  area->setObjectName(QStringLiteral("picMain"));
  Placed(area, 0, 0, 7920, 5400);
  lblRunnerName_ = LockedEditArea::NewRunnerNameRow(area, 1680, 5400);
  PlaceFitted(LockedEditArea::NewLabel(GetResourceText("RES_CAPTION_SCORE_RELATED_CARD"), area,
                                       "lblUsedCard"),
              120, 540, 1800, 255);
  lstCard_ = Placed(new QListWidget(area), 120, 840, 1800, 2760);
  lstCard_->setObjectName(QStringLiteral("lstCard"));
  cmdAdd_ = Placed(new QPushButton(GetResourceText("RES_BUTTON_ADD"), area), 120, 3720, 870, 375);
  cmdAdd_->setObjectName(QStringLiteral("cmdAdd"));
  cmdDelete_ =
      Placed(new QPushButton(GetResourceText("RES_BUTTON_DELETE"), area), 1050, 3720, 870, 375);
  cmdDelete_->setObjectName(QStringLiteral("cmdDelete"));
  grdCode_ = Placed(new QTableWidget(area), 2100, 540, 3360, 3555);
  grdCode_->setObjectName(QStringLiteral("grdCode"));
  grdCode_->verticalHeader()->hide();
  grdCode_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grdCode_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grdCode_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  const struct {
    const char* key;
    const char* name;
  } captions[] = {{"RES_WINDOW_FINISH", "lblFinishTimeCaption"},
                  {"RES_CAPTION_RAW_POINT", "lblRawCaption"},
                  {"RES_CAPTION_ADJUST_POINT", "lblAdjustCaption"},
                  {"RES_CLIENT_CONTROL_RESULT", "lblResultCaption"}};
  // Runs parallel to captions and valueNames: index i picks the caption, the member to fill and
  // its object name, so the three must keep the same order. Each pair takes 720 twips; for i = 2
  // the caption stands at 540 + 1440 = 1980 and its value at 2280.
  QLabel** values[] = {&lblFinishTime_, &lblRaw_, &lblAdjust_, &lblResult_};
  const char* valueNames[] = {"lblFinishTime", "lblRaw", "lblAdjust", "lblResult"};
  for (int i = 0; i < 4; ++i) {
    PlaceFitted(LockedEditArea::NewLabel(GetResourceText(captions[i].key), area, captions[i].name),
                5640, 540 + i * 720, 2000, 255);
    *values[i] = RunnerCardValueLabel(area, valueNames[i], 5760, 840 + i * 720);
  }
  lblManualEdit_ = Placed(LockedEditArea::NewLabel(GetResourceText("RES_CAPTION_SCORE_MANUAL_EDIT"),
                                                   area, "lblManualEdit"),
                          5640, 3480, 2160, 255);
  ScoreCheckDisplay::MarkManualValue(lblManualEdit_, true);
  PlaceFitted(OkButton(), 5040, 4800, 1335, 375);
  PlaceFitted(CancelButton(), 6480, 4800, 1335, 375);
  Common::basCommonFunction::ApplyFontToControls(this);
  Common::ContentWidth::FitTexts(area);

  // Wraps a button handler so that it runs in RunEventHandler under the window's routine name, for
  // example frmScoreRunnerCard.cmdAdd_Click.
  auto guarded = [](const char* name, auto handler) {
    return [name, handler] {
      Common::RunEventHandler(kScoreRunnerCardRoutine + QLatin1Char('.') + QLatin1String(name), handler);
    };
  };
  connect(cmdAdd_, &QPushButton::clicked, this, guarded("cmdAdd_Click", [this] { AddCard(); }));
  connect(cmdDelete_, &QPushButton::clicked, this,
          guarded("cmdDelete_Click", [this] { DeleteCard(); }));
  connect(lstCard_, &QListWidget::currentRowChanged, this,
          [this](int row) { cmdDelete_->setEnabled(row >= 0); });
  connect(lstCard_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    Common::RunEventHandler(kScoreRunnerCardRoutine + QStringLiteral(".lstCard_DblClick"),
                            [this, item] { OpenCardWindow(lstCard_->row(item)); });
  });
}

frmScoreRunnerCard::~frmScoreRunnerCard() {
  // The card choice window may still be open here; the QPointer is null if it has gone already.
  if (mCardSelect) mCardSelect->disconnect(this);
}

// Looks the record up anew on each call instead of keeping a pointer, and gives nullptr without
// score data or an id.
OrvikClient2::clsScoreRunnerData* frmScoreRunnerCard::ScoreRecord() const {
  OrvikClient2::clsScoreData* scoreData = scoreSystem_.ScoreDataObject();
  return scoreData && !objectId_.isEmpty() ? scoreData->ScoreRunnerData(objectId_, false) : nullptr;
}

bool frmScoreRunnerCard::FindObject(OrvikClient2::clsClientSystem& clientSystem,
                                    const QString& objectId) {
  // The score system and the id must both be set before ScoreRecord is called, as it reads them.
  scoreSystem_.DataSet(&clientSystem);
  objectId_ = objectId;
  const OrvikClient2::clsScoreRunnerData* record = ScoreRecord();
  // A record without its runner is turned down too, because FillFields uses both pointers
  // unchecked.
  return record && record->RunnerDataObject();
}

void frmScoreRunnerCard::FillFields() {
  const OrvikClient2::clsScoreRunnerData* record = ScoreRecord();
  LockedEditArea::ShowRunnerName(lblRunnerName_, record->RunnerDataObject()->RunnerName());
  // Each fill starts with a new manager, so card changes from an earlier fill are not carried
  // over. CheckData has to run before ShowCheckResult reads the result.
  manager_ = std::make_unique<OrvikClient2::clsScoreCardManager>();
  manager_->InitByExtraOperation(&scoreSystem_, record);
  manager_->CheckData();
  ShowCheckResult();
}

void frmScoreRunnerCard::ClearFields() {
  lblRunnerName_->clear();
  // The manager goes before the score system is unbound, since it was set up with a pointer to
  // that member.
  manager_.reset();
  objectId_.clear();
  scoreSystem_.DataSet(nullptr);
}

QWidget* frmScoreRunnerCard::FirstInput() const {
  return OkButton();
}

// The manager stocks; the frame flushes the journal, then the log.
clsLockedEdit::Writer frmScoreRunnerCard::OkWriter() {
  // The first step writes nothing; the sending is done in the second, and only while a manager
  // exists.
  return {[](OrvikClient2::clsOperationData&) {},
          [this](OrvikClient2::clsChangesData&) {
            if (manager_) manager_->SendCommand(false);
          }};
}

void frmScoreRunnerCard::ShowCheckResult() {
  // The area is hidden while its contents are replaced and shown again at the end, so the steps
  // between are not seen one by one.
  EditArea()->hide();
  QStringList cards;
  // The rows follow the order of CardList, and DeleteCard and OpenCardWindow rely on this to turn
  // a row back into a card.
  for (const auto& card : manager_->CardList()) cards << card->CardNumberToString();
  lstCard_->clear();
  lstCard_->addItems(cards);
  ShowControlCheckList();
  OrvikClient2::clsMainData* mainData =
      Frame().ClientSystem() ? Frame().ClientSystem()->DataSystemObject()->MainDataObject() : nullptr;
  const bool multiCard = mainData && mainData->UseMultiCardFlag();
  cmdAdd_->setText(GetResourceText(multiCard ? "RES_BUTTON_ADD" : "RES_BUTTON_REGISTER"));
  Common::ContentWidth::Refit(cmdAdd_);
  // Without the multi-card setting a competitor takes one card: the button works on an empty list
  // and is off once a card is listed, until that card is removed.
  cmdAdd_->setEnabled(multiCard || manager_->CardList().empty());
  cmdDelete_->setText(GetResourceText("RES_BUTTON_DELETE"));
  // The list has just been rebuilt, so deleting waits until a row is chosen again.
  cmdDelete_->setEnabled(false);
  // A finish time of -1.0 stands for none and is shown as an empty text.
  lblFinishTime_->setText(manager_->FinishTime() == -1.0
                              ? QString()
                              : Common::CbasGeneral::FormatTimeOverDay(
                                    manager_->FinishTime(), Common::CbasGeneral::kTimePatternHH));
  lblRaw_->setText(ScoreCheckDisplay::PointsText(manager_->ScoreRawPoint()));
  lblAdjust_->setText(ScoreCheckDisplay::PointsText(manager_->ScoreAdjustPoint()));
  lblResult_->setText(manager_->Result());
  ScoreCheckDisplay::MarkManualValue(lblResult_, false);
  const OrvikClient2::clsScoreRunnerData* record = ScoreRecord();
  const OrvikClient2::clsRunnerData* runner = record ? record->RunnerDataObject() : nullptr;
  // A manual finish time is present when it differs from -1.0, manual points when they differ from
  // NoPointValue. Zero points entered by hand therefore count as manual unless zero is that
  // constant. One manual value is enough to show the notice below.
  const bool manualFinish = runner && runner->CompulsoryFinishTime() != -1.0;
  const bool manualAdjust = record && record->CompulsoryAdjust() != NoPointValue;
  const bool manualRaw = record && record->CompulsoryRawPoint() != NoPointValue;
  ScoreCheckDisplay::MarkManualValue(lblFinishTime_, manualFinish);
  ScoreCheckDisplay::MarkManualValue(lblAdjust_, manualAdjust);
  ScoreCheckDisplay::MarkManualValue(lblRaw_, manualRaw);
  lblManualEdit_->setVisible(manualFinish || manualAdjust || manualRaw);
  // OK stays off until the manager calls the data complete, so each card change can turn it on or
  // off.
  OkButton()->setEnabled(manager_->IsComplete());
  EditArea()->show();
}

void frmScoreRunnerCard::ShowControlCheckList() {
  ScoreCheckDisplay::FillControlGrid(grdCode_, *manager_);
}

// Returns as soon as the choice window is open; the chosen card arrives later through Selected. If
// no window of the expected type comes back, nothing is connected.
void frmScoreRunnerCard::AddCard() {
  QWidget* window = CardDialogOpeners::OpenCardSelectWindow(Frame().ClientSystem(), this);
  mCardSelect = qobject_cast<frmRunnerCardSelect*>(window);
  if (!mCardSelect) return;
  connect(mCardSelect, &frmRunnerCardSelect::Selected, this, [this](const QString& cardObjectId) {
    Common::RunEventHandler(kScoreRunnerCardRoutine + QStringLiteral(".mCardSelect_Selected"),
                            [this, cardObjectId] { OnCardSelected(cardObjectId); });
  });
}

void frmScoreRunnerCard::OnCardSelected(const QString& cardObjectId) {
  // One choice is taken per opened window: the connection is cut before the card is handled, so a
  // further Selected from it has no effect here.
  if (mCardSelect) mCardSelect->disconnect(this);
  mCardSelect = nullptr;
  // The fields may have been cleared while the choice window was open, and then there is no list
  // to add to.
  if (!manager_) return;
  OrvikClient2::clsCardData* cards = ClientCardData(Frame().ClientSystem());
  manager_->AddStockCard(cards ? cards->CardItem(cardObjectId) : nullptr);
  manager_->CheckData();
  ShowCheckResult();
}

void frmScoreRunnerCard::DeleteCard() {
  const int position = lstCard_->currentRow();
  if (!manager_ || position < 0 || position >= static_cast<int>(manager_->CardList().size())) return;
  // RemoveCard counts from one while the list widget counts from zero: the first card, row 0, is
  // removed as 1.
  manager_->RemoveCard(position + 1);
  manager_->CheckData();
  ShowCheckResult();
}

void frmScoreRunnerCard::OpenCardWindow(int position) {
  // Here the row is used as it is, because at() counts from zero like the list widget. The range
  // is checked first, as at() throws beyond the end.
  if (!manager_ || position < 0 || position >= static_cast<int>(manager_->CardList().size())) return;
  basClientControl::ShowScoreCardInfoWindow(Frame().ClientSystem(),
                                            manager_->CardList().at(position)->ObjectId());
}

ORVIK_REGISTER_CONTROL(frmScoreRunnerCard)

}  // namespace OrvikClientCtrl2
