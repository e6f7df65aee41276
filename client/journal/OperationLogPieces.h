#pragma once

#include <QString>
#include <QStringList>

namespace OrvikClient2 {
class clsRunnerData;
}

// The pieces the operation log's entries are written with. Pieces are
// joined with one space; an empty piece keeps its spaces, so the reader
// sees where a value was empty.
namespace OrvikClient2::OperationLogPieces {

// The text of a "RES_" key; empty for a missing key.
QString Res(const char* key);
QString Join(const QStringList& pieces);
// The runner's start number as "(007)".
QString StartNumber(const clsRunnerData& runner);
// The text standing between an old and a new value.
QString Arrow();
// A time of day as "h:nn:ss".
QString TimeOfDay(double time);
// As TimeOfDay, but a value of one to four days counts its hours on past 24.
QString TimeOverDay(double time);
// A date and time as "yyyy/mm/dd hh:nn:ss".
QString DateTime(double dateTime);
// A whole number in plain decimal.
QString Number(int64_t value);

}  // namespace OrvikClient2::OperationLogPieces
