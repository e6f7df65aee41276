// orvik-make-demo-journal FOLDER: gives the sample event in FOLDER the
// journal of the first two legs of some relay teams. A root of its own opens a copy of
// the event, its card manager reads the SPORTident cards of some relay
// members as a finish desk reads them (course check, finish time, card
// data), and the root's journal "Changes.dat" is copied into FOLDER. The
// clock is the event day's, set for each read; settings live in a
// temporary home, so the user's stay untouched.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "client/base/clsPhysicalCardData.h"
#include "client/cards/clsCardManager.h"
#include "client/cards/clsCardManagerResult.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/journal/clsChangesData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/network/clsSyncData.h"
#include "client/system/clsClientSystem.h"
#include "platform/DateSerial.h"
#include "platform/TestClock.h"
#include "tests/client/entities/CourseCheckTestSupport.h"

namespace {

using OrvikClient2::CourseCheckTest::Punch;
using OrvikClient2::CourseCheckTest::SICardOutline;

const QString kJournal = QStringLiteral("Changes.dat");
constexpr int kWaitMs = 20000;

// One relay member's card as the finish reads it.
struct LegRead {
  int cardNumber;
  QTime start;   // the mass start or the change-over
  QTime finish;  // the finish record
  std::vector<int> course;
  int missed = 0;  // a control left out
};

const std::vector<int> kCourseB{33, 45, 150, 58, 39, 160, 62, 44, 100};
const std::vector<int> kCourseC{34, 41, 150, 57, 49, 63, 100};

// MR starts at 11:00 on course B, WR at 11:10 on course C; a second leg
// starts at its first leg's finish.
const std::vector<LegRead> kReads{
    {8003001, QTime(11, 0), QTime(11, 38, 12), kCourseB},
    {8003040, QTime(11, 0), QTime(11, 41, 5), kCourseB},
    {8003079, QTime(11, 0), QTime(11, 36, 50), kCourseB},
    {8003118, QTime(11, 0), QTime(11, 45, 27), kCourseB},
    {8003235, QTime(11, 10), QTime(11, 39, 44), kCourseC},
    {8003261, QTime(11, 10), QTime(11, 42, 30), kCourseC},
    {8003287, QTime(11, 10), QTime(11, 37, 2), kCourseC},
    {8003014, QTime(11, 38, 12), QTime(12, 17, 40), kCourseB},
    {8003053, QTime(11, 41, 5), QTime(12, 19, 3), kCourseB},
    {8003092, QTime(11, 36, 50), QTime(12, 15, 31), kCourseB, 58},
    {8003248, QTime(11, 39, 44), QTime(12, 8, 10), kCourseC},
    {8003274, QTime(11, 42, 30), QTime(12, 12, 55), kCourseC},
};

void Print(FILE* stream, const QString& text) {
  std::fprintf(stream, "%s\n", text.toLocal8Bit().constData());
}

double TimeOfDay(const QTime& time) { return time.msecsSinceStartOfDay() / 86400000.0; }

// The punches share the leg's time evenly, a little uneven by the control's code.
SICardOutline Card(const LegRead& read) {
  SICardOutline card;
  card.number = read.cardNumber;
  const int legSeconds = read.start.secsTo(read.finish);
  const int controls = static_cast<int>(read.course.size());
  for (int k = 1; k <= controls; ++k) {
    const int code = read.course[k - 1];
    if (code == read.missed) continue;
    const int at = legSeconds * k / (controls + 1) - code % 37;
    card.punches.push_back(Punch{code, TimeOfDay(read.start.addSecs(at))});
  }
  card.finish = TimeOfDay(read.finish);
  return card;
}

bool WaitFor(Platform::TestClock& clock, const std::function<bool()>& condition) {
  QElapsedTimer waited;
  waited.start();
  while (!condition()) {
    if (waited.elapsed() > kWaitMs) return false;
    clock.Advance(20);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

bool CopyEvent(const QString& from, const QString& to) {
  const QDir source(from);
  for (const QString& name : source.entryList(QDir::Files))
    if (name != kJournal && !QFile::copy(source.filePath(name), QDir(to).filePath(name)))
      return false;
  return true;
}

int Run(const QString& eventFolder, const QString& workFolder) {
  if (!CopyEvent(eventFolder, workFolder)) {
    Print(stderr, QStringLiteral("Cannot copy the event in %1").arg(eventFolder));
    return 1;
  }
  Platform::TestClock clock(QDateTime(QDate(2026, 4, 19), QTime(10, 50)));
  Platform::ScopedClock clockScope(clock);
  int readsEchoed = 0;
  {
    OrvikClient2::clsClientSystem root;
    root.Init(nullptr, QStringLiteral("Finish"), true, true, false, false, false, false, false, false);
    root.Connect(workFolder);
    if (!WaitFor(clock, [&] {
          return root.NetworkStatus() == OrvikClient2::OrvikNetworkStatus::onsConnect &&
                 root.DataSystemObject()->MainDataObject()->RunnerData(QStringLiteral("RUNNER_330"));
        })) {
      Print(stderr, QStringLiteral("The event in %1 did not open").arg(workFolder));
      return 1;
    }
    QObject::connect(root.NetworkSystemObject()->SyncDataObject(QStringLiteral("CHANGES")),
                     &OrvikClient2::clsSyncData::GotAdditionalData, [&] { ++readsEchoed; });
    const QDate day = QDate(2026, 4, 19);
    // In the order the runners came in.
    std::vector<LegRead> reads = kReads;
    std::sort(reads.begin(), reads.end(),
              [](const LegRead& a, const LegRead& b) { return a.finish < b.finish; });
    for (const LegRead& read : reads) {
      // Read a minute and a half after the finish.
      clock.SetDateTime(QDateTime(day, read.finish.addSecs(90)));
      auto card = std::make_shared<OrvikClient2::clsPhysicalCardData>();
      auto siCard = OrvikClient2::CourseCheckTest::SICard(Card(read));
      siCard->setReadDate(Platform::DateSerial::FromQDateTime(clock.CurrentDateTime()));
      card->SetSICardData(siCard);
      const int before = readsEchoed;
      const auto result = root.CardManagerObject()->ManageCompetitorCard(
          card, true, true, false, false, true, true, -1, 0);
      if (!WaitFor(clock, [&] { return readsEchoed > before; })) {
        Print(stderr, QStringLiteral("Card %1 was not recorded").arg(read.cardNumber));
        return 1;
      }
      Print(stdout, QStringLiteral("%1 %2").arg(read.cardNumber).arg(result.ManagedResult));
    }
  }
  const QString written = QDir(eventFolder).filePath(kJournal);
  QFile::remove(written);
  if (!QFile::copy(QDir(workFolder).filePath(kJournal), written)) {
    Print(stderr, QStringLiteral("Cannot write %1").arg(written));
    return 1;
  }
  Print(stdout, written);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    Print(stderr, QStringLiteral("usage: orvik-make-demo-journal EVENT_FOLDER"));
    return 2;
  }
  QTemporaryDir home;
  QTemporaryDir work;
  if (!home.isValid() || !work.isValid()) return 1;
  // The settings and documents of a home of its own, and the finish desk's name.
  qputenv("ORVIK_COMPUTER_NAME", "finish1");
  qputenv("HOME", home.path().toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toLocal8Bit());
  qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/.local/share")).toLocal8Bit());
  qputenv("XDG_CACHE_HOME", (home.path() + QStringLiteral("/.cache")).toLocal8Bit());
  qputenv("XDG_STATE_HOME", (home.path() + QStringLiteral("/.local/state")).toLocal8Bit());
  QApplication app(argc, argv);
  return Run(QDir(QString::fromLocal8Bit(argv[1])).absolutePath(), work.path());
}
