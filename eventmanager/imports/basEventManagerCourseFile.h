#pragma once

#include <QString>

#include "eventmanager/document/ManagerTables.h"

// The course table file of an event from a course-setting program's text
// export: one course a line, fields separated by ";", the control sequence in
// one of three layouts, codes optionally converted through a table of
// "code,station codes" lines.
namespace OrvikEventManager2::basEventManager {

// The courses of a course-setting export, keyed by name (the first line of a
// name wins); every class named in the file gets its course in `classes` on
// the way. `finishReminder` tells that a finish was read as the finish
// station without a code. Failures (a file that cannot be read, too many
// controls or codes, a name that would split a stored line) throw
// Platform::RuntimeError naming the file and the line; the classes changed by
// the lines read before keep their new course.
struct OcadCourseFile {
  CourseTableType courses;
  bool finishReminder = false;
};
OcadCourseFile ReadOcadCourseFile(const QString& courseFilePath, const QString& conversionFilePath,
                                  ClassTableType& classes);

// Reads the export and writes its courses as the course table file; with a
// finish read as the station without a code the finish reminder is shown.
// Nothing is written when reading fails.
void ImportOcadCourseFile(const QString& courseFilePath, const QString& conversionFilePath,
                          const QString& courseTablePath, ClassTableType& classes);

// The course table file's lines: sorted by name (a number with at least two
// digits), a column for every control position up to the greatest count.
// Throws Platform::RuntimeError for a name given twice or a cell that would
// split a stored line.
QStringList CourseTableFileLines(const CourseTableType& courses);
// Writes the course table file through a temporary file, so a failed write
// leaves the old file as it was; throws Platform::RuntimeError then.
void WriteCourseTableFile(const CourseTableType& courses, const QString& courseTablePath);

}  // namespace OrvikEventManager2::basEventManager
