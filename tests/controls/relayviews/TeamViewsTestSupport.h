#pragma once

#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>
#include <functional>

#include "client/data/clsDataSystem.h"
#include "client/journal/clsChangesData.h"
#include "client/score/clsTeamSystem.h"
#include "client/system/ClientSystemTestSupport.h"
#include "controls/netviews/NetViewsTestSupport.h"
#include "controls/relayviews/RelayViewsTestSupport.h"
#include "support/DemoEventCopy.h"

namespace OrvikClientCtrl2::TeamViewsTest {

using NetViewsTest::Program;
using RelayViewsTest::kSecond;

// Three team classes of individual runners 1 to 9: "Pair" ranked by total
// time with teams 7 (runners 1, 2), 123 (3, 4) and 8 (5 and an empty
// slot); "Trio", ranked only when all members finished, with team 20 (6,
// 7, 8); "Empty" without teams.
inline bool WriteTeamEvent(const QString& folder) {
  using RelayViewsTest::WriteLines;
  QStringList runners{QStringLiteral("Start Number,Class,Name,Club,Start Time,Card Number")};
  for (int number = 1; number <= 9; ++number)
    runners << QStringLiteral("%1,M21,Runner %1,Club %2,10:%3:00,%4")
                   .arg(number)
                   .arg(number % 3)
                   .arg(number, 2, 10, QLatin1Char('0'))
                   .arg(500 + number);
  return WriteLines(folder + QStringLiteral("/Class.dat"), {QStringLiteral("Class"), QStringLiteral("M21")}) &&
         WriteLines(folder + QStringLiteral("/Startlist.dat"), runners) &&
         WriteLines(folder + QStringLiteral("/TeamClass.dat"),
                    {QStringLiteral("Class,Ranking Type,Restriction Type1,Restriction Param1"),
                     QStringLiteral("Pair,Total Time,,"),
                     QStringLiteral("Trio,Last Finish Time,Ranked When All Finished,"),
                     QStringLiteral("Empty,Total Time,,")}) &&
         WriteLines(folder + QStringLiteral("/Team.dat"),
                    {QStringLiteral("Class,Team Number,Team Name,Member1,Member2,Member3"),
                     QStringLiteral("Pair,7,Seven,1,2,"), QStringLiteral("Pair,123,Many,3,4,"),
                     QStringLiteral("Pair,8,Half,5,,"), QStringLiteral("Trio,20,Three,6,7,8")});
}

inline OrvikClient2::clsTeamSystem& TeamSystem(Program& node) {
  return *dynamic_cast<OrvikClient2::clsTeamSystem*>(
      node.clientSystem.DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Team));
}

// Runner `startNumber` finishes after `minutes`.
inline void Finish(OrvikClient2::clsChangesData& journal, int startNumber, int minutes) {
  journal.AddGotPrimaryTime(QStringLiteral("RUNNER_%1").arg(startNumber), QStringLiteral("OK"),
                            minutes * 60 * kSecond, 0, (36000 + startNumber * 60 + minutes * 60) * kSecond, 0);
}

// The nodes of RelayViewsTest::LoopbackNodes on the team event.
class TeamNodes : public RelayViewsTest::LoopbackNodes {
 protected:
  void SetUp() override {
    Start(WriteTeamEvent, [this] { return TeamSystem(desk).TeamClassDataTable().Count() == 3; });
  }
};

// The same on a copy of the sample event, whose two team classes are "Club
// Elite" (total time, a time limit and three shared-control rules over
// controls 31, 45 and 150; teams 1 to 5 of three slots, team 5 with one
// empty) and "Club Veterans" (ranked when all finished; teams 11 to 15 of two).
class SampleTeamNodes : public RelayViewsTest::LoopbackNodes {
 protected:
  void SetUp() override {
    Start([](const QString& folder) { return !TestSupport::CopyDemoEvent(folder).isEmpty(); },
          [this] { return TeamSystem(desk).TeamClassDataTable().Count() == 2; });
  }
};

}  // namespace OrvikClientCtrl2::TeamViewsTest
