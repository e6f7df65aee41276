/*
 * Plays a serial line in memory: written bytes pass through the device function, and its answer
 * joins the same input buffer that Feed fills, until ReadAll empties it.
 */
#include "platform/MemorySerialPort.h"

#include "platform/RuntimeError.h"

namespace Platform {

bool MemorySerialPort::Open(int portNumber, const QString& settings) {
  settings_ = settings;
  openings << QStringLiteral("open %1 %2").arg(portNumber).arg(settings);
  // A refused opening is still logged, and it leaves open_ and any waiting input as they were.
  if (failOpen) return false;
  open_ = true;
  input_.clear();
  return true;
}

void MemorySerialPort::Close() {
  if (open_) openings << QStringLiteral("close");
  open_ = false;
}

qint64 MemorySerialPort::BytesWaiting() {
  if (failRead || !open_)
    throw RuntimeError(ErrorCode::FileError, QStringLiteral("The serial port is gone"));
  return input_.size();
}

QByteArray MemorySerialPort::ReadAll() {
  const QByteArray taken = input_;
  input_.clear();
  return taken;
}

bool MemorySerialPort::Write(const QByteArray& bytes) {
  if (!open_) return false;
  if (device_) input_ += device_(bytes);
  return true;
}

}  // namespace Platform
