#pragma once

#include <QString>
#include <memory>

namespace OrvikClient2 {
class clsClientSystem;
class clsLapData;
class clsRunnerData;
class clsScoreClassData;
class clsScoreData;
class clsScoreRunnerData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// What the competitor information window shows of one runner, looked up
// afresh for each fill: the runner, in score mode its score class and score
// runner, otherwise its lap data (manual laps counted).
class RunnerInfoSubject {
 public:
  // The score class of the runner's class; nullptr for a runner without a
  // class or in a class without score rules.
  static OrvikClient2::clsScoreClassData* ScoreClassOf(
      const OrvikClient2::clsClientSystem& clientSystem,
      const OrvikClient2::clsRunnerData* runner);
  static RunnerInfoSubject Find(const OrvikClient2::clsClientSystem& clientSystem,
                                const QString& runnerId);

  RunnerInfoSubject(RunnerInfoSubject&&) noexcept;
  ~RunnerInfoSubject();

  // Nothing to show: no runner, or a score runner without its score data.
  bool Empty() const { return runner == nullptr || (ScoreMode() && scoreRunner == nullptr); }
  bool ScoreMode() const { return scoreClass != nullptr; }
  // The result as the head and the overview show it.
  QString ResultText() const;
  // The status, with the late-start note for a runner with a penalty.
  QString StatusText() const;
  QString RankText() const;

  OrvikClient2::clsRunnerData* runner = nullptr;
  OrvikClient2::clsScoreData* scoreData = nullptr;
  OrvikClient2::clsScoreClassData* scoreClass = nullptr;
  OrvikClient2::clsScoreRunnerData* scoreRunner = nullptr;
  // Outside score mode only.
  std::unique_ptr<OrvikClient2::clsLapData> lapData;

 private:
  RunnerInfoSubject() = default;
};

}  // namespace OrvikClientCtrl2
