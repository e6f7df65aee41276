#pragma once

class QGridLayout;
class QLabel;
class QWidget;

namespace OrvikClientCtrl2 {

class RunnerInfoSubject;

// The overview panel of the competitor information window: class, course,
// names, clubs, start, result, the card numbers, gross time, card memo,
// disqualification detail and, in score mode, the points and record time.
// The window puts its buttons beside it.
class RunnerInfoOverview {
 public:
  explicit RunnerInfoOverview(QWidget* panel);

  void Fill(const RunnerInfoSubject& subject);

 private:
  void FillCards(const RunnerInfoSubject& subject);
  void FillResult(const RunnerInfoSubject& subject);

  QLabel* lblClass2_;
  QLabel* lblCourseCaption2_;
  QLabel* lblCourse2_;
  QLabel* lblRunnerName21_;
  QLabel* lblRunnerName22_;
  QLabel* lblClubName21_;
  QLabel* lblClubName22_;
  QLabel* lblStart2_;
  QLabel* lblResult2_;
  QLabel* lblScoreRecordTime2_;
  // Card numbers 1 to 5.
  QLabel* lblCardNumber2_[5];
  QLabel* lblCardMemo_;
  QLabel* lblGrossCaption_;
  QLabel* lblGross_;
  QLabel* lblDisqDetail_;
  QLabel* lblRawCaption_;
  QLabel* lblRaw_;
  QLabel* lblAdjustCaption_;
  QLabel* lblAdjust_;
};

}  // namespace OrvikClientCtrl2
