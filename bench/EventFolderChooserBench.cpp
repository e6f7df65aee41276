// The single-event chooser's list built from a data folder of 1,000 event
// folders (and 100 other folders): opening the list scans the data folder and
// fills the drop-down. Target: under 300 ms. The reference is the plain
// listing of the data folder's subfolders, which every scan needs.
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "bench/QtBenchmarkMain.h"
#include "eventmanager/startup/FolderComboBox.h"
#include "eventmanager/startup/clsManagerConfig.h"
#include "eventmanager/startup/ctlSingleEventSelect.h"

namespace {

constexpr int kEventFolders = 1000;
constexpr int kOtherFolders = 100;

// A home of its own whose data folder holds the event folders; the manager
// configuration starts the chooser on the first of them.
class ChooserData {
 public:
  ChooserData() {
    qputenv("HOME", QFile::encodeName(home_.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.path() + QStringLiteral("/.config")));
    for (int i = 0; i < kEventFolders + kOtherFolders; ++i) {
      const QString folder = DataFolder() + QStringLiteral("Event %1").arg(i, 4, 10, QLatin1Char('0'));
      QDir().mkpath(folder);
      if (i < kEventFolders) QFile(folder + QStringLiteral("/Event.dat")).open(QIODevice::WriteOnly);
    }
    config_.setLastEventFolder(DataFolder() + QStringLiteral("Event 0500"));
  }
  QString DataFolder() const { return home_.path() + QStringLiteral("/Data/"); }
  OrvikEventManager2::clsManagerConfig& Config() { return config_; }

 private:
  QTemporaryDir home_;
  OrvikEventManager2::clsManagerConfig config_;
};

ChooserData& Data() {
  static ChooserData data;
  return data;
}

void BM_ChooserListOfThousandEvents(benchmark::State& state) {
  int entries = 0;
  for (auto _ : state) {
    OrvikEventManager2::ctlSingleEventSelect chooser;
    chooser.DataSet(&Data().Config());
    chooser.OpenList();
    entries = chooser.FolderList()->count();
  }
  state.counters["entries"] = entries;
}
BENCHMARK(BM_ChooserListOfThousandEvents)->Unit(benchmark::kMillisecond);

void BM_SubfolderListing(benchmark::State& state) {
  qsizetype folders = 0;
  for (auto _ : state)
    folders = QDir(Data().DataFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
  state.counters["folders"] = static_cast<double>(folders);
}
BENCHMARK(BM_SubfolderListing)->Unit(benchmark::kMillisecond);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN()
