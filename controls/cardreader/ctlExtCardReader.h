#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "client/readers/OrvikCardReading.h"
#include "controls/cardreader/ReadCardItem.h"

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace OrvikClient2 {
class clsCardData;
class clsClientSystem;
class clsMainData;
class clsPersonalData;
class clsPhysicalCardData;
class clsRunnerData;
}  // namespace OrvikClient2

namespace Platform {
class Timer;
}

namespace OrvikClientCtrl2 {

class clsExtCardReaderProxy;
class ctlCardUserInput;
class ctlOperationView;
class ctlTestCardView;
class frmExtCardReaderHs;

// The reading desk of a card reader that an outside program drives: the
// operator picks the reading mode and (unless the reader listens on a
// socket) the port and connects the program's reader implementation; every
// card it delivers, pushed or polled, is checked by the card manager as a
// test or competitor card and shown. The panel keeps the connection state
// itself: offline, connecting (10 seconds at most) and connected. In
// competition mode a start number can be asked for each card, and the cards
// stored in the device can be loaded in the history window.
class ctlExtCardReader : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kConnectTimeoutMs = 10000;

  explicit ctlExtCardReader(QWidget* parent = nullptr);
  ~ctlExtCardReader() override;

  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* aClientSystem, QObject* aReaderImpl,
                           bool aUseWinsock, bool aSupportHistory);

  OrvikClient2::OrvikCardReadingStatus ReaderState() const { return state_; }
  OrvikClient2::OrvikCardReadingMode Mode() const { return mode_; }
  int32_t PortNumber() const { return port_; }
  QString LatestRunnerObjectId() const { return latestRunnerId_; }
  clsExtCardReaderProxy* Proxy() const { return proxy_; }
  frmExtCardReaderHs* HistoryWindow() const;

  QWidget* picMain() const { return picMain_; }
  QLabel* lblMode() const { return lblMode_; }
  QComboBox* cboMode() const { return cboMode_; }
  QComboBox* cboComPort() const { return cboComPort_; }
  QPushButton* cmdMode() const { return cmdMode_; }
  QLabel* lblInfo() const { return lblInfo_; }
  QPushButton* cmdHistory() const { return cmdHistory_; }
  QWidget* picTestInfo() const { return picTestInfo_; }
  QLabel* lblTestInfo() const { return lblTestInfo_; }
  ctlTestCardView* viewTestCard() const { return viewTestCard_; }
  QWidget* picCompetiotionInfo() const { return picCompetitionInfo_; }
  QLabel* lblCompetitionInfo() const { return lblCompetitionInfo_; }
  QLabel* lblCompetitionResult() const { return lblCompetitionResult_; }
  QLabel* lblCompetitionMemo() const { return lblCompetitionMemo_; }
  QFrame* shpCardMemo() const { return shpCardMemo_; }
  QLabel* lblCompetitionDisqInfo() const { return lblCompetitionDisqInfo_; }
  ctlOperationView* viewCompetitionLog() const { return viewCompetitionLog_; }
  ctlCardUserInput* pnlNumberInput() const { return pnlNumberInput_; }
  Platform::Timer* timCheck() const { return timCheck_; }
  Platform::Timer* timTimeout() const { return timTimeout_; }

 private:
  void PlaceControls();
  void ConnectControls();
  void Release();
  bool UsesSocket() const { return useWinsock_; }

  void OnModeClicked();
  void OnPortClicked();
  void OnWorkingStatusChanged(bool working);
  void OnConnectButton();
  void ConnectReader();
  bool ConfirmMode();
  void DisconnectStep();

  void OnProxyConnected();
  void OnConnectionFailed();
  void OnProxyDisconnected();
  void OnPushedCard(QObject* cardData);
  void OnPoll();
  void OnNumberEntered(const ReadCardItem& cardItem, const OrvikClient2::clsRunnerData* runner);
  void OnMainDataRefreshed();
  void OnHistoryButton();
  void OnClientConnected();
  void OnClientDisconnected();

  void HandleCard(std::shared_ptr<OrvikClient2::clsPhysicalCardData> card, int32_t startNumber);
  void ShowCompetitionResult(int32_t cardNumber, const OrvikClient2::clsRunnerData* runner,
                             const QString& result);
  void ShowInfo(const char* key, const QColor& color);
  void ShowOfflineState();
  void HideModeAreas();
  // A member of the implementation that fails is written to the debug log; false then.
  bool CallReader(const char* routine, const std::function<void()>& call);

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<QObject> readerImpl_;
  QPointer<OrvikClient2::clsMainData> mainData_;
  QPointer<OrvikClient2::clsCardData> cardData_;
  QPointer<OrvikClient2::clsPersonalData> personalData_;
  QPointer<frmExtCardReaderHs> historyWindow_;
  QList<QMetaObject::Connection> connections_;
  clsExtCardReaderProxy* proxy_ = nullptr;
  bool useWinsock_ = false;
  bool supportHistory_ = false;
  bool settingUp_ = false;
  OrvikClient2::OrvikCardReadingStatus state_ = OrvikClient2::ocrsDisconnect;
  OrvikClient2::OrvikCardReadingMode mode_ = OrvikClient2::ocrmNone;
  int32_t port_ = 1;
  bool inputNumber_ = false;
  QString latestRunnerId_;
  int32_t latestCardNumber_ = 0;

  QWidget* picMain_;
  QLabel* lblMode_;
  QComboBox* cboMode_;
  QComboBox* cboComPort_;
  QPushButton* cmdMode_;
  QLabel* lblInfo_;
  QPushButton* cmdHistory_;
  QWidget* picTestInfo_;
  QLabel* lblTestMode_;
  QLabel* lblTestInfo_;
  ctlTestCardView* viewTestCard_;
  QWidget* picCompetitionInfo_;
  QLabel* lblCompetitionInfo_;
  QLabel* lblCompetitionResult_;
  QFrame* shpCardMemo_;
  QLabel* lblCompetitionMemo_;
  QLabel* lblCompetitionDisqInfo_;
  ctlOperationView* viewCompetitionLog_;
  ctlCardUserInput* pnlNumberInput_;
  Platform::Timer* timCheck_;
  Platform::Timer* timTimeout_;
};

}  // namespace OrvikClientCtrl2
