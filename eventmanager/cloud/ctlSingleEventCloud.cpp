#include "eventmanager/cloud/ctlSingleEventCloud.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "client/data/clsDataSystem.h"
#include "client/data/clsEventData.h"
#include "client/data/clsManagerEvent.h"
#include "client/network/CloudEventPassword.h"
#include "client/network/CloudLiveUrl.h"
#include "client/network/clsNetworkSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionDebugLog.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "controls/netviews/ctlCloudManager.h"
#include "controls/shell/SelectTextOnFocus.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/WidgetColors.h"
#include "eventmanager/cloud/frmManagerCloudConfig.h"
#include "eventmanager/document/clsSingleEventManager.h"
#include "platform/Prompt.h"

namespace OrvikEventManager2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using OrvikClientCtrl2::ctlCloudManager;
using OrvikClientCtrl2::Placed;
using OrvikClientCtrl2::SetWidgetColor;

const QString kCloudPanelRoutine = QStringLiteral("ctlSingleEventCloud");
constexpr double kResultReleased = -2.0;
const QColor kStateGreen(0, 128, 0);
const QColor kStateDarkRed(128, 0, 0);

QLabel* Caption(const char* key, QWidget* parent, int left, int top, int width) {
  return Placed(new QLabel(GetResourceText(key), parent), left, top, width, 285);
}

}  // namespace

ctlSingleEventCloud::ctlSingleEventCloud(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ctlSingleEventCloud"));
  lblCloudServer_ = Caption("RES_LABEL_CLOUD_SERVER", this, 120, 165, 1800);
  cboServer_ = Placed(new QComboBox(this), 1980, 120, 3600, 315);
  cboServer_->setObjectName(QStringLiteral("cboServer"));
  cboServer_->setEditable(true);
  lblCloudAccount_ = Caption("RES_LABEL_CLOUD_ACCOUNT", this, 120, 585, 1800);
  cboAccount_ = Placed(new QComboBox(this), 1980, 540, 3600, 315);
  cboAccount_->setObjectName(QStringLiteral("cboAccount"));
  lblCloudUrl_ = Caption("RES_LABEL_CLOUD_URL", this, 120, 1005, 1800);
  txtCloudUrl_ = Placed(new QLineEdit(this), 1980, 960, 4500, 315);
  txtCloudUrl_->setObjectName(QStringLiteral("txtCloudUrl"));
  txtCloudUrl_->setReadOnly(true);
  lblPasswordStatic_ = Caption("RES_LABEL_CLOUD_PASSWORD", this, 120, 1425, 1800);
  cmdShowPassword_ =
      Placed(new QPushButton(GetResourceText("RES_BUTTON_SHOW"), this), 1980, 1380, 1200, 345);
  cmdShowPassword_->setObjectName(QStringLiteral("cmdShowPassword"));
  lblReleaseResultStatic_ = Caption("RES_CLOUD_RELEASE_RESULT", this, 120, 1905, 2400);
  lblReleaseResult_ = Caption("RES_NO", this, 2580, 1905, 2400);
  lblReleaseResult_->setObjectName(QStringLiteral("lblReleaseResult"));
  lblReleaseCourseStatic_ = Caption("RES_CLOUD_RELEASE_COURSE", this, 120, 2265, 2400);
  lblReleaseCourse_ = Caption("RES_NO", this, 2580, 2265, 2400);
  lblReleaseCourse_->setObjectName(QStringLiteral("lblReleaseCourse"));
  for (QLabel* label :
       {lblReleaseResultStatic_, lblReleaseResult_, lblReleaseCourseStatic_, lblReleaseCourse_})
    label->hide();
  cmdCloudLiveSetting_ =
      Placed(new QPushButton(GetResourceText("RES_BUTTON_CLOUD_LIVE"), this), 120, 2700, 2400, 375);
  cmdCloudLiveSetting_->setObjectName(QStringLiteral("cmdCloudLiveSetting"));
  Common::basCommonFunction::ApplyFontToControls(this);
  for (QLabel* label : {lblCloudServer_, lblCloudAccount_, lblCloudUrl_, lblPasswordStatic_,
                        lblReleaseResultStatic_, lblReleaseCourseStatic_})
    Common::ContentWidth::FitText(label);
  for (QPushButton* button : {cmdShowPassword_, cmdCloudLiveSetting_})
    Common::ContentWidth::FitText(button);
  // Captions that grew to fit their text push what stands beside them along.
  constexpr int kGap = 8;
  int fieldLeft = 0;
  for (QLabel* label : {lblCloudServer_, lblCloudAccount_, lblCloudUrl_, lblPasswordStatic_})
    fieldLeft = std::max(fieldLeft, label->geometry().right() + kGap);
  for (QWidget* field :
       std::initializer_list<QWidget*>{cboServer_, cboAccount_, txtCloudUrl_, cmdShowPassword_})
    field->move(std::max(field->x(), fieldLeft), field->y());
  const int stateLeft = std::max(lblReleaseResultStatic_->geometry().right(),
                                 lblReleaseCourseStatic_->geometry().right()) +
                        kGap;
  for (QLabel* state : {lblReleaseResult_, lblReleaseCourse_})
    state->move(std::max(state->x(), stateLeft), state->y());

  const auto guarded = [](std::function<void()> function) {
    return [function] { Common::RunEventHandler(kCloudPanelRoutine, function); };
  };
  connect(cboServer_, &QComboBox::editTextChanged, this, guarded([this] {
            if (!refreshing_) RefreshOrganizerUrl();
          }));
  connect(cboAccount_, &QComboBox::currentIndexChanged, this, guarded([this] {
            if (!refreshing_) RefreshOrganizerUrl();
          }));
  connect(cmdShowPassword_, &QPushButton::clicked, this, guarded([this] { ShowPassword(); }));
  connect(cmdCloudLiveSetting_, &QPushButton::clicked, this,
          guarded([this] { OpenReleaseSettings(); }));
  OrvikClientCtrl2::SelectTextOnFocus(txtCloudUrl_);
}

void ctlSingleEventCloud::DataSet(clsSingleEventManager* aSingleEventManager) {
  document_ = aSingleEventManager;
}

void ctlSingleEventCloud::setActive(bool value) {
  active_ = value;
  if (value) RefreshPanel();
}

void ctlSingleEventCloud::RefreshPanel() {
  if (!document_ || !document_->ClientSystemObject()) return;
  OrvikClient2::clsConfigData& settings =
      *document_->ClientSystemObject()->NetworkSystemObject()->ConfigDataObject();
  refreshing_ = true;
  cboServer_->clear();
  cboServer_->addItems({ctlCloudManager::kProductionHost, ctlCloudManager::kTestHost});
  cboServer_->setEditText(settings.Value(ctlCloudManager::kSettingCategory,
                                         ctlCloudManager::kServerItem,
                                         ctlCloudManager::kProductionHost));
  accounts_ = CloudAccountEntries::Read(settings);
  int chosen = accounts_.isEmpty() ? -1 : 0;
  const QString remembered = CloudAccountEntries::RememberedAccountId(settings);
  QStringList names;
  for (int index = 0; index < accounts_.size(); ++index) {
    names << accounts_[index].displayName;
    if (accounts_[index].accountId == remembered) chosen = index;
  }
  cboAccount_->clear();
  cboAccount_->addItems(names);
  cboAccount_->setCurrentIndex(chosen);
  refreshing_ = false;
  RefreshOrganizerUrl();
  RefreshReleaseState();
}

QString ctlSingleEventCloud::CloudServerDomain() const {
  return cboServer_->currentText().trimmed();
}

QString ctlSingleEventCloud::CloudUserId() const {
  const int index = cboAccount_->currentIndex();
  return index >= 0 && index < accounts_.size() ? accounts_[index].accountId : QString();
}

void ctlSingleEventCloud::RefreshOrganizerUrl() {
  const QString server = cboServer_->currentText();
  const QString userId = CloudUserId();
  if (server.isEmpty() || userId.isEmpty())
    txtCloudUrl_->clear();
  else
    txtCloudUrl_->setText(OrvikClient2::CloudLiveUrl::OrganizerUrl(server, userId));
}

QString ctlSingleEventCloud::GetCloudLiveUrl() const {
  return OrvikClient2::CloudLiveUrl::LiveUrl(cboServer_->currentText(),
                                             Common::basCommonFunction::IsJapanese());
}

QString ctlSingleEventCloud::GetCloudLiveUrlFull() const {
  if (!document_ || document_->CloudReleaseResultToPublicDate() != kResultReleased)
    return QString();
  const QString key = document_->CloudReleaseLimitKey();
  return key.isEmpty() ? GetCloudLiveUrl()
                       : OrvikClient2::CloudLiveUrl::WithLimitKey(GetCloudLiveUrl(), key);
}

QString ctlSingleEventCloud::CloudPassword() const {
  if (!document_) return QString();
  QString eventId;
  if (const OrvikClient2::clsClientSystem* client = document_->ClientSystemObject())
    if (const OrvikClient2::clsDataSystem* data = client->DataSystemObject())
      if (const OrvikClient2::clsEventData* event = data->EventDataObject())
        eventId = event->EventId();
  // Between loads the document's own copy of the event settings holds the id.
  if (eventId.isEmpty() && document_->ManagerEventData())
    eventId = document_->ManagerEventData()->EventId();
  return OrvikClient2::CloudEventPassword::FromEventId(eventId);
}

void ctlSingleEventCloud::RefreshReleaseState() {
  if (!document_) return;
  lblReleaseResultStatic_->show();
  lblReleaseResult_->show();
  if (document_->CloudReleaseResultToPublicDate() == kResultReleased) {
    const bool limited = !document_->CloudReleaseLimitKey().isEmpty();
    lblReleaseResult_->setText(GetResourceText(limited ? "RES_LABEL_LIVE_RESULT_LIMITED"
                                                       : "RES_LABEL_LIVE_RESULT_GENERAL"));
    SetWidgetColor(lblReleaseResult_, QPalette::WindowText,
                   limited ? QColor(Qt::black) : kStateGreen);
    const bool course = document_->CloudReleaseCourseToPublicDate() == kResultReleased;
    lblReleaseCourse_->setText(GetResourceText(course ? "RES_YES" : "RES_NO"));
    SetWidgetColor(lblReleaseCourse_, QPalette::WindowText, course ? kStateGreen : kStateDarkRed);
    lblReleaseCourseStatic_->show();
    lblReleaseCourse_->show();
  } else {
    lblReleaseResult_->setText(GetResourceText("RES_NO"));
    SetWidgetColor(lblReleaseResult_, QPalette::WindowText, kStateDarkRed);
    lblReleaseCourseStatic_->hide();
    lblReleaseCourse_->hide();
  }
  for (QLabel* label : {lblReleaseResult_, lblReleaseCourse_}) Common::ContentWidth::FitText(label);
}

void ctlSingleEventCloud::ShowPassword() {
  Platform::Prompt::Message message;
  message.text = CloudPassword();
  message.title = lblPasswordStatic_->text();
  Platform::Prompt::Current().ShowMessage(message);
}

// The release state is read again whatever became of the dialog.
void ctlSingleEventCloud::OpenReleaseSettings() {
  try {
    frmManagerCloudConfig dialog(window());
    dialog.DataSet(document_, GetCloudLiveUrl());
    dialog.exec();
  } catch (const std::exception& error) {
    Common::basCommonFunction::WriteDebugLog(
        QStringLiteral("[Error] ctlSingleEventCloud.LiveSetting ") +
        QString::fromUtf8(error.what()));
  }
  RefreshReleaseState();
}

}  // namespace OrvikEventManager2
