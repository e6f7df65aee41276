#include "eventmanager/cloud/ctlCloudUploader.h"

#include <QListWidget>
#include <QResizeEvent>
#include <QTextDocument>

#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasGeneralText.h"
#include "common/DelimiterTokens.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionTextForms.h"
#include "platform/Clock.h"

namespace OrvikEventManager2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using OrvikClientCtrl2::ctlNodePasvPort;
using OrvikClientCtrl2::ctlSimpleNetwork;

const QString kUploaderRoutine = QStringLiteral("ctlCloudUploader");
const QString kSetClientVersion = QStringLiteral("SetClientVersion");
const QString kSetUserId = QStringLiteral("SetUserId");
const QString kNodeStatus = QStringLiteral("NodeStatus");
const QString kStartServerMode = QStringLiteral("StartServerMode");
const QString kCloudProtocolNumber = QStringLiteral("1");

// The notices whose line is the resource text, a separator and the cloud's
// description, and which change nothing else.
struct LoggedNotice {
  const char* target;
  const char* resourceKey;
  const char* separator;
};
constexpr LoggedNotice kLoggedNotices[] = {
    {"Initializing", "RES_CLOUD_INITIALIZING", " "},
    {"ClientConnecting", "RES_NODE_MONITOR_CLIENT_CONNECTING", " "},
    {"ClientConnected", "RES_NODE_MONITOR_CLIENT_CONNECTED", " "},
    {"ClientDisconnected", "RES_NODE_MONITOR_CLIENT_DISCONNECTED", " "},
    {"SocketErrorToRemote", "RES_NODE_MONITOR_ERROR", " (R) "},
    {"SocketErrorToClient", "RES_NODE_MONITOR_ERROR", " "},
};

}  // namespace

ctlCloudUploader::ctlCloudUploader(QWidget* parent)
    : QWidget(parent), lstLog_(new QListWidget(this)) {
  setObjectName(QStringLiteral("ctlCloudUploader"));
  pnlNetwork_.setObjectName(QStringLiteral("pnlNetwork"));
  pnlPasv_.setObjectName(QStringLiteral("pnlPasv"));
  lstLog_->setObjectName(QStringLiteral("lstLog"));
  Common::basCommonFunction::ApplyFontToControls(this);

  const auto guarded = [](auto function) {
    return [function](auto&&... arguments) {
      Common::RunEventHandler(kUploaderRoutine, [&] { function(arguments...); });
    };
  };
  connect(&pnlNetwork_, &ctlSimpleNetwork::Connected, this, guarded([this] { OnLinkConnected(); }));
  connect(&pnlNetwork_, &ctlSimpleNetwork::Disconnected, this,
          guarded([this] { OnLinkEnded(false); }));
  connect(&pnlNetwork_, &ctlSimpleNetwork::ConnectFailed, this,
          guarded([this](const QString&) { OnLinkEnded(true); }));
  connect(&pnlNetwork_, &ctlSimpleNetwork::DataAnswered, this,
          guarded([this](qint32, const QString& answer) { OnAnswered(answer); }));
  // The answer to a notice stays empty.
  connect(&pnlNetwork_, &ctlSimpleNetwork::DataRequested, this,
          guarded([this](const QString& target, const QString& option, int, QString&) {
            OnNotice(target, option);
          }));
  connect(&pnlPasv_, &ctlNodePasvPort::Disconnected, this,
          guarded([this] { OnRelayDisconnected(); }));
  connect(&pnlPasv_, &ctlNodePasvPort::ConnectFailed, this,
          guarded([this](const QString&) { OnRelayConnectFailed(); }));
  connect(lstLog_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    lstLog_->setToolTip(Qt::convertFromPlainText(item->text()));
  });
}

ctlCloudUploader::~ctlCloudUploader() {
  pnlNetwork_.disconnect(this);
  pnlPasv_.disconnect(this);
  if (clientSystem_) {
    clientSystem_->NetworkSystemObject()->NetworkDataObject()->StopListen();
    if (clientSystem_->NetworkStatus() != OrvikClient2::OrvikNetworkStatus::onsDisconnect)
      clientSystem_->Disconnect();
    clientSystem_->PrepareTerminate();
  }
}

void ctlCloudUploader::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  lstLog_->setGeometry(0, 0, event->size().width(), event->size().height());
}

bool ctlCloudUploader::IsAcceptableDataKey(const QString& key) {
  if (key.isEmpty() || key == u"Error" || key.size() > kMaxDataKeyLength) return false;
  for (const QChar character : key)
    if (character.category() == QChar::Other_Control ||
        character.category() == QChar::Other_Format || character == QChar::LineSeparator ||
        character == QChar::ParagraphSeparator)
      return false;
  return !Common::DelimiterTokens::ContainsDelimiterToken(key);
}

void ctlCloudUploader::Upload(std::unique_ptr<OrvikClient2::clsClientSystem> aClientSystem,
                              const QString& aServerDomain, const QString& aUserId,
                              const QString& aPassword, qint32 aWorkingHour) {
  clientSystem_ = std::move(aClientSystem);
  serverDomain_ = aServerDomain;
  userId_ = aUserId;
  password_ = aPassword;
  workingHour_ = aWorkingHour <= 0 ? kDefaultWorkingHours : aWorkingHour;
  waitingForNodeStatus_ = false;
  startRequested_ = false;
  relayClosed_ = false;
  started_ = false;
  dataKey_.clear();
  pnlNetwork_.OpenLink(serverDomain_, controlPort_, false);
}

void ctlCloudUploader::Disconnect() {
  pnlNetwork_.CloseLink();
  if (!relayClosed_) pnlPasv_.Disconnect();
}

void ctlCloudUploader::OnLinkConnected() {
  waitingForNodeStatus_ = false;
  AddResourceLog("RES_CLOUD_LOG_REQUEST_STATUS");
  pnlNetwork_.SendRequestToRemote(kSetClientVersion,
                                  Common::basCommonFunction::GetVersionText() +
                                      Common::DelimiterTokens::kCloudVersionDelimiter +
                                      kCloudProtocolNumber);
  pnlNetwork_.SendRequestToRemote(kSetUserId, userId_);
}

// The end of the control link ends the hand-over once: a later report finds
// no client system and raises nothing.
void ctlCloudUploader::OnLinkEnded(bool connectFailed) {
  if (!clientSystem_) return;
  std::unique_ptr<OrvikClient2::clsClientSystem> clientSystem = std::move(clientSystem_);
  clientSystem->NetworkSystemObject()->NetworkDataObject()->StopListen();
  if (clientSystem->NetworkStatus() != OrvikClient2::OrvikNetworkStatus::onsDisconnect)
    clientSystem->Disconnect();
  clientSystem->PrepareTerminate();
  // Released once this report has returned: a handler may still be on its stack.
  clientSystem.release()->deleteLater();
  if (!connectFailed && started_)
    emit Done(serverDomain_, userId_, password_, workingHour_, dataKey_);
  else
    emit Failed();
}

void ctlCloudUploader::OnAnswered(const QString& answerValue) {
  QString name;
  QString value;
  Common::CbasGeneral::SplitAtFirst(answerValue, QStringLiteral(":"), name, value, true);
  if (name == kSetUserId) {
    if (value == u"ACK") {
      waitingForNodeStatus_ = true;
      pnlNetwork_.SendRequestToRemote(
          kNodeStatus,
          userId_ + QLatin1Char(',') +
              (clientSystem_
                   ? clientSystem_->NetworkSystemObject()->NetworkDataObject()->ThisComputerName()
                   : QString()));
    } else {
      AddResourceLog("RES_CLOUD_LOG_STATUS_NG");
      pnlNetwork_.CloseLink();
    }
  } else if (name == kNodeStatus) {
    waitingForNodeStatus_ = false;
    if (value == u"Disconnect") {
      AddResourceLog("RES_CLOUD_LOG_STATUS_OK");
      if (!clientSystem_) return;
      const OrvikClient2::clsNetworkData* link =
          clientSystem_->NetworkSystemObject()->NetworkDataObject();
      pnlPasv_.ConnectCloud(serverDomain_, userId_, password_, link->ListenerPort(),
                            link->ThisNodePassword());
    } else if (value == u"Connect" || value == u"Connecting" || value == u"Error") {
      AddResourceLog("RES_CLOUD_LOG_STATUS_BUSY");
      Disconnect();
    }
  } else if (name == kStartServerMode) {
    if (IsAcceptableDataKey(value)) {
      AddResourceLog("RES_MESSAGE_STARTED_SERVER_ON_CLOUD");
      dataKey_ = value;
      started_ = true;
    } else {
      AddResourceLog("RES_CLOUD_LOG_STATUS_NG");
    }
    Disconnect();
  }
}

void ctlCloudUploader::OnNotice(const QString& target, const QString& option) {
  if (target == u"Disconnected") {
    if (waitingForNodeStatus_) return;
    AddResourceLog("RES_NODE_MONITOR_DISCONNECT");
    Disconnect();
  } else if (target == u"ConnectFailed") {
    AddLog(GetResourceText("RES_NODE_MONITOR_FAILED") + QLatin1Char(' ') + option);
    Disconnect();
  } else if (target == u"Connected") {
    AddLog(GetResourceText("RES_NODE_MONITOR_CONNECT") + QLatin1Char(' ') + option);
    AddResourceLog("RES_MESSAGE_STARTING_SERVER_ON_CLOUD");
    startRequested_ = true;
    relayClosed_ = false;
    pnlNetwork_.SendRequestToRemote(kStartServerMode, QString::number(workingHour_));
  } else {
    for (const LoggedNotice& notice : kLoggedNotices)
      if (target == QLatin1String(notice.target))
        AddLog(GetResourceText(notice.resourceKey) + QLatin1String(notice.separator) + option);
  }
}

void ctlCloudUploader::OnRelayDisconnected() {
  if (startRequested_) relayClosed_ = true;
}

void ctlCloudUploader::OnRelayConnectFailed() {
  AddResourceLog("RES_CLOUD_LOG_STATUS_NG");
  pnlNetwork_.CloseLink();
}

void ctlCloudUploader::AddResourceLog(const char* resourceKey) {
  AddLog(GetResourceText(resourceKey));
}

void ctlCloudUploader::AddLog(const QString& text) {
  const QString line =
      Platform::Clock::Current().CurrentDateTime().toString(QStringLiteral("hh:mm")) +
      QLatin1Char(' ') + text;
  lstLog_->insertItem(0, line);
  lstLog_->setCurrentRow(0);
  while (lstLog_->count() > kMaxLogLines) delete lstLog_->takeItem(lstLog_->count() - 1);
  // Descriptions come from the cloud: the tip shows them as plain text.
  lstLog_->setToolTip(Qt::convertFromPlainText(line));
}

}  // namespace OrvikEventManager2
