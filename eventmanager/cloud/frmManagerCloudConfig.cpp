#include "eventmanager/cloud/frmManagerCloudConfig.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "client/network/CloudLiveUrl.h"
#include "common/CbasWinAPI.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/netviews/frmCloudConfig.h"
#include "controls/shell/SelectTextOnFocus.h"
#include "controls/shell/TwipsPlace.h"
#include "eventmanager/document/clsSingleEventManager.h"
#include "platform/SoundPlayer.h"

namespace OrvikEventManager2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;
using OrvikClientCtrl2::Placed;

const QString kReleaseDialogRoutine = QStringLiteral("frmManagerCloudConfig");
constexpr double kReleaseOn = -2.0;
constexpr double kReleaseOff = -1.0;

void Beep() {
  Common::CbasWinAPI::Beep(Platform::SoundPlayer::kDefaultBeep);
}

}  // namespace

frmManagerCloudConfig::frmManagerCloudConfig(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmManagerCloudConfig"));
  setWindowTitle(GetResourceText("RES_WINDOW_TITLE_CLOUD_RELEASE_RESULT"));
  setWindowFlags(windowFlags() & ~Qt::WindowMinMaxButtonsHint & ~Qt::WindowContextHelpButtonHint);
  setFixedSize(ToPixels(6300), ToPixels(4020));
  picMain_ = Placed(new QWidget(this), 0, 0, 6300, 4020);
  picMain_->setObjectName(QStringLiteral("picMain"));
  picMain_->hide();

  Placed(new QLabel(GetResourceText("RES_CLOUD_RELEASE_RESULT"), picMain_), 180, 180, 5900, 240)
      ->setObjectName(QStringLiteral("lblResult"));
  resultGroup_ = new QButtonGroup(this);
  // Open on the left, limited in the middle, not released on the right.
  const struct {
    ResultOption option;
    const char* key;
    int left;
  } results[] = {{kResultGeneral, "RES_LABEL_LIVE_RESULT_GENERAL", 360},
                 {kResultLimited, "RES_LABEL_LIVE_RESULT_LIMITED", 2160},
                 {kResultNo, "RES_NO", 3960}};
  for (const auto& result : results) {
    optResult_[result.option] = Placed(new QRadioButton(GetResourceText(result.key), picMain_),
                                       result.left, 480, 1755, 285);
    resultGroup_->addButton(optResult_[result.option], result.option);
  }
  Placed(new QLabel(GetResourceText("RES_CLOUD_RELEASE_COURSE"), picMain_), 180, 900, 5900, 240)
      ->setObjectName(QStringLiteral("lblCourse"));
  courseGroup_ = new QButtonGroup(this);
  const char* courseKeys[] = {"RES_YES", "RES_NO"};
  for (int i = 0; i < 2; ++i) {
    optCourse_[i] = Placed(new QRadioButton(GetResourceText(courseKeys[i]), picMain_),
                           360 + 1800 * i, 1200, 1755, 285);
    courseGroup_->addButton(optCourse_[i], i);
  }
  lblUrlMessage_ = Placed(new QLabel(GetResourceText("RES_MESSAGE_CLOUD_LIVE_URL"), picMain_), 180,
                          1680, 5900, 240);
  lblUrlMessage_->setObjectName(QStringLiteral("lblUrlMessage"));
  txtLiveUrl_ = Placed(new QLineEdit(picMain_), 180, 1980, 5900, 300);
  txtLiveUrl_->setObjectName(QStringLiteral("txtLiveUrl"));
  txtLiveUrl_->setReadOnly(true);
  auto* notice = Placed(new QLabel(GetResourceText("RES_MESSAGE_CLOUD_LIVE_NOTICE"), picMain_), 180,
                        2400, 5900, 720);
  notice->setObjectName(QStringLiteral("lblNotice"));
  notice->setWordWrap(true);
  QPalette noticePalette = notice->palette();
  noticePalette.setColor(QPalette::WindowText, QColor(128, 0, 0));
  notice->setPalette(noticePalette);
  cmdOK_ = Placed(new QPushButton(GetResourceText("RES_CLIENT_CONTROL_OK"), picMain_), 3420, 3420,
                  1275, 375);
  cmdCancel_ = Placed(new QPushButton(GetResourceText("RES_CLIENT_CONTROL_CANCEL"), picMain_), 4800,
                      3420, 1275, 375);
  Common::basCommonFunction::ApplyFontToControls(this);
  Common::ContentWidth::FitTexts(this);

  connect(resultGroup_, &QButtonGroup::idClicked, this, [this] {
    Common::RunEventHandler(kReleaseDialogRoutine, [this] { OnResultClicked(); });
  });
  connect(cmdOK_, &QPushButton::clicked, this,
          [this] { Common::RunEventHandler(kReleaseDialogRoutine, [this] { OnOk(); }); });
  connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
  OrvikClientCtrl2::SelectTextOnFocus(txtLiveUrl_);
}

void frmManagerCloudConfig::SelectOnly(QButtonGroup* group, int id) {
  group->setExclusive(false);
  for (QAbstractButton* button : group->buttons()) button->setChecked(group->id(button) == id);
  group->setExclusive(true);
}

void frmManagerCloudConfig::DataSet(clsSingleEventManager* aSingleEventManager,
                                    const QString& aLiveUrl) {
  document_ = aSingleEventManager;
  liveUrl_ = aLiveUrl;
  if (!document_) return;
  limitKey_ = document_->CloudReleaseLimitKey();
  loading_ = true;
  const double result = document_->CloudReleaseResultToPublicDate();
  SelectOnly(resultGroup_, result == kReleaseOff ? kResultNo
                           : result == kReleaseOn
                               ? (limitKey_.isEmpty() ? kResultGeneral : kResultLimited)
                               : -1);
  const double course = document_->CloudReleaseCourseToPublicDate();
  SelectOnly(courseGroup_, course == kReleaseOff  ? kCourseNo
                           : course == kReleaseOn ? kCourseYes
                                                  : -1);
  RefreshControls();
  picMain_->show();
  loading_ = false;
}

// A key, once in the dialog, stays: the last one the event ever stored, else a new one.
void frmManagerCloudConfig::OnResultClicked() {
  if (loading_) return;
  if (resultGroup_->checkedId() == kResultLimited && limitKey_.isEmpty()) {
    const QString lastKey = document_ ? document_->CloudReleaseLimitLastKey() : QString();
    limitKey_ = lastKey.isEmpty() ? OrvikClientCtrl2::frmCloudConfig::NewLimitKey() : lastKey;
  }
  RefreshControls();
}

void frmManagerCloudConfig::RefreshControls() {
  const int result = resultGroup_->checkedId();
  const bool released = result == kResultGeneral || result == kResultLimited;
  for (QRadioButton* button : optCourse_) button->setEnabled(released);
  const bool notReleased = result == kResultNo;
  txtLiveUrl_->setVisible(!notReleased);
  lblUrlMessage_->setVisible(!notReleased);
  if (notReleased) return;
  txtLiveUrl_->setText(result == kResultLimited
                           ? OrvikClient2::CloudLiveUrl::WithLimitKey(liveUrl_, limitKey_)
                           : liveUrl_);
}

void frmManagerCloudConfig::OnOk() {
  const int result = resultGroup_->checkedId();
  const int course = courseGroup_->checkedId();
  if (result < 0) {
    Beep();
    optResult_[kResultGeneral]->setFocus();
    return;
  }
  if (result == kResultGeneral && course < 0) {
    Beep();
    optCourse_[kCourseYes]->setFocus();
    return;
  }
  if (document_) {
    if (result == kResultNo)
      document_->ChangeCloudResultRelease(kReleaseOff, kReleaseOff, QString());
    else
      document_->ChangeCloudResultRelease(kReleaseOn,
                                          course == kCourseYes ? kReleaseOn : kReleaseOff,
                                          result == kResultLimited ? limitKey_ : QString());
  }
  accept();
}

}  // namespace OrvikEventManager2
