/*
 * Turns the relay class table into a sorted list of restart lines, picks the lines to preselect
 * and finds the runners a set of lines applies to. Build makes the entries that PreSelection and
 * SearchTargets take. An entry refers to its class by table position, so it belongs with the table
 * it was built from. Times are fractions of a day, and 0 means that no time is set. LockId and
 * ParseLockId are a matching pair and must change together.
 */
#include "controls/relayviews/RelayRestartList.h"

#include <algorithm>

#include "client/entities/clsRelayClassData.h"
#include "client/entities/clsRelayEntryList.h"
#include "client/entities/clsRelayTeamData.h"
#include "client/entities/clsRunnerData.h"
#include "common/CbasGeneralTime.h"
#include "common/basCommonFunctionResources.h"
#include "controls/resultviews/ReportLineTexts.h"
#include "platform/Format.h"

namespace OrvikClientCtrl2::RelayRestartList {

namespace {

const QString kLockPrefix = QStringLiteral("RELAY_RESTART_OPERATION_");
const QString kListTimeFormat = QStringLiteral("hh\\:nn\\:ss");
// Above every time of day, so that the first open limit is earlier.
constexpr double kOneDay = 1.0;

// Packs limit, class position and leg into one number. A limit of 11:00:00 is 39600 seconds, so
// class 3, leg 2 gives 396000302. The parts stay apart while leg and class position are below 100.
qint64 SortKey(const RelayRestartEntry& entry) {
  return qint64(Common::CbasGeneral::TimeToSeconds(entry.limit)) * 10000 + entry.classPosition * 100 +
         entry.leg;
}

QString DisplayText(const RelayRestartEntry& entry, const QString& className, const Texts& texts) {
  QString text = texts.limit + u' ' + Platform::Format::Value(entry.limit, kListTimeFormat) + u' ' +
                 texts.restart + u' ' + Platform::Format::Value(entry.restart, kListTimeFormat) +
                 QStringLiteral(" - ") + className + u' ' + ReportLineTexts::LegText(entry.leg);
  if (entry.done) text += QStringLiteral(" (") + texts.done + u')';
  return text;
}

}  // namespace

Texts ResourceTexts() {
  using Common::basCommonFunction::GetResourceText;
  // The order must follow the members of Texts, since the values are assigned by position.
  return {GetResourceText("RES_CHANGE_OVER_LIMIT"),
          GetResourceText("RES_RESTART"), GetResourceText("RES_RELAY_RESTART_DONE")};
}

QList<RelayRestartEntry> Build(const OrvikClient2::clsRelayData::RelayClassTable& classes,
                               const Texts& texts) {
  QList<std::pair<qint64, RelayRestartEntry>> keyed;
  for (int position = 1; position <= classes.Count(); ++position) {
    const OrvikClient2::clsRelayClassData& relayClass = *classes.Item(position);
    // Leg 1 has no previous member to wait for, so it cannot have a restart.
    for (int leg = 2; leg <= relayClass.MemberCount(); ++leg) {
      RelayRestartEntry entry{position, leg, relayClass.ChangeOverLimitTime(leg),
                              relayClass.RestartTime(leg), relayClass.RestartDoneFlag(leg), QString()};
      if (entry.limit == 0 || entry.restart == 0) continue;
      entry.text = DisplayText(entry, relayClass.RelayClassName(), texts);
      keyed.append({SortKey(entry), entry});
    }
  }
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  QList<RelayRestartEntry> entries;
  entries.reserve(keyed.size());
  for (const auto& line : keyed) entries << line.second;
  return entries;
}

// The exact comparison in the second pass works because earliestOpen is a copy of one entry's
// limit. With limits 10:00 done, 10:30 open, 10:30 done and 11:00 open, the result is 1 and 2. If
// all are done, it stays at one day, which no limit equals.
QList<int> PreSelection(const QList<RelayRestartEntry>& entries) {
  double earliestOpen = kOneDay;
  for (const RelayRestartEntry& entry : entries)
    if (!entry.done && entry.limit < earliestOpen) earliestOpen = entry.limit;
  QList<int> selected;
  for (int index = 0; index < entries.size(); ++index)
    if (entries.at(index).limit == earliestOpen) selected << index;
  return selected;
}

QList<OrvikClient2::clsRunnerData*> SearchTargets(
    const OrvikClient2::clsRelayData::RelayClassTable& classes,
    const QList<RelayRestartEntry>& entries) {
  using OrvikClient2::OrvikRunnerStatus;
  QList<OrvikClient2::clsRunnerData*> targets;
  for (const RelayRestartEntry& entry : entries) {
    if (entry.classPosition < 1 || entry.classPosition > classes.Count()) continue;
    const OrvikClient2::clsRelayClassData& relayClass = *classes.Item(entry.classPosition);
    // The limit comes from the table and not from entry.limit, so a limit changed since Build
    // counts, and one removed since then yields no targets.
    const double limit = relayClass.ChangeOverLimitTime(entry.leg);
    if (limit == 0) continue;
    const OrvikClient2::clsRelayEntryList& teams = relayClass.RelayEntryList();
    for (int position = 1; position <= teams.Count(); ++position) {
      const OrvikClient2::clsRelayTeamData* team = teams.RelayTeamData(position);
      OrvikClient2::clsRunnerData* previous = team->Member(entry.leg - 1);
      OrvikClient2::clsRunnerData* member = team->Member(entry.leg);
      if (!previous || !member) continue;
      // With a limit of 11:00:00, a previous finish at 11:00:00 makes the member a target and one
      // at 10:59:59 does not.
      const bool target = previous->Status() == OrvikRunnerStatus::orsFinish
                              ? previous->FinishTime() >= limit
                              : member->Status() != OrvikRunnerStatus::orsNotStart;
      if (target) targets << member;
    }
  }
  return targets;
}

QString LockId(int relayClassIndex, int leg) {
  return kLockPrefix + QString::number(relayClassIndex) + u'_' + QString::number(leg);
}

std::optional<std::pair<int, int>> ParseLockId(const QString& lockId) {
  if (!lockId.startsWith(kLockPrefix)) return std::nullopt;
  const QStringList parts = lockId.mid(kLockPrefix.size()).split(u'_');
  if (parts.size() != 2) return std::nullopt;
  bool classOk = false;
  bool legOk = false;
  const int classIndex = parts.at(0).toInt(&classOk);
  const int leg = parts.at(1).toInt(&legOk);
  // The flags tell a real 0 from a part that is no number.
  if (!classOk || !legOk) return std::nullopt;
  return std::pair{classIndex, leg};
}

}  // namespace OrvikClientCtrl2::RelayRestartList
