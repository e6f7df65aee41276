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

}  // namespace TestSupport
