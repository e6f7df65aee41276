// The suspicious results list and the category view on the large event:
// 2,000 of its 20,000 competitors have an indefinite result, 500 records
// name a competitor nobody has (500 warnings), and the 5,000 competitors of
// the category "Veterans" have finished. Each iteration replays a batch of
// one finish on the root; the time is that of the view's refresh alone: the
// suspicious list's at the main data's refresh (it rebuilds whole at each of
// the three refreshes of a batch, the main, card and warning data's), the
// category view's at the batch's end. Target: each within 3 times of filling
// a plain item model with the same cells ("ratio_to_plain_model").
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <memory>

#include "bench/LargeEventNode.h"
#include "bench/QtBenchmarkMain.h"
#include "bench/ShownWindow.h"
#include "bench/ViewRefreshMeasure.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/journal/clsChangesData.h"
#include "client/services/clsWarningData.h"
#include "controls/liveviews/ctlSuspiciousListView.h"
#include "controls/resultviews/ctlCategoryView.h"

namespace {

constexpr int kSuspicious = 2000;
constexpr int kWarnings = 500;
constexpr int kCategoryRunners = 5000;
constexpr double kDaySecond = 1.0 / 86400.0;

// The large event's start list with the first 5,000 competitors in the category.
void WriteCategoryStartList(const QDir& dir) {
  QStringList runners{
      QStringLiteral("Start Number,Class,Name,Club,Start Time,Card Number,Category1")};
  for (int n = 1; n <= LargeEvent::kRunners; ++n) {
    const int minute = n % 300;
    runners << QStringLiteral("%1,K%2,Runner %1,Club %3,%4:%5:00,%6,%7")
                   .arg(n)
                   .arg((n - 1) % LargeEvent::kClasses + 1)
                   .arg(n % LargeEvent::kClubs)
                   .arg(9 + minute / 60)
                   .arg(minute % 60, 2, 10, QLatin1Char('0'))
                   .arg(1000000 + n)
                   .arg(n <= kCategoryRunners ? QStringLiteral("Veterans") : QString());
  }
  LargeEvent::WriteTable(dir, "Startlist.dat", runners);
}

LargeEvent::RootNode& Node() {
  static LargeEvent::RootNode node(LargeEvent::kClubs, WriteCategoryStartList);
  return node;
}

OrvikClient2::clsDataSystem& DataSystem() {
  return *Node().ClientSystem().DataSystemObject();
}

QString Runner(int number) {
  return QStringLiteral("RUNNER_%1").arg(number);
}

// The category's runners finish, the suspicious ones get an indefinite
// result and the records about nobody raise their warnings, in one batch.
bool PrepareEvent() {
  if (!Node().Connected()) return false;
  OrvikClient2::clsChangesData& journal = *DataSystem().ChangesDataObject();
  for (int n = 1; n <= kCategoryRunners; ++n)
    journal.AddGotPrimaryTime(Runner(n), QStringLiteral("OK"), (1800 + n) * kDaySecond, 0,
                              39600 * kDaySecond, 0);
  for (int n = kCategoryRunners + 1; n <= kCategoryRunners + kSuspicious; ++n)
    journal.AddCompulsoryResultEdit(Runner(n), QStringLiteral("?"), -1.0, 0, -1.0, 0, 0.0, 0);
  for (int n = 1; n <= kWarnings; ++n)
    journal.AddRunnerMemoEdit(Runner(900000 + n), QStringLiteral("memo"));
  journal.FlashStock();
  const auto* warnings = dynamic_cast<const OrvikClient2::clsWarningData*>(
      DataSystem().DataObject(OrvikClient2::DataObjectRole::Warning));
  const OrvikClient2::clsMainData& main = *DataSystem().MainDataObject();
  // The warning data keys its items by what they concern, so a few of the
  // records may share an item: wait for the batch to come back, not for a count.
  const QDeadlineTimer deadline(120000);
  while ((!journal.NetworkWaitList().Entries().isEmpty() ||
          main.SuspiciousRunnerTable()->Count() < kSuspicious ||
          warnings->WarningItemCount() == 0) &&
         !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return !deadline.hasExpired();
}

bool Ready(benchmark::State& state) {
  static const bool ready = PrepareEvent();
  if (ready) {
    const auto* warnings = dynamic_cast<const OrvikClient2::clsWarningData*>(
        DataSystem().DataObject(OrvikClient2::DataObjectRole::Warning));
    state.counters["warnings"] = warnings->WarningItemCount();
    return true;
  }
  state.SkipWithError("the event did not open with its suspicious runners and warnings");
  return false;
}

// The runners that finish in the iterations, none of them listed.
template <class View>
std::function<QString(const View&)> NextFinisher() {
  return [next = 15000](const View&) mutable { return Runner(++next); };
}

void BM_SuspiciousListRefresh(benchmark::State& state) {
  if (!Ready(state)) return;
  OrvikClientCtrl2::ctlSuspiciousListView view;
  view.resize(900, 600);
  BenchSupport::ShowExposed(view);
  BenchSupport::MeasureRefreshAfterOneFinish<OrvikClientCtrl2::ctlSuspiciousListView>(
      state, Node().ClientSystem(), DataSystem().MainDataObject(),
      &OrvikClient2::clsMainData::Refreshed, view,
      NextFinisher<OrvikClientCtrl2::ctlSuspiciousListView>());
}
BENCHMARK(BM_SuspiciousListRefresh)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);

void BM_CategoryViewRedraw(benchmark::State& state) {
  if (!Ready(state)) return;
  OrvikClientCtrl2::ctlCategoryView view;
  view.resize(900, 600);
  BenchSupport::ShowExposed(view);
  BenchSupport::MeasureRefreshAfterOneFinish<OrvikClientCtrl2::ctlCategoryView>(
      state, Node().ClientSystem(), &DataSystem(), &OrvikClient2::clsDataSystem::FinishRefreshEvent,
      view, NextFinisher<OrvikClientCtrl2::ctlCategoryView>());
}
BENCHMARK(BM_CategoryViewRedraw)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN()
