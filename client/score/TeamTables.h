#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include "client/data/basTableFile.h"
#include "client/score/clsTeamCategoryData.h"
#include "client/score/clsTeamClassData.h"
#include "client/score/clsTeamData.h"
#include "platform/KeyedCollection.h"

namespace OrvikClient2 {

inline const QString kTeamClassFileName = QStringLiteral("TeamClass.dat");
inline const QString kTeamFileName = QStringLiteral("Team.dat");

// The team tables of one load: the team classes and teams in file order, the
// categories in order of first mention, each keyed by identity; the option
// column names of each file; for every runner in a team the teams it runs
// for; and the problems met while reading. The team system owns one per
// load; each load builds a new one.
struct TeamTables {
  using NameTable = Platform::KeyedCollection<QString>;

  Platform::KeyedCollection<std::shared_ptr<clsTeamClassData>> TeamClassDataTable;
  Platform::KeyedCollection<std::shared_ptr<clsTeamData>> TeamDataTable;
  Platform::KeyedCollection<std::shared_ptr<clsTeamCategoryData>> TeamCategoryDataTable;
  NameTable TeamClassOptionFieldTable;
  NameTable TeamOptionFieldTable;
  // By runner identity; a team stands once for every slot that holds the runner.
  Platform::KeyedCollection<QList<clsTeamData*>> RelatedTeamTable;
  QList<basTableFile::TableLoadError> Errors;

  void AddError(const QString& key, const std::optional<QString>& value, const QString& fileName,
                int lineNumber) {
    Errors.append({key, value, fileName, lineNumber});
  }
};

}  // namespace OrvikClient2
