#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace OrvikClientCtrl2 {

// The start card numbers of the start check's sources: the station memory
// text the operator reviewed, a start-punch file of the station software,
// and a typed number. A text is converted whole before anything is recorded,
// so a failure records nothing.
namespace StartCardSources {

// The reviewed station text: the header line, then "day   ,   time   ,   card".
QString StationText(const QStringList& records);

// The numbers of a converted text, or the failure that stopped it.
struct Numbers {
  QList<int32_t> numbers;
  QString failure;  // empty when every line converted
  bool Ok() const { return failure.isEmpty(); }
};

// Lines after the first of exactly three fields, from the third field; only
// numbers above 0, in line order, duplicates kept.
Numbers FromStationText(const QString& text);
// Lines after the first of exactly five fields, from the second field, with
// no quoting rules (a quoted field gives 0).
Numbers FromFileLines(const QStringList& lines);

// A typed card number: empty when nothing was typed.
struct Typed {
  bool empty = false;
  std::optional<int32_t> number;  // none: not a number a card can carry
};
Typed FromTypedText(const QString& text);

}  // namespace StartCardSources

}  // namespace OrvikClientCtrl2
