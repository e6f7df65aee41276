/*
 * Lets the user choose a card in an embedded view and hands its object id to the slots of
 * Selected. DataSet connects the window to a client system and passes that system on to the view.
 * The number box and the view then feed each other: SelectNumber sends the typed number to the
 * view, and OnCardClicked writes a clicked card's number back into the box. Ok goes by the view's
 * selection and ignores the box, so a number typed without pressing the select button has no
 * effect on the result.
 */
#include "controls/cardreader/frmRunnerCardSelect.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVariant>

#include "client/base/clsCardItem.h"
#include "client/cards/clsCardData.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasGeneralText.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/cardviews/ctlCompetitorCardView.h"
#include "controls/shell/ControlFactory.h"
#include "platform/Prompt.h"
#include "platform/Rounding.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

// The number a typed text begins with, to the nearest whole number; 0 when
// it begins with none.
qint32 LeadingNumber(const QString& typed) {
  // Full-width characters are folded and outer blanks removed first, since the scan below stops at
  // the first character that is neither a digit nor a dot. " 12.6abc" is cut to "12.6" and gives
  // 13. "-5" leaves an empty text and "1.2.3" is taken whole but does not parse, so both give 0.
  const QString text = Common::CbasGeneral::ToHalfWidth(typed).trimmed();
  int end = 0;
  while (end < text.size() && (text.at(end).isDigit() || text.at(end) == QLatin1Char('.')))
    ++end;
  bool ok = false;
  const double value = text.left(end).toDouble(&ok);
  if (!ok) return 0;
  return Platform::Rounding::ToLongHalfEven(value).value_or(0);
}

}  // namespace

frmRunnerCardSelect::frmRunnerCardSelect(QWidget* parent)
    : QWidget(parent, Qt::Dialog),
      lblSelect_(new QLabel(GetResourceText("RES_CARD_REGISTER_SELECT_TITLE"), this)),
      viewCard_(new ctlCompetitorCardView(this)),
      lblCardNumber_(new QLabel(GetResourceText("RES_WINDOW_CARD_NUMBER"), this)),
      txtCardNumber_(new QLineEdit(this)),
      cmdSelectNumber_(new QPushButton(GetResourceText("RES_WINDOW_LIST_SELECT"), this)),
      cmdClearSelection_(new QPushButton(GetResourceText("RES_WINDOW_LIST_SELECTION_CLEAR"), this)),
      cmdOK_(new QPushButton(GetResourceText("RES_CLIENT_CONTROL_OK"), this)),
      cmdCancel_(new QPushButton(GetResourceText("RES_CLIENT_CONTROL_CANCEL"), this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(GetResourceText("RES_CARD_REGISTER"));
  lblSelect_->setObjectName(QStringLiteral("lblSelect"));
  viewCard_->setObjectName(QStringLiteral("viewCard"));
  lblCardNumber_->setObjectName(QStringLiteral("lblCardNumber"));
  txtCardNumber_->setObjectName(QStringLiteral("txtCardNumber"));
  cmdSelectNumber_->setObjectName(QStringLiteral("cmdSelectNumber"));
  cmdClearSelection_->setObjectName(QStringLiteral("cmdClearSelection"));
  cmdOK_->setObjectName(QStringLiteral("cmdOK"));
  cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
  Common::basCommonFunction::ApplyFontToControls(this);
  Common::basCommonFunction::SetImeMode(txtCardNumber_, Common::basCommonFunction::kImeModeDisable);
  constexpr int kWidth = 7200;
  lblSelect_->setGeometry(ToPixels(120), ToPixels(120), ToPixels(kWidth - 240), ToPixels(255));
  viewCard_->setGeometry(ToPixels(120), ToPixels(420), ToPixels(kWidth - 240), ToPixels(3600));
  lblCardNumber_->setGeometry(ToPixels(120), ToPixels(4170), ToPixels(1200), ToPixels(255));
  txtCardNumber_->setGeometry(ToPixels(1380), ToPixels(4110), ToPixels(1320), ToPixels(330));
  cmdSelectNumber_->setGeometry(ToPixels(2820), ToPixels(4095), ToPixels(1200), ToPixels(360));
  cmdClearSelection_->setGeometry(ToPixels(4110), ToPixels(4095), ToPixels(1800), ToPixels(360));
  cmdOK_->setGeometry(ToPixels(kWidth - 2400), ToPixels(4620), ToPixels(1095), ToPixels(375));
  cmdCancel_->setGeometry(ToPixels(kWidth - 1215), ToPixels(4620), ToPixels(1095), ToPixels(375));
  Common::ContentWidth::FitTexts(this);
  // Placed from the select button's right edge as it stands after FitTexts, so that a wider
  // caption does not run into this button. The 90 twips keep the gap of the fixed layout above,
  // 4110 - (2820 + 1200).
  cmdClearSelection_->move(cmdSelectNumber_->geometry().right() + ToPixels(90),
                           cmdClearSelection_->y());
  setFixedSize(ToPixels(kWidth), ToPixels(5115));

  connect(cmdSelectNumber_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(QStringLiteral("frmRunnerCardSelect.cmdSelectNumber_Click"),
                            [this] { SelectNumber(); });
  });
  connect(cmdClearSelection_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(QStringLiteral("frmRunnerCardSelect.cmdClearSelection_Click"),
                            [this] { viewCard_->ClearSelection(); });
  });
  connect(viewCard_, &ctlPaneView::ObjectClicked, this, [this](const QString& objectId) {
    Common::RunEventHandler(QStringLiteral("frmRunnerCardSelect.viewCard_ObjectClicked"),
                            [this, objectId] { OnCardClicked(objectId); });
  });
  connect(cmdOK_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(QStringLiteral("frmRunnerCardSelect.cmdOK_Click"), [this] { Ok(); });
  });
  connect(cmdCancel_, &QPushButton::clicked, this, &QWidget::close);
}

void frmRunnerCardSelect::DataSet(OrvikClient2::clsClientSystem* clientSystem) {
  // A second call drops the connections to the earlier system, whose disconnection would otherwise
  // still close this window.
  if (clientSystem_) clientSystem_->disconnect(this);
  clientSystem_ = clientSystem;
  OrvikClient2::clsDataSystem* dataSystem = clientSystem ? clientSystem->DataSystemObject() : nullptr;
  // Stays null without a data system or when the object in the card role has another type;
  // OnCardClicked then leaves the number box alone.
  cardData_ = dataSystem ? dynamic_cast<OrvikClient2::clsCardData*>(
                               dataSystem->DataObject(OrvikClient2::DataObjectRole::Card))
                         : nullptr;
  mainData_ = dataSystem ? dataSystem->MainDataObject() : nullptr;
  viewCard_->ShowUnattendedOnly();
  viewCard_->setClientSystemObject(clientSystem);
  if (clientSystem_)
    connect(clientSystem_, &OrvikClient2::clsClientSystem::Disconnected, this, [this] {
      Common::RunEventHandler(QStringLiteral("frmRunnerCardSelect.mClientSystem_Disconnected"),
                              [this] { close(); });
    });
}

void frmRunnerCardSelect::SelectNumber() {
  const qint32 number = LeadingNumber(txtCardNumber_->text());
  // 0 stands for "no usable number", so a typed 0 is treated like an empty box: the focus goes
  // back to it and the view's selection is left as it was.
  if (number == 0) {
    Common::basCommonFunction::SafeSetFocus(txtCardNumber_);
    return;
  }
  viewCard_->SelectCardNumber(number);
}

void frmRunnerCardSelect::OnCardClicked(const QString& objectId) {
  // The card is looked up at the time of the click, and an id that is no longer found leaves the
  // typed number untouched.
  const auto item = cardData_ ? cardData_->CardItem(objectId) : nullptr;
  if (item) txtCardNumber_->setText(item->CardNumberToString(QStringLiteral("0")));
}

void frmRunnerCardSelect::Ok() {
  const auto cards = viewCard_->SelectedCardList();
  // No selection, several selected cards and a null entry all end in the same message, and the
  // window stays open for another try.
  if (cards.size() != 1 || !cards.first()) {
    Platform::Prompt::Message message;
    message.text = GetResourceText("RES_CARD_REGISTER_SELECT_ONE");
    message.title = windowTitle();
    message.icon = Platform::Prompt::Icon::Critical;
    Platform::Prompt::Current().ShowMessage(message);
    return;
  }
  // Copied out now because the event processing below may change the selection or destroy the
  // window.
  const QString objectId = cards.first()->ObjectId();
  // Both processEvents and the slots of Selected can run code that deletes this window. The guard
  // is tested after each of them, before the object is used again.
  QPointer<frmRunnerCardSelect> self(this);
  // Hiding and then processing events takes the window off the screen before the slots run, as
  // directly connected slots hold up this method until they return.
  hide();
  QApplication::processEvents();
  if (!self) return;
  emit Selected(objectId);
  // Hiding does not delete the window; close() does, through WA_DeleteOnClose, even when it is
  // already hidden.
  if (self) close();
}

ORVIK_REGISTER_CONTROL(frmRunnerCardSelect)

}  // namespace OrvikClientCtrl2
