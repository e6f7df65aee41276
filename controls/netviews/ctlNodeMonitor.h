#pragma once

#include <QColor>
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "controls/netviews/ctlNodePasvPort.h"
#include "controls/netviews/ctlSimpleNetwork.h"

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace OrvikClient2 {
class clsNetworkSystem;
}

namespace OrvikClientCtrl2 {

// A panel with which an operator watches another node from afar: it links to
// that computer's node port, shows whether the node is offline, connecting
// or online, keeps a short timed log of what happens there, and can make the
// remote node join this node's network ("call back") or leave its parent
// ("release").
class ctlNodeMonitor : public QWidget {
  Q_OBJECT

 public:
  static inline const QColor kOnline{64, 192, 96};
  static inline const QColor kConnecting{224, 160, 32};
  static inline const QColor kOffline{224, 0, 0};
  // The log keeps this many lines, the newest on top; a line shows at most
  // kMaxLogLineLength characters of what the remote node reported.
  static constexpr int kMaxLogLines = 500;
  static constexpr qsizetype kMaxLogLineLength = 1000;

  explicit ctlNodeMonitor(QWidget* parent = nullptr);
  ~ctlNodeMonitor() override;

  // Keeps the system and fills the host name box from the last host used.
  void setNetworkSystemObject(OrvikClient2::clsNetworkSystem* networkSystem);
  // Closes the link quietly (the host calls it before it closes).
  void Disconnect();
  // The port of the remote node port, 2036 unless a test moves it.
  void setRemotePort(qint32 port) { remotePort_ = port; }
  // The call back through a relay, for remote nodes that ask for it.
  ctlNodePasvPort& PassivePort() { return pasv_; }

  QLineEdit* HostNameBox() const { return txtHost_; }
  QPushButton* ConnectButton() const { return cmdConnect_; }
  QPushButton* DisconnectButton() const { return cmdDisconnect_; }
  QPushButton* CallBackButton() const { return cmdCallBack_; }
  QPushButton* ReleaseButton() const { return cmdRelease_; }
  QWidget* RemoteArea() const { return picRemote_; }
  QLabel* WaitLabel() const { return lblWait_; }
  QListWidget* LogList() const { return lstMain_; }
  QString StatusText() const;
  QColor StatusColor() const { return statusColor_; }
  bool IsLink() const { return link_.IsLink(); }

 private:
  enum class RemoteStatus { Offline, Connecting, Online };

  void CreateControls();
  void OnConnectClicked();
  void OnDisconnectClicked();
  void OnCallBackClicked();
  void OnReleaseClicked();
  void OnLinkConnecting();
  void OnLinkConnectFailed();
  void OnLinkConnected();
  void OnLinkDisconnected();
  // Sends a request to the remote node and awaits its answer.
  void Ask(const QString& target, const QString& option);
  void OnAnswered(qint32 requestId, const QString& answer);
  void OnNotification(const QString& target, const QString& option, int fromIndex, QString& answer);
  void HandleAnswer(const QString& head, const QString& rest);
  void HandleNotification(const QString& target, const QString& option, bool local);
  void ShowStatus(RemoteStatus status);
  void ShowReleaseForPassive();
  bool IsPassiveInUse() const;
  void ShowLinkIdle();
  void AddLog(const QString& text);
  void ShowMessage(const QString& text);
  // Asks for the remote node's password; empty when the operator gives none.
  QString AskPassword();
  // Asks for it once the answer's signal has returned and, when one is given,
  // stores it and goes on with it.
  void AskPasswordLater(std::function<void(const QString&)> goOn);
  void StoreRemotePassword(const QString& password);
  QString Title() const;

  QPointer<OrvikClient2::clsNetworkSystem> networkSystem_;
  ctlSimpleNetwork link_;
  ctlNodePasvPort pasv_;
  // Set when the remote node asks for the call back through the passive port.
  bool usePassive_ = false;
  qint32 remotePort_ = 2036;
  QString remotePassword_;
  // The requests awaiting an answer, by request id: only an answer to one of
  // them, about what was asked, is taken.
  QHash<qint32, QString> pendingAnswers_;
  // Set when this side closes the link, so the close is not announced as a loss.
  bool suppress_ = false;
  QColor statusColor_ = kOffline;

  QLabel* lblTitle_ = nullptr;
  QLineEdit* txtHost_ = nullptr;
  QPushButton* cmdConnect_ = nullptr;
  QPushButton* cmdDisconnect_ = nullptr;
  QLabel* lblWait_ = nullptr;
  QWidget* picRemote_ = nullptr;
  QListWidget* lstMain_ = nullptr;
  QFrame* shpLed_ = nullptr;
  QLabel* lblStatus_ = nullptr;
  QPushButton* cmdCallBack_ = nullptr;
  QPushButton* cmdRelease_ = nullptr;
};

}  // namespace OrvikClientCtrl2
