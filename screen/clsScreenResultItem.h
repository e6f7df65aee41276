#pragma once

#include <QString>

namespace OrvikClient2 {
class clsInterPointData;
class clsRunnerData;
class clsScoreRunnerData;
}  // namespace OrvikClient2

namespace OrvikScreen2 {

// One runner's line of a result page, at the finish or at an intermediate
// point: copies of the runner's texts, so a page is a snapshot.
class clsScreenResultItem {
 public:
  static constexpr qint32 kWhite = 16777215;
  static constexpr qint32 kYellow = 65535;

  QString RunnerObjectId, RunnerName, RunnerName1, RunnerName2;
  QString ClubName, ClubName1, ClubName2, CountryName, CountryName1, CountryName2;
  QString RankToString, ResultToString, TopDiff, Memo;
  qint32 ForeColor = kWhite;
  bool StrongFlag = false;

  // A finish line.
  void setRunnerDataObject(const OrvikClient2::clsRunnerData& runner);
  // A score-orienteering finish line: the score rank and the points (or the
  // status), no time behind the leader.
  void setScoreRunnerDataObject(const OrvikClient2::clsScoreRunnerData& scoreRunner);
  // A line at the intermediate point.
  void setRunnerDataObjectForInter(const OrvikClient2::clsInterPointData& point,
                                   const OrvikClient2::clsRunnerData& runner);
  QString SerializedExpression() const;
  // False when the text lacks a field or holds a number beyond 32 bits.
  bool setSerializedExpression(const QString& text);

 private:
  void CopyNames(const OrvikClient2::clsRunnerData& runner);
};

// "+" or "-" and the lap-time text of the difference in days; empty for none.
QString TimeBehindText(double differenceInDays);

}  // namespace OrvikScreen2
