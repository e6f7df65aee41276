#pragma once

#include <QListWidget>
#include <QString>
#include <QStringList>

#include "client/journal/clsChangesData.h"
#include "controls/shell/SampleEventNodes.h"

namespace OrvikClientCtrl2::ShellTest {

// What the tests of the report and line views record and read: passings and finishes
// by start number, at times of day in seconds, and the lines a list shows.
inline QString RunnerOf(int startNumber) {
  return QStringLiteral("RUNNER_%1").arg(startNumber);
}
inline void PassPoint(OrvikClient2::clsChangesData& journal, int startNumber, const char* point,
                      int secondsOfDay) {
  journal.AddGotIntermediateTime(RunnerOf(startNumber),
                                 QStringLiteral("POINT_") + QLatin1String(point),
                                 secondsOfDay * kSecond);
}
inline void Finish(OrvikClient2::clsChangesData& journal, int startNumber, int minutes,
                   int finishSecondsOfDay) {
  journal.AddGotPrimaryTime(RunnerOf(startNumber), QStringLiteral("OK"), minutes * 60 * kSecond, 0,
                            finishSecondsOfDay * kSecond, 0);
}
inline QStringList ListLines(const QListWidget& list) {
  QStringList lines;
  for (int row = 0; row < list.count(); ++row) lines << list.item(row)->text();
  return lines;
}

}  // namespace OrvikClientCtrl2::ShellTest
