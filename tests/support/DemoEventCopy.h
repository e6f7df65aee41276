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

// The sample event as a course event: copied into `folder` without its score
// class S60, the class's competitors and the score data (the event manager
// shows a score event's score page in the place of the class and course
// page). The names of the files; empty when one could not be copied.
inline QStringList CopyDemoCourseEvent(const QString& folder) {
  QStringList names = CopyDemoEvent(folder);
  if (names.isEmpty()) return names;
  for (const char* name : {"Options.dat", "Score.dat"}) {
    QFile::remove(folder + u'/' + QLatin1String(name));
    names.removeAll(QLatin1String(name));
  }
  for (const char* table : {"Class.dat", "Startlist.dat"}) {
    QFile file(folder + u'/' + QLatin1String(table));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    file.close();
    QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2),
                                      (bytes.size() - 2) / 2);
    QStringList kept;
    for (QString line : text.split(QStringLiteral("\r\n"))) {
      if (line.startsWith(QStringLiteral("S60,")) || line.contains(QStringLiteral(",S60,"))) continue;
      line.remove(QStringLiteral(",Competition Time,Deduction Rate,Deduction Point"));
      if (QLatin1String(table) == QLatin1String("Class.dat") && line.endsWith(QStringLiteral(",,,")))
        line.chop(3);
      kept << line;
    }
    text = kept.join(QStringLiteral("\r\n"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
    file.write(bytes.left(2));
    file.write(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
  }
  return names;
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
