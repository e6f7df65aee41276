#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

// What the current printer's driver tells of its page and its papers, for the
// printer setting. The page comes from the current printer; the paper lists
// from the driver of the printer named, in the driver's order, the i-th name
// belonging to the i-th identifier.
namespace GridExtras::CbasPrinter {

// Whole millimetres (halves to even); 0 when there is no printer.
int32_t GetPrinterPaperWidth();
int32_t GetPrinterPaperHeight();
// Empty when the driver lists nothing or the printer is not installed.
QList<int16_t> GetPaperIdList(const QString& deviceName);
QStringList GetPaperNameList(const QString& deviceName);

}  // namespace GridExtras::CbasPrinter
