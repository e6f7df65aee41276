#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>

#include "client/readers/OrvikCardReading.h"
#include "client/readers/StartNumberInput.h"
#include "controls/cardreader/ReadCardItem.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

namespace OrvikClient2 {
class CardReadingService;
class clsClientSystem;
class clsEmitReadingService;
class clsMainData;
class clsPersonalData;
class clsPhysicalCardData;
class clsRunnerData;
class clsSIReadingService;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class ctlCardUserInput;
class ctlCheckCardView;
class ctlComPortCombo;
class ctlOperationView;
class ctlTestCardView;

// The card-reading desk of one card system (Emit or SPORTident): the
// operator chooses the reading mode, the port and (Emit) the hardware, and
// connects the process's one reading service of that system; the panel then
// shows the service's state and, for each card it reads, the check, test or
// competitor outcome. The service is shared by every window of the process,
// so the panel never keeps a connection state of its own: it shows what the
// service reports. It writes nothing to the journal or the log; the service
// and the card manager do.
class ctlCardReader : public QWidget, public OrvikClient2::StartNumberInput {
  Q_OBJECT

 public:
  // The card systems a panel can serve.
  static constexpr int kEmitReader = 0;
  static constexpr int kSIReader = 1;

  explicit ctlCardReader(QWidget* parent = nullptr);
  ~ctlCardReader() override;

  // Before DataSet: the mode list then holds the check mode alone.
  void setCheckOnlyFlag(bool value) { checkOnly_ = value; }
  void setViewForExternalReader(bool value);
  void HideInputNumberCheckBox();
  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* ClientSystemObject, int ReadingUnitType);

  // The reading service hands a card waiting for its start number.
  void RequireInputNumber(std::shared_ptr<OrvikClient2::clsSICardData> card) override;
  void RequireEmitInputNumber(std::shared_ptr<OrvikClient2::clsEmitCardData> card) override;

  QString CurrentRunnerObjectId() const { return currentRunnerId_; }
  int32_t CurrentCardNumber() const { return currentCardNumber_; }
  bool IsListHidden() const { return listHidden_; }

  QFrame* picMain() const { return picMain_; }
  QWidget* picReading() const { return picReading_; }
  QWidget* picControl() const { return picControl_; }
  QWidget* picCheckInfo() const { return picCheckInfo_; }
  QWidget* picTestInfo() const { return picTestInfo_; }
  QWidget* picCompetiotionInfo() const { return picCompetitionInfo_; }
  QComboBox* cboMode() const { return cboMode_; }
  ctlComPortCombo* cboComPort() const { return cboComPort_; }
  QRadioButton* optHardware(int index) const { return optHardware_.at(index); }
  QComboBox* cboControlCode() const { return cboControlCode_; }
  QCheckBox* chkSIACRadioReadout() const { return chkSIACRadioReadout_; }
  QPushButton* cmdMode() const { return cmdMode_; }
  QPushButton* cmdMtrManager() const { return cmdMtrManager_; }
  QLabel* lblInfo() const { return lblInfo_; }
  QLabel* lblReading() const { return lblReading_; }
  QLabel* lblBlockNumber() const { return lblBlockNumber_; }
  QLabel* lblEcuInfo() const { return lblEcuInfo_; }
  QLabel* lblCheckInfo() const { return lblCheckInfo_; }
  QLabel* lblTestInfo() const { return lblTestInfo_; }
  QLabel* lblCompetitionInfo() const { return lblCompetitionInfo_; }
  QLabel* lblCompetitionResult() const { return lblCompetitionResult_; }
  QLabel* lblCompetitionDisqInfo() const { return lblCompetitionDisqInfo_; }
  QLabel* lblCompetitionMemo() const { return lblCompetitionMemo_; }
  QFrame* shpCardMemo() const { return shpCardMemo_; }
  QPushButton* cmdShowDetail() const { return cmdShowDetail_; }
  QPushButton* cmdBackupLabel() const { return cmdBackupLabel_; }
  ctlCardUserInput* pnlNumberInput() const { return pnlNumberInput_; }
  ctlCheckCardView* viewCheckCard() const { return viewCheckCard_; }
  ctlOperationView* viewCheckLog() const { return viewCheckLog_; }
  ctlTestCardView* viewTestCard() const { return viewTestCard_; }
  ctlOperationView* viewCompetitionLog() const { return viewCompetitionLog_; }

 signals:
  // The panel changed its own size; its window fits itself around it.
  void Resized();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  enum class NetworkLook { Connected, Disconnected };

  void PlaceControls();
  void ConnectControls();
  void Release();
  void BindService();
  OrvikClient2::CardReadingService* Service() const;
  bool IsEmit() const { return readingUnitType_ == kEmitReader; }
  int SelectedMode() const;
  QString PersonalItem(const char* emitItem, const char* siItem) const;

  void FillModeList();
  void PlaceHardwareOptions();
  void RefreshControlsFromService();
  void ShowModeChoices(int mode);
  void SelectServiceMode();
  void SetHardwareEnabled(bool enabled);
  void ConnectReader();
  void DisconnectReader();
  bool ConfirmMode(int mode);
  void HandToService(int mode);

  void OnServiceConnecting();
  void OnServiceConnected();
  void OnServiceConnectFailed();
  void OnServiceDisconnected();
  void ShowState(const char* infoKey, const QColor& color, bool connecting, bool connected);
  void ShowConnectingState();
  void ShowConnectedState();
  void ShowConnectFailedState();
  void ShowOfflineState();
  void OpenModeArea();
  void HideModeAreas();
  void ClearReadingDisplay();
  void ApplyNetworkLook(NetworkLook look);
  void ReadListHiddenSetting();
  void ArrangeLayout();

  void OnModeClicked();
  void OnPortClicked();
  void OnHardwareClicked();
  void OnConnectButton();
  void OnPersonalChanged(const QString& itemName);

  void OnGettingCardData(int32_t cardNumber);
  void OnGettingBlock(int32_t blockNumber);
  void OnGotCardData();
  void OnEcuFrame(const QString& deviceInfo, double deviceTime, int32_t deviceCode,
                  const QString& messageNumber);
  void OnCheckCard(int32_t cardNumber, const QList<std::shared_ptr<OrvikClient2::clsRunnerData>>& runners,
                   const QString& result);
  void OnTestCard(int32_t cardNumber, const QString& result, const QString& detail);
  void ShowCompetitor(int32_t cardNumber, const OrvikClient2::clsRunnerData* runner,
                      const QString& result);
  void OnRequestInputNumberWindow(OrvikClient2::StartNumberInput*& inputWindow);
  void OnLatestRunnerFound(const QString& cardObjectId, const QString& runnerObjectId);
  void OnLatestRunnerDataRefreshed(const QString& result, const QString& message, bool disqualified);
  void OnNumberEntered(const ReadCardItem& cardItem, const OrvikClient2::clsRunnerData* runner);
  void OnWorkingStatusChanged(bool working);
  void ShowDetail();
  void ShowBackupLabel();
  void ShowMtrManager();

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsEmitReadingService> emitService_;
  QPointer<OrvikClient2::clsSIReadingService> siService_;
  QPointer<OrvikClient2::clsMainData> mainData_;
  QPointer<OrvikClient2::clsPersonalData> personalData_;
  QList<QMetaObject::Connection> connections_;
  int readingUnitType_ = -1;
  bool checkOnly_ = false;
  bool viewForExternalReader_ = false;
  // Set while the panel changes its own lists and options, so that only the
  // operator's choices reach the service.
  bool eventsSuppressed_ = false;
  bool listHidden_ = false;
  bool fittingSize_ = false;
  QString currentRunnerId_;
  int32_t currentCardNumber_ = 0;

  QFrame* picMain_;
  QWidget* picControl_;
  QLabel* lblMode_;
  QComboBox* cboMode_;
  ctlComPortCombo* cboComPort_;
  std::array<QRadioButton*, 3> optHardware_;
  QComboBox* cboControlCode_;
  QCheckBox* chkSIACRadioReadout_;
  QPushButton* cmdMode_;
  QPushButton* cmdMtrManager_;
  QLabel* lblInfo_;
  QWidget* picReading_;
  QFrame* shpReading_;
  QLabel* lblReading_;
  QLabel* lblBlockNumber_;
  QLabel* lblEcuInfo_;
  QWidget* picCheckInfo_;
  QLabel* lblCheckMode_;
  QLabel* lblCheckInfo_;
  QLabel* lblDblClick_;
  ctlCheckCardView* viewCheckCard_;
  ctlOperationView* viewCheckLog_;
  QWidget* picTestInfo_;
  QLabel* lblTestMode_;
  QLabel* lblTestInfo_;
  ctlTestCardView* viewTestCard_;
  QWidget* picCompetitionInfo_;
  QLabel* lblCompetitionInfo_;
  QLabel* lblCompetitionResult_;
  QLabel* lblCompetitionDisqInfo_;
  QFrame* shpCardMemo_;
  QLabel* lblCompetitionMemo_;
  QPushButton* cmdShowDetail_;
  QPushButton* cmdBackupLabel_;
  ctlCardUserInput* pnlNumberInput_;
  ctlOperationView* viewCompetitionLog_;
};

}  // namespace OrvikClientCtrl2
