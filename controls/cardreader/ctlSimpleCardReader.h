#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "client/readers/OrvikCardReading.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace OrvikClient2 {
class clsCardReader;
class clsClientSystem;
class clsConfigData;
class clsPhysicalCardData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class ctlComPortCombo;

// The hardware option of a simple card reader.
enum OrvikSimpleReaderType {
  osrtEmitReadingUnit = 0,
  osrtEmitMtr = 1,
  osrtSportIdent = 2,
};

// A compact card reader that any window places to read cards of its own:
// the operator picks the hardware and the port, one button connects and
// disconnects, a status line shows the connection, and the host receives
// the cards as they are read. The cards are raw: nothing is recorded and no
// card reaches the card manager; the host decides what a card means. The
// choice of port and hardware is kept per user and restored once the host
// hands over its client system. The control keeps its design size, wider
// only where its texts need it.
class ctlSimpleCardReader : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QColor BackColor READ BackColor WRITE setBackColor)
  Q_PROPERTY(int ReaderType READ ReaderType WRITE setReaderType)
  Q_PROPERTY(bool UseMtrManagerButton READ UseMtrManagerButton WRITE setUseMtrManagerButton)
  Q_PROPERTY(bool NoBeep READ NoBeep WRITE setNoBeep)
  Q_PROPERTY(bool CardNumberOnly READ CardNumberOnly WRITE setCardNumberOnly)

 public:
  static constexpr int kWidthTwips = 6300;
  static constexpr int kHeightTwips = 750;

  explicit ctlSimpleCardReader(QWidget* parent = nullptr);
  ~ctlSimpleCardReader() override;

  OrvikClient2::OrvikCardReadingStatus ConnectionStatus() const;
  // Connects with the chosen hardware and port; stores nothing.
  void Connect();
  Q_INVOKABLE void Disconnect();
  // Hands the client system to the card reader and restores the stored choice.
  Q_INVOKABLE void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);
  QColor BackColor() const { return backColor_; }
  void setBackColor(const QColor& color);
  // 0 to 2; another value throws Platform::RuntimeError and changes nothing.
  void setReaderType(int value);
  // The selected option; 0 when none is.
  int ReaderType() const;
  int ComPort() const;
  // 0 is taken as 1; the chooser's errors reach the caller.
  void SetComPort(int NewValue, bool aForce);
  bool IsValid(int aComPort) const;
  bool UseMtrManagerButton() const { return useMtrManagerButton_; }
  // Takes effect at the next Connected.
  void setUseMtrManagerButton(bool value) { useMtrManagerButton_ = value; }
  OrvikClient2::clsCardReader* CardReaderObject() const { return cardReader_.get(); }
  bool NoBeep() const;
  void setNoBeep(bool value);
  bool CardNumberOnly() const;
  void setCardNumberOnly(bool value);

  QRadioButton* optHardware(int index) const { return optHardware_.at(index); }
  ctlComPortCombo* cboComPort() const { return cboComPort_; }
  QPushButton* cmdMode() const { return cmdMode_; }
  QPushButton* cmdMtrManager() const { return cmdMtrManager_; }
  QLabel* lblInfo() const { return lblInfo_; }

 signals:
  void Connecting();
  void ConnectFailed();
  void Connected();
  void Disconnected();
  void GettingCardData(int32_t CardNumber);
  void GotCardData(std::shared_ptr<OrvikClient2::clsPhysicalCardData> PysicalCardData);
  void MtrManagerClicked();

 private:
  void PlaceControls();
  OrvikClient2::clsConfigData* Settings() const;
  void SelectOption(int index);
  void SetInputsEnabled(bool enabled);
  void ShowState(const char* infoKey, const QColor& color);
  void OnModeClicked();
  void OnReaderConnecting();
  void OnReaderConnected();
  void OnReaderConnectFailed();
  void OnReaderDisconnected();

  QList<QRadioButton*> optHardware_;
  ctlComPortCombo* cboComPort_;
  QPushButton* cmdMode_;
  QPushButton* cmdMtrManager_;
  QLabel* lblInfo_;
  std::unique_ptr<OrvikClient2::clsCardReader> cardReader_;
  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QColor backColor_{224, 224, 224};
  bool useMtrManagerButton_ = false;
  // Set while the control changes its own options.
  bool selecting_ = false;
};

}  // namespace OrvikClientCtrl2
