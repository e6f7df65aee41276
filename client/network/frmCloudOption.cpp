/*
 * Lets the operator answer for an event folder that the cloud service holds. DataSet loads the
 * folder's saved cloud information into the window, and OnOk then either writes the client answer
 * at once or starts a download through a network system of its own. The download reports back
 * through signals: those of the link move the status line and the bar, those of the network system
 * copy the received files into the folder or tell of the failure. The answer stays empty until the
 * client choice or a complete copy fills it, and the window ends by hiding, so the answer can
 * still be read afterwards.
 */
#include "client/network/frmCloudOption.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "client/network/clsFolderData.h"
#include "client/network/clsNetworkSystem.h"
#include "common/ContentWidth.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "platform/DateText.h"
#include "platform/Format.h"
#include "platform/Prompt.h"
#include "platform/Timer.h"

namespace OrvikClient2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

QString Lines(const char* key) {
  return GetResourceText(QString::fromLatin1(key), true);
}

// Selects the whole address when the box gets the focus, ready to copy.
class SelectAllOnFocus : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn)
      if (auto* box = qobject_cast<QLineEdit*>(watched)) box->selectAll();
    // The event goes on to the box, which needs it itself to take the focus.
    return false;
  }
};

// The left edge also picks the width: 240 marks the caption column, which ends at 240 + 2160 =
// 2400, just where the value column starts; another left edge gives a value label 4200 wide.
QLabel* NewLabel(QWidget* parent, const QString& text, int top, int left = 240) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  label->setGeometry(ToPixels(left), ToPixels(top), ToPixels(left == 240 ? 2160 : 4200),
                     ToPixels(300));
  return label;
}

}  // namespace

frmCloudOption::frmCloudOption(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      hideTimer_(new Platform::Timer(this)) {
  setFixedSize(ToPixels(6840), ToPixels(5280));
  setWindowTitle(GetResourceText(QStringLiteral("RES_CLIENT_CONNECT")));
  auto* message = new QLabel(Lines("RES_MESSAGE_DATA_IS_MANAGED_BY_CLOUD_1"), this);
  message->setTextFormat(Qt::PlainText);
  message->setWordWrap(true);
  message->setGeometry(ToPixels(240), ToPixels(180), width() - ToPixels(480), ToPixels(600));
  optClient_ = new QRadioButton(Lines("RES_MESSAGE_DATA_IS_MANAGED_BY_CLOUD_2"), this);
  optClient_->setObjectName(QStringLiteral("optClient"));
  optClient_->setGeometry(ToPixels(240), ToPixels(840), width() - ToPixels(480), ToPixels(600));
  optMoveHome_ = new QRadioButton(Lines("RES_MESSAGE_DATA_IS_MANAGED_BY_CLOUD_3"), this);
  optMoveHome_->setObjectName(QStringLiteral("optMoveHome"));
  optMoveHome_->setGeometry(ToPixels(240), ToPixels(1500), width() - ToPixels(480), ToPixels(600));
  // Checked from the start, so OK without a further click moves the data home.
  optMoveHome_->setChecked(true);

  NewLabel(this, GetResourceText(QStringLiteral("RES_LABEL_CLOUD_URL")), 2220);
  txtUrl_ = new QLineEdit(this);
  txtUrl_->setObjectName(QStringLiteral("txtUrl"));
  txtUrl_->setReadOnly(true);
  txtUrl_->setGeometry(ToPixels(2400), ToPixels(2190), ToPixels(4200), ToPixels(360));
  // The filter is a child of the box it watches and is deleted with it.
  txtUrl_->installEventFilter(new SelectAllOnFocus(txtUrl_));
  NewLabel(this, GetResourceText(QStringLiteral("RES_LABEL_CLOUD_PASSWORD")), 2700);
  // The saved password stays masked: it is never shown back in clear.
  txtPassword_ = new QLineEdit(this);
  txtPassword_->setObjectName(QStringLiteral("txtPassword"));
  txtPassword_->setReadOnly(true);
  txtPassword_->setEchoMode(QLineEdit::Password);
  txtPassword_->setGeometry(ToPixels(2400), ToPixels(2670), ToPixels(4200), ToPixels(360));
  NewLabel(this, GetResourceText(QStringLiteral("RES_LABEL_CLOUD_SERVER_WORKING_START")), 3180);
  lblWorkingStart_ = NewLabel(this, QString(), 3180, 2400);
  lblWorkingStart_->setObjectName(QStringLiteral("lblWorkingStart"));
  NewLabel(this, GetResourceText(QStringLiteral("RES_LABEL_CLOUD_SERVER_WORKING_HOUR")), 3600);
  lblWorkingHour_ = NewLabel(this, QString(), 3600, 2400);
  lblWorkingHour_->setObjectName(QStringLiteral("lblWorkingHour"));

  progressPanel_ = new QWidget(this);
  progressPanel_->setGeometry(ToPixels(240), ToPixels(4020), width() - ToPixels(480),
                              ToPixels(600));
  lblStatus_ = new QLabel(progressPanel_);
  lblStatus_->setObjectName(QStringLiteral("lblStatus"));
  lblStatus_->setTextFormat(Qt::PlainText);
  lblStatus_->setGeometry(0, 0, progressPanel_->width(), ToPixels(300));
  bar_ = new QProgressBar(progressPanel_);
  bar_->setTextVisible(false);
  bar_->setGeometry(0, ToPixels(330), progressPanel_->width(), ToPixels(240));
  // Hidden apart from its panel: showing the panel later brings up the status line alone, and the
  // bar waits for the data size.
  bar_->hide();
  progressPanel_->hide();

  cmdOK_ = new QPushButton(GetResourceText(QStringLiteral("RES_OK")), this);
  cmdOK_->setObjectName(QStringLiteral("cmdOK"));
  // Counted from the right edge: a margin of 240, two buttons of 1320 and a gap of 120. On the
  // width of 6840 OK starts at 3840 and Cancel at 5280.
  cmdOK_->setGeometry(width() - ToPixels(240 + 1320 * 2 + 120), ToPixels(4740), ToPixels(1320),
                      ToPixels(390));
  cmdCancel_ = new QPushButton(GetResourceText(QStringLiteral("RES_CANCEL")), this);
  cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
  cmdCancel_->setGeometry(width() - ToPixels(240 + 1320), ToPixels(4740), ToPixels(1320),
                          ToPixels(390));
  cmdOK_->setDefault(true);
  connect(cmdOK_, &QPushButton::clicked, this, &frmCloudOption::OnOk);
  connect(cmdCancel_, &QPushButton::clicked, this, &QWidget::hide);
  Common::ContentWidth::FitTexts(this);
  Common::basCommonFunction::ApplyFontToControls(this);

  hideTimer_->setSingleShot(true);
  hideTimer_->setInterval(kHideDelayMs);
  connect(hideTimer_, &Platform::Timer::timeout, this, &QWidget::hide);
}

// Both senders are cut off from this window first, so that nothing they signal while they shut
// down reaches a half-destroyed dialog. The downloader is created without a parent, hence the
// delete.
frmCloudOption::~frmCloudOption() {
  if (!downloader_) return;
  downloader_->NetworkDataObject()->disconnect(this);
  downloader_->disconnect(this);
  downloader_->PrepareTerminate();
  delete downloader_;
}

void frmCloudOption::DataSet(const QString& aDataFolder, bool aWinsockAllowed) {
  dataFolder_ = aDataFolder;
  // A missing file or key leaves its values empty.
  info_ = CloudSavedInfoFile(aDataFolder).Read().value_or(CloudSavedInfo());
  // A date that can't be parsed, or that parses to zero, is shown as the text that was saved.
  const std::optional<double> saved = Platform::DateText::Parse(info_.SavedDate);
  lblWorkingStart_->setText(
      saved && *saved != 0.0
          ? Platform::Format::Value(*saved, QStringLiteral("yyyy/mm/dd hh:nn:ss"))
          : info_.SavedDate);
  lblWorkingHour_->setText(info_.WorkingHour + QLatin1Char(' ') +
                           GetResourceText(QStringLiteral("RES_LABEL_HOURS")));
  for (QLabel* label : {lblWorkingStart_, lblWorkingHour_}) Common::ContentWidth::Refit(label);
  // The page carries the event's sign-in, so it is asked for over https from any host.
  txtUrl_->setText(QStringLiteral("https://") + info_.ServerDomain +
                   QStringLiteral("/cloud/index.jsp?id=") + info_.UserId);
  txtPassword_->setText(info_.Password);
  // Without permission to connect only the client choice is closed; moving the data home stays
  // open.
  optClient_->setEnabled(aWinsockAllowed);
}

void frmCloudOption::OnOk() {
  if (optClient_->isChecked()) {
    // The answer is set before the window hides, because hiding is the sign that it is final.
    result_ = QStringLiteral("Client\t") + info_.ServerDomain + QLatin1Char('\t') + info_.UserId;
    hide();
  } else if (optMoveHome_->isChecked()) {
    StartMoveHome();
  } else {
    QApplication::beep();
  }
}

// Locks the choices, connects the handlers and starts the download. Nothing in this class enables
// the buttons again, so one window starts at most one download from its OK button.
void frmCloudOption::StartMoveHome() {
  for (QWidget* control : {static_cast<QWidget*>(cmdOK_), static_cast<QWidget*>(cmdCancel_),
                           static_cast<QWidget*>(optClient_), static_cast<QWidget*>(optMoveHome_)})
    control->setEnabled(false);
  optClient_->hide();
  progressPanel_->show();

  downloader_ = new clsNetworkSystem;
  downloader_->Init(this, QStringLiteral("CloudDownloader"), true, false, true, false, false, false,
                    false);
  clsNetworkData* link = downloader_->NetworkDataObject();
  connect(link, &clsNetworkData::GotInitDataSize, this, [this](qint32 initDataByte) {
    receivedByte_ = 0;
    showingProgress_ = true;
    SetStatus(GetResourceText(QStringLiteral("RES_CLIENT_DATA_ARRIVING")));
    // The bar counts in units of 1024 bytes: 2,500,000 bytes give a range of 0 to 2441. A size
    // below 1024 gives the range 0 to 0, which Qt draws as a busy bar.
    bar_->setRange(0, std::max(initDataByte, 0) / 1024);
    bar_->setValue(0);
    bar_->show();
  });
  connect(link, &clsNetworkData::DataArrivingFromRemote, this, [this](qint32 arrivalByte, qint32) {
    // Bytes that arrive before the size is known, or after the data was saved, don't move the bar.
    if (!showingProgress_) return;
    receivedByte_ += std::max(arrivalByte, 0);
    // Held at the maximum, since QProgressBar ignores a value outside its range.
    bar_->setValue(std::min(receivedByte_ / 1024, bar_->maximum()));
  });
  connect(link, &clsNetworkData::SavedInitData, this, [this] {
    showingProgress_ = false;
    bar_->hide();
    SetStatus(GetResourceText(QStringLiteral("RES_CLIENT_DATA_ARRIVED")));
  });
  // The link's Connected only shows the status and starts the hide timer; the copying and the
  // answer hang on the network system's signal of the same name.
  connect(link, &clsNetworkData::Connected, this, [this] {
    SetStatus(GetResourceText(QStringLiteral("RES_CLIENT_CONNECTED")));
    hideTimer_->start();
  });
  connect(link, &clsNetworkData::ConnectFailed, this, [this](const QString& description) {
    SetStatus(description.isEmpty() ? GetResourceText(QStringLiteral("RES_CLIENT_CONNECT_FAILED"))
                                    : description);
    hideTimer_->start();
  });
  // A request for a password hides the window at once with the answer still empty, which the
  // caller sees as a cancel.
  connect(link, &clsNetworkData::PasswordRequested, this, &QWidget::hide);
  connect(downloader_, &clsNetworkSystem::Connected, this, &frmCloudOption::OnDownloadConnected);
  connect(downloader_, &clsNetworkSystem::ConnectFailed, this, &frmCloudOption::OnDownloadFailed);
  // Started last, so that a signal sent from within this call already finds its handler.
  downloader_->MoveDataFromCloud(info_.ServerDomain, info_.UserId, info_.DataKey);
}

// Brings the received files home, replacing files of the same name. When no folder was received or
// one file fails, the answer stays empty and the saved cloud information stays in the folder.
void frmCloudOption::OnDownloadConnected() {
  const QString received = downloader_->NetworkDataObject()->FolderDataObject()->DataFolderName();
  if (received.isEmpty()) return;
  // Each file is copied beside its target first, so a failed copy leaves the
  // folder's own file in place; the hand-over ends only when every file is home.
  const QDir from(received);
  bool allHome = true;
  for (const QString& name : from.entryList(QDir::Files)) {
    const QString target = QDir(dataFolder_).filePath(name);
    const QString partial = target + QStringLiteral(".part");
    // QFile::copy does not overwrite, so a partial file left by an earlier attempt would make this
    // copy fail.
    QFile::remove(partial);
    if (!QFile::copy(from.filePath(name), partial)) {
      allHome = false;
      continue;
    }
    // QFile::rename does not overwrite either, so the old file has to go first; until the rename
    // the new data is held in the partial file.
    QFile::remove(target);
    // The rename stands before the && on purpose: the other way round, one failed file would keep
    // all later ones from being renamed.
    allHome = QFile::rename(partial, target) && allHome;
  }
  if (!allHome) return;
  // Removed only once all files are home, as this information is what a further attempt would
  // read.
  CloudSavedInfoFile(dataFolder_).Remove();
  result_ = QStringLiteral("Server");
}

void frmCloudOption::OnDownloadFailed() {
  // The window may already be hidden, by the hide timer, a password request or the operator; then
  // no message box follows it.
  if (!isVisible()) return;
  Platform::Prompt::Message message;
  message.text = GetResourceText(QStringLiteral("RES_CLOUD_LOG_STATUS_NG"));
  Platform::Prompt::Current().ShowMessage(message);
  result_.clear();
  hide();
}

void frmCloudOption::SetStatus(const QString& text) {
  lblStatus_->setText(text);
  Common::ContentWidth::Refit(lblStatus_);
  // Painted at once, so the text shows even if the calling handler keeps the event loop waiting.
  lblStatus_->repaint();
}

}  // namespace OrvikClient2
