#pragma once

class QLabel;
class QWidget;

namespace OrvikClient2 {
class clsCardData;
class clsMainData;
class clsRunnerData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class RunnerInfoSubject;
class ViewGrid;

// The panel for other data of the competitor information window: the
// runner's time at every intermediate point of the event (row i is the
// point at position i), its rank in each of its categories, and whether
// the manual start check confirmed its start.
class RunnerInfoOther {
 public:
  explicit RunnerInfoOther(QWidget* panel);

  void Fill(const RunnerInfoSubject& subject, const OrvikClient2::clsMainData& mainData,
            const OrvikClient2::clsCardData* cardData);
  ViewGrid* IntermediateGrid() const { return grdIntermediate_; }
  // The start number is in the card data's start-check list.
  static bool StartChecked(const OrvikClient2::clsRunnerData& runner,
                           const OrvikClient2::clsCardData* cardData);

 private:
  void FillIntermediateTimes(const RunnerInfoSubject& subject,
                             const OrvikClient2::clsMainData& mainData);
  void FillCategories(const RunnerInfoSubject& subject);

  ViewGrid* grdIntermediate_;
  ViewGrid* grdCategory_;
  QLabel* lblStartConfirmed_;
};

}  // namespace OrvikClientCtrl2
