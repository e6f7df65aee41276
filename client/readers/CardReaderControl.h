#pragma once

#include <QObject>
#include <QString>
#include <cstdint>

#include "client/readers/OrvikCardReading.h"

namespace OrvikClient2 {

// What the SPORTident and Emit reader controls share: the serial port they
// drive, the connection status, whether a card is read for its number only,
// and the connect button whose caption follows the status.
class CardReaderControl : public QObject {
  Q_OBJECT

 public:
  OrvikCardReadingStatus ConnectionStatus() const { return status_; }
  int ComPort() const { return comPort_; }
  // 0 is taken as 1.
  void setComPort(int value) { comPort_ = value == 0 ? 1 : value; }
  bool CardNumberOnly() const { return cardNumberOnly_; }
  void setCardNumberOnly(bool value) { cardNumberOnly_ = value; }
  QString ConnectString() const { return connectString_; }
  void setConnectString(const QString& value);
  QString DisconnectString() const { return disconnectString_; }
  void setDisconnectString(const QString& value);
  // What the control's button shows.
  QString ButtonCaption() const { return buttonCaption_; }
  bool ButtonEnabled() const { return buttonEnabled_; }

  // Does nothing unless disconnected.
  virtual void Connect() = 0;
  virtual void Disconnect() = 0;
  // The button: Disconnect unless disconnected, else Connect.
  void ClickButton();

 signals:
  void Connecting();
  void ConnectFailed();
  void Connected();
  void Disconnected();
  void GettingCardData(int32_t CardNumber);

 protected:
  explicit CardReaderControl(QObject* parent) : QObject(parent) {}

  // The button's caption for the status as it is now.
  void RefreshCaption();

  OrvikCardReadingStatus status_ = ocrsDisconnect;
  int comPort_ = 1;
  bool cardNumberOnly_ = false;
  bool buttonEnabled_ = true;

 private:
  QString connectString_ = QStringLiteral("Connect");
  QString disconnectString_ = QStringLiteral("Disconnect");
  QString buttonCaption_ = connectString_;
};

}  // namespace OrvikClient2
