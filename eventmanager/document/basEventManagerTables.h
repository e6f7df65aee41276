#pragma once

#include <QString>

#include "eventmanager/document/ManagerTables.h"

namespace OrvikClient2 {
class clsClientSystem;
}

// The event manager's table writers: its editable records back into the
// text of the class, course, runner and score tables, handed to the
// synchronised data of a client system connected to the folder. Cells are
// separated by commas, or by tabs (with the standard quoting) in a table of
// which any cell holds a comma, tab or double quote, so that every value
// reads back as it was written.
namespace OrvikEventManager2::basEventManager {

// The class table's text (lines joined by the line token): the ordinary and
// the score columns as the classes need them, then the option columns.
QString ClassTableText(const ClassTableType& classes, const NameTableType& optionFields,
                       const ScoreClassTableType& scoreClasses);
// The course table's text (lines joined by the line token).
QString CourseTableText(const CourseTableType& courses, const NameTableType& optionFields);
// The score point table's text: lines ended by CR LF; empty without score classes.
QString ScoreTableText(const ClassTableType& classes, const ScoreClassTableType& scoreClasses,
                       const NameTableType& controlNames, const NameTableType& stationCodes);

// Renew "CLASS", "COURSE", "STARTLIST" or "OPENLIST", and "SCORE" of the
// client system's folder.
void WriteClassTable(OrvikClient2::clsClientSystem& clientSystem, const ClassTableType& classes,
                     const NameTableType& optionFields, const ScoreClassTableType& scoreClasses);
void WriteCourseTable(OrvikClient2::clsClientSystem& clientSystem, const CourseTableType& courses,
                      const NameTableType& optionFields);
// `fieldString` names the columns (tab-separated); empty takes the loaded
// list's own. The start list holds the regular entries, the open list the open ones.
void WriteRunnerListTable(OrvikClient2::clsClientSystem& clientSystem,
                          const RunnerTableType& runners, const NameTableType& optionFields,
                          bool openList, const QString& fieldString);
// Without score classes an existing score table is emptied, an absent one left absent.
void WriteScoreTable(OrvikClient2::clsClientSystem& clientSystem, const ClassTableType& classes,
                     const ScoreClassTableType& scoreClasses, const NameTableType& controlNames,
                     const NameTableType& stationCodes);

}  // namespace OrvikEventManager2::basEventManager
