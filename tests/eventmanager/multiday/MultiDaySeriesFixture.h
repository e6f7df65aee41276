#pragma once

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>

#include "client/multiday/clsMultiDayEntryData.h"
#include "client/multiday/clsMultiDayEventResult.h"
#include "eventmanager/multiday/basMultiDayEntryFile.h"
#include "support/Utf16Text.h"
#include "tests/client/multiday/MultiDaySeriesFolder.h"

namespace OrvikEventManager2::MultiDayTest {

using OrvikClient2::MultiDayTest::Series;

// A series on disk as the organiser keeps it: stage folders D1 to D3 made
// from working copies of the sample event (the series' preceding results in
// each), dated on three consecutive days from 2024-05-08, the sample's first
// three runners carrying entry ids 1 to 3; and the series folder with its
// definition, class, entry and day-1 result files.
struct SeriesFolders {
  QString series;
  QStringList stages;
};

// The CR LF lines of a UTF-16 file with its mark; empty when it cannot be read.
inline QStringList Utf16FileLines(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  return TestSupport::Utf16LeTextAfterMark(bytes).split(QStringLiteral("\r\n"));
}

inline bool ReplaceInUtf16File(const QString& path, const QMap<QString, QString>& lineStarts) {
  QStringList lines = Utf16FileLines(path);
  if (lines.isEmpty()) return false;
  for (QString& line : lines)
    for (auto it = lineStarts.begin(); it != lineStarts.end(); ++it)
      if (line.startsWith(it.key())) line = it.value();
  return OrvikClient2::MultiDayTest::StoreUtf16File(path, lines.join(QStringLiteral("\r\n")));
}

// The sample's start list with an entry id column: runners 101 to 103 get 1 to 3.
inline bool AddEntryIds(const QString& startListPath) {
  QStringList lines = Utf16FileLines(startListPath);
  if (lines.isEmpty()) return false;
  for (int i = 0; i < lines.size(); ++i) {
    if (lines[i].isEmpty()) continue;
    lines[i] += i == 0 ? QStringLiteral(",Entry Id")
                       : (i <= 3 ? QStringLiteral(",%1").arg(i) : QStringLiteral(","));
  }
  return OrvikClient2::MultiDayTest::StoreUtf16File(startListPath, lines.join(QStringLiteral("\r\n")));
}

inline QString StageDate(int day) { return QStringLiteral("2024/05/%1").arg(7 + day, 2, 10, QLatin1Char('0')); }

// Day 1's results of entries 1 to 3: 30, 25 and 40 minutes.
inline QString DayOneResults() {
  QStringList lines;
  const char* times[] = {"0:30:00", "0:25:00", "0:40:00"};
  const int ranks[] = {2, 1, 3};
  for (int k = 0; k < 3; ++k) {
    OrvikClient2::clsMultiDayEventResult result;
    result.setMultiDayEventId(QStringLiteral("D1"));
    result.setMultiDayEntryId(QString::number(k + 1));
    result.setStartNumber(101 + k);
    result.setRunnerName1(QStringLiteral("Runner %1").arg(k + 1));
    result.setClassName(QStringLiteral("M21E"));
    result.setResult(QString::fromLatin1(times[k]));
    result.setRank(ranks[k]);
    lines << result.Expression();
  }
  return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

inline bool MakeSeriesFolders(const QString& root, SeriesFolders& folders) {
  Series series{QStringLiteral("Spring Week"), 3};
  folders.series = root + QStringLiteral("/Series");
  folders.stages.clear();
  if (!QDir().mkpath(folders.series)) return false;
  QString definition = QStringLiteral("MULTI_DAY_EVENT_NAME = Spring Week\r\n");
  for (int day = 1; day <= 3; ++day) {
    const QString id = QStringLiteral("D%1").arg(day);
    const QString stage = root + QStringLiteral("/Stage%1").arg(day);
    if (!QDir().mkpath(stage) || !OrvikClient2::MultiDayTest::MakeStageFolder(stage, series, id))
      return false;
    if (!ReplaceInUtf16File(stage + QStringLiteral("/Event.dat"),
                            {{QStringLiteral("EVENT_DATE"), QStringLiteral("EVENT_DATE = ") + StageDate(day)},
                             {QStringLiteral("EVENT_NAME_1"), QStringLiteral("EVENT_NAME_1 = Spring Day %1").arg(day)},
                             // The event id starts with the event's date.
                             {QStringLiteral("EVENT_ID"),
                              QStringLiteral("EVENT_ID = ") + QString(StageDate(day)).remove(u'/') +
                                  QStringLiteral("48291%1").arg(day)}}) ||
        !AddEntryIds(stage + QStringLiteral("/Startlist.dat")))
      return false;
    folders.stages << stage;
    definition += QStringLiteral("SINGLE_EVENT:%1 = %2\r\nSINGLE_EVENT_NAME:%1 = Spring Day %3\r\n"
                                 "SINGLE_EVENT_DATE:%1 = %4\r\nSINGLE_EVENT_DISPLAY_NAME:%1 = Day %3\r\n")
                      .arg(id, stage, QString::number(day), StageDate(day));
  }
  definition += QStringLiteral(
      "RESULT_CALC_METHOD_NAME = simple-time\r\nRESULT_CALC_METHOD_STYLE = \r\n"
      "RESULT_CALC_METHOD_INCLUDE_OTHER_CLASS = false\r\nRESULT_CALC_METHOD_INCLUDE_RACE_COUNT = all\r\n");
  QFile classFile(folders.series + QStringLiteral("/MultiDayClass.dat"));
  if (!classFile.open(QIODevice::WriteOnly) || classFile.write("Class\r\nM21E\r\n") != 13) return false;
  classFile.close();
  for (const auto& entry : *series.entries)
    for (int day = 1; day <= 3; ++day) entry->EventEntryTable().Add(true, QStringLiteral("D%1").arg(day));
  basEventManager::WriteMultiDayEntryFile(*series.entries, {"D1", "D2", "D3"},
                                          folders.series + QStringLiteral("/MultiDayEntry.dat"), true, true);
  return OrvikClient2::MultiDayTest::StoreUtf16File(folders.series + QStringLiteral("/MultiDayEvent.dat"),
                                                    definition) &&
         OrvikClient2::MultiDayTest::StoreUtf16File(folders.series + QStringLiteral("/MultiDayResult_D1.dat"),
                                                    DayOneResults());
}

// The visible top-level windows of one class.
template <class T>
QList<T*> ShownWindows() {
  QList<T*> found;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* window = qobject_cast<T*>(widget); window && window->isVisible()) found << window;
  return found;
}

// Every file below `folder` with a digest of its bytes, to compare trees.
inline QMap<QString, QByteArray> TreeDigest(const QString& folder) {
  QMap<QString, QByteArray> digest;
  QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
      digest.insert(QDir(folder).relativeFilePath(path),
                    QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1));
  }
  return digest;
}

// The files added, removed or changed between two digests of a tree.
inline QStringList ChangedFiles(const QMap<QString, QByteArray>& before,
                                const QMap<QString, QByteArray>& after) {
  QStringList changed;
  for (auto it = before.begin(); it != before.end(); ++it)
    if (after.value(it.key()) != it.value()) changed << it.key();
  for (auto it = after.begin(); it != after.end(); ++it)
    if (!before.contains(it.key())) changed << it.key();
  return changed;
}

}  // namespace OrvikEventManager2::MultiDayTest
