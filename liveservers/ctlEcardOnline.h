#pragma once

#include <QWidget>
#include <array>
#include <memory>

#include "platform/SerialPort.h"
#include "platform/Timer.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace EmitLive {

// One Emit reading unit on one serial port: polls the port, undoes the
// unit's XOR, finds the header at the start of each card's data and reports
// each new card number. It can pass a command text to the unit and trace
// every received byte to "Debug.log".
class ctlEcardOnline : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kPollMs = 5;

  explicit ctlEcardOnline(QWidget* parent = nullptr);

  bool IsConnected() const { return connected_; }
  void Connect();
  void DisConnect();
  // 0 when no entry of the port list is selected.
  int ComPort() const;
  // Up to 16 selects that entry (0: none); above 16 is ignored; a negative
  // number raises InvalidArgument.
  void setComPort(int port);
  void Output(const QString& value);
  // The folder of the trace file "Debug.log".
  void setDebugFolder(const QString& folder) { debugFolder_ = folder; }

  QString StatusText() const;
  QCheckBox* DebugBox() const { return chkDebug_; }
  QComboBox* PortList() const { return cboComPort_; }
  QPushButton* ModeButton() const { return cmdMode_; }
  // Takes received bytes as one poll does.
  void TakeBytes(const QByteArray& bytes);

 signals:
  void ComPortChanged(int NewPortNumber);
  void Connected();
  void DisConnected();
  void Reading(int EcardNo);

 private:
  void Poll();
  void TakeHeaderByte(uint8_t decoded);
  void Trace(uint8_t received, uint8_t decoded, QByteArray& lines);
  void StartTrace();
  void AppendDebugFile(const QByteArray& bytes);
  void SetStatus(const QString& text, const char* color);

  QComboBox* cboComPort_;
  QPushButton* cmdMode_;
  QLabel* lblInfo_;
  QCheckBox* chkDebug_;
  Platform::Timer pollTimer_;
  std::unique_ptr<Platform::SerialPort> port_;
  bool connected_ = false;
  bool portListGuard_ = false;
  std::array<uint8_t, 10> window_{};
  int position_ = 0;
  int lastCardNumber_ = 0;
  int traceCount_ = 0;
  QString traceReceivedHex_, traceReceivedText_, traceDecodedHex_, traceDecodedText_;
  QString debugFolder_;
};

}  // namespace EmitLive
