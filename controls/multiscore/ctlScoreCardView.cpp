/*
 * Shows one read card: DataSet2 picks the card and an optional runner, ShowCard redraws the
 * control, and the registry's Refreshed signal makes it redraw again. ShowCard fetches the lap
 * data anew at each run, gives it to FillGrid for the punches and then to ShowBatteryAndButton,
 * which settles what stands below the grid and so how tall the grid may be. Between runs the
 * control keeps the two object ids and guarded pointers, not the lap data, so a card without lap
 * data leaves an emptied display at the next redraw.
 */
#include "controls/multiscore/ctlScoreCardView.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "client/base/clsCardItem.h"
#include "client/base/clsEmitCardData.h"
#include "client/cards/clsCardData.h"
#include "client/data/clsDataSystem.h"
#include "client/entities/clsLapData.h"
#include "client/score/clsScoreClassData.h"
#include "client/score/clsScoreData.h"
#include "client/score/clsScoreRunnerData.h"
#include "client/score/clsScoreSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasGeneralTime.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/cardviews/ClientCardData.h"
#include "controls/cardviews/ctlEmitLabelView.h"
#include "controls/shell/CardDialogOpeners.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

const QString kScoreCardViewRoutine = QStringLiteral("ctlScoreCardView");
// The card number label ends at 60 + 300 = 360 twips, so the grid starts 60 below it.
// PlaceGridBottom uses the value both as the top and in the height, which keeps the grid's lower
// edge in place when it changes.
constexpr int kScoreCardGridTop = 420;
// Compared with ==, so it has to be exactly the value PunchUnitHour gives for a punch without a
// time of day.
constexpr double kCardViewNoHour = -1.0;

// The score system lives just for this call while the callers go on using the pointer, so the
// score data has to be owned elsewhere. The result may be null; ShowCard and FillGrid both test
// it.
OrvikClient2::clsScoreData* ScoreDataOf(OrvikClient2::clsClientSystem* clientSystem) {
  OrvikClient2::clsScoreSystem scoreSystem;
  scoreSystem.DataSet(clientSystem);
  return scoreSystem.ScoreDataObject();
}

}  // namespace

ctlScoreCardView::ctlScoreCardView(QWidget* parent) : QWidget(parent) {
  // Placed before the rest because the control's fixed size and the height of the grid are both
  // taken from it.
  Shape1_ = Placed(new QFrame(this), 0, 0, kFrameWidthTwips, kFrameHeightTwips);
  Shape1_->setObjectName(QStringLiteral("Shape1"));
  Shape1_->setFrameStyle(QFrame::Box | QFrame::Plain);
  // The control keeps the fixed size of its frame.
  setFixedSize(Shape1_->size());
  lblCardNumber_ = Placed(new QLabel(this), 60, 60, 3600, 300);
  lblCardNumber_->setObjectName(QStringLiteral("lblCardNumber"));
  lblCardNumber_->setTextFormat(Qt::PlainText);

  grdCard_ = new QTableWidget(this);
  grdCard_->setObjectName(QStringLiteral("grdCard"));
  grdCard_->setColumnCount(4);
  grdCard_->setHorizontalHeaderLabels(
      {GetResourceText("RES_WINDOW_PUNCH_UNIT"), GetResourceText("RES_CAPTION_CONTROL_CODE"),
       GetResourceText("RES_WINDOW_PUNCH_TIME"), GetResourceText("RES_WINDOW_PUNCH_HOUR")});
  grdCard_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  grdCard_->verticalHeader()->hide();
  grdCard_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grdCard_->setSelectionBehavior(QAbstractItemView::SelectRows);
  picEmitLabel_ = Placed(new ctlEmitLabelView(this), kFrameWidthTwips - 60 - ctlEmitLabelView::kWidthTwips,
                         60, ctlEmitLabelView::kWidthTwips, ctlEmitLabelView::kHeightTwips);
  picEmitLabel_->setObjectName(QStringLiteral("picEmitLabel"));
  // x() is in pixels and Placed takes twips, hence the factor; the text starts at the picture's
  // left edge.
  lblClick_ = Placed(new QLabel(GetResourceText("RES_CONTROL_CLICK_TURN"), this),
                     picEmitLabel_->x() * Common::frmTwips::kTwipsPerPixel, 4290,
                     ctlEmitLabelView::kWidthTwips, 255);
  lblClick_->setObjectName(QStringLiteral("lblClick"));
  lblBattery_ = Placed(new QLabel(this), 60, 3960, 3600, 255);
  lblBattery_->setObjectName(QStringLiteral("lblBattery"));
  lblBattery_->setTextFormat(Qt::PlainText);
  cmdModeChange_ = new QPushButton(GetResourceText("RES_CAPTION_CHANGE_CARD_STATUS"), this);
  cmdModeChange_->setObjectName(QStringLiteral("cmdModeChange"));
  PlaceFitted(cmdModeChange_, 60, 4080, 2400, 375);
  // Direct children alone, so the inner widgets of the grid and of the label picture are not
  // touched. It has to run after the last control is made, or that one would miss the font.
  for (QWidget* control : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    Common::basCommonFunction::ApplyControlFont(control, 1, false, false);
  Common::ContentWidth::SetColumnWidths(grdCard_, {840, 840, 840, 840});
  // Needs the label picture and the frame in place: the grid's width is measured from the one and
  // its height from the other.
  PlaceGridBottom(30);
  for (QWidget* hidden : {static_cast<QWidget*>(picEmitLabel_), static_cast<QWidget*>(lblClick_),
                          static_cast<QWidget*>(lblBattery_), static_cast<QWidget*>(cmdModeChange_)})
    hidden->hide();
  connect(cmdModeChange_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(kScoreCardViewRoutine + QStringLiteral(".cmdModeChange_Click"),
                            [this] { OpenStatusWindow(); });
  });
}

void ctlScoreCardView::DataSet2(OrvikClient2::clsClientSystem* aClientSystem,
                                const QString& ObjectId, const QString& aRunnerObjectId) {
  // Drops the connection of an earlier call. Without this a second DataSet2 on the same registry
  // would connect twice, and one Refreshed would redraw the card twice.
  if (mCardData) mCardData->disconnect(this);
  clientSystem_ = aClientSystem;
  cardObjectId_ = ObjectId;
  runnerObjectId_ = aRunnerObjectId;
  mCardData = ClientCardData(aClientSystem);
  if (mCardData)
    connect(mCardData, &OrvikClient2::clsCardData::Refreshed, this, [this] {
      Common::RunEventHandler(kScoreCardViewRoutine + QStringLiteral(".mCardData_Refreshed"),
                              [this] { ShowCard(); });
    });
  ShowCard();
}

// The height is what the frame leaves between the fixed top and the asked distance from the
// bottom: with 30 it is 4560 - 30 - 420 = 4110 twips. The width stops 60 twips short of the label
// picture, as the grid itself starts at 60.
void ctlScoreCardView::PlaceGridBottom(int twipsAboveFrameBottom) {
  grdCard_->setGeometry(ToPixels(60), ToPixels(kScoreCardGridTop),
                        picEmitLabel_->x() - ToPixels(120),
                        Shape1_->height() - ToPixels(twipsAboveFrameBottom) - ToPixels(kScoreCardGridTop));
}

void ctlScoreCardView::ShowCard() {
  OrvikClient2::clsDataSystem* dataSystem =
      clientSystem_ ? clientSystem_->DataSystemObject() : nullptr;
  const std::unique_ptr<OrvikClient2::clsLapData> laps =
      dataSystem ? dataSystem->LapData(cardObjectId_, false) : nullptr;
  OrvikClient2::clsScoreData* scoreData = ScoreDataOf(clientSystem_);
  const OrvikClient2::clsScoreClassData* scoreClass = nullptr;
  // Without a runner id, or with one the score data has no record of, scoreClass stays null and
  // FillGrid marks no finish units.
  if (scoreData && !runnerObjectId_.isEmpty())
    if (const OrvikClient2::clsScoreRunnerData* record =
            scoreData->ScoreRunnerData(runnerObjectId_, false))
      scoreClass = record->ScoreClassData();
  if (!laps) {
    for (QWidget* hidden : {static_cast<QWidget*>(grdCard_), static_cast<QWidget*>(picEmitLabel_),
                            static_cast<QWidget*>(lblBattery_), static_cast<QWidget*>(lblClick_)})
      hidden->hide();
    lblCardNumber_->clear();
    return;
  }
  if (const auto emitCard = laps->EmitCardData()) {
    // Emptied before it is filled, as the table outlives the redraw and would otherwise keep the
    // entries of the last one. The collection counts from 1.
    controlNames_.Clear();
    if (scoreData && scoreData->ControlNameTable()) {
      const auto& names = *scoreData->ControlNameTable();
      for (int i = 1; i <= names.Count(); ++i) controlNames_.Add(names.Item(i), names.KeyAt(i));
    }
    picEmitLabel_->setUnitToControlTableObject(&controlNames_);
    picEmitLabel_->setEmitCardObject(emitCard.get());
    picEmitLabel_->show();
  } else {
    picEmitLabel_->hide();
  }
  // isHidden tells whether the picture itself was hidden; isVisible would also be false while the
  // window is not shown yet, and the text would then stay away.
  lblClick_->setVisible(!picEmitLabel_->isHidden());
  QString number = laps->CardNumberToString();
  if (const OrvikClient2::clsCardItem* item = laps->CardItem()) {
    if (item->Status() == OrvikClient2::OrvikCardStatus::ocsAttended)
      number += QLatin1Char(' ') + GetResourceText("RES_CONTROL_ATTENDED_LIST");
    else if (item->Status() == OrvikClient2::OrvikCardStatus::ocsUnattended)
      number += QLatin1Char(' ') + GetResourceText("RES_CONTROL_UNATTENDED_LIST");
  }
  lblCardNumber_->setText(number);
  grdCard_->hide();
  FillGrid(*laps, scoreClass);
  grdCard_->show();
  ShowBatteryAndButton(*laps);
}

// Filled from the last punch up: a time of day shows only when no later
// punch shows an earlier one, so the column reads in order.
void ctlScoreCardView::FillGrid(const OrvikClient2::clsLapData& laps,
                                const OrvikClient2::clsScoreClassData* scoreClass) {
  const int count = laps.PunchCount();
  grdCard_->clearContents();
  // A card without punches keeps one empty row, which the selection at the end can still go to.
  grdCard_->setRowCount(count == 0 ? 1 : count);
  OrvikClient2::clsScoreData* scoreData = ScoreDataOf(clientSystem_);
  // Lowered to each time shown. With times 0.40, 0.60, 0.50 the last shows and sets 0.50; 0.60
  // lies above it, stays blank and sets 0.0; 0.40 then lies above 0.0 and stays blank too. One
  // time out of order thus blanks the earlier ones above 0.0, while punches without a time still
  // show dashes.
  double bound = 1.0;
  for (int i = count; i >= 1; --i) {
    const QString unit = laps.PunchUnitCodeToString(i);
    // S and F are not numbers, so the name lookup for them goes out with code 0.
    const bool namedUnit = unit != QLatin1String("S") && unit != QLatin1String("F");
    QString control = scoreData ? scoreData->ControlNameFromUnitCode(namedUnit ? unit.toInt() : 0)
                                : QString();
    if (control.isEmpty() && scoreClass && scoreClass->IsFinishCode(laps.PunchUnitCode(i)))
      control = QStringLiteral("F");
    const double hour = laps.PunchUnitHour(i);
    QString hourText;
    if (bound < hour) {
      bound = 0.0;
    } else if (hour == kCardViewNoHour) {
      hourText = QStringLiteral("--:--:--");
    } else {
      hourText = laps.PunchUnitHourToString(i, Common::CbasGeneral::kTimePatternH);
      bound = hour;
    }
    const QString texts[] = {unit, control,
                             laps.PunchUnitTimeToString(i, Common::CbasGeneral::kTimePatternH),
                             hourText};
    for (int col = 0; col < 4; ++col) {
      auto* cell = new QTableWidgetItem(texts[col]);
      cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      grdCard_->setItem(i - 1, col, cell);
    }
  }
  if (grdCard_->rowCount() > 0) grdCard_->setCurrentCell(0, 0);
}

void ctlScoreCardView::ShowBatteryAndButton(const OrvikClient2::clsLapData& laps) {
  lblBattery_->hide();
  // The distances match the tops of what stands below: 4560 - 600 = 3960 is the battery line
  // alone, 4560 - 480 = 4080 the button alone, and 4560 - 900 = 3660 the battery line moved up
  // above the button. A changed position has to be changed in both places.
  int gridBottom = 30;
  const auto emitCard = laps.EmitCardData();
  const auto* codes = emitCard ? emitCard->BatteryShortCodeList() : nullptr;
  if (codes && !codes->IsEmpty()) {
    QString text = GetResourceText("RES_MESSAGE_EMIT_PUNCH_BATTERY_SHORT");
    for (const auto code : *codes) text += QLatin1Char(' ') + QString::number(code);
    lblBattery_->setText(text);
    Common::ContentWidth::Refit(lblBattery_);
    lblBattery_->show();
    gridBottom = 600;
  }
  const OrvikClient2::clsCardItem* item = laps.CardItem();
  // A card without a card item gets no button, as there is no status to change.
  const bool withButton = item && item->UserObjectId().isEmpty();
  cmdModeChange_->setVisible(withButton);
  lblBattery_->move(lblBattery_->x(), ToPixels(withButton ? 3660 : 3960));
  if (withButton) gridBottom = lblBattery_->isHidden() ? 480 : 900;
  PlaceGridBottom(gridBottom);
}

void ctlScoreCardView::OpenStatusWindow() {
  // The registry or the card item may have gone since the button was shown; the click then does
  // nothing.
  if (!mCardData || !mCardData->CardItem(cardObjectId_)) return;
  CardDialogOpeners::OpenCardModeChangeWindow(clientSystem_, cardObjectId_, this);
}

ORVIK_REGISTER_CONTROL(ctlScoreCardView)

}  // namespace OrvikClientCtrl2
