#pragma once

#include <QLabel>

class QWidget;

namespace OrvikClient2 {
class clsCardData;
}

namespace OrvikClientCtrl2 {

class RunnerInfoSubject;
class ViewGrid;

// The card panel of the competitor information window: the punches as
// read, the laps of the course with the verdict and, in score mode instead
// of the laps, the controls visited; under them the units whose battery ran
// low. The window puts its buttons beside it.
class RunnerInfoCardTables {
 public:
  explicit RunnerInfoCardTables(QWidget* panel);

  void Fill(const RunnerInfoSubject& subject, const OrvikClient2::clsCardData* cardData);

 private:
  void FillControlTable(const RunnerInfoSubject& subject);
  void FillPunchTable(const RunnerInfoSubject& subject);
  void FillLapTable(const RunnerInfoSubject& subject);
  void FillBattery(const RunnerInfoSubject& subject, const OrvikClient2::clsCardData* cardData);

  QLabel* lblLapCaption_;
  QLabel* lblCheckResult_;
  QLabel* lblCardDataCaption_;
  ViewGrid* grdLap_;
  ViewGrid* grdCard_;
  ViewGrid* grdCode_;
  QLabel* lblBattery_;
};

}  // namespace OrvikClientCtrl2
