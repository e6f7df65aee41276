#pragma once

#include <QObject>
#include <QString>
#include <optional>

namespace OrvikClient2 {

class clsRunnerData;

// What the score-orienteering automatic printing reads of the score data:
// the competitors it scores, and its notice after each refresh. The score
// data gives it.
class ScoreAutoPrintSource : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // A scored competitor: the object id its report prints for, and its runner.
  struct ScoredRunner {
    QString objectId;
    const clsRunnerData* runner = nullptr;
  };
  // nullopt when the runner is not scored.
  virtual std::optional<ScoredRunner> ScoredRunnerOf(const QString& runnerId) = 0;

 signals:
  void Refreshed();
};

}  // namespace OrvikClient2
