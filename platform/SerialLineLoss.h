#pragma once

#include <QSerialPort>
#include <functional>

namespace Platform {

// Whether a port error means the line itself is gone: a USB adapter pulled
// (ResourceError) or a terminal hung up, which Qt reports as ReadError or
// WriteError.
bool IsSerialLineLost(QSerialPort::SerialPortError error);

// Follows `port` for the loss of its line. A hung-up terminal stays readable
// with nothing to read, so an open port would wake the event loop without
// end: on a loss the port is closed at once, then `lost` runs. Every user of
// a QSerialPort watches it through here.
void WatchSerialLineLoss(QSerialPort& port, std::function<void()> lost);

}  // namespace Platform
