#pragma once
// One large class in the middle of its race, for the benchmarks of the views
// that follow a race: class "K1" of 2,500 runners on a course of 30 controls
// with 5 intermediate points; 2,000 have finished, with their laps typed in
// and their times at every point, and 500 are still out, each having passed
// one to five points. The journal was written long ago, so the race is
// judged at its last record's 9:05:03.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStringEncoder>

#include "bench/LargeEvent.h"
#include "bench/LargeEventNode.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsClassData.h"

namespace LiveClassEvent {

inline constexpr int kRunners = 2500;
inline constexpr int kFinishers = 2000;
inline constexpr int kPoints = 5;
inline constexpr int kControls = 30;
// Point p stands at control 5p.
inline constexpr int kControlsPerPoint = 5;

inline QString Clock(int seconds) {
  return QStringLiteral("%1:%2:%3")
      .arg(seconds / 3600)
      .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
      .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// Runner n starts at 7:00:00 plus n seconds.
inline int StartSeconds(int runner) {
  return 7 * 3600 + runner;
}

// The event's tables without a journal: the point, course, class and start
// list tables.
inline void WriteTables(const QDir& dir) {
  // The class selector lists the classes of an event with an identity.
  LargeEvent::WriteTable(dir, "Event.dat", {QStringLiteral("EVENT_ID = 20260110000002")});
  QStringList points{QStringLiteral("Point Name,Control")};
  for (int p = 1; p <= kPoints; ++p)
    points << QStringLiteral("Radio %1,%2").arg(p).arg(30 + kControlsPerPoint * p);
  LargeEvent::WriteTable(dir, "Intermediate.dat", points);
  QString header = QStringLiteral("Course,Length,Climb,Controls,S");
  QString course = QStringLiteral("C1,9000,300,%1,").arg(kControls);
  for (int c = 1; c <= kControls; ++c) {
    header += QStringLiteral(",%1").arg(c);
    course += QStringLiteral(",%1").arg(30 + c);
  }
  LargeEvent::WriteTable(dir, "Course.dat",
                         {header + QStringLiteral(",F"), course + QStringLiteral(",F")});
  QString classHeader = QStringLiteral("Class,Course");
  QString classLine = QStringLiteral("K1,C1");
  for (int p = 1; p <= kPoints; ++p) {
    classHeader += QStringLiteral(",Intermediate:%1").arg(p);
    classLine += QStringLiteral(",Radio %1").arg(p);
  }
  LargeEvent::WriteTable(dir, "Class.dat",
                         {classHeader + QStringLiteral(",Prize"), classLine + QStringLiteral(",6")});
  QStringList runners{QStringLiteral("Start Number,Class,Name,Club,Start Time,Card Number")};
  for (int n = 1; n <= kRunners; ++n)
    runners << QStringLiteral("%1,K1,Runner %1,Club %2,%3,%4")
                   .arg(n)
                   .arg(n % 50)
                   .arg(Clock(StartSeconds(n)))
                   .arg(1000000 + n);
  LargeEvent::WriteTable(dir, "Startlist.dat", runners);
}

inline void WriteEvent(const QDir& dir) {
  WriteTables(dir);
  QString journal;
  int key = 0;
  const auto record = [&](const QString& fields) {
    journal += QStringLiteral("2026/01/10 09:05:03,L%1,MAIN,").arg(++key) + fields +
               QStringLiteral("\r\n");
  };
  const auto pass = [&](int runner, int point, int seconds) {
    record(QStringLiteral("RUNNER_INTERMEDIATE,RUNNER_%1,POINT_Radio %2,%3")
               .arg(runner)
               .arg(point)
               .arg(Clock(StartSeconds(runner) + seconds)));
  };
  for (int n = 1; n <= kFinishers; ++n) {
    // Laps of 2 to 3 minutes, the finish a minute after the last control.
    QStringList laps;
    int elapsed = 0;
    for (int leg = 1; leg <= kControls + 1; ++leg) {
      const int lap = leg > kControls ? 60 : 120 + (n * 7919 + leg * 104729) % 60;
      laps << Clock(lap);
      elapsed += lap;
      if (leg % kControlsPerPoint == 0 && leg / kControlsPerPoint <= kPoints)
        pass(n, leg / kControlsPerPoint, elapsed);
    }
    record(QStringLiteral("GOT_PRIMARY_TIME,RUNNER_%1,OK,%2,0,%3,0")
               .arg(n)
               .arg(Clock(elapsed))
               .arg(Clock(StartSeconds(n) + elapsed)));
    record(QStringLiteral("RUNNER_LAP_EDIT,RUNNER_%1,").arg(n) + laps.join(QLatin1Char(',')));
  }
  for (int n = kFinishers + 1; n <= kRunners; ++n)
    for (int p = 1; p <= 1 + n % kPoints; ++p) pass(n, p, p * 750 + n % 97);
  QFile file(dir.filePath(LargeEvent::kJournalFileName));
  file.open(QIODevice::WriteOnly);
  file.write(QByteArrayLiteral("\xFF\xFE") + QStringEncoder(QStringEncoder::Utf16LE)(journal));
}

// The root node on the event.
inline LargeEvent::RootNode& Node() {
  static LargeEvent::RootNode node(LargeEvent::kClubs, WriteEvent);
  return node;
}

// Class K1 once the root has replayed the journal; nullptr when the event
// did not open or the journal did not finish the class.
inline const OrvikClient2::clsClassData* ReplayedClass() {
  if (!Node().Connected()) return nullptr;
  const OrvikClient2::clsClassData* classData =
      Node().ClientSystem().DataSystemObject()->MainDataObject()->ClassData(
          QStringLiteral("CLASS_K1"));
  const QDeadlineTimer deadline(600000);
  while (classData->ResultList().Count() < kFinishers && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return classData->ResultList().Count() < kFinishers ? nullptr : classData;
}

}  // namespace LiveClassEvent
