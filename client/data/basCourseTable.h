#pragma once

#include <QString>
#include <QStringList>

#include "client/data/MainTables.h"

// Loading of the intermediate-point table ("Intermediate.dat") and the course
// table ("Course.dat") into the main tables. Each takes the lines of its file
// as the data folder hands them over.
namespace OrvikClient2::basCourseTable {

inline const QString kIntermediateFileName = QStringLiteral("Intermediate.dat");
inline const QString kCourseFileName = QStringLiteral("Course.dat");

void LoadIntermediatePointTable(const QStringList& lines, MainTables& tables);
void LoadCourseTable(const QStringList& lines, MainTables& tables);

}  // namespace OrvikClient2::basCourseTable
