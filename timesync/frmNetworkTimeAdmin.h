#pragma once

#include <QDateTime>
#include <QDialog>
#include <QPointer>
#include <QString>
#include <memory>

#include "platform/KeyedCollection.h"
#include "platform/Timer.h"

class QAction;
class QComboBox;
class QLabel;
class QMenuBar;
class QPushButton;
class QWidget;

namespace OrvikClient2 {
class clsClientSystem;
class clsNetworkData;
class clsNetworkSystem;
class clsNetworkTreeData;
}  // namespace OrvikClient2

namespace OrvikTimeSync2 {

// Measures how far this computer's clock is from a base computer's of the
// event network and, on Sync, sets this computer's clock to the base time.
// The window follows its client system only through the system event
// listener's notices (Notice), never through the client system's signals.
class frmNetworkTimeAdmin : public QDialog {
  Q_OBJECT

 public:
  static constexpr qint64 kDisplayMs = 50;
  static constexpr qint64 kNextCycleMs = 3000;
  static constexpr qint64 kTimeOutMs = 3000;
  // The offset while there is no answer to go by.
  static constexpr qint32 kNoValue = 9999999;
  static constexpr int kAnswersBeforeSync = 2;
  static constexpr int kAnswerCountCap = 10;

  // `commandLine`: the connection expression; empty opens the connect dialog.
  explicit frmNetworkTimeAdmin(const QString& commandLine, QWidget* parent = nullptr);
  ~frmNetworkTimeAdmin() override;

  // Creates and starts the client system.
  void Init();
  // Called by the system event listener for every relayed event.
  void Notice(const QString& SourceName, const QString& EventName);

  // Base clock minus this clock from a "ComputerTime" answer, read half way
  // through the round trip, folded across midnight into +-12 hours; kNoValue
  // for an answer that is not a time of day in milliseconds.
  static qint32 OffsetOfAnswer(const QString& answer, qint64 roundTripMs, int localMsOfDay);
  // "hh:mm:ss" of a time of day in seconds (wrapped at 24 hours).
  static QString ClockText(qint64 secondsOfDay);
  // This computer's time and its difference from the base clock: "12:00:05 (+250ms)"
  // when this computer is 250 ms ahead.
  static QString LocalText(int localMsOfDay, qint32 offsetMs);
  // The base computer's next whole second after `localNow` as a local date
  // and time, and how long until it comes.
  static QDateTime NextBaseSecond(const QDateTime& localNow, qint32 offsetMs, qint64* waitMs);

  qint32 TimeOffset() const { return timeOffset_; }
  int AnswerCount() const { return answerCount_; }
  qint32 CurrentRequestID() const { return currentRequestID_; }
  OrvikClient2::clsClientSystem* ClientSystem() const { return clientSystem_.get(); }
  QComboBox* RemoteCombo() const { return cboRemote_; }
  QPushButton* SyncButton() const { return cmdSync_; }
  QPushButton* CloseButton() const { return cmdClose_; }
  QLabel* RemoteLabel() const { return lblRemote_; }
  QLabel* LocalLabel() const { return lblLocal_; }
  QLabel* MessageLabel() const { return lblMessage_; }
  QWidget* MainPanel() const { return picMain_; }
  QAction* ConnectAction() const { return mnuNetworkConnect_; }
  QAction* DisconnectAction() const { return mnuNetworkDisconnect_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Escape closes the window like the close button.
  void reject() override { close(); }

 private:
  class Receiver;

  void ShowOffline();
  void FillBaseComputerList();
  void SelectBaseComputer();
  void ShowWaiting();
  void SendTimeRequest();
  void ReceiveTimeAnswer(qint32 requestID, const QString& answer);
  void OnTimeOut();
  void OnNextCycle();
  void RefreshDisplay();
  void Sync();
  void SetClockAt(const QDateTime& target, qint32 offsetMs);
  void Terminate();

  QString commandLine_;
  std::unique_ptr<OrvikClient2::clsClientSystem> clientSystem_;
  std::shared_ptr<Receiver> receiver_;
  QPointer<OrvikClient2::clsNetworkSystem> networkSystem_;
  QPointer<OrvikClient2::clsNetworkTreeData> networkTree_;
  QPointer<OrvikClient2::clsNetworkData> networkData_;
  // The node address of each other computer, keyed by its name, in the
  // combo box's order.
  Platform::KeyedCollection<QString> baseComputerList_;
  QString targetComputer_;
  QString targetNodeAddress_;
  qint32 timeOffset_ = kNoValue;
  int answerCount_ = 0;
  qint32 currentRequestID_ = -1;
  qint64 requestTick_ = 0;

  QMenuBar* menuBar_;
  QAction* mnuNetworkConnect_;
  QAction* mnuNetworkDisconnect_;
  QLabel* lblOffline_;
  QWidget* picMain_;
  QLabel* lblBaseServer_;
  QComboBox* cboRemote_;
  QLabel* lblRemote_;
  QLabel* lblThisComputer_;
  QLabel* lblLocal_;
  QLabel* lblMessage_;
  QPushButton* cmdSync_;
  QPushButton* cmdClose_;
  Platform::Timer timer1_;
  Platform::Timer timNextCycle_;
  Platform::Timer timTimeOut_;
  Platform::Timer timSetClock_;
};

}  // namespace OrvikTimeSync2
