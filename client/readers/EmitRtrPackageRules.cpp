/*
 * Decides what a radio recorder package means and stocks the resulting journal changes and log
 * lines. Decide is a pure table over the session's program, the package type, its data type and
 * whether the start number names a runner. Manage looks up that runner, asks Decide, settles a
 * start-window answer through RunnerInStartWindow, and checks the time before it stocks anything.
 * It then records the package itself, followed by the log line, list item and times that the
 * decision calls for. Sync packages of type "D" skip these steps and are just recorded and
 * reported.
 */
#include "client/readers/EmitRtrPackageRules.h"

#include "client/base/clsEmitRtrTimingItem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "client/readers/clsEmitRtrData.h"
#include "client/readers/clsEmitRtrPackage.h"
#include "client/readers/clsEmitRtrSession.h"
#include "common/basCommonFunctionResources.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2 {

namespace {

bool IsOneOf(const QString& text, std::initializer_list<const char*> keys) {
  for (const char* key : keys)
    if (text == QLatin1String(key)) return true;
  return false;
}

bool IsStartProgram(const QString& p) { return IsOneOf(p, {"PROGRAM_1_START", "PROGRAM_2_START"}); }
bool IsPrimaryProgram(const QString& p) {
  return IsOneOf(p, {"PROGRAM_2_PRIMARY", "PROGRAM_6_PRIMARY"});
}
bool IsSecondaryProgram(const QString& p) {
  return IsOneOf(p, {"PROGRAM_2_SECONDARY", "PROGRAM_6_SECONDARY"});
}
bool IsManualProgram(const QString& p) { return p == QLatin1String("PROGRAM_1_MANUAL_FINISH_PRIMARY"); }
bool IsProgram6(const QString& p) { return IsOneOf(p, {"PROGRAM_6_PRIMARY", "PROGRAM_6_SECONDARY"}); }

// Ten seconds, in days.
constexpr double kWindow = 0.00011574074074074075;

}  // namespace

EmitRtrPackageRules::EmitRtrPackageRules(const clsMainData& mainData, clsChangesData& changes,
                                         clsOperationData& operations)
    : mainData_(mainData), changes_(changes), operations_(operations) {}

EmitRtrPackageRules::Decision EmitRtrPackageRules::Decide(const QString& program,
                                                          const QString& type,
                                                          const QString& dataType,
                                                          bool runnerFound) {
  const bool start = IsStartProgram(program);
  const bool finish = IsPrimaryProgram(program) || IsSecondaryProgram(program);
  // Holds the secondary finish for a start or manual program too, so it may be used only where
  // `finish` is true.
  const Timing runnerFinish =
      IsPrimaryProgram(program) ? Timing::RunnerFinishPrimary : Timing::RunnerFinishSecondary;
  const bool timeOnly = type == QLatin1String("C") || type == QLatin1String("F");
  if (dataType == QLatin1String("0")) {
    if (type == QLatin1String("A")) {
      // The manual program comes first because it gives the same answer whether or not the start
      // number names a runner.
      if (IsManualProgram(program)) return {Timing::ManualFinish};
      if (runnerFound) {
        if (start) return {Timing::RunnerStart};
        if (finish) return {runnerFinish};
        return {};
      }
      if (start) return {Timing::UnattendedStart};
      if (finish) return {Timing::UnattendedFinish};
      return {Timing::UnattendedNoList};
    }
    if (type == QLatin1String("B")) {
      if (start) return {Timing::UnattendedStart, false, true};
      if (finish) return {Timing::UnattendedFinish, false, true};
      return {Timing::UnattendedNoList, false, true};
    }
    if (timeOnly) {
      // The start number plays no part for this package type; Manage looks for the one runner due
      // to start near the package's time.
      if (start) return {Timing::StartWindow};
      if (finish) return {Timing::UnattendedFinish, true};
      if (IsManualProgram(program)) return {Timing::ManualFinish};
    }
    return {};
  }
  // With data type "9" a program 6 session yields starts, though the same session yields finishes
  // with "0". A type "A" package whose start number has no runner gives an unattended start under
  // any program.
  if (dataType == QLatin1String("9")) {
    if (type == QLatin1String("A")) {
      if (!runnerFound) return {Timing::UnattendedStart};
      if (IsProgram6(program)) return {Timing::RunnerStart};
      return {};
    }
    if (timeOnly && IsProgram6(program)) return {Timing::StartWindow};
  }
  return {};
}

const clsRunnerData* EmitRtrPackageRules::RunnerInStartWindow(
    const clsEmitRtrPackage& package) const {
  const double planned = package.TimeValue();
  // Both bounds are exclusive, so the small offsets decide which whole seconds count. For a
  // package time of 10:00:00 the upper bound lies 10.864 seconds after it and lets 10:00:10 in.
  // The lower one lies 9.991 seconds before it, which leaves 9:59:50 out, unless the milliseconds
  // are 0: then it drops by another 0.95 seconds and 9:59:50 counts.
  double low = planned - kWindow + 0.0000001;
  if (package.MilliSecValue() == 0) low -= 0.000011;
  const double high = planned + kWindow + 0.00001;
  const clsRunnerData* found = nullptr;
  const auto runners = mainData_.RunnerDataTable();
  for (int i = 1; runners && i <= runners->Count(); ++i) {
    const clsRunnerData* runner = runners->Item(i).get();
    const double startTime = runner->StartListStartTime();
    if (startTime <= low || startTime >= high) continue;
    // A second runner in the window makes the match ambiguous, so nobody is returned and Manage
    // books an unattended start.
    if (found) return nullptr;
    found = runner;
  }
  return found;
}

EmitRtrPackageRules::Outcome EmitRtrPackageRules::Manage(const clsEmitRtrSession& session,
                                                         const clsEmitRtrPackage& package) {
  using Common::basCommonFunction::GetResourceText;
  const QString type = package.StringType();
  if (type == QLatin1String("D")) {
    changes_.AddGotEmitRtrPackage(session.ObjectId(), package.SerialNumber(), package.RtrString());
    return {Event::Sync, GetResourceText(QStringLiteral("RES_RTR2_BUNCH_NUMBER")) +
                             QLatin1Char(' ') + QString::number(package.SyncBunchNumber()) +
                             QLatin1Char(' ') +
                             GetResourceText(QStringLiteral("RES_RTR2_PAIR_COUNT")) +
                             QLatin1Char(' ') + QString::number(package.PairDataNumber())};
  }

  const clsRunnerData* runner = mainData_.RunnerData(
      QStringLiteral("RUNNER_") + QString::number(package.StartNumber()));
  Decision decision = Decide(session.SessionType(), type, package.DataType(), runner != nullptr);
  // From here on a runner is certain for RunnerStart and both runner finishes: Decide gives those
  // only when a runner was found, and the window branch only when its search succeeded. The switch
  // below relies on that when it dereferences `runner`.
  if (decision.What == Timing::StartWindow) {
    runner = RunnerInStartWindow(package);
    decision = runner ? Decision{Timing::RunnerStart} : Decision{Timing::UnattendedStart, true};
  }

  clsEmitRtrTimingItem item;
  item.StartNumber = decision.ZeroStartNumber ? 0 : package.StartNumber();
  item.TimeValue = session.ZeroTime() + package.TimeValue();
  item.MilliSecValue = package.MilliSecValue();
  item.DoneFlag = oetAttended;
  if (decision.WithoutTime) {
    item.TimeValue = -1.0;
    item.MilliSecValue = 0;
  }
  // An item record the replay would refuse keeps the whole package back: the
  // package record and the runner's time must not go without it.
  const bool listed = decision.What != Timing::Nothing && decision.What != Timing::UnattendedNoList;
  if (listed && !clsEmitRtrData::IsTimeInRange(item.TimeValue))
    throw Platform::RuntimeError(Platform::ErrorCode::Overflow,
                                 QStringLiteral("Radio recorder package: time out of range: %1 days")
                                     .arg(item.TimeValue));
  // Recorded before the test for Nothing, so a package without any further effect still reaches
  // the journal.
  changes_.AddGotEmitRtrPackage(session.ObjectId(), package.SerialNumber(), package.RtrString());
  if (decision.What == Timing::Nothing) return {};
  const QString sessionId = session.ObjectId();

  switch (decision.What) {
    case Timing::RunnerStart:
    case Timing::RunnerFinishPrimary:
    case Timing::RunnerFinishSecondary: {
      // The runner may come from the start window rather than from the package's number, so the
      // number is taken from the runner.
      item.StartNumber = runner->StartNumber();
      const QString message = QStringLiteral("(%1) ").arg(runner->StartNumber(), 3, 10,
                                                          QLatin1Char('0')) +
                              runner->RunnerName1() + QLatin1Char(' ') + item.TimeToString();
      if (decision.What == Timing::RunnerStart) {
        operations_.AddEmitRtrStartDataLog(*runner, item);
        changes_.AddGotEmitRtrStartListItem(sessionId, item);
        changes_.AddGotStartGateTime(runner->ObjectId(), item.TimeValue, item.MilliSecValue);
        return {Event::Start, message};
      }
      operations_.AddEmitRtrFinishDataLog(*runner, item);
      changes_.AddGotEmitRtrFinishListItem(sessionId, item);
      if (decision.What == Timing::RunnerFinishPrimary)
        changes_.AddGotPrimaryTime(runner->ObjectId(), QString(), -1.0, 0, item.TimeValue,
                                   item.MilliSecValue);
      else
        changes_.AddGotSecondaryTime(runner->ObjectId(), QString(), -1.0, 0, item.TimeValue,
                                     item.MilliSecValue);
      return {Event::Finish, message};
    }
    case Timing::ManualFinish:
      // A manual finish is booked without a runner, so the package's start number is cleared
      // before the item is logged and listed.
      item.StartNumber = 0;
      operations_.AddEmitRtrFinishTimeDataLog(session, item);
      changes_.AddGotEmitRtrFinishListItem(sessionId, item);
      changes_.SendManualFinishTime2(1, item.TimeValue, item.MilliSecValue);
      return {Event::Finish, item.TimeToString()};
    // What remains is unattended: Nothing has returned above, and StartWindow was resolved before
    // the switch.
    default:
      break;
  }

  // The item was built as attended, so the flag has to change before the log and list calls below
  // take it.
  item.DoneFlag = oetUnattended;
  operations_.AddEmitRtrUnattendedDataLog(session, item);
  // UnattendedNoList fits neither test, so it leaves a log line and the package record but no list
  // item.
  if (decision.What == Timing::UnattendedStart) changes_.AddGotEmitRtrStartListItem(sessionId, item);
  if (decision.What == Timing::UnattendedFinish)
    changes_.AddGotEmitRtrFinishListItem(sessionId, item);
  return {Event::Unattended, session.SessionName() + QLatin1Char(' ') +
                                 item.StartNumberToString() + QLatin1Char(' ') +
                                 item.TimeToString()};
}

}  // namespace OrvikClient2
