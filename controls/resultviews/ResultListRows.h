#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "controls/shell/ModelGrid.h"

namespace OrvikClient2 {
class clsResultList;
class clsRunnerData;
class clsScoreResultList;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// The texts of the result list view's three layouts: a class (status
// symbol, rank, result, start number, name, club, course), a score class
// (rank, score result, start number, name, club, running time) and a course
// (rank in course, result, start number, name, club, class), one row per
// runner in result order.
class ResultListRows {
 public:
  // The status symbols, read from the language texts when made.
  struct Symbols {
    Symbols();
    QString disqualify, timeOver, percentOver, irregular, rankFix;
  };
  // How the event writes results: its millisecond order and whether runners
  // over the time limit rank below the others.
  struct ResultForm {
    int milliSecOrder = 0;
    bool rankTimeOverLower = false;
  };

  static QList<QStringList> ClassRows(const OrvikClient2::clsResultList& results,
                                      const Symbols& symbols, const ResultForm& form);
  static QList<QStringList> ScoreRows(const OrvikClient2::clsScoreResultList& results,
                                      int milliSecOrder);
  // The score layout's columns, shared with the lists of score categories;
  // the start number stands in column kScoreStartNumberColumn.
  static const QList<ModelGrid::Column>& ScoreColumns();
  static constexpr int kScoreStartNumberColumn = 2;
  static QList<QStringList> CourseRows(const OrvikClient2::clsResultList& results,
                                       int milliSecOrder);
  // The class layout's result: a disqualified runner with a running time
  // shows it in parentheses after the result, a runner over the time limit
  // shows the result in parentheses, both only while such runners rank
  // lower; else the result alone.
  static QString ResultText(const OrvikClient2::clsRunnerData& runner, const ResultForm& form);
};

}  // namespace OrvikClientCtrl2
