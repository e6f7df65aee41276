/*
 * Collects which of the ports COM1 to COM16 exist from two independent queries and turns the
 * result into a list for choosing one. Both queries reduce their texts to a port number and a
 * description and meet in SetFound, which drops numbers outside the range. The scan is a plain
 * value, a snapshot that later device changes don't touch.
 */
#include "controls/cardreader/ComPortScan.h"

#include <exception>
#include <functional>

#include "controls/cardreader/SerialPortInfoSource.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"

namespace OrvikClientCtrl2 {

namespace {

const QString kComPrefix = QStringLiteral("COM");

// The management interface is optional: a query that fails counts as one
// that found nothing.
void IgnoringFailure(const std::function<void()>& query) {
  try {
    query();
  } catch (const std::exception&) {
  }
}

}  // namespace

// Each query has its own guard, so a failure of the first doesn't prevent the second. Their order
// matters: SetFound overwrites, so the plug-and-play names must come last to win.
ComPortScan ComPortScan::Scan(SerialPortInfoSource& source) {
  ComPortScan scan;
  IgnoringFailure([&] {
    for (const SerialPortInfoSource::SerialPort& port : source.SerialPorts())
      scan.AddSerialPort(port.deviceId, port.description);
  });
  IgnoringFailure([&] {
    for (const QString& name : source.PlugAndPlayNames()) scan.AddPlugAndPlayName(name);
  });
  return scan;
}

QString ComPortScan::Description(int portNumber) const {
  return InRange(portNumber) ? descriptions_[portNumber] : QString();
}

// With only COM3 found, the list reads COM3 with its description, then COM1, COM2, COM4 and on to
// COM16. Unfound ports stay selectable.
QList<ComPortScan::Entry> ComPortScan::Entries(bool addEmpty) const {
  QList<Entry> entries;
  if (addEmpty) entries.append({kNoPort, QString()});
  for (int number = kFirstPort; number <= kLastPort; ++number)
    if (found_[number])
      entries.append({number, kComPrefix + QString::number(number) + QStringLiteral(" : ") +
                                  descriptions_[number]});
  for (int number = kFirstPort; number <= kLastPort; ++number)
    if (!found_[number]) entries.append({number, kComPrefix + QString::number(number)});
  return entries;
}

// Blanks are removed everywhere, not just in front, so "1 2" is read as 12. The fallback 0 lies
// below the first port, and SetFound therefore ignores it.
int ComPortScan::LeadingPortNumber(const QString& text) {
  QString digits = text;
  digits.remove(u' ').remove(u'\t');
  return Platform::Rounding::ToLongHalfEven(Platform::NumberText::LeadingNumber(digits))
      .value_or(0);
}

// "COM3": the upper-case prefix, then the number.
void ComPortScan::AddSerialPort(const QString& deviceId, const QString& description) {
  if (deviceId.size() <= kComPrefix.size() || !deviceId.startsWith(kComPrefix)) return;
  SetFound(LeadingPortNumber(deviceId.mid(kComPrefix.size())), description);
}

// "USB Serial Port (COM4)": the number after the first upper-case "COM"; the
// bracketed port name is no part of the description.
void ComPortScan::AddPlugAndPlayName(const QString& name) {
  const qsizetype at = name.indexOf(kComPrefix);
  if (at < 0) return;
  // For "USB Serial Port (COM4)" the rest is "4)", which gives 4; removing "(COM4)" and trimming
  // leaves "USB Serial Port".
  const int number = LeadingPortNumber(name.mid(at + kComPrefix.size()));
  QString description = name;
  description.remove(QStringLiteral("(COM%1)").arg(number));
  SetFound(number, description.trimmed());
}

void ComPortScan::SetFound(int portNumber, const QString& description) {
  if (!InRange(portNumber)) return;
  found_[portNumber] = true;
  descriptions_[portNumber] = description;
}

}  // namespace OrvikClientCtrl2
