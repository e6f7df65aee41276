#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

#include "controls/netviews/ctlNodePasvPort.h"
#include "controls/netviews/ctlSimpleNetwork.h"
#include "platform/Timer.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace OrvikClient2 {
class clsCloudData;
class clsEventData;
class clsNetworkSystem;
class clsNetworkTreeData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// The server console's link to the cloud service. Connect opens a durable
// control link to the cloud server, introduces this client and the
// organiser's cloud account and asks whether the organiser's cloud node is
// free; then the passive port brings the cloud service into the event network
// as a client of this node. The panel shows the link's state, a short log, the
// organiser's URL and the result release settings, and after a drop that was
// not asked for it connects again every five seconds until it succeeds or the
// user stops it.
class ctlCloudManager : public QWidget {
  Q_OBJECT

 public:
  enum class LinkState { LinkIdle, LinkConnecting, LinkOnline, LinkClosing };
  static constexpr qint32 kControlPort = 2036;
  static constexpr int kRetrySeconds = 5;
  static constexpr int kMaxLogEntries = 50;
  static constexpr qint64 kAlreadyCheckDelayMs = 200;
  static inline const QString kProductionHost = QStringLiteral("cloud.orvik2.net");
  static inline const QString kTestHost = QStringLiteral("test.cloud.orvik2.net");
  // Where the organiser's cloud account is kept in the network settings.
  static inline const QString kSettingCategory = QStringLiteral("CLOUD");
  static inline const QString kServerItem = QStringLiteral("SERVER");
  static inline const QString kUserIdItem = QStringLiteral("USER_ID");

  explicit ctlCloudManager(QWidget* parent = nullptr);
  ~ctlCloudManager() override;

  void Init(OrvikClient2::clsNetworkSystem* networkSystem);
  // Ends the cloud link; nothing while idle.
  void Disconnect();
  QString GetLiveUrl() const;

  // The organiser's account at the cloud service, kept in the network
  // settings; Connect asks for it while there is none.
  QString CloudUserId() const;
  void setCloudUserId(const QString& userId);
  // The cloud server's control port, 2036 unless a test moves it.
  void setControlPort(qint32 port) { controlPort_ = port; }

  LinkState State() const { return state_; }
  // The event's cloud password, from the event id as it stands now.
  QString EventPassword() const;
  ctlSimpleNetwork* ControlLink() { return &pnlNetwork_; }
  ctlNodePasvPort* PasvPort() { return &pnlPasv_; }
  QComboBox* ServerBox() const { return cboServer_; }
  QLineEdit* CloudUrlBox() const { return txtCloudUrl_; }
  QPushButton* ConnectButton() const { return cmdConnect_; }
  QPushButton* DisconnectButton() const { return cmdDisconnect_; }
  QPushButton* RetryStopButton() const { return cmdRetryStop_; }
  QPushButton* ShowPasswordButton() const { return cmdShowPassword_; }
  QPushButton* LiveSettingButton() const { return cmdLiveSetting_; }
  QLabel* StatusLabel() const { return lblStatus_; }
  QLabel* ReleaseResultLabel() const { return lblReleaseResult_; }
  QLabel* ReleaseCourseLabel() const { return lblReleaseCourse_; }
  QListWidget* LogList() const { return lstLog_; }
  QWidget* MainArea() const { return picMain_; }

 private:
  void CreateControls();
  void OnNetworkConnected();
  void OnNetworkDisconnected();
  void RefreshCloudUrl();
  void CheckAlreadyConnected();
  bool IsCloudNodeInTree() const;
  void OnConnectClicked();
  void ConnectCloudLink();
  void OnLinkConnecting();
  void OnLinkConnected();
  void OnLinkConnectFailed();
  void OnLinkDisconnected();
  void OnAnswered(qint32 requestId, const QString& answer);
  void OnNotice(const QString& target, const QString& option, int fromIndex, QString& answer);
  void HandleAnswer(const QString& command, const QString& value);
  void HandleNotice(const QString& target, const QString& option);
  void OnPasvDisconnected();
  void OnDisconnectClicked();
  void StartRetry();
  void OnRetryTick();
  void OnRetryStop();
  void ShowIdleButtons();
  void RefreshRelease();
  void OnShowPassword();
  void OnLiveSetting();
  void SetStatus(const QColor& color, const QString& text);
  void AddLog(const QString& text);
  void ShowCloudMessage(const QString& text);
  QString ServerName() const;

  QPointer<OrvikClient2::clsNetworkSystem> networkSystem_;
  QPointer<OrvikClient2::clsNetworkTreeData> treeData_;
  QPointer<OrvikClient2::clsCloudData> cloudData_;
  OrvikClient2::clsEventData* eventData_ = nullptr;
  QList<QMetaObject::Connection> connections_;
  LinkState state_ = LinkState::LinkIdle;
  bool awaitingNodeStatus_ = false;
  bool retrying_ = false;
  int retryCountdown_ = 0;
  bool loading_ = false;
  qint32 controlPort_ = kControlPort;

  ctlSimpleNetwork pnlNetwork_;
  ctlNodePasvPort pnlPasv_;
  Platform::Timer timAlreadyCheck_;
  Platform::Timer timRetry_;
  QLabel* lblTitle_ = nullptr;
  QWidget* picMain_ = nullptr;
  QComboBox* cboServer_ = nullptr;
  QLineEdit* txtCloudUrl_ = nullptr;
  QLabel* lblCloudUrl_ = nullptr;
  QPushButton* cmdConnect_ = nullptr;
  QPushButton* cmdDisconnect_ = nullptr;
  QPushButton* cmdRetryStop_ = nullptr;
  QPushButton* cmdShowPassword_ = nullptr;
  QPushButton* cmdLiveSetting_ = nullptr;
  QLabel* lblStatus_ = nullptr;
  QLabel* lblPasswordStatic_ = nullptr;
  QLabel* lblReleaseResultStatic_ = nullptr;
  QLabel* lblReleaseResult_ = nullptr;
  QLabel* lblReleaseCourseStatic_ = nullptr;
  QLabel* lblReleaseCourse_ = nullptr;
  QCheckBox* chkNoticeSound_ = nullptr;
  QListWidget* lstLog_ = nullptr;
};

}  // namespace OrvikClientCtrl2
