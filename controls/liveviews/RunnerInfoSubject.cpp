/*
 * Gathers the data for one runner and answers for its result, status and rank from the right
 * source. Find looks up the runner, then its score class, and the presence of that class alone
 * decides the mode: score data and score runner are fetched with it, lap data without it. The text
 * methods follow the same switch and dereference what Find stored, so Empty() must be checked
 * first.
 */
#include "controls/liveviews/RunnerInfoSubject.h"

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsLapData.h"
#include "client/entities/clsRunnerData.h"
#include "client/score/clsScoreClassData.h"
#include "client/score/clsScoreData.h"
#include "client/score/clsScoreRunnerData.h"
#include "client/system/clsClientSystem.h"
#include "common/basCommonFunctionRankTexts.h"
#include "common/basCommonFunctionResources.h"

namespace OrvikClientCtrl2 {

namespace {

// Gives nullptr when the score role has no data object or one of another type.
OrvikClient2::clsScoreData* ScoreDataOf(const OrvikClient2::clsClientSystem& clientSystem) {
  return dynamic_cast<OrvikClient2::clsScoreData*>(
      clientSystem.DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Score));
}

}  // namespace

// Defined here and not in the header because destroying the unique_ptr needs the complete
// clsLapData. The lap data makes the subject movable but not copyable.
RunnerInfoSubject::RunnerInfoSubject(RunnerInfoSubject&&) noexcept = default;
RunnerInfoSubject::~RunnerInfoSubject() = default;

OrvikClient2::clsScoreClassData* RunnerInfoSubject::ScoreClassOf(
    const OrvikClient2::clsClientSystem& clientSystem, const OrvikClient2::clsRunnerData* runner) {
  if (runner == nullptr || runner->ClassData() == nullptr) return nullptr;
  OrvikClient2::clsScoreData* scoreData = ScoreDataOf(clientSystem);
  return scoreData != nullptr ? scoreData->ScoreClassData(runner->ClassData()->ObjectId())
                              : nullptr;
}

RunnerInfoSubject RunnerInfoSubject::Find(const OrvikClient2::clsClientSystem& clientSystem,
                                          const QString& runnerId) {
  RunnerInfoSubject subject;
  OrvikClient2::clsDataSystem* dataSystem = clientSystem.DataSystemObject();
  subject.runner = dataSystem->MainDataObject()->RunnerData(runnerId);
  // An unknown id gives a subject with all pointers null, which Empty() reports.
  if (subject.runner == nullptr) return subject;
  // Must be set before ScoreMode() is asked, since that only tests this pointer.
  subject.scoreClass = ScoreClassOf(clientSystem, subject.runner);
  if (subject.ScoreMode()) {
    // Not null here: ScoreClassOf could only return a class after the same lookup had succeeded.
    subject.scoreData = ScoreDataOf(clientSystem);
    subject.scoreRunner = subject.scoreData->ScoreRunnerData(runnerId, false);
  } else {
    subject.lapData = dataSystem->LapData(runnerId, false);
  }
  return subject;
}

QString RunnerInfoSubject::ResultText() const {
  return ScoreMode() ? scoreRunner->Result() : runner->ResultToString(-1, false);
}

QString RunnerInfoSubject::StatusText() const {
  QString text = ScoreMode() ? scoreRunner->StatusToString() : runner->StatusToString();
  // The penalty is read from the runner in both modes, so the note also follows a score status.
  if (runner->PenaltyTime() > 0)
    text += u' ' + Common::basCommonFunction::GetResourceText("RES_LABEL_LATE_START_ENTERED");
  return text;
}

QString RunnerInfoSubject::RankText() const {
  return Common::basCommonFunction::FormatRankText(ScoreMode() ? scoreRunner->RankToString()
                                                               : runner->RankToString());
}

}  // namespace OrvikClientCtrl2
