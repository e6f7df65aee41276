#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <vector>

#include "client/base/clsEmitCardData.h"
#include "platform/DateSerial.h"

namespace OrvikClient2::Testing {

// A time of day or card time in days.
inline double Hms(int hours, int minutes, int seconds) {
  return Platform::DateSerial::FromTime(hours, minutes, seconds);
}

// The unit codes of the card's punches in order.
inline std::vector<int> Codes(const clsEmitCardData& card) {
  std::vector<int> codes;
  for (int i = 1; i <= card.PunchCount(); ++i) codes.push_back(card.UnitCode(i));
  return codes;
}

// A date and time as a date value.
inline double DateTime(int year, int month, int day, int hours, int minutes, int seconds) {
  return *Platform::DateSerial::FromDate(year, month, day) + Hms(hours, minutes, seconds);
}

// Builds a reading unit's card frame (217 bytes, element 0 is position 1) as
// the reading service hands it over after its checks.
class EmitFrameBuilder {
 public:
  EmitFrameBuilder() : frame_(217, '\0') {
    frame_[0] = '\xFF';
    frame_[1] = '\xFF';
    Text(161, 192, QString());
    Text(193, 216, QString());
  }
  EmitFrameBuilder& CardNumber(int number) {
    Set(3, number & 0xFF);
    Set(4, (number >> 8) & 0xFF);
    Set(5, (number >> 16) & 0xFF);
    return *this;
  }
  EmitFrameBuilder& Production(int week, int yearDigits) {
    Set(7, week);
    Set(8, yearDigits);
    return *this;
  }
  // Slot 1 to 50: a code and the card time in whole seconds.
  EmitFrameBuilder& Slot(int slot, int code, int seconds) {
    Set(3 * slot + 8, code);
    Set(3 * slot + 9, seconds & 0xFF);
    Set(3 * slot + 10, (seconds >> 8) & 0xFF);
    return *this;
  }
  // Fills slots 1, 2, ... in order.
  EmitFrameBuilder& Punches(const std::vector<std::pair<int, int>>& codeAndSeconds) {
    int slot = 1;
    for (const auto& [code, seconds] : codeAndSeconds) Slot(slot++, code, seconds);
    return *this;
  }
  EmitFrameBuilder& SystemText(const QString& text) { return Text(161, 192, text); }
  EmitFrameBuilder& Display(const QString& text) { return Text(193, 216, text); }
  EmitFrameBuilder& Byte(int position, int value) {
    Set(position, value);
    return *this;
  }
  QByteArray Build() const { return frame_; }

 private:
  void Set(int position, int value) { frame_[position - 1] = static_cast<char>(value); }
  // Space-padded like the card's own text fields.
  EmitFrameBuilder& Text(int first, int last, const QString& text) {
    const QByteArray bytes = text.toLatin1();
    for (int position = first; position <= last; ++position) {
      const int index = position - first;
      Set(position, index < bytes.size() ? static_cast<unsigned char>(bytes[index]) : ' ');
    }
    return *this;
  }

  QByteArray frame_;
};

// The lines of a fixture under tests/fixtures/emit, without "#" comment lines.
inline QStringList FixtureLines(const QString& name) {
  // CTest runs the tests in the tests folder, which holds the fixtures too.
  const QString root = qEnvironmentVariable("ORVIK_FIXTURES", QStringLiteral("fixtures"));
  QFile file(root + QStringLiteral("/emit/") + name);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QStringList lines;
  for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
    if (!line.isEmpty() && !line.startsWith(QLatin1Char('#'))) lines << line;
  }
  return lines;
}

// A card frame written as hexadecimal bytes.
inline QByteArray HexFixture(const QString& name) {
  return QByteArray::fromHex(FixtureLines(name).join(QLatin1Char(' ')).toLatin1());
}

}  // namespace OrvikClient2::Testing
