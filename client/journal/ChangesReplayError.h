#pragma once

#include <QString>

namespace OrvikClient2 {

// A journal line that a receiver failed on. The replay goes on with the next
// line and collects these, so that the program can show them all in one
// window instead of stopping the replay with a box per line.
struct ChangesReplayError {
  QString Description;
  // 0-based index of the line in the replayed journal or batch.
  int LineIndex = 0;
  // The line as trimmed for the replay.
  QString LineData;

  // The description, a line break, the index, a colon, two spaces and the line.
  QString MessageText() const {
    return Description + QLatin1Char('\n') + QString::number(LineIndex) + QStringLiteral(":  ") +
           LineData;
  }
};

}  // namespace OrvikClient2
