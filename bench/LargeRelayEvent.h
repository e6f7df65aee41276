/*
 * Writes the tables of a relay event, opens one shared root node on them, and brings in the
 * first-leg times through the running node's journal object instead of a journal file. Node() does
 * the setup on its first call: RootNode runs WriteRelayEvent before it connects, and Replay then
 * hands over the records and waits for the refresh. BigClass() goes through Node(), so it can be
 * called first.
 */
#pragma once
// One relay class of 2,000 teams with 7 legs and 3 intermediate points
// (14,000 competitors) beside a small class of two teams, on a root node;
// every team has run its first leg, passing the three points.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <functional>

#include "bench/LargeEventNode.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsRelayData.h"
#include "client/entities/clsRelayClassData.h"
#include "client/journal/clsChangesData.h"

namespace LargeRelayEvent {

constexpr int kTeams = 2000;
constexpr int kLegs = 7;
constexpr int kPoints = 3;
// Times are passed to the journal as fractions of a day, so second counts are multiplied by this.
constexpr double kSecond = 1.0 / 86400.0;

// Start numbers stay unique because a leg is a single digit: team 12, leg 3 gives 123.
inline int Runner(int team, int leg) {
  return team * 10 + leg;
}

inline void WriteRelayEvent(const QDir& dir) {
  // PassAndFinish builds its POINT_P1 to POINT_P3 keys from these names, so the two must change
  // together.
  LargeEvent::WriteTable(dir, "Intermediate.dat",
                         {QStringLiteral("Point Name,Control"), QStringLiteral("P1,31"),
                          QStringLiteral("P2,32"), QStringLiteral("P3,33")});
  LargeEvent::WriteTable(dir, "Course.dat",
                         {QStringLiteral("Course,Length,Climb,Controls,S,1,2,3,F"),
                          QStringLiteral("A,6000,100,3,,31,32,33,F")});
  LargeEvent::WriteTable(dir, "Class.dat",
                         {QStringLiteral("Class,Course"), QStringLiteral("RB,A"), QStringLiteral("RS,A")});
  LargeEvent::WriteTable(
      dir, "RelayClass.dat",
      {QStringLiteral("Relay Class\tMembers\tStart Time\tPoint1\tPoint2\tPoint3"),
       QStringLiteral("RB\t7\t9:00:00\tP1\tP2\tP3"), QStringLiteral("RS\t7\t9:00:00\tP1\tP2\tP3")});
  QString header = QStringLiteral("Relay Class,Team Number,Team Name,Club");
  for (int leg = 1; leg <= kLegs; ++leg) header += QStringLiteral(",ID%1").arg(leg);
  QStringList teams{header};
  QStringList runners{QStringLiteral("Start Number,Class,Name,Club,Start Time,Card Number")};
  // The two teams of RS continue the numbering as 2001 and 2002, so their runners' numbers don't
  // collide with those of RB.
  for (int team = 1; team <= kTeams + 2; ++team) {
    const QString relayClass = team <= kTeams ? QStringLiteral("RB") : QStringLiteral("RS");
    QString line = QStringLiteral("%1,%2,Team %2,Club %3").arg(relayClass).arg(team).arg(team % 80);
    for (int leg = 1; leg <= kLegs; ++leg) {
      line += QStringLiteral(",%1").arg(Runner(team, leg));
      runners << QStringLiteral("%1,%2,Runner %1,Club %3,,%4")
                     .arg(Runner(team, leg))
                     .arg(relayClass)
                     .arg(team % 80)
                     .arg(1000000 + Runner(team, leg));
    }
    teams << line;
  }
  LargeEvent::WriteTable(dir, "RelayTeam.dat", teams);
  LargeEvent::WriteTable(dir, "Startlist.dat", runners);
}

inline bool Replay(LargeEvent::RootNode& node, const std::function<void(OrvikClient2::clsChangesData&)>& record) {
  OrvikClient2::clsDataSystem* dataSystem = node.ClientSystem().DataSystemObject();
  bool finished = false;
  // Connected before anything is recorded, so that a refresh finishing early is still noticed.
  const auto heard = QObject::connect(dataSystem, &OrvikClient2::clsDataSystem::FinishRefreshEvent,
                                      [&] { finished = true; });
  record(*dataSystem->ChangesDataObject());
  dataSystem->ChangesDataObject()->FlashStock();
  const QDeadlineTimer deadline(600000);
  while (!finished && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  // The lambda refers to the local `finished`, so the connection must not outlive this call, even
  // after a timeout.
  QObject::disconnect(heard);
  return finished;
}

// Leg 1 with offset 1 passes the points at 9:15:01, 9:30:01 and 9:45:01 and finishes at 10:00:01,
// with a leg time of 1:00:01.
inline void PassAndFinish(OrvikClient2::clsChangesData& journal, int team, int leg, int offset) {
  const QString runner = QStringLiteral("RUNNER_%1").arg(Runner(team, leg));
  const int base = 9 * 3600 + (leg - 1) * 3600 + offset;
  for (int point = 1; point <= kPoints; ++point)
    journal.AddGotIntermediateTime(runner, QStringLiteral("POINT_P%1").arg(point),
                                   (base + point * 900) * kSecond);
  journal.AddGotPrimaryTime(runner, QStringLiteral("OK"), (3600 + offset) * kSecond, 0,
                            (base + 3600) * kSecond, 0);
}

inline LargeEvent::RootNode& Node() {
  static LargeEvent::RootNode* node = [] {
    auto* made = new LargeEvent::RootNode(LargeEvent::kClubs, WriteRelayEvent);
    if (made->Connected())
      Replay(*made, [](OrvikClient2::clsChangesData& journal) {
        // Offsets repeat every 600 teams, so teams 1, 601, 1201 and 1801 tie; the RS teams get no
        // times.
        for (int team = 1; team <= kTeams; ++team) PassAndFinish(journal, team, 1, team % 600);
      });
    return made;
  }();
  return *node;
}

// Null when the relay data object is missing or of another type.
inline OrvikClient2::clsRelayClassData* BigClass() {
  auto* relayData = dynamic_cast<OrvikClient2::clsRelayData*>(
      Node().ClientSystem().DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Relay));
  return relayData != nullptr ? relayData->RelayClassData(QStringLiteral("RELAY_CLASS_RB")) : nullptr;
}

}  // namespace LargeRelayEvent
