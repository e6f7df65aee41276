/*
 * Hands a single event over from this computer to the cloud service in steps that follow one
 * another through signals and a timer. A click checks the account, saves the document and opens
 * its folder in a second client system. After a short pause the confirmation window takes over,
 * and its answer either gives that client system to the upload panel or closes it. When the panel
 * reports success, the event's folder is rearranged and the window closes. A filled
 * handOverSystem_ means that a hand-over has begun but has not reached the upload, and the steps
 * before the upload test it.
 */
#include "eventmanager/window/SingleEventCloudPage.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/data/clsRelayData.h"
#include "client/network/CloudSavedInfoFile.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/score/clsScoreData.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasWinAPI.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/WindowPlace.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/netviews/ctlCloudManager.h"
#include "controls/shell/TwipsPlace.h"
#include "eventmanager/cloud/CloudAccountEntries.h"
#include "eventmanager/cloud/CloudHandOverFolder.h"
#include "eventmanager/cloud/ctlCloudUploader.h"
#include "eventmanager/cloud/ctlSingleEventCloud.h"
#include "eventmanager/cloud/frmConfirmCloudParam.h"
#include "eventmanager/document/clsSingleEventManager.h"
#include "platform/Clock.h"
#include "platform/Prompt.h"
#include "platform/SoundPlayer.h"
#include "platform/Timer.h"

namespace OrvikEventManager2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::kTwipsPerPixel;
using OrvikClient2::DataObjectRole;
using OrvikClientCtrl2::ctlCloudManager;
using OrvikClientCtrl2::Placed;
using Platform::Prompt;

const QString kCloudPageRoutine = QStringLiteral("SingleEventCloudPage");
constexpr int kUploadLeft = 7080;

// No data system at all counts as an error, but a missing main, relay or score object does not:
// the casts then give null and leave the result as it was. One flag is enough, so main false,
// relay true and score false give true.
bool DataErrorsFound(const OrvikClient2::clsClientSystem& clientSystem) {
  const OrvikClient2::clsDataSystem* data = clientSystem.DataSystemObject();
  if (data == nullptr) return true;
  bool found = data->MainDataObject() != nullptr && data->MainDataObject()->ErrorExistsFlag();
  if (const auto* relay =
          dynamic_cast<const OrvikClient2::clsRelayData*>(data->DataObject(DataObjectRole::Relay)))
    found = relay->ErrorExistsFlag() || found;
  if (const auto* score =
          dynamic_cast<const OrvikClient2::clsScoreData*>(data->DataObject(DataObjectRole::Score)))
    found = score->ErrorExistsFlag() || found;
  return found;
}

// Used both by the destructor and by ReleaseHandOverSystem, which differ in how the object is
// destroyed afterwards. A client system that is already disconnected goes straight to
// PrepareTerminate.
void ShutDown(OrvikClient2::clsClientSystem& clientSystem) {
  if (clientSystem.NetworkStatus() != OrvikClient2::OrvikNetworkStatus::onsDisconnect)
    clientSystem.Disconnect();
  clientSystem.PrepareTerminate();
}

}  // namespace

// The numbers given to Placed are left, top, width and height in twips. The controls are children
// of this page, so the raw pointers in the members need no delete.
SingleEventCloudPage::SingleEventCloudPage(QWidget* area) : QWidget(area) {
  setObjectName(QStringLiteral("SingleEventCloudPage"));
  pnlCloudConfig_ = Placed(new ctlSingleEventCloud(this), 240, 240, 6720, 3300);
  pnlCloudConfig_->setObjectName(QStringLiteral("pnlCloudConfig"));
  cmdCloudAsServer_ =
      Placed(new QPushButton(GetResourceText("RES_BUTTON_START_SERVER_ON_CLOUD"), this), 360, 3720,
             3000, 450);
  cmdCloudAsServer_->setObjectName(QStringLiteral("cmdCloudAsServer"));
  lblCloudAsServerHourCap_ =
      Placed(new QLabel(GetResourceText("RES_LABEL_CLOUD_SERVER_WORKING_HOUR"), this), 3540, 3795,
             1800, 285);
  lblCloudAsServerHourCap_->setObjectName(QStringLiteral("lblCloudAsServerHourCap"));
  cboCloudAsServerHour_ = Placed(new QComboBox(this), 5400, 3750, 900, 315);
  cboCloudAsServerHour_->setObjectName(QStringLiteral("cboCloudAsServerHour"));
  cboCloudAsServerHour_->addItems(
      {QStringLiteral("12"), QStringLiteral("24"), QStringLiteral("48"), QStringLiteral("72")});
  // The chosen text is later turned into the number of hours with toInt, so the entries must
  // remain plain numbers.
  cboCloudAsServerHour_->setCurrentText(QStringLiteral("48"));
  lblCloudAsServerHour_ =
      Placed(new QLabel(GetResourceText("RES_LABEL_HOURS"), this), 6360, 3795, 900, 285);
  lblCloudAsServerHour_->setObjectName(QStringLiteral("lblCloudAsServerHour"));
  pnlCloudUpload_ = Placed(new ctlCloudUploader(this), kUploadLeft, 240, 5895, 6315);
  pnlCloudUpload_->setObjectName(QStringLiteral("pnlCloudUpload"));
  // Stays hidden until the user has confirmed the upload.
  pnlCloudUpload_->hide();
  timErrorCheck_ = new Platform::Timer(this);
  // One start gives one timeout, so a hand-over is continued once.
  timErrorCheck_->setSingleShot(true);
  timErrorCheck_->setInterval(kErrorCheckPauseMs);
  Common::basCommonFunction::ApplyFontToControls(this);
  // Fitting follows the font change, because the width a text needs depends on its font.
  Common::ContentWidth::FitText(cmdCloudAsServer_);
  Common::ContentWidth::FitText(lblCloudAsServerHourCap_);
  Common::ContentWidth::FitText(lblCloudAsServerHour_);

  connect(cmdCloudAsServer_, &QPushButton::clicked, this,
          [this] { Common::RunEventHandler(kCloudPageRoutine, [this] { StartCloudAsServer(); }); });
  connect(timErrorCheck_, &Platform::Timer::timeout, this, [this] {
    Common::RunEventHandler(kCloudPageRoutine, [this] { ContinueAfterErrorCheck(errorsFound_); });
  });
  connect(pnlCloudUpload_, &ctlCloudUploader::Done, this,
          [this](const QString& server, const QString& userId, const QString& password,
                 qint32 hours, const QString& dataKey) {
            // The inner lambda holds the signal's arguments by reference and so has to run before
            // this slot returns.
            Common::RunEventHandler(kCloudPageRoutine, [&] {
              pnlCloudUpload_Done(server, userId, password, hours, dataKey);
            });
          });
  connect(pnlCloudUpload_, &ctlCloudUploader::Failed, this, [this] {
    Common::RunEventHandler(kCloudPageRoutine, [this] { pnlCloudUpload_Failed(); });
  });
  // The filter reports later resizes only, so the present size is taken over here by hand.
  setGeometry(area->rect());
  area->installEventFilter(this);
}

SingleEventCloudPage::~SingleEventCloudPage() {
  if (mFormConfirmCloud_) {
    // The confirmation window is a child of the main window, not of this page. It is disconnected
    // before it is closed so that closing it cannot call back into a page that is being destroyed.
    mFormConfirmCloud_->disconnect(this);
    mFormConfirmCloud_->close();
  }
  // Shuts the client system down while it is still whole; the unique_ptr deletes it afterwards.
  if (handOverSystem_) ShutDown(*handOverSystem_);
}

void SingleEventCloudPage::DataSet(clsSingleEventManager* aSingleEventManager) {
  // Held in a QPointer, which turns null when the document is destroyed. The steps that run later
  // test it for that reason.
  document_ = aSingleEventManager;
  pnlCloudConfig_->DataSet(aSingleEventManager);
}

void SingleEventCloudPage::setActive(bool value) {
  pnlCloudConfig_->setActive(value);
}

// Resizes of the area are watched but not consumed; the area still handles them itself.
bool SingleEventCloudPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parent() && event->type() == QEvent::Resize)
    Common::RunEventHandler(kCloudPageRoutine, [this] { LayOut(); });
  return QWidget::eventFilter(watched, event);
}

// The upload panel takes what is left of the page on the right.
void SingleEventCloudPage::LayOut() {
  // Works in twips from the area's size in pixels. An area of 12000 by 8000 twips gives the upload
  // panel 12000 - 7080 - 240 = 4680 by 8000 - 480 = 7520. When the area is 8280 twips wide or
  // less, or 1200 high or less, the panel keeps its last place, which keeps its width and height
  // from shrinking to nothing or below.
  const QWidget* area = parentWidget();
  setGeometry(area->rect());
  const int width = area->width() * kTwipsPerPixel;
  const int height = area->height() * kTwipsPerPixel;
  if (width > kUploadLeft + 1200 && height > 1200)
    Placed(pnlCloudUpload_, kUploadLeft, 240, width - kUploadLeft - 240, height - 480);
}

void SingleEventCloudPage::ShowMessage(const QString& text, bool critical) {
  Prompt::Message message;
  message.text = text;
  message.title = cmdCloudAsServer_->text();
  message.icon = critical ? Prompt::Icon::Critical : Prompt::Icon::Information;
  Prompt::Current().ShowMessage(message);
}

void SingleEventCloudPage::StartCloudAsServer() {
  // One hand-over at a time: the pause after opening the work copy is short.
  if (!document_ || handOverSystem_ || pnlCloudUpload_->IsUploading()) return;
  const QString userId = pnlCloudConfig_->CloudUserId();
  const QString serverDomain = pnlCloudConfig_->CloudServerDomain();
  if (userId.isEmpty() || serverDomain.isEmpty()) {
    // A missing account or server is answered with a beep alone, before any setting or file is
    // touched.
    Common::CbasWinAPI::Beep(Platform::SoundPlayer::kDefaultBeep);
    return;
  }
  // Server and account go into the settings before the save question, so cancelling that question
  // does not take them back.
  OrvikClient2::clsConfigData& settings =
      *document_->ClientSystemObject()->NetworkSystemObject()->ConfigDataObject();
  settings.setValue(ctlCloudManager::kSettingCategory, ctlCloudManager::kServerItem, serverDomain);
  CloudAccountEntries::Remember(settings, userId);

  // The second client system reads the folder, not the document's memory, so pending changes must
  // be written before it connects. Any answer but OK ends the attempt.
  if (document_->ModifiedFlag()) {
    Prompt::Message question;
    question.text = GetResourceText("RES_MESSAGE_SAVE_BEFORE_UPLOAD_CLOUD");
    question.title = cmdCloudAsServer_->text();
    question.buttons = Prompt::Buttons::OkCancel;
    if (Prompt::Current().ShowMessage(question) != Prompt::Answer::Ok) return;
    window()->setCursor(Qt::WaitCursor);
    const bool saved = document_->SaveData(QString());
    // Comes before the result is tested, so that the normal cursor returns after a failed save
    // too.
    window()->unsetCursor();
    // The document has told what failed; the cloud must not get the old data.
    if (!saved) return;
  }

  // From here on a second click is turned away, because handOverSystem_ stays filled during the
  // pause and while the confirmation window is open.
  handOverSystem_ = std::make_unique<OrvikClient2::clsClientSystem>();
  handOverSystem_->Init(window(), QStringLiteral("EventManager"), true, true, true, true, false,
                        false, false, false);
  // These settings belong between Init and Connect, since they have to be in place when the root
  // is opened and begins to listen.
  OrvikClient2::clsNetworkSystem* network = handOverSystem_->NetworkSystemObject();
  network->setNoRefreshLastFolder(true);
  network->setNoUnloadWhenError(true);
  // Only the relay on this computer joins this root, on a port of its own.
  network->NetworkDataObject()->setListenAddress(QHostAddress(QHostAddress::LocalHost));
  network->NetworkDataObject()->setDefaultPort(0);
  network->setListenerPort(0);
  handOverSystem_->Connect(document_->FolderPath(), false);
  // Three things must hold: connected, listening and free of data errors. The data is examined
  // last, and only if the first two hold. The result waits in a member because the timer's handler
  // reads it after this method has returned.
  errorsFound_ = handOverSystem_->NetworkStatus() != OrvikClient2::OrvikNetworkStatus::onsConnect ||
                 !network->NetworkDataObject()->IsListen() || DataErrorsFound(*handOverSystem_);
  timErrorCheck_->start();
}

// Runs when the pause is over. The client system may have been released by then, in which case
// nothing is left to confirm.
void SingleEventCloudPage::ContinueAfterErrorCheck(bool errorsFound) {
  if (!handOverSystem_) return;
  if (errorsFound) {
    // The button has not been disabled yet, so letting the client system go is enough to allow
    // another click.
    ReleaseHandOverSystem();
    return;
  }
  // Stays disabled during confirmation and upload. Cancelling, a failed upload or a hand-over file
  // that could not be written enables it again.
  cmdCloudAsServer_->setEnabled(false);
  mFormConfirmCloud_ = new frmConfirmCloudParam(window());
  connect(mFormConfirmCloud_, &frmConfirmCloudParam::UploadToCloud, this,
          [this](OrvikClient2::clsClientSystem* clientSystem, const QString& server,
                 const QString& userId, const QString& password, qint32 hours) {
            Common::RunEventHandler(kCloudPageRoutine, [&] {
              mFormConfirmCloud_UploadToCloud(clientSystem, server, userId, password, hours);
            });
          });
  connect(mFormConfirmCloud_, &frmConfirmCloudParam::UploadCanceled, this,
          [this](OrvikClient2::clsClientSystem* clientSystem) {
            Common::RunEventHandler(kCloudPageRoutine,
                                    [&] { mFormConfirmCloud_UploadCanceled(clientSystem); });
          });
  // The window receives a plain pointer while this page remains the owner. The same pointer comes
  // back with the answer and is compared there. The hours are converted here, so "48" becomes 48.
  mFormConfirmCloud_->DataSet(handOverSystem_.get(), pnlCloudConfig_->CloudServerDomain(),
                              pnlCloudConfig_->CloudUserId(), pnlCloudConfig_->CloudPassword(),
                              cboCloudAsServerHour_->currentText().toInt(),
                              pnlCloudConfig_->GetCloudLiveUrlFull());
  Common::WindowPlace::CentreOn(mFormConfirmCloud_, this);
  mFormConfirmCloud_->show();
}

void SingleEventCloudPage::ReleaseHandOverSystem() {
  if (!handOverSystem_) return;
  ShutDown(*handOverSystem_);
  // Empties the unique_ptr at once, so that a new hand-over can begin, but leaves the object alive
  // until control is back in the event loop. This matters when the call comes from a signal that
  // carries this very client system.
  handOverSystem_.release()->deleteLater();
}

void SingleEventCloudPage::mFormConfirmCloud_UploadToCloud(
    OrvikClient2::clsClientSystem* aClientSystem, const QString& aServerDomain,
    const QString& aUserId, const QString& aPassword, qint32 aWorkingHour) {
  mFormConfirmCloud_ = nullptr;
  // Drops an answer that belongs to another hand-over. The second test is needed because a null
  // pointer would equal an empty handOverSystem_.
  if (aClientSystem != handOverSystem_.get() || !handOverSystem_) return;
  pnlCloudUpload_->show();
  // Ownership passes to the panel and handOverSystem_ becomes empty. From now on IsUploading has
  // to keep a second hand-over out.
  pnlCloudUpload_->Upload(std::move(handOverSystem_), aServerDomain, aUserId, aPassword,
                          aWorkingHour);
}

void SingleEventCloudPage::mFormConfirmCloud_UploadCanceled(
    OrvikClient2::clsClientSystem* aClientSystem) {
  mFormConfirmCloud_ = nullptr;
  // An answer about another client system releases nothing, yet the button is enabled in both
  // cases.
  if (aClientSystem == handOverSystem_.get()) ReleaseHandOverSystem();
  cmdCloudAsServer_->setEnabled(true);
}

void SingleEventCloudPage::pnlCloudUpload_Failed() {
  // The client system went to the panel with Upload, so there is nothing to release here.
  cmdCloudAsServer_->setEnabled(true);
}

// The cloud serves the event now. The hand-over file goes in first; only
// then do the folder's files move into "Old", so that a folder is never left
// empty without it.
void SingleEventCloudPage::pnlCloudUpload_Done(const QString& aServerDomain, const QString& aUserId,
                                               const QString& aPassword, qint32 aWorkingHour,
                                               const QString& aDataFolderAndPass) {
  if (!document_) return;
  // The work copy is given up before FolderPath is read below, so the order matters. If the
  // hand-over file cannot be written, this is turned on again.
  document_->setUseTempFolder(false);
  OrvikClient2::CloudSavedInfo info;
  info.ServerDomain = aServerDomain;
  info.UserId = aUserId;
  info.Password = aPassword;
  info.WorkingHour = QString::number(aWorkingHour);
  info.DataKey = aDataFolderAndPass;
  const CloudHandOverFolder::Result result =
      CloudHandOverFolder(document_->FolderPath())
          .HandOver(info, Platform::Clock::Current().CurrentDateTime());
  // Without the hand-over file the window stays open, so the user can go on working or try again.
  if (!result.written) {
    ShowMessage(GetResourceText("RES_MESSAGE_CLOUD_HAND_OVER_FILE_FAILED", true) +
                    QStringLiteral("\n") + document_->FolderPath(),
                true);
    // The window goes on with the folder as it is, on a work copy again.
    document_->setUseTempFolder(true);
    cmdCloudAsServer_->setEnabled(true);
    return;
  }
  // Files that could not be moved do not stop the hand-over. They are listed one per line, and the
  // success message follows.
  if (!result.keptFiles.isEmpty())
    ShowMessage(GetResourceText("RES_MESSAGE_CLOUD_FILES_KEPT", true) + QStringLiteral("\n") +
                    result.keptFiles.join(QLatin1Char('\n')),
                true);
  ShowMessage(GetResourceText("RES_MESSAGE_STARTED_SERVER_ON_CLOUD"), false);
  // What the pages changed meanwhile belongs to the cloud's copy no more.
  document_->CancelModifedFlag();
  // Follows the clearing of the changed flag, so that no change is pending when the window is
  // asked to close.
  window()->close();
}

}  // namespace OrvikEventManager2
