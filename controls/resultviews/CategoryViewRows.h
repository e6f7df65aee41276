#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "controls/resultviews/ResultListRows.h"

namespace OrvikClient2 {
class clsResultList;
class clsScoreResultList;
class clsTeamData;
class clsTeamResultList;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// The texts of the category view's three layouts, one row per line of the
// category's result list in its order: an individual category (status
// symbol and rank in the category, result, start number, name, club,
// course), a score category (rank of the line, score result, start number,
// name, club, running time) and a team category (rank in the category,
// result, ranked members, team number, team name, memo).
class CategoryViewRows {
 public:
  static QList<QStringList> IndividualRows(const OrvikClient2::clsResultList& results,
                                           const ResultListRows::Symbols& symbols);
  static QList<QStringList> ScoreRows(const OrvikClient2::clsScoreResultList& results);
  static QList<QStringList> TeamRows(const OrvikClient2::clsTeamResultList& results);
  // The team number written as "[00]" (team 7 shows as "[07]").
  static QString TeamNumberCell(const OrvikClient2::clsTeamData& team);
  // The team identity a team-number cell names ("[07]" names "TEAM_TEAM_7");
  // empty when the cell holds no team number from 1.
  static QString TeamObjectId(const QString& teamNumberCell);
};

}  // namespace OrvikClientCtrl2
