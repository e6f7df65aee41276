#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

// What a printer's driver tells of its paper, for the printer choices of
// the print windows. A printer is named by its device name and asked through
// the installed printer devices (Platform::PrinterDevices::Current()).
// Not the client library's module of the same name.
namespace OrvikClientCtrl2::basPrintManager {

// A driver's paper name record holds this many characters.
inline constexpr int kPaperNameLength = 64;

// The physical page of the printer's current paper in whole millimetres; 0
// when the printer is not installed or its driver answers nothing.
int32_t GetPhysicalPaperWidth(const QString& deviceName);
int32_t GetPhysicalPaperHeight(const QString& deviceName);
// The paper numbers the driver supports, and their names in the same order
// (each cut before a NUL and at kPaperNameLength characters); empty when the
// driver answers nothing.
QList<int16_t> GetPaperIdList(const QString& deviceName);
QStringList GetPaperNameList(const QString& deviceName);

}  // namespace OrvikClientCtrl2::basPrintManager
