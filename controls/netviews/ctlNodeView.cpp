#include "controls/netviews/ctlNodeView.h"

#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>

#include "client/network/SignalConnections.h"
#include "client/network/clsFolderData.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "common/ContentWidth.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/ViewGrid.h"
#include "controls/shell/WidgetColors.h"
#include "platform/Clock.h"
#include "platform/DateSerial.h"
#include "platform/ProcessLauncher.h"
#include "platform/Prompt.h"
#include "platform/Timer.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;
using OrvikClient2::OrvikNetworkConnectionType;
using OrvikClient2::OrvikNetworkStatus;

constexpr int kRemoteRow = 1;
constexpr int kDescriptionColumn = 6;
constexpr int kPanelHeight = 1200;
const QColor kListenFailed(255, 0, 0);

int SocketRow(qint16 socketIndex) {
  return socketIndex + 1;
}

QString SocketNumber(qint16 socketIndex) {
  return QStringLiteral("C%1").arg(socketIndex, 2, 10, QLatin1Char('0'));
}

// A time of day as the grid shows it: 9:05:30, or 09:05:30 when filled on attach.
QString ShortTime(const QDateTime& time, bool twoDigitHours = false) {
  return time.toString(twoDigitHours ? QStringLiteral("HH:mm:ss") : QStringLiteral("H:mm:ss"));
}

QString ShortTime(double value, bool twoDigitHours = false) {
  return ShortTime(Platform::DateSerial::ToQDateTime(value), twoDigitHours);
}

QPixmap FolderIcon() {
  QPixmap icon(16, 12);
  icon.fill(Qt::transparent);
  QPainter painter(&icon);
  painter.setPen(QColor(160, 120, 32));
  painter.setBrush(QColor(240, 200, 96));
  painter.drawRect(0, 2, 15, 9);
  painter.drawRect(0, 0, 6, 2);
  return icon;
}

QLabel* NewLabel(QWidget* parent, const QString& text, int left, int top) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  Common::basCommonFunction::ApplyControlFont(label, 1, false, false);
  label->move(ToPixels(left), ToPixels(top));
  label->resize(ToPixels(4500), ToPixels(180));
  return label;
}

}  // namespace

ctlNodeView::ctlNodeView(QWidget* parent)
    : ctlPaneView(QStringLiteral("RES_NETWORK_CONTROL_NETWORK_NODE_VIEW"), 1500, parent),
      grid_(new ViewGrid(this)),
      statusBar_(new QWidget(this)),
      timRefresh_(new Platform::Timer(this)) {
  setAutoFillBackground(true);
  SetWidgetColor(this, QPalette::Window, QColor(224, 224, 224));

  const struct {
    const char* key;
    int top;
  } captions[] = {
      {"RES_NETWORK_CONTROL_STATUS", 300},         {"RES_NETWORK_CONTROL_REMOTE_HOST", 480},
      {"RES_NETWORK_CONTROL_CONNECT_FOLDER", 660}, {"RES_NETWORK_CONTROL_NODE_ADDRESS", 840},
      {"RES_NETWORK_CONTROL_LISTENER", 1020},      {"RES_NETWORK_CONTROL_AUTO_BACKUP", 1200}};
  for (const auto& caption : captions)
    NewLabel(this, GetResourceText(caption.key), 60, caption.top)
        ->resize(ToPixels(1380), ToPixels(180));
  lblStatus_ = NewLabel(this, GetResourceText("RES_NETWORK_CONTROL_OFFLINE"), 1680, 300);
  lblRemoteHost_ = NewLabel(this, QString(), 1680, 480);
  lblConnectFolder_ = NewLabel(this, QString(), 1680, 660);
  lblNodeAddress_ = NewLabel(this, QString(), 1680, 840);
  lblListener_ = NewLabel(this, GetResourceText("RES_NETWORK_CONTROL_INACTIVE"), 1680, 1020);
  lblBackup_ = NewLabel(this, GetResourceText("RES_NETWORK_CONTROL_INACTIVE"), 1680, 1200);
  statusBar_->setObjectName(QStringLiteral("shpStatus"));
  statusBar_->setGeometry(ToPixels(1500), ToPixels(285), ToPixels(120), ToPixels(210));
  statusBar_->setAutoFillBackground(true);
  SetStatus("RES_NETWORK_CONTROL_OFFLINE", kOffline);

  for (QLabel** icon : {&imgConnectFolder_, &imgBackup_}) {
    *icon = new QLabel(this);
    (*icon)->setPixmap(FolderIcon());
    (*icon)->resize(16, 12);
    (*icon)->setCursor(Qt::PointingHandCursor);
    (*icon)->installEventFilter(this);
    (*icon)->hide();
  }
  imgConnectFolder_->move(ToPixels(1410), ToPixels(660));
  imgBackup_->move(ToPixels(1410), ToPixels(1200));
  auto* panelLine = new QWidget(this);
  panelLine->setObjectName(QStringLiteral("Line2"));
  panelLine->setGeometry(0, ToPixels(1440), ToPixels(30000), 1);
  panelLine->setAutoFillBackground(true);
  SetWidgetColor(panelLine, QPalette::Window, QColor(128, 128, 128));

  grid_->SetColumns({420, 90, 90, 90, 1260, 1200, 1950, 900});
  // The description's room goes first to the texts of the others, the last
  // receive time and its header included.
  Common::ContentWidth::GiveWayWithColumn(grid_, kDescriptionColumn);
  grid_->SetRows(kClientSockets + 2);
  grid_->SetHeaderTexts({"RES_NETWORK_CONTROL_NUMBER", "", "", "", "RES_NETWORK_CONTROL_IP_ADDRESS",
                         "RES_NETWORK_CONTROL_NAME", "RES_NETWORK_CONTROL_DESCRIPTION",
                         "RES_NETWORK_CONTROL_LAST_RECEIVE_TIME"});
  SetBody(grid_, kPanelHeight);
  Common::ContentWidth::FitTexts(this);

  timRefresh_->setInterval(kRefreshMs);
  connect(timRefresh_, &Platform::Timer::timeout, this, &ctlNodeView::OnRefreshTimer);
}

ctlNodeView::~ctlNodeView() {
  OrvikClient2::DisconnectAll(connections_);
}

QString ctlNodeView::StatusText() const {
  return lblStatus_->text();
}
QColor ctlNodeView::StatusColor() const {
  return statusBar_->palette().color(QPalette::Window);
}
QString ctlNodeView::RemoteHostText() const {
  return lblRemoteHost_->text();
}
QString ctlNodeView::ConnectFolderText() const {
  return lblConnectFolder_->text();
}
QString ctlNodeView::NodeAddressText() const {
  return lblNodeAddress_->text();
}
QString ctlNodeView::ListenerText() const {
  return lblListener_->text();
}
QColor ctlNodeView::ListenerColor() const {
  return lblListener_->palette().color(QPalette::WindowText);
}
QString ctlNodeView::BackupText() const {
  return lblBackup_->text();
}
bool ctlNodeView::IsFolderIconShown() const {
  return !imgConnectFolder_->isHidden();
}
bool ctlNodeView::IsBackupIconShown() const {
  return !imgBackup_->isHidden();
}

QString ctlNodeView::ShortenedFolderText(const QString& folder) {
  QString trimmed = folder;
  if (trimmed.endsWith(QLatin1Char('\\')) || trimmed.endsWith(QLatin1Char('/'))) trimmed.chop(1);
  const QStringList parts = trimmed.split(QRegularExpression(QStringLiteral("[\\\\/]")));
  if (parts.size() <= 1) return folder;
  const QString separator = QDir::separator();
  return parts.first() + separator + QStringLiteral(" ... ") + separator + parts.last();
}

void ctlNodeView::setNetworkSystemObject(OrvikClient2::clsNetworkSystem* networkSystem) {
  using OrvikClient2::clsNetworkData;
  OrvikClient2::DisconnectAll(connections_);
  networkData_ = networkSystem != nullptr ? networkSystem->NetworkDataObject() : nullptr;
  if (networkData_ == nullptr) return;
  clsNetworkData* data = networkData_;
  connections_ = {
      connect(data, &clsNetworkData::Connecting, this, &ctlNodeView::OnConnecting),
      connect(data, &clsNetworkData::Connected, this, &ctlNodeView::OnConnected),
      connect(data, &clsNetworkData::GotInitData, this, &ctlNodeView::OnGotInitData),
      connect(data, &clsNetworkData::ConnectFailed, this, &ctlNodeView::OnConnectFailed),
      connect(data, &clsNetworkData::SleepDisconnected, this, &ctlNodeView::OnConnectFailed),
      connect(data, &clsNetworkData::Disconnected, this, &ctlNodeView::OnDisconnected),
      connect(data, &clsNetworkData::ListenStarted, this, &ctlNodeView::OnListenStarted),
      connect(data, &clsNetworkData::ListenStopped, this,
              [this] { SetListener("RES_NETWORK_CONTROL_INACTIVE", Qt::black); }),
      connect(data, &clsNetworkData::ListenFailed, this, &ctlNodeView::OnListenFailed),
      connect(data, &clsNetworkData::ListenSlept, this,
              [this] { SetListener("RES_NETWORK_CONTROL_SLEEP_MODE", Qt::black); }),
      connect(data, &clsNetworkData::BackupStarted, this, &ctlNodeView::OnBackupStarted),
      connect(data, &clsNetworkData::BackupStopped, this, &ctlNodeView::OnBackupStopped),
      connect(data, &clsNetworkData::SocketOpened, this, &ctlNodeView::OnSocketOpened),
      connect(data, &clsNetworkData::ClientConnecting, this, &ctlNodeView::OnClientConnecting),
      connect(data, &clsNetworkData::ClientConnected, this, &ctlNodeView::OnClientConnected),
      connect(data, &clsNetworkData::ClientDisconnected, this, &ctlNodeView::OnClientDisconnected),
      connect(data, &clsNetworkData::SocketClosed, this, &ctlNodeView::OnSocketClosed),
      connect(data, &clsNetworkData::SocketSlept, this, &ctlNodeView::OnSocketSlept),
      connect(data, &clsNetworkData::DataArrivingFromClient, this,
              [this](qint16 socketIndex, qint32, qint32) { OnDataFromClient(socketIndex); }),
      connect(data, &clsNetworkData::DataArrivedFromClient, this,
              [this](qint16 socketIndex) {
                clientReceive_[socketIndex] = true;
                dirty_ = true;
              }),
      connect(data, &clsNetworkData::DataArrivingFromRemote, this,
              [this](qint32, qint32) { OnDataFromRemote(); }),
      connect(data, &clsNetworkData::DataArrivedFromRemote, this,
              [this] { remoteReceive_ = dirty_ = true; }),
      connect(data, &clsNetworkData::DataSendingToClient, this,
              &ctlNodeView::OnDataSendingToClient),
      connect(data, &clsNetworkData::DataSendingToRemote, this,
              [this] { remoteSend_ = dirty_ = true; }),
  };
  Attach();
}

bool ctlNodeView::IsRemoteLink() const {
  return networkData_->NetworkConnectionType() == OrvikNetworkConnectionType::onctWinsock;
}

template <class Change>
void ctlNodeView::UpdateHidden(Change change) {
  grid_->hide();
  change();
  grid_->show();
  grid_->repaint();
}

void ctlNodeView::SetStatus(const char* key, const QColor& color) {
  lblStatus_->setText(GetResourceText(key));
  Common::ContentWidth::Refit(lblStatus_);
  SetWidgetColor(statusBar_, QPalette::Window, color);
  statusBar_->repaint();
}

void ctlNodeView::SetListener(const char* key, const QColor& color) {
  lblListener_->setText(GetResourceText(key));
  Common::ContentWidth::Refit(lblListener_);
  SetWidgetColor(lblListener_, QPalette::WindowText, color);
}

void ctlNodeView::OnConnecting() {
  SetStatus("RES_NETWORK_CONTROL_CONNECTING", kConnecting);
  if (!IsRemoteLink()) return;
  UpdateHidden([this] {
    grid_->SetText(kRemoteRow, 0, QStringLiteral("R"));
    grid_->SetText(kRemoteRow, 5, networkData_->RemoteComputerName());
    grid_->SetText(kRemoteRow, 6, QString());
    grid_->SetCellColor(kRemoteRow, 1, kLightGreen);
    grid_->SetCellColor(kRemoteRow, 2, kGreen);
    grid_->SetCellColor(kRemoteRow, 3, kGreen);
  });
  dirty_ = true;
}

void ctlNodeView::OnConnected() {
  lblConnectFolder_->setText(ShortenedFolderText(networkData_->ConnectFolderName()));
  SetStatus("RES_NETWORK_CONTROL_ONLINE", kOnline);
  lblNodeAddress_->setText(networkData_->ThisNodeAddress());
  if (IsRemoteLink()) {
    lblRemoteHost_->setText(networkData_->RemoteComputerName());
    UpdateHidden([this] { grid_->SetCellColor(kRemoteRow, 1, kGreen); });
  } else if (networkData_->NetworkConnectionType() == OrvikNetworkConnectionType::onctFolder) {
    lblRemoteHost_->setText(GetResourceText("RES_NETWORK_CONTROL_DATA_FOLDER"));
    imgConnectFolder_->show();
    UpdateHidden(
        [this] { grid_->SetText(kRemoteRow, 6, GetResourceText("RES_NETWORK_CONTROL_TOP_NODE")); });
  }
  for (QLabel* label : {lblConnectFolder_, lblNodeAddress_, lblRemoteHost_})
    Common::ContentWidth::Refit(label);
}

void ctlNodeView::OnGotInitData() {
  if (!IsRemoteLink()) return;
  UpdateHidden([this] {
    grid_->SetText(kRemoteRow, 4, networkData_->RemoteIP());
    grid_->SetText(kRemoteRow, 5, networkData_->RemoteComputerName());
    grid_->SetText(kRemoteRow, 6, networkData_->RemoteDescription());
    grid_->SetCellColor(kRemoteRow, 1, kGreen);
  });
}

void ctlNodeView::ShowOffline() {
  SetStatus("RES_NETWORK_CONTROL_OFFLINE", kOffline);
  lblRemoteHost_->clear();
  lblConnectFolder_->clear();
  lblNodeAddress_->clear();
  UpdateHidden([this] {
    for (int column : {0, 4, 5, 6, 7}) grid_->SetText(kRemoteRow, column, QString());
    grid_->SetCellColor(kRemoteRow, 1, kWhite);
  });
}

void ctlNodeView::OnConnectFailed() {
  ShowOffline();
}

void ctlNodeView::OnDisconnected() {
  imgConnectFolder_->hide();
  if (!networkData_->IsLinkSleep()) {
    ShowOffline();
    return;
  }
  SetStatus("RES_NETWORK_CONTROL_SLEEP_MODE", kAmber);
  lblConnectFolder_->clear();
  lblNodeAddress_->clear();
  UpdateHidden([this] {
    grid_->SetText(kRemoteRow, 5, QString());
    grid_->SetText(kRemoteRow, 6, QString());
    grid_->SetCellColor(kRemoteRow, 1, kAmber);
  });
}

void ctlNodeView::OnListenStarted() {
  QString host = networkData_->ThisComputerName();
  if (networkData_->ListenerPort() != networkData_->DefaultPort())
    host += QLatin1Char(':') + QString::number(networkData_->ListenerPort());
  lblListener_->setText(GetResourceText("RES_NETWORK_CONTROL_ACTIVE") + QStringLiteral(" (") +
                        host + QLatin1Char(')'));
  Common::ContentWidth::Refit(lblListener_);
  SetWidgetColor(lblListener_, QPalette::WindowText, Qt::black);
}

void ctlNodeView::OnListenFailed() {
  SetListener("RES_NETWORK_CONTROL_LISTEN_FAILED", kListenFailed);
}

void ctlNodeView::OnBackupStarted() {
  lblBackup_->setText(GetResourceText("RES_NETWORK_CONTROL_ACTIVE"));
  Common::ContentWidth::Refit(lblBackup_);
  imgBackup_->show();
}

void ctlNodeView::OnBackupStopped() {
  lblBackup_->setText(GetResourceText("RES_NETWORK_CONTROL_INACTIVE"));
  Common::ContentWidth::Refit(lblBackup_);
  imgBackup_->hide();
}

void ctlNodeView::OnSocketOpened(qint16 socketIndex, const QString& clientIP) {
  if (socketIndex < 1 || socketIndex > kClientSockets) return;
  grid_->SetText(SocketRow(socketIndex), 0, SocketNumber(socketIndex));
  grid_->SetText(SocketRow(socketIndex), 4, clientIP);
  grid_->repaint();
}

void ctlNodeView::OnClientConnecting(qint16 socketIndex) {
  if (socketIndex < 1 || socketIndex > kClientSockets) return;
  const int row = SocketRow(socketIndex);
  UpdateHidden([&] {
    grid_->SetText(row, 5, networkData_->ClientComputerName(socketIndex));
    grid_->SetText(row, 6, networkData_->ClientDescription(socketIndex));
    grid_->SetCellColor(row, 1, kLightGreen);
    grid_->SetCellColor(row, 2, kGreen);
    grid_->SetCellColor(row, 3, kGreen);
  });
}

void ctlNodeView::OnClientConnected(qint16 socketIndex) {
  if (socketIndex < 1 || socketIndex > kClientSockets) return;
  UpdateHidden([&] { grid_->SetCellColor(SocketRow(socketIndex), 1, kGreen); });
}

void ctlNodeView::OnClientDisconnected(qint16 socketIndex) {
  if (socketIndex < 1 || socketIndex > kClientSockets) return;
  const int row = SocketRow(socketIndex);
  UpdateHidden([&] {
    grid_->SetText(row, 5, QString());
    grid_->SetText(row, 6, QString());
    grid_->SetCellColor(row, 1, kWhite);
  });
}

void ctlNodeView::OnSocketClosed(qint16 socketIndex) {
  if (socketIndex < 1 || socketIndex > kClientSockets) return;
  const int row = SocketRow(socketIndex);
  for (int column : {0, 4, 7}) grid_->SetText(row, column, QString());
  grid_->SetCellColor(row, 1, kWhite);
  grid_->repaint();
}

void ctlNodeView::OnSocketSlept(qint16 socketIndex) {
  if (socketIndex < 1 || socketIndex > kClientSockets) return;
  UpdateHidden([&] { grid_->SetCellColor(SocketRow(socketIndex), 1, kAmber); });
}

void ctlNodeView::OnDataFromClient(qint16 socketIndex) {
  if (socketIndex < 1 || socketIndex > kClientSockets) return;
  grid_->SetText(SocketRow(socketIndex), 7,
                 ShortTime(networkData_->ClientLastAccessTime(socketIndex)));
  clientReceive_[socketIndex] = dirty_ = true;
}

void ctlNodeView::OnDataSendingToClient(qint16 socketIndex) {
  if (socketIndex < 1 || socketIndex > kClientSockets) return;
  const QString time = ShortTime(networkData_->ClientLastAccessTime(socketIndex));
  if (grid_->Text(SocketRow(socketIndex), 7) != time)
    grid_->SetText(SocketRow(socketIndex), 7, time);
  clientSend_[socketIndex] = dirty_ = true;
}

void ctlNodeView::OnDataFromRemote() {
  grid_->SetText(kRemoteRow, 7, ShortTime(Platform::Clock::Current().CurrentDateTime()));
  remoteReceive_ = dirty_ = true;
}

// Traffic lights a cell for at least one tick; the tick after the last
// traffic turns it white and stops the passes.
void ctlNodeView::OnRefreshTimer() {
  if (!dirty_) return;
  dirty_ = false;
  ++refreshPasses_;
  UpdateHidden([this] {
    auto show = [this](int row, bool& receive, bool& send) {
      if (receive || send) dirty_ = true;
      grid_->SetCellColor(row, 2, receive ? kGreen : kWhite);
      grid_->SetCellColor(row, 3, send ? kGreen : kWhite);
      receive = send = false;
    };
    show(kRemoteRow, remoteReceive_, remoteSend_);
    for (qint16 i = 1; i <= kClientSockets; ++i)
      show(SocketRow(i), clientReceive_[i], clientSend_[i]);
  });
}

void ctlNodeView::Attach() {
  switch (networkData_->NetworkStatus()) {
    case OrvikNetworkStatus::onsDisconnect:
      OnDisconnected();
      if (networkData_->IsListenSleep()) SetListener("RES_NETWORK_CONTROL_SLEEP_MODE", Qt::black);
      break;
    case OrvikNetworkStatus::onsConnecting:
      OnConnecting();
      break;
    case OrvikNetworkStatus::onsConnect:
      if (IsRemoteLink()) {
        grid_->SetText(kRemoteRow, 0, QStringLiteral("R"));
        grid_->SetText(kRemoteRow, 4, networkData_->RemoteIP());
        grid_->SetText(kRemoteRow, 5, networkData_->RemoteComputerName());
        grid_->SetText(kRemoteRow, 6, networkData_->RemoteDescription());
      }
      OnConnected();
      // The listener may have failed before this view was attached.
      if (networkData_->IsListen())
        OnListenStarted();
      else if (networkData_->LastListenFailure())
        OnListenFailed();
      else
        SetListener("RES_NETWORK_CONTROL_INACTIVE", Qt::black);
      break;
  }
  if (networkData_->FolderDataObject()->IsBackup())
    OnBackupStarted();
  else
    OnBackupStopped();
  for (qint16 i = 1; i <= kClientSockets; ++i) {
    const int row = SocketRow(i);
    if (networkData_->IsClientConnected(i)) {
      grid_->SetText(row, 0, SocketNumber(i));
      grid_->SetText(row, 4, networkData_->ClientIP(i));
      grid_->SetText(row, 5, networkData_->ClientComputerName(i));
      grid_->SetText(row, 6, networkData_->ClientDescription(i));
      grid_->SetText(row, 7, ShortTime(networkData_->ClientLastAccessTime(i), true));
      OnClientConnected(i);
    } else {
      OnSocketClosed(i);
      OnClientDisconnected(i);
      if (networkData_->IsClientSlept(i)) OnSocketSlept(i);
    }
  }
}

void ctlNodeView::showEvent(QShowEvent* event) {
  ctlPaneView::showEvent(event);
  if (!timRefresh_->isActive()) timRefresh_->start();
}

void ctlNodeView::OpenFolder(const QString& folder) {
  if (Platform::ProcessLauncher::Current().OpenDocument(folder)) return;
  Platform::Prompt::Message message;
  message.text = GetResourceText(QStringLiteral("RES_NETWORK_CONTROL_OPEN_FOLDER_FAILED")) +
                 QStringLiteral("\r\n") + folder;
  message.title = GetResourceText(QStringLiteral("RES_NETWORK_CONTROL_NETWORK_NODE_VIEW"));
  Platform::Prompt::Current().ShowMessage(message);
}

bool ctlNodeView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress && networkData_ != nullptr) {
    if (watched == imgConnectFolder_) {
      OpenFolder(networkData_->ConnectFolderName());
      return true;
    }
    if (watched == imgBackup_) {
      OpenFolder(networkData_->FolderDataObject()->DataFolderName());
      return true;
    }
  }
  return ctlPaneView::eventFilter(watched, event);
}

ORVIK_REGISTER_CONTROL(ctlNodeView)

}  // namespace OrvikClientCtrl2
