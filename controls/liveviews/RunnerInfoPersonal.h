#pragma once

class QLabel;
class QWidget;

namespace OrvikClientCtrl2 {

class RunnerInfoSubject;

// The personal-data panel of the competitor information window: names,
// clubs and countries on two lines each, age, sex, memo, phone, the three
// competitor ids and the multi-day entry id.
class RunnerInfoPersonal {
 public:
  explicit RunnerInfoPersonal(QWidget* panel);

  void Fill(const RunnerInfoSubject& subject);

 private:
  QLabel* lblRunnerName1_;
  QLabel* lblRunnerName2_;
  QLabel* lblClubName1_;
  QLabel* lblClubName2_;
  QLabel* lblCountryName1_;
  QLabel* lblCountryName2_;
  QLabel* lblAge_;
  QLabel* lblSex_;
  QLabel* lblMemo_;
  QLabel* lblPhone_;
  QLabel* lblCompetitorId_[3];
  QLabel* lblMultiDayEntryId_;
};

}  // namespace OrvikClientCtrl2
