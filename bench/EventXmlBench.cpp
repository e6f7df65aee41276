// The full event document ("all") of the large event with every runner
// finished and laps typed for every leg, built through the client system's
// style engine, and the shipped result list style sheet applied to it by the
// export's transform. Counters: the document's size and its number of
// competitors.
#include <benchmark/benchmark.h>

#include <QDir>

#include "bench/LargeEventNode.h"
#include "bench/QtBenchmarkMain.h"
#include "client/base/clsStyleItem.h"
#include "platform/StyleSheetTransform.h"
#include "client/styles/clsXmlData.h"
#include "client/styles/clsXmlGeneratedData.h"
#include "client/system/XmlDataComponent.h"
#include "client/system/clsClientSystem.h"
#include "platform/XmlDocument.h"

namespace {

using namespace OrvikClient2;

// Every runner finished; the twelve controls and the finish give thirteen
// typed laps of one to three minutes each.
void WriteResults(const QDir& dir) {
  QStringList lines;
  int key = 0;
  auto record = [&](const QString& fields) {
    lines << QStringLiteral("2026/04/19 12:00:00,B-%1,").arg(++key) + fields;
  };
  for (int n = 1; n <= LargeEvent::kRunners; ++n) {
    QString laps;
    int seconds = 0;
    for (int leg = 0; leg <= LargeEvent::kControls; ++leg) {
      const int lap = 60 + (n * 7 + leg * 13) % 120;
      seconds += lap;
      laps += QStringLiteral(",0:%1:%2").arg(lap / 60, 2, 10, QLatin1Char('0')).arg(lap % 60, 2, 10, QLatin1Char('0'));
    }
    const int minute = n % 300;
    const int finish = (9 * 60 + minute) * 60 + seconds;
    record(QStringLiteral("MAIN,GOT_PRIMARY_TIME,RUNNER_%1,OK,%2:%3:%4,0,%5:%6:%7,0")
               .arg(n)
               .arg(seconds / 3600)
               .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
               .arg(seconds % 60, 2, 10, QLatin1Char('0'))
               .arg(finish / 3600)
               .arg(finish / 60 % 60, 2, 10, QLatin1Char('0'))
               .arg(finish % 60, 2, 10, QLatin1Char('0')));
    record(QStringLiteral("MAIN,RUNNER_LAP_EDIT,RUNNER_%1").arg(n) + laps);
  }
  LargeEvent::WriteTable(dir, "Changes.dat", lines);
}

// A root node on the large event with every runner's results.
class EventNode {
 public:
  bool Connected() const { return node_.Connected(); }
  XmlDocumentPtr BuildAll() {
    clsXmlGeneratedData holder;
    return node_.ClientSystem().Component<XmlDataComponent>()->XmlData()->CreateEventDocument(
        QStringLiteral("all"), style_, nullptr, holder);
  }

 private:
  LargeEvent::RootNode node_{LargeEvent::kClubs, WriteResults};
  clsStyleItem style_;
};

EventNode& Node() {
  static EventNode node;
  return node;
}

void SetDocumentCounters(benchmark::State& state, const Platform::XmlDocument& document) {
  state.counters["bytes"] = static_cast<double>(document.Serialize().size());
  state.counters["competitors"] = document.Root().CountDescendants(QStringLiteral("competitor"));
}

void BM_BuildFullEventDocument(benchmark::State& state) {
  if (!Node().Connected()) {
    state.SkipWithError("the event did not open");
    return;
  }
  XmlDocumentPtr document;
  for (auto _ : state) {
    document = Node().BuildAll();
    benchmark::DoNotOptimize(document.get());
  }
  if (!document) {
    state.SkipWithError("no document");
    return;
  }
  SetDocumentCounters(state, *document);
}
BENCHMARK(BM_BuildFullEventDocument)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_TransformFullEventDocument(benchmark::State& state) {
  const XmlDocumentPtr document = Node().Connected() ? Node().BuildAll() : nullptr;
  const QString sheetPath =
      QStringLiteral(ORVIK_SOURCE_DIR "/resources/Style/Print/ResultList.xsl");
  QString error;
  const auto sheet = Platform::StyleSheetTransform::Load(sheetPath, &error);
  if (!document || !sheet) {
    state.SkipWithError("no document or style sheet");
    return;
  }
  qsizetype outputBytes = 0;
  for (auto _ : state) {
    const std::optional<QByteArray> output = sheet->Apply(*document, {}, &error);
    if (!output) {
      state.SkipWithError("the transform failed");
      break;
    }
    outputBytes = output->size();
  }
  state.counters["output-bytes"] = static_cast<double>(outputBytes);
  SetDocumentCounters(state, *document);
}
BENCHMARK(BM_TransformFullEventDocument)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN()
