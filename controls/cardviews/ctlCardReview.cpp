/*
 * Shows a card in brief on one of three panels that lie in the same place: none, SI or Emit. The
 * constructor builds the panels and their labels once; after that only texts and visibility
 * change. DataSet finds the data objects, subscribes to their refresh signals and stores the
 * object id, while setObjectId changes the id alone. Both methods and the signals end in ShowCard,
 * which looks the card up again by its id, so no card object is held between refreshes.
 */
#include "controls/cardviews/ctlCardReview.h"

#include <QLabel>
#include <algorithm>

#include "client/base/clsCardItem.h"
#include "client/base/clsEmitCardData.h"
#include "client/base/clsPhysicalCardData.h"
#include "client/base/clsSICardData.h"
#include "client/cards/clsCardData.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/network/SignalConnections.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasGeneralTime.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "platform/Format.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;

const QString kCardReviewRoutine = QStringLiteral("ctlCardReview");
// Twips, like the positions below. The three panels share this size, and the control takes it as
// its fixed size.
constexpr int kReviewWidth = 6135;
constexpr int kReviewHeight = 855;

QWidget* ReviewPanel(QWidget* parent, const char* name) {
  auto* panel = new QWidget(parent);
  panel->setObjectName(QString::fromLatin1(name));
  Placed(panel, 0, 0, kReviewWidth, kReviewHeight);
  return panel;
}

// Plain text keeps a caption with markup characters from being read as rich text.
QLabel* ReviewLabel(const QString& text, QWidget* panel, int left, int top, int width) {
  auto* label = new QLabel(text, panel);
  label->setTextFormat(Qt::PlainText);
  Placed(label, left, top, width, 255);
  return label;
}

// The captions and value labels of a card panel: number and status in the
// first row, the two times in the second. A value starts after the widest
// caption of its column and reaches the column's end.
QList<QLabel*> FillCardPanel(QWidget* panel, const char* firstTimeKey, const char* secondTimeKey) {
  // The position in this array is also the index of the value label: index % 2 gives the column
  // and index < 2 the first row. Index 3, the second time, lands in the second column at 2760
  // twips across and 480 down.
  const char* captions[] = {"RES_WINDOW_CARD_NUMBER", "RES_CONTROL_CARD_STATUS", firstTimeKey,
                            secondTimeKey};
  // Twips; the second column starts early enough for the longest status.
  const int captionLefts[] = {180, 2760};
  // The first column stops at 2700, short of the second caption at 2760; the second stops at 6135
  // - 60 = 6075.
  const int columnEnds[] = {2700, kReviewWidth - 60};
  QList<QLabel*> captionLabels;
  for (int index = 0; index < 4; ++index)
    captionLabels << ReviewLabel(GetResourceText(captions[index]), panel,
                                 captionLefts[index % 2], index < 2 ? 180 : 480, 1320);
  // The widths are measured in the font the labels show.
  Common::basCommonFunction::ApplyFontToControls(panel);
  // The least left edges of the values. The captions as first placed end at 180 + 1320 = 1500 and
  // 2760 + 1320 = 4080 twips, so an unwidened caption leaves these edges as they are.
  int valueLefts[] = {Common::frmTwips::ToPixels(1560), Common::frmTwips::ToPixels(4140)};
  for (int index = 0; index < 4; ++index) {
    QLabel* caption = captionLabels[index];
    Common::ContentWidth::Refit(caption);
    // The wider caption of a column moves both of its values, which keeps them aligned. If one
    // ends at 1700 twips, both values start at 1790 and are 2700 - 1790 = 910 wide. The values are
    // therefore made in a second loop, after both rows have been measured.
    valueLefts[index % 2] = std::max(valueLefts[index % 2],
                                     caption->x() + caption->width() + Common::frmTwips::ToPixels(90));
  }
  QList<QLabel*> labels;
  for (int index = 0; index < 4; ++index) {
    const int column = index % 2;
    auto* value = new QLabel(panel);
    value->setTextFormat(Qt::PlainText);
    value->setGeometry(valueLefts[column], Common::frmTwips::ToPixels(index < 2 ? 180 : 480),
                       Common::frmTwips::ToPixels(columnEnds[column]) - valueLefts[column],
                       Common::frmTwips::ToPixels(255));
    // The SI and the Emit panel use the same four names, so a search by name has to start from the
    // panel.
    value->setObjectName(QStringLiteral("lblValue%1").arg(index));
    labels << value;
  }
  return labels;
}

// A time of exactly -1 means there is none and shows as dashes.
QString CardTime(double value) {
  return value == -1 ? QStringLiteral("--:--:--")
                     : Common::CbasGeneral::FormatTimeOverDay(value,
                                                              Common::CbasGeneral::kTimePatternH);
}

}  // namespace

ctlCardReview::ctlCardReview(QWidget* parent)
    : QWidget(parent),
      picNone_(ReviewPanel(this, "picNone")),
      picSI_(ReviewPanel(this, "picSI")),
      picEmit_(ReviewPanel(this, "picEmit")) {
  setObjectName(QStringLiteral("ctlCardReview"));
  ReviewLabel(GetResourceText("RES_NONE"), picNone_, 180, 180, 3000);
  siValues_ = FillCardPanel(picSI_, "RES_CARD_CHECK_TIME", "RES_CARD_FINISH_TIME");
  emitValues_ = FillCardPanel(picEmit_, "RES_CARD_ACTIVATE_TIME", "RES_CARD_READ_TIME");
  // FillCardPanel has already set the font on its own panels, because it had to measure them; this
  // call reaches the label of the empty panel too.
  Common::basCommonFunction::ApplyFontToControls(this);
  picSI_->hide();
  picEmit_->hide();
  setFixedSize(picNone_->size());
}

// The connected lambdas use members of this object. Qt would cut the connections only in the
// QObject destructor, after those members are gone, so they are cut here first.
ctlCardReview::~ctlCardReview() {
  OrvikClient2::DisconnectAll(connections_);
}

// Any panel number but 0 means Emit, and a value index outside 0 to 3 gives null.
QLabel* ctlCardReview::Value(int panel, int value) const {
  return (panel == 0 ? siValues_ : emitValues_).value(value);
}

// The old connections go first, or a second call would leave the control redrawing for the former
// system as well. A null client system is allowed: nothing is connected and the empty panel shows.
void ctlCardReview::DataSet(OrvikClient2::clsClientSystem* clientSystem, const QString& objectId) {
  OrvikClient2::DisconnectAll(connections_);
  clientSystem_ = clientSystem;
  cardData_ = nullptr;
  mainData_ = nullptr;
  if (clientSystem != nullptr) {
    OrvikClient2::clsDataSystem* dataSystem = clientSystem->DataSystemObject();
    cardData_ = dynamic_cast<OrvikClient2::clsCardData*>(
        dataSystem->DataObject(OrvikClient2::DataObjectRole::Card));
    mainData_ = dataSystem->MainDataObject();
  }
  if (mainData_)
    connections_ << connect(mainData_, &OrvikClient2::clsMainData::Refreshed, this, [this] {
      Common::RunEventHandler(kCardReviewRoutine, [this] { ShowCard(); });
    });
  if (cardData_)
    connections_ << connect(cardData_, &OrvikClient2::clsCardData::Refreshed, this, [this] {
      Common::RunEventHandler(kCardReviewRoutine, [this] {
        // A refresh that touched neither card table cannot have changed what is shown for its
        // part, so it is passed over; a refresh of the main data redraws without such a test.
        if (cardData_->AttendedCardTableRefreshFlag() ||
            cardData_->UnattendedCardTableRefreshFlag())
          ShowCard();
      });
    });
  objectId_ = objectId;
  ShowCard();
}

void ctlCardReview::setObjectId(const QString& objectId) {
  objectId_ = objectId;
  ShowCard();
}

void ctlCardReview::ShowCard() {
  const auto item = cardData_ && !objectId_.isEmpty() ? cardData_->CardItem(objectId_) : nullptr;
  const auto physical = item ? cardData_->PhyisicalCardData(item) : nullptr;
  // An empty id, an unknown card, a card without physical data and invalid data all end at the
  // empty panel.
  if (physical == nullptr || !physical->IsValid()) {
    picNone_->show();
    picSI_->hide();
    picEmit_->hide();
    return;
  }
  QWidget* shown = nullptr;
  QList<QLabel*>* values = nullptr;
  QString firstTime;
  QString secondTime;
  if (physical->CardType() == OrvikClient2::ocdSI && physical->SICardData()) {
    shown = picSI_;
    values = &siValues_;
    firstTime = CardTime(physical->SICardData()->CheckTime());
    secondTime = CardTime(physical->SICardData()->FinishTime());
  } else if (physical->CardType() == OrvikClient2::ocdEmit && physical->EmitCardData()) {
    shown = picEmit_;
    values = &emitValues_;
    firstTime = Common::CbasGeneral::FormatTimeOverDay(physical->EmitCardData()->ActivateTime(),
                                                       Common::CbasGeneral::kTimePatternH);
    secondTime = Platform::Format::Value(physical->EmitCardData()->ReadDate(),
                                         Common::CbasGeneral::kTimePatternH);
  } else {
    // A card of another kind has no layout here.
    return;
  }
  (*values)[0]->setText(item->CardNumberToString(QStringLiteral("\\<0000\\>")));
  switch (item->Status()) {
    case OrvikClient2::ocsAttended:
      (*values)[1]->setText(GetResourceText("RES_CONTROL_ATTENDED_LIST"));
      break;
    case OrvikClient2::ocsUnattended:
      (*values)[1]->setText(GetResourceText("RES_CONTROL_UNATTENDED_LIST"));
      break;
    default:
      (*values)[1]->setText(QStringLiteral("-"));
      break;
  }
  (*values)[2]->setText(firstTime);
  (*values)[3]->setText(secondTime);
  // The texts are written before the panels are switched, so a panel does not appear with the
  // values of the card before.
  for (QWidget* panel : {picNone_, picSI_, picEmit_}) panel->setVisible(panel == shown);
}

ORVIK_REGISTER_CONTROL(ctlCardReview)

}  // namespace OrvikClientCtrl2
