/*
 * Feeds change records to a main data and a second data object in the order of an initial load or
 * a later batch. Record bodies become numbered lines and go to one of the two receivers; refresh
 * checks and flag clearing then reach both, main data first.
 */
#include "BoundDataHarness.h"

#include "client/base/ChangesReceiver.h"
#include "client/entities/DataSystemLinks.h"
#include "common/CclsSplit.h"

namespace OrvikClient2::Testing {

BoundDataHarness::BoundDataHarness(bool mainRecords) : mainRecords_(mainRecords) {
  mainReplay_.SetWarningDataObject(&main.warnings);
  main.main.SetRecordApplier(&mainReplay_);
}

void BoundDataHarness::Apply(const QStringList& recordBodies, bool initFlag) {
  for (const QString& body : recordBodies) {
    Common::CclsSplit line;
    // The prefix fills fields 0 and 1, so a first body "MAIN,..." becomes "2026/05/18
    // 09:05:03,K00000000000001,MAIN,..." and its data class is Value(2).
    line.setExpression(
        QStringLiteral(","),
        QStringLiteral("2026/05/18 09:05:03,K%1,").arg(++key_, 14, 10, QLatin1Char('0')) + body);
    if (mainRecords_ && line.Value(2) == QLatin1String("MAIN"))
      main.main.GotChangesData(line, initFlag);
    else
      receiver_->GotChangesData(line, initFlag);
  }
}

void BoundDataHarness::CheckRefreshEvents(bool initFlag) {
  main.main.CheckRefreshEvent(initFlag);
  receiver_->CheckRefreshEvent(initFlag);
}

void BoundDataHarness::ClearFlags() {
  main.main.ClearFlag();
  receiver_->ClearFlag();
}

void BoundDataHarness::Load(const QStringList& initialRecords) {
  main.main.setInitializingFlag(true);
  main.main.LoadInitData();
  if (!main.main.ErrorExistsFlag()) data_->LoadInitData();
  Apply(initialRecords, true);
  main.main.setInitializingFlag(false);
  CheckRefreshEvents(true);
  ClearFlags();
}

void BoundDataHarness::EditRunner(clsRunnerData& runner,
                                  const std::function<void(clsRunnerData&)>& edit) {
  // The snapshot must precede the edit, or it would already hold the new values.
  main.main.AddRunnerToCheckTable(runner);
  edit(runner);
  runner.CheckStatus(false);
  main.main.MarkRefreshPending();
}

}  // namespace OrvikClient2::Testing
