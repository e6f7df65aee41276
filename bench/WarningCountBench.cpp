// The warning count of the side panel's suspicious-results item and the
// message bar, refreshed on the large event (20,000 competitors) with 2,000
// competitors holding an unconfirmed suspicious result, 1,000 read cards
// still without a competitor and an unconfirmed low battery. Each refresh
// must stay under 1 ms ("ms_per_refresh"). "first_ms" is the first refresh,
// which decodes every waiting card once; "ratio" is a refresh divided by a
// plain loop over the same tables with the cards' read times already at
// hand, measured in the same run, both in CPU time of the measuring thread.
#include <benchmark/benchmark.h>

#include "bench/QtBenchmarkMain.h"

#include <vector>

#include "bench/LargeEvent.h"
#include "bench/ThreadCpuTime.h"
#include "client/cards/clsCardData.h"
#include "client/data/MainChangesReplay.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/ChangesRecordFields.h"
#include "client/services/WarningCount.h"
#include "client/services/clsWarningData.h"
#include "common/CclsSplit.h"
#include "platform/DateSerial.h"

namespace {

using namespace OrvikClient2;
using namespace LargeEvent;

constexpr int kSuspiciousRunners = 2000;
constexpr int kWaitingCards = 1000;
constexpr int kRefreshesPerRound = 100;

Common::CclsSplit RecordLine(const QString& body) {
  static int key = 0;
  Common::CclsSplit line;
  line.setExpression(QStringLiteral(","),
                     QStringLiteral("2024/05/12 11:00:00,B%1,").arg(++key) + body);
  return line;
}

// An SI card without punches, read on 12 May 2024 at 12:00:00.
QString WaitingCardText(int number) {
  return QStringLiteral("V2_%1_000_20240512120000_____0_0_0_0/")
      .arg(number, 8, 10, QLatin1Char('0'));
}

void BM_WarningCount(benchmark::State& state) {
  using ChangesRecordFields::Time;
  LoadedEvent event{QDir(EventFolder().path())};
  MainChangesReplay replay;
  // Every tenth competitor gets the result "?", which waits for a look.
  for (int n = 1; n <= kSuspiciousRunners; ++n)
    replay.Apply(event.main,
                 RecordLine(QStringLiteral("MAIN,COMPULSORY_RESULT_EDIT,RUNNER_%1,?,%2,0,%2,0,%3,0")
                                .arg(10 * n)
                                .arg(Time(-1.0), Time(0.0))),
                 false);
  event.main.CheckRefreshEvent(false);
  event.main.ClearFlag();

  clsWarningData warnings;
  warnings.Init();
  clsCardData cards;
  cards.SetWarningDataObject(&warnings);
  cards.Init();
  for (int n = 1; n <= kWaitingCards; ++n)
    cards.GotChangesData(RecordLine(QStringLiteral("CARD,UNATTENDED_CARD,CARD_B%1,%1,SI,").arg(n) +
                                    WaitingCardText(n)),
                         false);
  cards.GotChangesData(RecordLine(QStringLiteral("CARD,BATTERY_SHORT_UNIT_CONFIRMED,False")), false);
  cards.CheckRefreshEvent(false);
  cards.ClearFlag();

  const QDateTime now(QDate(2024, 5, 12), QTime(13, 0));
  WarningCount count;
  int counted = 0;
  const double firstSeconds =
      BenchTime::CpuSecondsOf([&] { counted = count.Count(&event.main, &cards, &warnings, now); });

  // The plain loop: the same tables, the read times decoded beforehand.
  std::vector<double> readDates;
  for (const auto& item : *cards.UnattendedCardTable())
    readDates.push_back(cards.PhyisicalCardData(item)->ReadDate());
  const double latest = Platform::DateSerial::FromQDateTime(now.addSecs(-30));
  const auto plainLoop = [&] {
    int total = warnings.NotConfirmedCount() + (cards.BatteryShortCodeConfirmed() ? 0 : 1);
    for (const clsRunnerData* runner : *event.main.SuspiciousRunnerTable())
      total += runner->SuspiciousMessageUnconfirmedCount();
    int position = 0;
    for (const auto& item : *cards.UnattendedCardTable()) {
      benchmark::DoNotOptimize(item.get());
      if (readDates[static_cast<size_t>(position++)] < latest) ++total;
    }
    return total;
  };

  double countSeconds = 0.0;
  double plainSeconds = 0.0;
  int plainCounted = 0;
  for (auto _ : state) {
    countSeconds += BenchTime::CpuSecondsOf([&] {
      for (int i = 0; i < kRefreshesPerRound; ++i)
        counted = count.Count(&event.main, &cards, &warnings, now);
    });
    plainSeconds += BenchTime::CpuSecondsOf([&] {
      for (int i = 0; i < kRefreshesPerRound; ++i) plainCounted = plainLoop();
    });
    benchmark::DoNotOptimize(counted);
    benchmark::DoNotOptimize(plainCounted);
  }
  const double refreshes = static_cast<double>(kRefreshesPerRound) * state.iterations();
  state.counters["count"] = counted;
  state.counters["plain_count"] = plainCounted;
  state.counters["first_ms"] = firstSeconds * 1e3;
  state.counters["ms_per_refresh"] = countSeconds * 1e3 / refreshes;
  state.counters["plain_ms_per_refresh"] = plainSeconds * 1e3 / refreshes;
  state.counters["ratio"] = countSeconds / plainSeconds;
}
BENCHMARK(BM_WarningCount)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

ORVIK_QT_BENCHMARK_MAIN()
