#pragma once

#include <QList>
#include <QString>
#include <memory>

#include "client/data/basTableFile.h"
#include "client/entities/clsCategoryData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsCourseData.h"
#include "client/entities/clsInterPointData.h"
#include "client/entities/clsRunnerData.h"
#include "platform/KeyedCollection.h"

namespace OrvikClient2 {

// The event's ranking options, handed to the result list of every course,
// class and category that a loader creates.
struct RankingOptions {
  int MilliSecOrder = 0;
  bool RoundedUpFlag = false;
  bool UseMsecForRank = false;
  bool RankTimeOverLower = false;
};

// The tables that the table-file loaders fill, with the flags and messages of
// one load. The main data owns one per load and hands it to each loader in
// turn (points, courses, classes, start list, open list), since each table
// refers only to those loaded before it. Tables are keyed by object identity
// and compare keys without regard to letter case.
struct MainTables {
  Platform::KeyedCollection<std::shared_ptr<clsInterPointData>> IntermediatePointTable;
  Platform::KeyedCollection<std::shared_ptr<clsCourseData>> CourseDataTable;
  Platform::KeyedCollection<std::shared_ptr<clsClassData>> ClassDataTable;
  Platform::KeyedCollection<std::shared_ptr<clsCategoryData>> CategoryDataTable;

  // Names of the columns that name no field of their table, in header order.
  Platform::KeyedCollection<QString> IntermediatePointOptionFieldTable;
  Platform::KeyedCollection<QString> CourseDataOptionFieldTable;
  Platform::KeyedCollection<QString> ClassDataOptionFieldTable;
  Platform::KeyedCollection<QString> RunnerDataOptionFieldTable;

  // Header lines of the two runner lists, tab-separated; empty when a list
  // had no data line after its header.
  QString StartListFieldString;
  QString OpenListFieldString;
  bool UseMultiCardFlag = false;

  // Set before the load: repair what can be repaired instead of reporting it.
  bool IgnoreErrors = false;
  RankingOptions Ranking;
  // Set by the loaders when, with errors ignored, they repaired or created data.
  bool TemporaryDataCreated = false;
  QList<basTableFile::TableLoadError> Errors;

  // The result list of a created course, class or category gets the event's options.
  void ApplyRanking(clsResultList& resultList) const;
  void AddError(const QString& key, const std::optional<QString>& value, const QString& fileName,
                int lineNumber);
};

}  // namespace OrvikClient2
