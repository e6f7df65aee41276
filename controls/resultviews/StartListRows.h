#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace OrvikClient2 {
class clsRunnerData;
class clsScoreRunnerData;
class clsStartList;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// The texts of the start list view: one row per runner of a class in start
// order with start number, start time, name, club, course and the result so
// far, the result marked for a substitute, a runner who does not compete or
// an open entry.
class StartListRows {
 public:
  // The runner's score data in a score class; nullptr for none.
  using ScoreRunnerOf =
      std::function<const OrvikClient2::clsScoreRunnerData*(const OrvikClient2::clsRunnerData&)>;

  // `scoreRunnerOf` is empty for a class that is no score class.
  static QList<QStringList> Rows(const OrvikClient2::clsStartList& startList,
                                 const ScoreRunnerOf& scoreRunnerOf, int milliSecOrder);
  // The result cell: the entry mark in parentheses (substitute before not
  // competing before open entry) followed by the result, the score result in
  // a score class; empty, mark and all, for a runner of a score class who
  // has no score data.
  static QString ResultCell(const OrvikClient2::clsRunnerData& runner, bool scoreClass,
                            const OrvikClient2::clsScoreRunnerData* scoreRunner, int milliSecOrder);
};

}  // namespace OrvikClientCtrl2
