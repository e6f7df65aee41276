#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

#include "client/data/MainTables.h"

namespace OrvikClient2 {
class MainDataLink;
}

// The two runner lists of the data folder, the start list ("Startlist.dat",
// prepared before the race) and the open list ("Openlist.dat", entries taken
// on the day): loading into the main tables, and writing them back.
namespace OrvikClient2::basRunnerListTable {

enum class RunnerList { StartList = 0, OpenList = 1 };

inline const QString kStartListFileName = QStringLiteral("Startlist.dat");
inline const QString kOpenListFileName = QStringLiteral("Openlist.dat");
QString FileName(RunnerList list);

// The main data's side of loading a list: the owner every runner gets, and
// the entry of a runner into the runner tables through its status check.
class RunnerEntrySink {
 public:
  virtual ~RunnerEntrySink() = default;
  virtual MainDataLink* RunnerOwner() = 0;
  // False, with the runner entered nowhere, when its identity is taken; any
  // other failure throws, with the runner entered nowhere too.
  virtual bool EnterRunner(const std::shared_ptr<clsRunnerData>& runner) = 0;
};

// Loads the list after the point, course and class tables. Open-list runners
// enter as open entries that did not start ("DNS").
void LoadRunnerList(const QStringList& lines, RunnerList list, MainTables& tables,
                    RunnerEntrySink& sink);

// The lines of the list: the runners of that list (open entries in the open
// list, the others in the start list) under `header`, else the list's kept
// header, else the standard one (start number, class, name, club, start
// time, card number), with a column added under its standard name for every
// further field that some runner holds. Cells are separated by commas, or by
// tabs when any cell holds a comma, tab or double quote; a cell holding a tab
// or a double quote is then quoted.
QStringList WriteRunnerList(const QList<std::shared_ptr<clsRunnerData>>& runners, RunnerList list,
                            const MainTables& tables, const QString& header = QString());

}  // namespace OrvikClient2::basRunnerListTable
