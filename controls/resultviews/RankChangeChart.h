#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <vector>

#include "controls/resultviews/clsRankChangeFinish.h"
#include "controls/resultviews/clsRankChangeMikikan.h"

namespace OrvikClient2 {
class clsClassData;
class clsRunnerData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class RankChangePicture;

// One drawing of the rank-change chart of a class at a time of day: a row
// for each finisher not disqualified in result order, a box for each runner
// still out at the best place the running time so far can reach, the
// symbols of the first, prize and qualifying rows and the marker lines.
// Built afresh for every redraw; it owns its rows and boxes.
class RankChangeChart {
 public:
  // A text drawn at a row (0 the first).
  struct Mark {
    int row;
    QString label;
    bool operator==(const Mark&) const = default;
  };

  static constexpr float kOriginY = 360;
  static constexpr double kSurfaceWidth = 18000;

  // Whether the class has a chart: not a score class, finishers, and a
  // first place that is not disqualified.
  static bool IsEligible(const OrvikClient2::clsClassData* classData);

  // `classData` must be eligible; `timeOfDay` is the present moment as a
  // fraction of a day.
  RankChangeChart(const OrvikClient2::clsClassData& classData, double timeOfDay);

  const std::vector<std::unique_ptr<clsRankChangeFinish>>& Rows() const { return rows_; }
  const std::vector<std::unique_ptr<clsRankChangeMikikan>>& Boxes() const { return boxes_; }
  const QList<Mark>& Symbols() const { return symbols_; }
  const QList<Mark>& Lines() const { return lines_; }
  const RankChangeLayout& Layout() const { return layout_; }
  double SurfaceHeight() const;

  // The rows, framing the one at (clickX, clickY) twips of the surface
  // ((0, 0) for none); gives that row's runner or nullptr.
  const OrvikClient2::clsRunnerData* DrawRows(RankChangePicture& picture, float clickX,
                                              float clickY) const;
  // The symbols, the marker lines and the boxes, these against the result of
  // `selected` when there is one.
  void DrawRest(RankChangePicture& picture, const OrvikClient2::clsRunnerData* selected) const;

 private:
  void PlaceRunnersOut(const OrvikClient2::clsClassData& classData, double timeOfDay);
  // The room the rows' texts need, before the rows are linked.
  void MeasureRows();
  // The room the boxes' and marks' texts need, before the boxes are linked.
  void MeasureBoxesAndMarks();
  void MarkSymbols(const OrvikClient2::clsClassData& classData);
  void MarkLines(const OrvikClient2::clsClassData& classData);
  void MarkQualification(const OrvikClient2::clsClassData& classData, int row, int count);
  int RankOfRow(int row) const;
  int Attached(int row) const { return rows_[row]->AttachmentCount(); }

  RankChangeLayout layout_;
  std::vector<std::unique_ptr<clsRankChangeFinish>> rows_;
  std::vector<std::unique_ptr<clsRankChangeMikikan>> boxes_;
  QList<Mark> symbols_;
  QList<Mark> lines_;
};

}  // namespace OrvikClientCtrl2
