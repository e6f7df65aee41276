#pragma once

#include <QString>

#include "controls/resultviews/RankChangeLayout.h"

namespace OrvikClient2 {
class clsRunnerData;
}

namespace OrvikClientCtrl2 {

class RankChangePicture;

// One finished runner of the rank-change chart, drawn as a row of the
// ranking ladder (rank, name, result). Rows are chained top to bottom; a
// row takes its index and place from the row above when it is linked. The
// links and the runner are not owned.
class clsRankChangeFinish {
 public:
  const OrvikClient2::clsRunnerData* RunnerData() const { return runner_; }
  void setRunnerData(const OrvikClient2::clsRunnerData* runner) { runner_ = runner; }
  // The chart's measures; set before PrevTag.
  void setLayout(const RankChangeLayout& layout) { layout_ = layout; }
  int Index() const { return index_; }
  int AttachmentCount() const { return attachmentCount_; }
  void setAttachmentCount(int count) { attachmentCount_ = count; }
  // Also takes the index and place after `previous`.
  void setPrevTag(clsRankChangeFinish* previous);
  clsRankChangeFinish* PrevTag() const { return prev_; }
  void setNextTag(clsRankChangeFinish* next) { next_ = next; }
  clsRankChangeFinish* NextTag() const { return next_; }
  float Position() const { return position_; }
  float Height() const { return layout_.rowHeight; }
  float Width() const { return layout_.rowWidth; }

  // Draws this row and every row below it at the chart origin (posX, posY);
  // the row holding the point (curX, curY) is framed red and its runner
  // given back (the upper row on a boundary; (0, 0) tests no point).
  const OrvikClient2::clsRunnerData* Draw(RankChangePicture& picture, float posX, float posY,
                                          float curX, float curY) const;
  // A marker line across the chart through this row, labelled to its left.
  void DrawLine(RankChangePicture& picture, const QString& expression, float posX,
                float posY) const;
  // A label with an arrow to the left of this row.
  void DrawSymbol(RankChangePicture& picture, const QString& expression, float posX,
                  float posY) const;

 private:
  bool DrawRow(RankChangePicture& picture, float posX, float posY, float curX, float curY) const;

  const OrvikClient2::clsRunnerData* runner_ = nullptr;
  RankChangeLayout layout_;
  clsRankChangeFinish* prev_ = nullptr;
  clsRankChangeFinish* next_ = nullptr;
  int index_ = 0;
  float position_ = 0;
  int attachmentCount_ = 0;
};

}  // namespace OrvikClientCtrl2
