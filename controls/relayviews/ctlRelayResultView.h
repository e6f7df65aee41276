#pragma once

#include "controls/relayviews/RelayPaneView.h"

class QCheckBox;
class QLabel;
class QRadioButton;

namespace OrvikClientCtrl2 {

// The results of one relay class: four rows a team in ranking order (the
// runners, their results and ranks, the team's elapsed times and ranks at
// each leg's end, a thin gap), optionally with every intermediate point of
// every leg and with the runners' courses. The rough view writes each name
// once; the detailed view spreads it over its cells, which merge. A
// double-click opens the window of the team of the row (the gap below a
// team belongs to the next one).
class ctlRelayResultView : public RelayPaneView {
  Q_OBJECT

 public:
  explicit ctlRelayResultView(QWidget* parent = nullptr);

  QCheckBox* CourseBox() const { return chkCourse_; }
  QCheckBox* IntermediateBox() const { return chkIntermediate_; }
  QCheckBox* RoughViewBox() const { return chkRoughView_; }
  // 0 ranks in the class, 1 in the course.
  QRadioButton* RankOption(int index) const { return index == 0 ? optRank0_ : optRank1_; }
  bool Detailed() const { return detailed_; }

 private:
  void PrepareSelector() override;
  void WriteGrid(OrvikClient2::clsRelayClassData* relayClass) override;
  void LayoutMoreTools(int top) override;
  void FillForSelector();
  QString TeamOfRow(int row) const;

  QCheckBox* chkCourse_;
  QCheckBox* chkIntermediate_;
  QLabel* lblRank_;
  QRadioButton* optRank0_;
  QRadioButton* optRank1_;
  QCheckBox* chkRoughView_;
  bool detailed_ = false;
  bool busy_ = false;
};

}  // namespace OrvikClientCtrl2
