#pragma once

class QLabel;
class QWidget;

namespace OrvikClientCtrl2 {

class RunnerInfoSubject;

// The head of the competitor information window, above its panels: start
// number, name, club, country, class, course, ranks, status, start, finish
// and result with their arrows, card number, relay class and team, the
// score record time and the direct-entry mark.
class RunnerInfoHead {
 public:
  explicit RunnerInfoHead(QWidget* head);

  // In bold, after the window gave every control the common font.
  void ApplyStartNumberFont();
  void Fill(const RunnerInfoSubject& subject);

 private:
  void FillName(const RunnerInfoSubject& subject);
  void FillTimes(const RunnerInfoSubject& subject);
  void FillStatusColours(const RunnerInfoSubject& subject);
  void FillClassAndRelay(const RunnerInfoSubject& subject);

  QLabel* lblStartNumber_;
  QLabel* lblRunnerName_;
  QLabel* lblClubName_;
  QLabel* lblCountry_;
  QLabel* picDirectEntry_;
  QLabel* lblClass_;
  QLabel* lblCourseCaption_;
  QLabel* lblCourse_;
  QLabel* lblRank_;
  QLabel* lblRankInCourseCaption_;
  QLabel* lblRankInCourse_;
  QLabel* lblStatus_;
  QLabel* lblCardNumberCaption_;
  QLabel* lblCardNumber_;
  QLabel* lblScoreRecordTime_;
  QLabel* lblStartCaption_;
  QLabel* lblStart_;
  QLabel* lblFinishCaption_;
  QLabel* lblFinish_;
  QLabel* lblResultCaption_;
  QLabel* lblResult_;
  QLabel* imgResultBlueArrow_[2];
  QLabel* imgResultGrayArrow_[2];
  QLabel* lblRelayClassCaption_;
  QLabel* lblRelayClass_;
  QLabel* lblRelayTeamCaption_;
  QLabel* lblRelayTeam_;
};

}  // namespace OrvikClientCtrl2
