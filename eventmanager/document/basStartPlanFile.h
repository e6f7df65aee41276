#pragma once

#include <QString>

#include "eventmanager/document/ManagerTables.h"

// The start plans of the classes in the file "StartPlan.dat" of the folder in
// use: one line a class, its name and eight values separated by commas.
// The file is written in the system code page, or as UTF-16 with its mark
// when some class name cannot be held by the code page. A class name
// holding a comma or a double quote is quoted, its quotes doubled, so that
// its plan never goes to another class or is lost.
namespace OrvikEventManager2::basStartPlanFile {

inline const QString kFileName = QStringLiteral("StartPlan.dat");

// The file's line of one class.
QString PlanLine(const OrvikClient2::clsManagerClass& record);
// Writes every class's line when the file exists or some class has a plan
// (a first start above 0 and an interval of 0 or more); otherwise nothing.
// A failed write throws Platform::RuntimeError(FileError).
void Write(const QString& folder, const ClassTableType& classes);
// Sets the plans of the classes the file names; a missing file changes
// nothing, a line of an unknown class is skipped.
void Read(const QString& folder, const ClassTableType& classes);
// Applies one line of the file to the class it names.
void ApplyLine(const QString& line, const ClassTableType& classes);

}  // namespace OrvikEventManager2::basStartPlanFile
