#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace OrvikClientCtrl2 {

// The lap boxes' texts and the lap values of a manual lap edit: a lap is
// typed seconds first (130 is 1:30), "?" marks a skipped lap, "X" a
// disqualifying one, and an empty box has no lap.
class clsLapEntry {
 public:
  // The text a box shows for what was typed: trimmed, upper case, a time
  // rewritten in the lap form (n:ss, nn:ss or h:nn:ss); none when the text
  // is no lap at all.
  static std::optional<QString> Normalised(const QString& typed);
  // The lap value of a box's text, in the encoding of the lap list; a text
  // that is no lap counts as no lap.
  static double Value(const QString& text);
  // The sum of the boxes' lap times; marks and empty boxes add nothing.
  static double Total(const QStringList& texts);
  // The result less the laps' total as h:nn:ss, with a "-" when the laps
  // add up to a second or more beyond the result; a runner without a
  // result (a negative record time) counts as 0.
  static QString Difference(double recordTime, double total);

 private:
  // A typed time as a lap time; none when the text reads as no time.
  static std::optional<double> LapTime(const QString& text);
};

}  // namespace OrvikClientCtrl2
