#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>

#include "support/Utf16Text.h"

namespace TestSupport {

// Copies the sample event of the source tree into `folder` (which exists) and
// returns the names of its files; empty when a file could not be copied.
inline QStringList CopyDemoEvent(const QString& folder) {
  const QDir sample(QString::fromLocal8Bit(qgetenv("ORVIK_SOURCE_DIR")) +
                    QStringLiteral("/samples/DemoEvent"));
  const QStringList names = sample.entryList(QDir::Files);
  for (const QString& name : names)
    if (!QFile::copy(sample.filePath(name), folder + u'/' + name)) return {};
  return names;
}

// The sample's journal of its race day: the relay legs read at the finish.
inline const char* const kDemoJournal = "Changes.dat";

// A copy of the sample event before its race: without its journal, for the
// tests of an event that has no results yet. The names of its files; empty
// when a file could not be copied.
inline QStringList CopyDemoEventBeforeRace(const QString& folder) {
  QStringList names = CopyDemoEvent(folder);
  if (names.removeOne(QLatin1String(kDemoJournal)) &&
      !QFile::remove(folder + u'/' + QLatin1String(kDemoJournal)))
    return {};
  return names;
}

// Rewrites a UTF-16 table of the copy in `folder` line by line: `edit` returns
// the line to keep (changed or not) or nothing to drop it. False when the
// table could not be read or written.
template <class Edit>
bool EditTableLines(const QString& folder, const char* table, Edit edit) {
  QFile file(folder + u'/' + QLatin1String(table));
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = file.readAll();
  file.close();
  QString text = TestSupport::Utf16LeTextAfterMark(bytes);
  QStringList kept;
  for (const QString& line : text.split(QStringLiteral("\r\n")))
    if (const std::optional<QString> keptLine = edit(line)) kept << *keptLine;
  text = kept.join(QStringLiteral("\r\n"));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  file.write(bytes.left(2));
  file.write(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
  return true;
}

// Takes the tables `tables` and the classes `classes` with their competitors
// out of a copy of the sample in `folder` whose files are `names`. The names
// left; empty when a table could not go.
inline QStringList WithoutClasses(const QString& folder, QStringList names,
                                  std::initializer_list<const char*> tables,
                                  std::initializer_list<const char*> classes) {
  if (names.isEmpty()) return names;
  for (const char* name : tables) {
    QFile::remove(folder + u'/' + QLatin1String(name));
    names.removeAll(QLatin1String(name));
  }
  const auto ofClass = [&](const QString& line) {
    for (const char* name : classes)
      if (line.startsWith(QLatin1String(name) + u',') ||
          line.contains(u',' + QLatin1String(name) + u','))
        return true;
    return false;
  };
  for (const char* table : {"Class.dat", "Startlist.dat"})
    if (!EditTableLines(folder, table, [&](const QString& line) -> std::optional<QString> {
          if (ofClass(line)) return std::nullopt;
          return line;
        }))
      return {};
  return names;
}

// Takes the sample's Emit class "Open E", its competitors and its course
// "Emit" out of a copy of it in `folder` whose files are `names`, for the
// tests built on its SPORTident classes alone. The names; empty when a table
// could not be rewritten.
inline QStringList WithoutEmitClass(const QString& folder, QStringList names) {
  names = WithoutClasses(folder, names, {}, {"Open E"});
  if (names.isEmpty() ||
      !EditTableLines(folder, "Course.dat", [](const QString& line) -> std::optional<QString> {
        if (line.startsWith(QStringLiteral("Emit,"))) return std::nullopt;
        return line;
      }))
    return {};
  return names;
}

// The sample event as a course event before its race: copied into `folder`
// without its score class S60, the class's competitors and the score data
// (the event manager shows a score event's score page in the place of the
// class and course page), without its relays and its Emit class, and
// without the journal of the race day (the event manager warns of a
// journal). The names of the files; empty when one could not be copied.
inline QStringList CopyDemoCourseEvent(const QString& folder) {
  QStringList names =
      WithoutClasses(folder, WithoutEmitClass(folder, CopyDemoEvent(folder)),
                     {"Options.dat", "Score.dat", "RelayClass.dat", "RelayTeam.dat", kDemoJournal},
                     {"S60", "MR", "WR"});
  if (names.isEmpty()) return names;
  for (const char* table : {"Class.dat", "Startlist.dat"})
    if (!EditTableLines(folder, table, [table](QString line) -> std::optional<QString> {
          line.remove(QStringLiteral(",Competition Time,Deduction Rate,Deduction Point"));
          if (QLatin1String(table) == QLatin1String("Class.dat") && line.endsWith(QStringLiteral(",,,")))
            line.chop(3);
          return line;
        }))
      return {};
  return names;
}

// The sample event without its two relay classes (MR and WR), their teams
// and their competitors, for a test of what an event without relays does.
inline QStringList CopyDemoEventWithoutRelays(const QString& folder) {
  return WithoutClasses(folder, CopyDemoEventBeforeRace(folder), {"RelayClass.dat", "RelayTeam.dat"},
                        {"MR", "WR"});
}

// Takes the sample's team classes and teams out of a copy of it in `folder`
// whose files are `names`, for a test of what an event without teams of
// individual runners does. The names left; empty when a table could not go.
inline QStringList WithoutTeams(const QString& folder, QStringList names) {
  for (const QString& teamTable : {QStringLiteral("TeamClass.dat"), QStringLiteral("Team.dat")})
    if (names.removeOne(teamTable) && !QFile::remove(folder + u'/' + teamTable)) return {};
  return names;
}

inline QStringList CopyDemoEventWithoutTeams(const QString& folder) {
  return WithoutTeams(folder, CopyDemoEvent(folder));
}

}  // namespace TestSupport
