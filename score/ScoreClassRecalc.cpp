/*
 * Re-scores the finished competitors of the given classes and returns a result line for each. Run
 * collects them first through FinishedRunners, then gives each one its own clsScoreCardManager,
 * which checks the data and stocks the new result. The change and operation journals are shared by
 * the whole run: marks taken before each competitor let a failed one be cut off again, and one
 * flush at the end sends the rest.
 */
#include "score/ScoreClassRecalc.h"

#include <exception>
#include <vector>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "client/score/clsScoreCardManager.h"
#include "client/score/clsScoreRunnerData.h"
#include "client/score/clsScoreSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/basCommonFunctionResources.h"
#include "platform/RuntimeError.h"

namespace OrvikScore2::ScoreClassRecalc {

namespace {

using OrvikClient2::clsScoreRunnerData;

// The finished competitors with score data of the classes, class by class
// in finish order.
std::vector<const clsScoreRunnerData*> FinishedRunners(const OrvikClient2::clsClientSystem& clientSystem,
                                                       const QStringList& classIds) {
  std::vector<const clsScoreRunnerData*> runners;
  const OrvikClient2::clsMainData* mainData = clientSystem.DataSystemObject()->MainDataObject();
  for (const QString& classId : classIds) {
    const OrvikClient2::clsClassData* classData = mainData->ClassData(classId);
    const auto* scoreClass = clientSystem.GetScoreClassData(classData);
    if (scoreClass == nullptr) continue;
    const auto& finished = classData->FinishList();
    // The finish list counts from 1. A finisher without score data is left out, and a class id
    // given twice lists its competitors twice.
    for (int i = 1; i <= finished.Count(); ++i)
      if (const clsScoreRunnerData* runner =
              clientSystem.GetScoreRunnerData(scoreClass, finished.RunnerData(i)))
        runners.push_back(runner);
  }
  return runners;
}

QString FailureText(const std::exception& error) {
  // A RuntimeError carries its description as a QString; other exceptions give only what(), read
  // here as UTF-8.
  const auto* runtime = dynamic_cast<const Platform::RuntimeError*>(&error);
  return Common::basCommonFunction::GetResourceText("RES_MESSAGE_SCORE_RECHECK_FAILED")
      .replace(QStringLiteral("$1"), runtime ? runtime->description() : QString::fromUtf8(error.what()));
}

QString LinePrefix(const OrvikClient2::clsRunnerData* runner) {
  if (runner == nullptr) return QString();
  // Start number 7 becomes "(007)", while 1234 keeps its four digits.
  return QStringLiteral("(%1) %2    ")
      .arg(runner->StartNumber(), 3, 10, QLatin1Char('0'))
      .arg(runner->RunnerName());
}

}  // namespace

QStringList Run(OrvikClient2::clsScoreSystem& scoreSystem, const QStringList& classIds,
                const QString& arrow) {
  auto* clientSystem = qobject_cast<OrvikClient2::clsClientSystem*>(scoreSystem.ClientSystemObject());
  if (clientSystem == nullptr) return {};
  OrvikClient2::clsChangesData& changes = *clientSystem->DataSystemObject()->ChangesDataObject();
  OrvikClient2::clsOperationData& log = *clientSystem->OperationDataObject();
  QStringList lines;
  for (const clsScoreRunnerData* scoreRunner : FinishedRunners(*clientSystem, classIds)) {
    const QString prefix = LinePrefix(scoreRunner->RunnerDataObject());
    // Copied before the manager runs, because sending may replace the result it is read from.
    const QString oldResult = scoreRunner->Result();
    // Stock added from here on belongs to this competitor. With 4 changes stocked so far the mark
    // is 4, and a failure drops only what came after them, keeping the earlier competitors'
    // entries.
    const qsizetype changesMark = changes.StockCount();
    const qsizetype logMark = log.StockCount();
    try {
      OrvikClient2::clsScoreCardManager manager;
      manager.InitByExtraOperation(&scoreSystem, scoreRunner);
      manager.CheckData();
      manager.SendCommand(false);
      lines << prefix + oldResult + u' ' + arrow + u' ' + manager.Result();
    } catch (const std::exception& error) {
      changes.KillStockFrom(changesMark);
      log.KillStockFrom(logMark);
      lines << prefix + FailureText(error);
    }
  }
  changes.FlashStock();
  log.FlashStock();
  return lines;
}

}  // namespace OrvikScore2::ScoreClassRecalc
