/*
 * Sorts port errors into lost lines and others, and closes a watched port on a loss.
 */
#include "platform/SerialLineLoss.h"

namespace Platform {

bool IsSerialLineLost(QSerialPort::SerialPortError error) {
  return error == QSerialPort::ResourceError || error == QSerialPort::ReadError ||
         error == QSerialPort::WriteError;
}

void WatchSerialLineLoss(QSerialPort& port, std::function<void()> lost) {
  QObject::connect(&port, &QSerialPort::errorOccurred, &port,
                   [&port, lost = std::move(lost)](QSerialPort::SerialPortError error) {
                     // An error that arrives after the close finds the port shut, so one loss does
                     // not run `lost` twice.
                     if (!IsSerialLineLost(error) || !port.isOpen()) return;
                     port.close();
                     lost();
                   });
}

}  // namespace Platform
