#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "platform/KeyedCollection.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace OrvikClient2 {
class clsClientSystem;
class clsEmitRtrData;
class clsEmitRtrService;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// The operator's panel of the Emit radio time recorder: chooses or creates
// this computer's recording session, the serial port and the polling
// interval, connects and disconnects the radio service and shows its state.
// Sessions are never added here: a created one arrives through the change
// journal like every other node's.
class ctlEmitRtrReader : public QWidget {
  Q_OBJECT

 public:
  explicit ctlEmitRtrReader(QWidget* parent = nullptr);
  ~ctlEmitRtrReader() override;

  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem);

  QWidget* picMain() const { return picMain_; }
  QWidget* picNew() const { return picNew_; }
  QWidget* picComm() const { return picComm_; }
  QWidget* picWait() const { return picWait_; }
  QComboBox* cboSession() const { return cboSession_; }
  QLabel* lblSessionDescription() const { return lblSessionDescription_; }
  QComboBox* cboType() const { return cboType_; }
  QPushButton* cmdCreate() const { return cmdCreate_; }
  QComboBox* cboComPort() const { return cboComPort_; }
  QComboBox* cboTimer() const { return cboTimer_; }
  QPushButton* cmdMode() const { return cmdMode_; }
  QLabel* lblInfo() const { return lblInfo_; }

 signals:
  // The chosen session's object id; empty for the new-session entry or when
  // the node lost its network.
  void SessionSelected(const QString& objectId);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  enum class ServiceState { Connecting, Connected, ConnectFailed, Disconnected };

  void Release();
  void FillSessionList();
  void ChooseSession();
  void ShowServiceState(ServiceState state);
  void CreateSession();
  void OnModeClicked();
  void OnPortClicked();
  void OnTimerClicked();
  void OnIntervalChanged(int newValue);
  void OnSessionCreated(const QString& objectId);
  void OnSystemConnected();
  void OnSystemDisconnected();
  QString NewSessionName() const;
  int ChosenInterval() const;

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsEmitRtrData> rtrData_;
  QPointer<OrvikClient2::clsEmitRtrService> service_;
  QList<QMetaObject::Connection> connections_;
  Platform::KeyedCollection<QString> typeKeys_;
  Platform::KeyedCollection<QString> typeCaptions_;
  // Set while the panel fills or selects list entries itself.
  bool filling_ = false;

  QWidget* picMain_;
  QLabel* lblSessionStatic_;
  QComboBox* cboSession_;
  QLabel* lblSessionDescription_;
  QWidget* picNew_;
  QLabel* lblTypeStatic_;
  QComboBox* cboType_;
  QPushButton* cmdCreate_;
  QWidget* picComm_;
  QComboBox* cboComPort_;
  QLabel* lblInterval_;
  QComboBox* cboTimer_;
  QPushButton* cmdMode_;
  QLabel* lblInfo_;
  QWidget* picWait_;
  QLabel* lblWait_;
};

}  // namespace OrvikClientCtrl2
