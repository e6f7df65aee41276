#pragma once

#include <QString>

#include "controls/resultviews/RankChangeLayout.h"

namespace OrvikClient2 {
class clsRunnerData;
}

namespace OrvikClientCtrl2 {

class RankChangePicture;
class clsRankChangeFinish;

// One runner still out on the course, drawn as a small box beside the
// ladder of the rank-change chart at the best place the runner can still
// reach, with the runner's name and a time label. Boxes for the same place
// stand side by side. The links and the runner are not owned.
class clsRankChangeMikikan {
 public:
  const OrvikClient2::clsRunnerData* RunnerData() const { return runner_; }
  void setRunnerData(const OrvikClient2::clsRunnerData* runner) { runner_ = runner; }
  // The chart's measures; set before PrevTag.
  void setLayout(const RankChangeLayout& layout) { layout_ = layout; }
  // The row above the place, nullptr for first place; the box's centre goes
  // to the row's lower edge. Set before PrevTag.
  void setUpperTag(const clsRankChangeFinish* upper);
  void setLowerTag(const clsRankChangeFinish* lower) { lower_ = lower; }
  const clsRankChangeFinish* LowerTag() const { return lower_; }
  // Beside the previous box when both stand at the same height.
  void setPrevTag(const clsRankChangeMikikan* previous);
  void setNextTag(const clsRankChangeMikikan* next) { next_ = next; }
  // The running time so far, in days.
  void setEstimatedTime(double estimatedTime) { estimatedTime_ = estimatedTime; }
  double EstimatedTime() const { return estimatedTime_; }
  float PosX() const { return posX_; }
  float PosY() const { return posY_; }
  float Height() const { return layout_.boxHeight; }
  float Width() const { return layout_.boxWidth; }

  // Draws this box and every box after it at the box column's origin
  // (posX, posY). With a base time (the selected runner's result, days) the
  // label is the margin to it, "+" when the runner has used more, "-" for
  // the time still left; with 0 the running time.
  void Draw(RankChangePicture& picture, float posX, float posY, double baseTime) const;
  // The time label of a box: the running time as h:nn:ss without a base
  // time, else the signed margin to it.
  static QString TimeLabel(double estimatedTime, double baseTime);
  // The name as a box shows it.
  static QString BoxName(const OrvikClient2::clsRunnerData& runner);

 private:
  void DrawBox(RankChangePicture& picture, float posX, float posY, double baseTime) const;

  const OrvikClient2::clsRunnerData* runner_ = nullptr;
  RankChangeLayout layout_;
  const clsRankChangeMikikan* prev_ = nullptr;
  const clsRankChangeMikikan* next_ = nullptr;
  const clsRankChangeFinish* upper_ = nullptr;
  const clsRankChangeFinish* lower_ = nullptr;
  float posX_ = 0;
  float posY_ = 0;
  double estimatedTime_ = 0;
};

}  // namespace OrvikClientCtrl2
