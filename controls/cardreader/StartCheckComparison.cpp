/*
 * Works out which competitors should get or lose a DNS result, given the cards and start numbers
 * of those who started. Compare first sorts competitors by status, then moves those with evidence
 * of a start, and last stores the sets as object ids with display lines. Register turns the two
 * proposal lists into log lines and journal records. Compare must run first, as Register uses only
 * what it stored, and each Compare replaces the earlier outcome.
 */
#include "controls/cardreader/StartCheckComparison.h"

#include <QHash>
#include <QSet>
#include <algorithm>

#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"

namespace OrvikClientCtrl2 {

namespace {

const QString kStartCheckDnsResult = QStringLiteral("DNS");

// An insertion-ordered set of competitors; a competitor taken out is not
// put in again during one comparison.
class RunnerSet {
 public:
  void Add(const OrvikClient2::clsRunnerData* runner) {
    // A removed runner keeps its key with the value false, so this test also stops it from being
    // added again.
    if (present_.contains(runner)) return;
    present_.insert(runner, true);
    order_ << runner;
  }
  void Remove(const OrvikClient2::clsRunnerData* runner) {
    auto it = present_.find(runner);
    if (it != present_.end()) it.value() = false;
  }
  QList<const OrvikClient2::clsRunnerData*> Items() const {
    QList<const OrvikClient2::clsRunnerData*> items;
    for (const auto* runner : order_)
      if (present_.value(runner)) items << runner;
    return items;
  }

 private:
  QHash<const OrvikClient2::clsRunnerData*, bool> present_;
  QList<const OrvikClient2::clsRunnerData*> order_;
};

QList<StartCheckComparison::Entry> EntriesOf(const RunnerSet& set) {
  QList<StartCheckComparison::Entry> entries;
  const auto items = set.Items();
  for (const auto* runner : items) entries.append({runner->ObjectId(), StartCheckComparison::RunnerLine(*runner)});
  return entries;
}

}  // namespace

QString StartCheckComparison::RunnerLine(const OrvikClient2::clsRunnerData& runner) {
  return runner.StartNumberToString(QStringLiteral("(000)")) + QLatin1Char(' ') +
         runner.CardNumberToString(QStringLiteral("\\<0000\\>")) + QLatin1Char(' ') + runner.RunnerName();
}

void StartCheckComparison::Clear() {
  doDns_.clear();
  cancelDns_.clear();
  alreadyDns_.clear();
  unknownCards_.clear();
  startLines_.clear();
}

QStringList StartCheckComparison::UnknownCardLines() const {
  QStringList lines;
  for (int32_t number : unknownCards_) lines << QStringLiteral("<%1>").arg(number);
  return lines;
}

void StartCheckComparison::Compare(const OrvikClient2::clsMainData& mainData, const NumberList& startCards,
                                   const NumberList& startRunners, const Texts& texts) {
  using OrvikClient2::OrvikRunnerStatus;
  Clear();
  RunnerSet doDns, cancelDns, candidates, alreadyDns;
  // A runner can be reached by several cards and by start number as well; this set makes the first
  // arrival count and later ones pass.
  QSet<const OrvikClient2::clsRunnerData*> seen;
  QSet<int32_t> unknown;

  // Everybody still unfinished is proposed for DNS until evidence of a start takes them out again.
  for (const auto& runner : *mainData.RunnerDataTable()) {
    if (runner->Status() == OrvikRunnerStatus::orsNotFinish) {
      doDns.Add(runner.get());
    } else if (runner->Status() == OrvikRunnerStatus::orsNotStart && !runner->OpenEntryFlag()) {
      candidates.Add(runner.get());
      alreadyDns.Add(runner.get());
    }
  }

  // Evidence of a start withdraws an existing DNS or cancels a proposed one. Runners of other
  // statuses stand in none of the sets, so for them this changes nothing.
  auto markStarted = [&](const OrvikClient2::clsRunnerData* runner) {
    if (runner->Status() == OrvikRunnerStatus::orsNotStart) {
      cancelDns.Add(runner);
      candidates.Remove(runner);
    } else if (runner->Status() == OrvikRunnerStatus::orsNotFinish) {
      doDns.Remove(runner);
    }
    alreadyDns.Remove(runner);
  };

  for (int32_t number : startCards) {
    const auto* holders = mainData.RunnerListFromCardNumber(number);
    if (!holders || holders->IsEmpty()) {
      // A repeated unknown card is listed once in unknownCards_ but gets a start line each time:
      // 1234 twice gives one entry and two lines.
      if (!unknown.contains(number)) {
        unknown.insert(number);
        unknownCards_ << number;
      }
      startLines_ << QStringLiteral("<%1> ").arg(number) + texts.unknownCard;
      continue;
    }
    // When several competitors hold the card, each of them counts as started, although the start
    // line names none of them.
    for (const OrvikClient2::clsRunnerData* runner : *holders) {
      if (seen.contains(runner)) continue;
      seen.insert(runner);
      markStarted(runner);
    }
    startLines_ << QStringLiteral("<%1> ").arg(number) +
                       (holders->Count() == 1 ? holders->Item(1)->RunnerName() : texts.undecided);
  }

  for (int32_t number : startRunners) {
    const OrvikClient2::clsRunnerData* runner = mainData.RunnerData(QStringLiteral("RUNNER_%1").arg(number));
    if (!runner || seen.contains(runner)) continue;
    seen.insert(runner);
    markStarted(runner);
    startLines_ << runner->StartNumberToString(QStringLiteral("(000)")) + QLatin1Char(' ') + runner->RunnerName();
  }

  // Candidates are non-starters without evidence so far. One with a secondary result is proposed
  // for withdrawal as well, so it leaves the already registered list.
  const auto leftCandidates = candidates.Items();
  for (const auto* runner : leftCandidates) {
    if (runner->SecondaryResult().isEmpty()) continue;
    cancelDns.Add(runner);
    alreadyDns.Remove(runner);
  }

  // Only ids and text are kept, so the stored lists hold no runner pointers beyond this call.
  doDns_ = EntriesOf(doDns);
  cancelDns_ = EntriesOf(cancelDns);
  alreadyDns_ = EntriesOf(alreadyDns);
}

void StartCheckComparison::Register(const OrvikClient2::clsMainData& mainData, OrvikClient2::clsChangesData& journal,
                                    OrvikClient2::clsOperationData& log) const {
  for (const Entry& entry : doDns_) {
    const OrvikClient2::clsRunnerData* runner = mainData.RunnerData(entry.objectId);
    if (!runner) continue;
    log.AddChangeResultLog(*runner, kStartCheckDnsResult);
    journal.AddCompulsoryResultEdit(runner->ObjectId(), kStartCheckDnsResult, -1.0, 0, -1.0, 0,
                                    runner->PenaltyTime(), runner->PenaltyMilliSec());
  }
  for (const Entry& entry : cancelDns_) {
    const OrvikClient2::clsRunnerData* runner = mainData.RunnerData(entry.objectId);
    if (!runner) continue;
    // The expression gets the same values as the journal record below, so the logged result agrees
    // with the edit; the runner's present penalty is carried over in both.
    const QString result = runner->NewResultExpression(QString(), -1.0, 0, -1.0, 0, runner->PenaltyTime(),
                                                       runner->PenaltyMilliSec());
    log.AddChangeResultLog(*runner, result);
    journal.AddCompulsoryResultEdit(runner->ObjectId(), QString(), -1.0, 0, -1.0, 0, runner->PenaltyTime(),
                                    runner->PenaltyMilliSec());
  }
}

}  // namespace OrvikClientCtrl2
