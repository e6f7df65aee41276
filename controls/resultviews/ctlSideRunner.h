#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QString>

#include "controls/shell/ctlSideItem.h"

class QLabel;

namespace OrvikClient2 {
class clsClassData;
class clsClientSystem;
class clsMainData;
class clsRunnerData;
class clsScoreData;
class clsScoreRunnerData;
}  // namespace OrvikClient2

namespace Platform {
class Timer;
}

namespace OrvikClientCtrl2 {

// The side item that follows one runner through the race: before the start
// the time left to it, on the course the next point with the running time,
// the place a punch there would give now and the two runners behind that
// place, after the finish the result and the time until nobody still out
// can beat it. It only reads the main data; a one-second timer runs while
// there is something live to show.
class ctlSideRunner : public ctlSideItem {
  Q_OBJECT

 public:
  static constexpr int kOpenHeightTwips = 1995;
  enum class DisplayStateType {
    kNone,
    kNotStarted,
    kNotEventDay,
    kNoStartTime,
    kBeforeStart,
    kRunning,
    kRunningAfterPoint,
    kFinishedNotSettled,
    kFinishedSettled,
    kNotCompeting,
    kDisqualified,
  };

  explicit ctlSideRunner(QWidget* parent = nullptr);
  ~ctlSideRunner() override;

  QString RunnerObjectId() const { return runnerObjectId_; }
  // Without a client system the panel empties and lets go of it; a client
  // system already held is kept.
  void DataSet(OrvikClient2::clsClientSystem* clientSystemObject, const QString& objectId,
               bool showTitleButtonFlag);

  DisplayStateType DisplayState() const { return displayState_; }
  bool IsTimerEnabled() const;

 signals:
  void Independent(const QString& objectId);

 private:
  enum class UpperPanel { kNone, kStartTime, kRecord };
  enum class LowerPanel { kNone, kNextStart, kNextPoint, kFix };

  void LayoutButtons();
  void RefreshRunnerPanel();
  DisplayStateType StateOf(const OrvikClient2::clsRunnerData* runner, bool scoreRunnerMissing,
                           double today, double timeOfDay) const;
  // A score runner (nullptr outside a score class) shows its points and rank.
  void FillLabels(const OrvikClient2::clsRunnerData& runner,
                  const OrvikClient2::clsScoreRunnerData* scoreRunner);
  void SwitchPanels(DisplayStateType oldState, const OrvikClient2::clsRunnerData* runner);
  void ShowLiveValues(const OrvikClient2::clsRunnerData& runner, bool scoreClass, double timeOfDay);
  void ShowPredictedPlace(const OrvikClient2::clsRunnerData& runner, double runningTime,
                          double timeOfDay);
  void ShowFinishPlace(const OrvikClient2::clsClassData& classData, double runningTime,
                       double timeOfDay);
  void ShowPointPlace(const OrvikClient2::clsRunnerData& runner, double runningTime);
  void ShowTimeToFix(const OrvikClient2::clsRunnerData& runner, double timeOfDay);
  void SetNeighbourLine(int line, const QString& name, const QString& result, const QString& rank);
  void ForgetClientSystem();
  void OnDetail();
  void OnSplit();
  QWidget* UpperWidget(UpperPanel panel) const;
  QWidget* LowerWidget(LowerPanel panel) const;
  UpperPanel UpperPanelOf(DisplayStateType state, const OrvikClient2::clsRunnerData* runner) const;
  static LowerPanel LowerPanelOf(DisplayStateType state);

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsMainData> mainData_;
  QPointer<OrvikClient2::clsScoreData> scoreData_;
  QList<QMetaObject::Connection> connections_;
  QString runnerObjectId_;
  QString shownRunnerObjectId_;
  DisplayStateType displayState_ = DisplayStateType::kNone;
  // The upper panel shown, so that a later status change of a runner on
  // another day leaves it as it was chosen.
  UpperPanel upperPanel_ = UpperPanel::kNone;
  bool showTitleButtonFlag_ = false;
  Platform::Timer* timer1_;

  QLabel* lblClass_;
  QLabel* lblClubName_;
  ctlFloatButton* cmdClose_;
  ctlFloatButton* cmdDetail_;
  ctlFloatButton* cmdSplit_;
  QWidget* picStartTime_;
  QLabel* lblStartTime_;
  QWidget* picRecord_;
  QLabel* lblPosition_;
  QLabel* lblResult_;
  QLabel* lblRank_;
  QWidget* picNextStart_;
  QLabel* lblNextStart_;
  QWidget* picNextPoint_;
  QLabel* lblNextPoint_;
  QLabel* lblNextResult_;
  QLabel* lblNextRank_;
  QLabel* lblRunner_[2];
  QLabel* lblRunnerResult_[2];
  QLabel* lblRunnerRank_[2];
  QWidget* picFix_;
  QLabel* lblFix_;
};

}  // namespace OrvikClientCtrl2
