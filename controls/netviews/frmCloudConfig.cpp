/*
 * Builds the dialog for releasing results to the cloud and translates between its option buttons
 * and the two release values held in the cloud data. DataSet must follow construction: it loads
 * the stored choice, connects the signals of the network system and the cloud data, and uncovers
 * the controls when the network is connected. Clicks on a result option and refreshes of the cloud
 * data both end in RefreshLiveUrl, which derives the URL and the enabled options from the checked
 * result. Nothing is stored until OnOk passes the choice to the cloud data.
 */
#include "controls/netviews/frmCloudConfig.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>

#include "client/network/CloudLiveUrl.h"
#include "client/network/clsCloudData.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "common/CbasWinAPI.h"
#include "common/ContentWidth.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/SelectTextOnFocus.h"
#include "controls/shell/TwipsPlace.h"
#include "platform/SoundPlayer.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::frmTwips::ToPixels;
using OrvikClient2::clsCloudData;

// The stored values are doubles but serve here as exact marks: -2 means released and -1 not
// released. Both are exactly representable, so comparing them with == works; DataSet treats any
// other value as no choice made.
constexpr double kResultReleased = -2.0;
constexpr double kResultNotReleased = -1.0;

using Common::basCommonFunction::GetResourceText;

}  // namespace

frmCloudConfig::frmCloudConfig(QWidget* parent) : QDialog(parent) {
  // The dialog deletes itself when closed, so it has to be created with new, and callers must not
  // use the pointer after that.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(GetResourceText("RES_WINDOW_TITLE_CLOUD_RELEASE_RESULT"));
  setFixedSize(ToPixels(6300), ToPixels(4020));
  picMain_ = Placed(new QWidget(this), 0, 0, 6300, 4020);
  // Hidden until DataSet finds the network connected; without a connection the dialog stays empty.
  picMain_->hide();

  Placed(new QLabel(GetResourceText("RES_CLOUD_RELEASE_RESULT"), picMain_), 180, 180, 5900, 240);
  resultGroup_ = new QButtonGroup(this);
  const char* resultKeys[] = {"RES_LABEL_LIVE_RESULT_GENERAL", "RES_NO",
                              "RES_LABEL_LIVE_RESULT_LIMITED"};
  const int resultLefts[] = {360, 2160, 3960};
  for (int i = 0; i < 3; ++i) {
    optResult_[i] = Placed(new QRadioButton(GetResourceText(resultKeys[i]), picMain_),
                           resultLefts[i], 480, 1755, 285);
    // The loop index becomes the button id, so the order of the keys must match ResultOption: 0
    // general, 1 no, 2 limited. The course buttons below follow CourseOption in the same way.
    resultGroup_->addButton(optResult_[i], i);
  }
  Placed(new QLabel(GetResourceText("RES_CLOUD_RELEASE_COURSE"), picMain_), 180, 900, 5900, 240);
  courseGroup_ = new QButtonGroup(this);
  const char* courseKeys[] = {"RES_YES", "RES_NO"};
  for (int i = 0; i < 2; ++i) {
    optCourse_[i] = Placed(new QRadioButton(GetResourceText(courseKeys[i]), picMain_),
                           360 + 1800 * i, 1200, 1755, 285);
    courseGroup_->addButton(optCourse_[i], i);
  }
  lblUrlMessage_ = Placed(new QLabel(GetResourceText("RES_MESSAGE_CLOUD_LIVE_URL"), picMain_), 180,
                          1680, 5900, 240);
  txtLiveUrl_ = Placed(new QLineEdit(picMain_), 180, 1980, 5900, 300);
  txtLiveUrl_->setReadOnly(true);
  auto* notice = Placed(new QLabel(GetResourceText("RES_MESSAGE_CLOUD_LIVE_NOTICE"), picMain_), 180,
                        2460, 5900, 600);
  notice->setWordWrap(true);
  cmdOK_ = Placed(new QPushButton(GetResourceText("RES_CLIENT_CONTROL_OK"), picMain_), 3420, 3420,
                  1275, 375);
  cmdCancel_ = Placed(new QPushButton(GetResourceText("RES_CLIENT_CONTROL_CANCEL"), picMain_), 4800,
                      3420, 1275, 375);
  Common::ContentWidth::FitTexts(this);
  Common::basCommonFunction::ApplyFontToControls(this);

  connect(resultGroup_, &QButtonGroup::idClicked, this, [this] { OnResultClicked(); });
  connect(cmdOK_, &QPushButton::clicked, this, &frmCloudConfig::OnOk);
  connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::close);
  SelectTextOnFocus(txtLiveUrl_);
}

QString frmCloudConfig::NewLimitKey() {
  static const QString kCharacters =
      QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
  QString key;
  // Each round draws an index from 0 to 61 out of the operating system's random source, which
  // gives 62^10, about 8.4e17, possible keys.
  for (int i = 0; i < kLimitKeyLength; ++i)
    key += kCharacters[static_cast<qsizetype>(
        QRandomGenerator::system()->bounded(static_cast<quint32>(kCharacters.size())))];
  return key;
}

void frmCloudConfig::SelectOnly(QButtonGroup* group, int id) {
  // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
  // while the buttons are set. An id of -1 matches no button and leaves the whole group unchecked.
  group->setExclusive(false);
  for (QAbstractButton* button : group->buttons()) button->setChecked(group->id(button) == id);
  group->setExclusive(true);
}

void frmCloudConfig::DataSet(OrvikClient2::clsNetworkSystem* networkSystem,
                             const QString& liveUrl) {
  networkSystem_ = networkSystem;
  if (!networkSystem_) return;
  cloudData_ = networkSystem_->CloudDataObject();
  connect(networkSystem_, &OrvikClient2::clsNetworkSystem::Disconnected, this, &QDialog::close);
  // A refresh from the network renews only the URL and the enabled state; the options the user has
  // checked and the key in the dialog stay as they are.
  connect(cloudData_, &clsCloudData::Refreshed, this, &frmCloudConfig::RefreshLiveUrl);
  liveUrl_ = liveUrl;
  limitKey_ = cloudData_->ReleaseLimitKey();
  loading_ = true;
  const double result = cloudData_->ReleaseResultToPublicDate();
  // General and limited share the stored value -2 and differ only in the key: -2 with an empty key
  // selects general, -2 with a key selects limited.
  SelectOnly(resultGroup_, result == kResultNotReleased ? kResultNo
                           : result == kResultReleased
                               ? (limitKey_.isEmpty() ? kResultGeneral : kResultLimited)
                               : -1);
  const double course = cloudData_->ReleaseCourseToPublicDate();
  SelectOnly(courseGroup_, course == kResultNotReleased ? kCourseNo
                           : course == kResultReleased  ? kCourseYes
                                                  : -1);
  RefreshLiveUrl();
  picMain_->setVisible(networkSystem_->NetworkDataObject()->NetworkStatus() ==
                       OrvikClient2::OrvikNetworkStatus::onsConnect);
  loading_ = false;
}

void frmCloudConfig::OnResultClicked() {
  if (loading_) return;
  // A key, once in the dialog, stays: the last one ever stored, else a new one.
  if (resultGroup_->checkedId() == kResultLimited && limitKey_.isEmpty()) {
    const QString lastKey = cloudData_ ? cloudData_->ReleaseLimitLastKey() : QString();
    limitKey_ = lastKey.isEmpty() ? NewLimitKey() : lastKey;
  }
  RefreshLiveUrl();
}

void frmCloudConfig::RefreshLiveUrl() {
  const int result = resultGroup_->checkedId();
  const bool noRelease = result == kResultNo;
  // The course can be chosen only once results are to be released; with No, or with nothing
  // checked, both course buttons are disabled.
  for (QRadioButton* button : optCourse_)
    button->setEnabled(result == kResultGeneral || result == kResultLimited);
  txtLiveUrl_->setVisible(!noRelease);
  lblUrlMessage_->setVisible(!noRelease);
  if (noRelease) return;
  // Only the limited choice puts the key into the URL; general, and no choice yet, show the plain
  // one.
  txtLiveUrl_->setText(result == kResultLimited
                           ? OrvikClient2::CloudLiveUrl::WithLimitKey(liveUrl_, limitKey_)
                           : liveUrl_);
}

void frmCloudConfig::OnOk() {
  const int result = resultGroup_->checkedId();
  const bool courseYes = courseGroup_->checkedId() == kCourseYes;
  // checkedId is -1 when nothing is checked. A result is required, and general also needs a course
  // choice; otherwise the dialog beeps and stays open. Limited passes without a course choice, and
  // courseYes is then false, so the course is stored as -1.
  if (result < 0 || (result == kResultGeneral && courseGroup_->checkedId() < 0)) {
    Common::CbasWinAPI::Beep(Platform::SoundPlayer::kDefaultBeep);
    return;
  }
  // The cloud data may have been destroyed while the dialog was open; the dialog then stays open
  // and Done is not emitted.
  if (!cloudData_) return;
  if (result == kResultNo)
    cloudData_->ChangeCloudResultRelease(kResultNotReleased, kResultNotReleased, QString());
  else
    cloudData_->ChangeCloudResultRelease(kResultReleased, courseYes ? kResultReleased : kResultNotReleased,
                                         result == kResultLimited ? limitKey_ : QString());
  // Emitted before close, since closing schedules the deletion of the dialog.
  emit Done();
  close();
}

ORVIK_REGISTER_CONTROL(frmCloudConfig)

}  // namespace OrvikClientCtrl2
