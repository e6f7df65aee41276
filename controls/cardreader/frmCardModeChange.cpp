/*
 * Shows three radio buttons for a card's status and writes the one chosen to the change journal of
 * the client system. DataSet supplies the system and the card, directly or through DataSetByCard,
 * which looks the card up by its identity. Everything sits in the frame picMain_, whose visibility
 * doubles as the permission to act: it is shown only if the system is connected at that moment, it
 * is hidden when the connection drops, and Ok does nothing while it is hidden.
 */
#include "controls/cardreader/frmCardModeChange.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "client/base/clsCardItem.h"
#include "client/cards/clsCardData.h"
#include "client/data/clsDataSystem.h"
#include "client/journal/clsChangesData.h"
#include "client/system/clsClientSystem.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

// The order is shared by optMode_, by the tests in Ok and by DataSet, which takes the status less
// ocsTest as the index.
constexpr const char* kModeCaptions[] = {"RES_CAPTION_CHANGE_CARD_TEST",
                                         "RES_CAPTION_CHANGE_CARD_UNATTENDED",
                                         "RES_CAPTION_CHANGE_CARD_ATTENDED"};

}  // namespace

frmCardModeChange::frmCardModeChange(QWidget* parent)
    : QWidget(parent, Qt::Dialog),
      picMain_(new QWidget(this)),
      lblMessage_(new QLabel(GetResourceText("RES_MESSAGE_CHANGE_CARD_STATUS"), picMain_)),
      optMode_{new QRadioButton(picMain_), new QRadioButton(picMain_), new QRadioButton(picMain_)},
      cmdOK_(new QPushButton(GetResourceText("RES_OK"), picMain_)),
      cmdCancel_(new QPushButton(GetResourceText("RES_CANCEL"), picMain_)) {
  // Closing the window also deletes it, so a pointer to it must not be used after close.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(GetResourceText("RES_CAPTION_CHANGE_CARD_STATUS"));
  picMain_->setObjectName(QStringLiteral("picMain"));
  lblMessage_->setObjectName(QStringLiteral("lblMessage"));
  cmdOK_->setObjectName(QStringLiteral("cmdOK"));
  cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
  auto* group = new QButtonGroup(this);
  for (int index = 0; index < 3; ++index) {
    optMode_[index]->setObjectName(QStringLiteral("optMode_%1").arg(index));
    optMode_[index]->setText(GetResourceText(kModeCaptions[index]));
    group->addButton(optMode_[index], index);
  }
  // Applied before FitTexts, which would otherwise measure the captions in another font.
  Common::basCommonFunction::ApplyFontToControls(this);
  lblMessage_->setGeometry(ToPixels(120), ToPixels(120), ToPixels(3960), ToPixels(255));
  lblMessage_->setWordWrap(true);
  for (int index = 0; index < 3; ++index)
    optMode_[index]->setGeometry(ToPixels(360), ToPixels(480 + 330 * index), ToPixels(3600),
                                 ToPixels(255));
  cmdOK_->setGeometry(ToPixels(1800), ToPixels(1560), ToPixels(1095), ToPixels(375));
  cmdCancel_->setGeometry(ToPixels(2985), ToPixels(1560), ToPixels(1095), ToPixels(375));
  Common::ContentWidth::FitTexts(picMain_);
  // In the design layout Cancel ends at 2985 + 1095 = 4080, and 120 more gives the minimum of 4200
  // twips. If fitting the texts moves its right edge further out, the window widens with it.
  const int width = qMax(ToPixels(4200), cmdCancel_->geometry().right() + ToPixels(120));
  picMain_->setGeometry(0, 0, width, ToPixels(2055));
  setFixedSize(picMain_->size());
  // Hidden until DataSet finds a connected system. Ok relies on this explicit hiding.
  picMain_->hide();
  connect(cmdOK_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(QStringLiteral("frmCardModeChange.cmdOK_Click"), [this] { Ok(); });
  });
  connect(cmdCancel_, &QPushButton::clicked, this, &QWidget::close);
}

void frmCardModeChange::DataSet(OrvikClient2::clsClientSystem* clientSystem,
                                std::shared_ptr<OrvikClient2::clsCardItem> cardItem) {
  // Without this, a system handed over earlier could still hide the frame, and handing over the
  // same one twice would connect it twice.
  if (clientSystem_) clientSystem_->disconnect(this);
  clientSystem_ = clientSystem;
  cardItem_ = std::move(cardItem);
  const bool connected =
      clientSystem_ && clientSystem_->NetworkStatus() == OrvikClient2::OrvikNetworkStatus::onsConnect;
  picMain_->setVisible(connected);
  if (connected && cardItem_) {
    const int status = cardItem_->Status();
    // A status outside ocsTest to ocsAttended has no button, so it leaves the options as they are.
    if (status >= OrvikClient2::ocsTest && status <= OrvikClient2::ocsAttended)
      optMode_[status - OrvikClient2::ocsTest]->setChecked(true);
  }
  if (clientSystem_)
    connect(clientSystem_, &OrvikClient2::clsClientSystem::Disconnected, this, [this] {
      // Within this class only another DataSet shows the frame again; a restored connection alone
      // does not.
      Common::RunEventHandler(QStringLiteral("frmCardModeChange.mClientSystem_Disconnected"),
                              [this] { picMain_->hide(); });
    });
}

void frmCardModeChange::DataSetByCard(OrvikClient2::clsClientSystem* clientSystem,
                                      const QString& cardObjectId) {
  OrvikClient2::clsDataSystem* dataSystem = clientSystem ? clientSystem->DataSystemObject() : nullptr;
  // The cast gives null if the system holds another kind of object in that role. Each missing step
  // ends in a null card, which DataSet accepts and for which Ok records nothing.
  const auto* cards = dataSystem ? dynamic_cast<OrvikClient2::clsCardData*>(dataSystem->DataObject(
                                       OrvikClient2::DataObjectRole::Card))
                                 : nullptr;
  DataSet(clientSystem, cards ? cards->CardItem(cardObjectId) : nullptr);
}

void frmCardModeChange::Ok() {
  OrvikClient2::clsDataSystem* dataSystem =
      clientSystem_ ? clientSystem_->DataSystemObject() : nullptr;
  OrvikClient2::clsChangesData* changes = dataSystem ? dataSystem->ChangesDataObject() : nullptr;
  // isHidden asks whether the frame itself was hidden, whatever the state of the window around it.
  // On this path the window stays open.
  if (changes == nullptr || !cardItem_ || picMain_->isHidden()) return;
  const QString id = cardItem_->ObjectId();
  if (optMode_[0]->isChecked())
    changes->AddChangeCardStatusToTest(id);
  else if (optMode_[1]->isChecked())
    changes->AddChangeCardStatusToUnattended(id);
  else if (optMode_[2]->isChecked())
    changes->AddChangeCardStatusToAttended(id, QString());
  // Flushed before close, while the window and its card are still certain to exist.
  changes->FlashStock();
  close();
}

ORVIK_REGISTER_CONTROL(frmCardModeChange)

}  // namespace OrvikClientCtrl2
