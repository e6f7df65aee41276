#include "eventmanager/cloud/frmConfirmCloudParam.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "client/network/CloudLiveUrl.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/shell/SelectTextOnFocus.h"
#include "controls/shell/TwipsPlace.h"
#include "platform/Prompt.h"

namespace OrvikEventManager2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;
using OrvikClientCtrl2::Placed;

const QString kConfirmRoutine = QStringLiteral("frmConfirmCloudParam");

}  // namespace

frmConfirmCloudParam::frmConfirmCloudParam(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("frmConfirmCloudParam"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(GetResourceText("RES_BUTTON_START_SERVER_ON_CLOUD"));
  setFixedSize(ToPixels(7200), ToPixels(3600));
  auto* message = Placed(new QLabel(GetResourceText("RES_MESSAGE_MEMO_CLOUD_PARAM"), this), 180,
                         120, 6840, 720);
  message->setObjectName(QStringLiteral("lblMessage"));
  message->setWordWrap(true);
  Placed(new QLabel(GetResourceText("RES_LABEL_CLOUD_URL"), this), 180, 1005, 1800, 285)
      ->setObjectName(QStringLiteral("lblCloudUrl"));
  txtCloudUrl_ = Placed(new QLineEdit(this), 2040, 960, 4980, 315);
  txtCloudUrl_->setObjectName(QStringLiteral("txtCloudUrl"));
  txtCloudUrl_->setReadOnly(true);
  lblPasswordStatic_ =
      Placed(new QLabel(GetResourceText("RES_LABEL_CLOUD_PASSWORD"), this), 180, 1485, 1800, 285);
  lblPasswordStatic_->setObjectName(QStringLiteral("lblPasswordStatic"));
  cmdShowPassword_ =
      Placed(new QPushButton(GetResourceText("RES_BUTTON_SHOW"), this), 2040, 1440, 1200, 345);
  cmdShowPassword_->setObjectName(QStringLiteral("cmdShowPassword"));
  lblLiveUrl_ =
      Placed(new QLabel(GetResourceText("RES_LABEL_CLOUD_LIVE_URL"), this), 180, 1965, 1800, 285);
  lblLiveUrl_->setObjectName(QStringLiteral("lblLiveUrl"));
  txtLiveUrl_ = Placed(new QLineEdit(this), 2040, 1920, 4980, 315);
  txtLiveUrl_->setObjectName(QStringLiteral("txtLiveUrl"));
  txtLiveUrl_->setReadOnly(true);
  cmdOK_ = Placed(new QPushButton(GetResourceText("RES_CLIENT_CONTROL_OK"), this), 4320, 2940, 1275,
                  375);
  cmdOK_->setObjectName(QStringLiteral("cmdOK"));
  cmdCancel_ = Placed(new QPushButton(GetResourceText("RES_CLIENT_CONTROL_CANCEL"), this), 5745,
                      2940, 1275, 375);
  cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
  Common::basCommonFunction::ApplyFontToControls(this);
  Common::ContentWidth::FitTexts(this);

  connect(cmdShowPassword_, &QPushButton::clicked, this,
          [this] { Common::RunEventHandler(kConfirmRoutine, [this] { ShowPassword(); }); });
  connect(cmdOK_, &QPushButton::clicked, this, [this] {
    confirmed_ = true;
    close();
  });
  connect(cmdCancel_, &QPushButton::clicked, this, [this] {
    confirmed_ = false;
    close();
  });
  OrvikClientCtrl2::SelectTextOnFocus(txtCloudUrl_);
  OrvikClientCtrl2::SelectTextOnFocus(txtLiveUrl_);
}

void frmConfirmCloudParam::DataSet(OrvikClient2::clsClientSystem* aClientSystem,
                                   const QString& aServerDomain, const QString& aUserId,
                                   const QString& aPassword, qint32 aWorkingHour,
                                   const QString& aLiveUrl) {
  clientSystem_ = aClientSystem;
  serverDomain_ = aServerDomain;
  userId_ = aUserId;
  password_ = aPassword;
  workingHour_ = aWorkingHour;
  confirmed_ = false;
  txtCloudUrl_->setText(OrvikClient2::CloudLiveUrl::OrganizerUrl(aServerDomain, aUserId));
  txtLiveUrl_->setText(aLiveUrl);
  lblLiveUrl_->setVisible(!aLiveUrl.isEmpty());
  txtLiveUrl_->setVisible(!aLiveUrl.isEmpty());
}

void frmConfirmCloudParam::ShowPassword() {
  Platform::Prompt::Message message;
  message.text = password_;
  message.title = lblPasswordStatic_->text();
  Platform::Prompt::Current().ShowMessage(message);
}

void frmConfirmCloudParam::closeEvent(QCloseEvent* event) {
  event->accept();
  if (reported_) return;
  reported_ = true;
  Common::RunEventHandler(kConfirmRoutine, [this] {
    if (confirmed_)
      emit UploadToCloud(clientSystem_, serverDomain_, userId_, password_, workingHour_);
    else
      emit UploadCanceled(clientSystem_);
  });
}

}  // namespace OrvikEventManager2
