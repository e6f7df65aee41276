#pragma once

#include <QDir>
#include <QFile>
#include <QTime>

#include "ScreenTestSupport.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsRunnerData.h"
#include "client/system/ClientSystemTestSupport.h"
#include "platform/TestClock.h"
#include "screen/clsScreenContents.h"
#include "screen/clsScreenRealTimeManager.h"

// Test failures show texts as texts.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

// Events and records for the live pages: classes with intermediate points,
// the relay fixture with more teams, finishes and passings by start number.
namespace OrvikScreen2::ScreenTest {

struct LiveClass {
  int runners;
  int points;  // the first of "P1", "P2", "P3", in that order
};

// Class "Cn" of each entry, runners numbered from 1 in class order, runner n
// starting n minutes after 10:00.
inline void WriteLiveEvent(const QString& folder, const std::vector<LiveClass>& classes) {
  std::vector<int> counts;
  for (const LiveClass& c : classes) counts.push_back(c.runners);
  ASSERT_NO_FATAL_FAILURE(WriteEvent(folder, counts));
  QStringList classLines{QStringLiteral("Class,Course,Intermediate:1,Intermediate:2,Intermediate:3")};
  for (size_t c = 0; c < classes.size(); ++c) {
    QString line = QStringLiteral("C%1,A").arg(c + 1);
    for (int p = 1; p <= 3; ++p) line += p <= classes[c].points ? QStringLiteral(",P%1").arg(p) : QStringLiteral(",");
    classLines << line;
  }
  WriteTable(folder + QStringLiteral("/Class.dat"), classLines);
  WriteTable(folder + QStringLiteral("/Intermediate.dat"),
             {QStringLiteral("Point Name,Control"), QStringLiteral("P1,31"), QStringLiteral("P2,32"),
              QStringLiteral("P3,33")});
}

inline QString Runner(int number) { return QStringLiteral("RUNNER_%1").arg(number); }
inline QString Point(int number) { return QStringLiteral("POINT_P%1").arg(number); }
inline double StartSeconds(int number) { return 36000 + 60 * number; }

// Stocked records, sent by Flush: a finish after `seconds` of running, a
// passing `seconds` after the runner's start.
inline void Finish(Program& node, int number, int seconds) {
  Journal(node).AddGotPrimaryTime(Runner(number), QStringLiteral("OK"), seconds * kSecond, 0,
                                  (StartSeconds(number) + seconds) * kSecond, 0);
}
inline void Finish(Program& node, int number, int seconds, int finishSecondsOfDay) {
  Journal(node).AddGotPrimaryTime(Runner(number), QStringLiteral("OK"), seconds * kSecond, 0,
                                  finishSecondsOfDay * kSecond, 0);
}
inline void PassAt(Program& node, int number, const QString& pointId, int secondsOfDay) {
  Journal(node).AddGotIntermediateTime(Runner(number), pointId, secondsOfDay * kSecond);
}
inline void Pass(Program& node, int number, int point, int seconds) {
  PassAt(node, number, Point(point), int(StartSeconds(number)) + seconds);
}
// Sends the stocked records; `seen` replays them before it returns.
inline void Flush(Program& node, Program& seen) {
  int batches = 0;
  const auto counting = QObject::connect(seen.clientSystem.DataSystemObject(),
                                         &OrvikClient2::clsDataSystem::FinishRefreshEvent, [&] { ++batches; });
  ASSERT_TRUE(Journal(node).FlashStock());
  ASSERT_TRUE(WaitFor([&] { return batches > 0; }));
  QObject::disconnect(counting);
}
inline void Flush(Program& node) { Flush(node, node); }

// The relay fixture with teams 11 to 10 + `extraTeams` added to H21, each of
// three members numbered 100 * team + leg, runner 901 of H21 in no team and
// runner 902 of the individual class M50 that times Radio2.
inline void WriteRelayEvent(const QString& folder, int extraTeams) {
  ASSERT_TRUE(OrvikClient2::ClientSystemTest::CopyFixtureEvent(QStringLiteral("relay/event"), folder));
  QFile teams(folder + QStringLiteral("/RelayTeam.dat"));
  QFile starts(folder + QStringLiteral("/Startlist.dat"));
  ASSERT_TRUE(teams.open(QIODevice::Append) && starts.open(QIODevice::Append));
  for (int t = 11; t < 11 + extraTeams; ++t) {
    teams.write(QStringLiteral("H21,%1,Team %1,Club %1,%2,%3,%4,,,,\r\n")
                    .arg(t).arg(100 * t + 1).arg(100 * t + 2).arg(100 * t + 3).toUtf8());
    for (int leg = 1; leg <= 3; ++leg)
      starts.write(QStringLiteral("%1,H21,Runner %1,Club %2,,%3\r\n").arg(100 * t + leg).arg(t).arg(50000 + 100 * t + leg).toUtf8());
  }
  starts.write(QByteArrayLiteral("901,H21,Alone,Solo OK,10:00:00,1901\r\n902,M50,Single,Solo OK,10:00:00,1902\r\n"));
  // An individual class with a point, which relay mode never shows.
  QFile::remove(folder + QStringLiteral("/Class.dat"));
  WriteTable(folder + QStringLiteral("/Class.dat"),
             {QStringLiteral("Class,Course,Intermediate:1"), QStringLiteral("H21,A,"), QStringLiteral("D21,A,"),
              QStringLiteral("M50,A,Radio2")});
}

// "rank" per line, "*" after a highlighted one (yellow and strong).
inline QString Ranks(const clsScreenContents& page) {
  QStringList lines;
  const auto mark = [](const auto& line) {
    const bool yellow = line.ForeColor == clsScreenResultItem::kYellow && line.StrongFlag;
    const bool white = line.ForeColor == clsScreenResultItem::kWhite && !line.StrongFlag;
    return yellow ? QStringLiteral("*") : white ? QString() : QStringLiteral("?");
  };
  for (const auto& line : page.ResultItems) lines << line.RankToString + mark(line);
  for (const auto& line : page.RelayItems) lines << line.RankToString + mark(line);
  return lines.join(u' ');
}

// "kind class point" of a page, the ids without their kind prefix; "none".
inline QString Kind(const clsScreenContents* page) {
  if (page == nullptr) return QStringLiteral("none");
  const auto bare = [](const QString& id) { return id.mid(id.indexOf(u'_', id.startsWith(QLatin1String("RELAY_")) ? 6 : 0) + 1); };
  QString text = QString::number(page->ContentsType) + u' ' + bare(page->ClassObjectId);
  if (!page->PointObjectId.isEmpty()) text += u' ' + bare(page->PointObjectId);
  return text;
}

// Installed before the root exists, so it outlives every timer of the root.
struct LiveClock {
  Platform::TestClock clock{QDateTime(QDate(2026, 4, 19), QTime(11, 0))};
  Platform::ScopedClock scope{clock};
};

inline QString Class(int number) { return QStringLiteral("CLASS_C%1").arg(number); }

// The real-time pages of the root's own event, every record replayed by the
// root's journal.
class ScreenRealTimeTest : public LiveClock, public ScreenEventRoot {
 protected:
  void Open(const std::function<void()>& write, int classCount) {
    write();
    ASSERT_NO_FATAL_FAILURE(OpenWritten(classCount));
    manager.setClientSystemObject(&root.clientSystem);
    manager.setContentsInterval(10);
    QObject::connect(&manager, &clsScreenRealTimeManager::StepPageRequested, [this] { ++steps; });
  }
  void OpenLive(const std::vector<LiveClass>& classes) {
    Open([&] { WriteLiveEvent(folder.path(), classes); }, int(classes.size()));
  }
  ScreenPage Next(const std::optional<QStringList>& classes = std::nullopt,
                  const std::optional<QStringList>& points = std::nullopt) {
    return manager.NextContents(sctRealTimeIndivFinish, classes, points);
  }

  clsScreenRealTimeManager manager;
  int steps = 0;
};

}  // namespace OrvikScreen2::ScreenTest
