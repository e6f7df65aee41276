#pragma once

#include <QString>
#include <QStringList>

#include "client/data/MainTables.h"

// Loading of the class table ("Class.dat") into the main tables, after the
// intermediate points and the courses it refers to.
namespace OrvikClient2::basClassTable {

inline const QString kClassFileName = QStringLiteral("Class.dat");

void LoadClassTable(const QStringList& lines, MainTables& tables);

// A limit or winning time of a table: a number counts minutes (90 is
// 1:30:00); else a time text, typed forms included, or durations of a day and more.
double MinutesOrTime(const QString& value);

// A course created on the spot, in the ignore-errors mode, for a name that
// the course table does not hold; added to the course table.
std::shared_ptr<clsCourseData> CreateCourse(const QString& name, MainTables& tables);

}  // namespace OrvikClient2::basClassTable
