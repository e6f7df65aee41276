#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The lines of a data's file, read when the root opens the event folder, are
// held to the rules every change of the data passes on its way in, before the
// root serves any of them: a file copied into the folder from elsewhere (a
// mail, an old backup, another program) may hold a line of megabytes or a
// broken record. A line that breaks them is set aside, and the rest loads; a
// document (the multi-day data) is one record, set aside whole.
namespace OrvikClient2::LoadedLinesCheck {

struct SetAsideLine {
  // The line's number among the lines read, from 1.
  int lineNumber = 0;
  QString line;
  // Why it was set aside.
  QString reason;
};

struct Result {
  QStringList kept;
  QList<SetAsideLine> setAside;
};

// The lines of the data, as read from its file, sorted into those kept and
// those set aside.
Result Check(const QString& dataName, const QStringList& lines);

struct Loaded {
  QStringList lines;
  // For the operator, once for the file: how many lines were set aside, the
  // first one's number and why, and where they are kept; empty when none was.
  QString notice;
};

// The lines kept. Those set aside are written, as they stand, into a copy
// beside the file ("<file name>.set-aside.txt", replaced at each load that
// sets lines aside; the file itself is left as it is) and into the debug log.
Loaded KeepLoadable(const QString& dataName, const QString& filePath, const QStringList& lines);

// The path of the copy of the lines set aside from the file.
QString SetAsidePath(const QString& filePath);

}  // namespace OrvikClient2::LoadedLinesCheck
