#pragma once

#include <QPointer>

#include "controls/shell/BarControl.h"

class QLabel;

namespace OrvikClient2 {
class clsClientSystem;
class clsMainData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// How the race stands, in three numbers under the words START, FINISH and
// LEFT: the competitors started, finished and still out, from the main data
// after every refresh. Always 1545 x 330 twips, whatever the host asks.
class ctlCounterLabel : public BarControl {
  Q_OBJECT

 public:
  explicit ctlCounterLabel(QWidget* parent = nullptr);

  // Shows the counts at once and follows them from then on.
  void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);
  QLabel* StartCountLabel() const { return lblStartCount_; }
  QLabel* FinishCountLabel() const { return lblFinishCount_; }
  QLabel* NotFinishCountLabel() const { return lblNotFinishCount_; }

 private:
  void ShowCounts();

  QPointer<OrvikClient2::clsMainData> mMainData_;
  QLabel* lblStartCount_;
  QLabel* lblFinishCount_;
  QLabel* lblNotFinishCount_;
};

}  // namespace OrvikClientCtrl2
