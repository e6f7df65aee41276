#pragma once

#include <QString>
#include <QStringList>

// The design numbers serial ports from 1 (COM1, COM2, ...). Here a number
// stands for a device path: the one set for it in this process, else the
// environment variable ORVIK_SERIAL_PORT_<number>, else the number-th serial
// device of the computer in the order of their paths.
namespace Platform::SerialPortDevices {

// Empty when the number has no device.
QString DevicePath(int portNumber);
// The devices of the numbers 1 to highestPortNumber, entry n - 1 for number
// n, as DevicePath gives them, with the computer's devices listed only once.
QStringList DevicePaths(int highestPortNumber);
// Sets the device of a number for this process; an empty path returns the
// number to the system's order.
void SetDevicePath(int portNumber, const QString& path);

}  // namespace Platform::SerialPortDevices
