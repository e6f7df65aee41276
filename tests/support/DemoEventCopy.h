#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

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

// The same without the sample's team classes and teams, for a test of what
// an event without teams of individual runners does.
inline QStringList CopyDemoEventWithoutTeams(const QString& folder) {
  QStringList names = CopyDemoEvent(folder);
  for (const QString& teamTable : {QStringLiteral("TeamClass.dat"), QStringLiteral("Team.dat")})
    if (names.removeOne(teamTable) && !QFile::remove(folder + u'/' + teamTable)) return {};
  return names;
}

}  // namespace TestSupport
