#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>
#include <functional>
#include <memory>

#include "client/data/clsDataSystem.h"
#include "client/data/clsRelayData.h"
#include "client/journal/clsChangesData.h"
#include "client/system/ClientSystemTestSupport.h"
#include "controls/netviews/NetViewsTestSupport.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"

namespace OrvikClientCtrl2::RelayViewsTest {

using NetViewsTest::Program;

inline constexpr double kSecond = 1.0 / 86400.0;

// The relay classes of the generated event, in table order.
struct GeneratedClass {
  const char* name;
  int legs;
  bool points;
  const char* startTime;
  QList<int> teams;
};

// R4: 4 legs, no points, 12 teams (1 to 11 and 123; team 5 has nobody on
// leg 2, team 1 a Japanese name); R3: 3 legs with the points Radio1 and
// Radio2, 10 teams (201 to 210); E2: 2 legs, no team. The
// runner of leg L of team T has start number 10 T + L; the runner 9001
// runs alone in class S.
inline QList<GeneratedClass> GeneratedClasses() {
  QList<int> r4{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 123};
  QList<int> r3;
  for (int team = 201; team <= 210; ++team) r3 << team;
  return {{"R4", 4, false, "10:30:00", r4}, {"R3", 3, true, "9:05:00", r3}, {"E2", 2, false, "11:00:00", {}}};
}

inline int RunnerNumber(int team, int leg) {
  return team * 10 + leg;
}

inline bool WriteLines(const QString& path, const QStringList& lines) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  QTextStream out(&file);
  out.setEncoding(QStringConverter::Utf8);
  for (const QString& line : lines) out << line << '\n';
  return true;
}

// The relay fixture's courses and points with the generated classes.
inline bool WriteGeneratedEvent(const QString& folder) {
  if (!OrvikClient2::ClientSystemTest::CopyFixtureEvent(QStringLiteral("relay/event"), folder))
    return false;
  QStringList classes{QStringLiteral("Class,Course"), QStringLiteral("S,A")};
  QStringList relayClasses{QStringLiteral("Relay Class\tMembers\tStart Time\tPoint1\tPoint2")};
  QStringList teams{QStringLiteral("Relay Class,Team Number,Team Name,Club,ID1,ID2,ID3,ID4")};
  QStringList runners{QStringLiteral("Start Number,Class,Name,Club,Start Time,Card Number"),
                      QStringLiteral("9001,S,Solo,OK Ensam,,19001")};
  for (const GeneratedClass& relayClass : GeneratedClasses()) {
    classes << QStringLiteral("%1,A").arg(QLatin1String(relayClass.name));
    relayClasses << QStringLiteral("%1\t%2\t%3\t%4\t%5")
                        .arg(QLatin1String(relayClass.name))
                        .arg(relayClass.legs)
                        .arg(QLatin1String(relayClass.startTime))
                        .arg(relayClass.points ? QStringLiteral("Radio1") : QString())
                        .arg(relayClass.points ? QStringLiteral("Radio2") : QString());
    for (int team : relayClass.teams) {
      const QString teamName = team == 1 ? QStringLiteral("山の会") : QStringLiteral("Team %1").arg(team);
      QStringList line{QLatin1String(relayClass.name), QString::number(team), teamName,
                       QStringLiteral("Club %1").arg(team)};
      for (int leg = 1; leg <= 4; ++leg) {
        const bool runs = leg <= relayClass.legs && !(team == 5 && leg == 2);
        line << (runs ? QString::number(RunnerNumber(team, leg)) : QString());
        if (!runs) continue;
        const QString name = team == 1 && leg == 1 ? QStringLiteral("山田 花子")
                                                   : QStringLiteral("Runner %1-%2").arg(team).arg(leg);
        runners << QStringLiteral("%1,%2,%3,Club %4,,%5")
                       .arg(RunnerNumber(team, leg))
                       .arg(QLatin1String(relayClass.name), name)
                       .arg(team)
                       .arg(100000 + RunnerNumber(team, leg));
      }
      teams << line.join(u',');
    }
  }
  return WriteLines(folder + QStringLiteral("/Class.dat"), classes) &&
         WriteLines(folder + QStringLiteral("/RelayClass.dat"), relayClasses) &&
         WriteLines(folder + QStringLiteral("/RelayTeam.dat"), teams) &&
         WriteLines(folder + QStringLiteral("/Startlist.dat"), runners);
}

// A root ("hq") on an event the fixture writes and a client ("desk2")
// joined to it over loopback; the views under test show the client's data.
class LoopbackNodes : public ::testing::Test {
 protected:
  // Writes the event into the folder, opens it and joins the client, then
  // waits until `ready` holds on the client.
  void Start(const std::function<bool(const QString&)>& writeEvent, const std::function<bool()>& ready) {
    ASSERT_TRUE(writeEvent(folder.path()));
    ASSERT_TRUE(root.OpenRoot(folder.path(), port));
    ASSERT_TRUE(desk.Join(port));
    ASSERT_TRUE(NetViewsTest::WaitFor(ready));
  }
  static OrvikClient2::clsChangesData& Journal(Program& node) {
    return *node.clientSystem.DataSystemObject()->ChangesDataObject();
  }
  // Records on the root, sends the batch and waits until the client has
  // replayed it.
  void ReplayOnRoot(const std::function<void(OrvikClient2::clsChangesData&)>& record) {
    int batches = 0;
    const QMetaObject::Connection counting =
        QObject::connect(desk.clientSystem.DataSystemObject(),
                         &OrvikClient2::clsDataSystem::FinishRefreshEvent, [&] { ++batches; });
    record(Journal(root));
    ASSERT_TRUE(Journal(root).FlashStock());
    ASSERT_TRUE(NetViewsTest::WaitFor([&] { return batches > 0; }));
    QObject::disconnect(counting);
  }

  TemporaryHome home;
  InstalledTexts texts;
  QTemporaryDir folder;
  OrvikClient2::ClientSystemTest::RecordingClientWindows windows;
  qint32 port = TestSupport::FreeLoopbackPort();
  Program root{QStringLiteral("hq"), true};
  Program desk{QStringLiteral("desk2"), false};
  // Declared after the client systems: the views and windows go first.
  QWidget window;
};

// The nodes on the generated relay event.
class RelayNodes : public LoopbackNodes {
 protected:
  void SetUp() override {
    Start(WriteGeneratedEvent, [this] {
      const auto* relayData = RelayData(desk);
      return relayData != nullptr && relayData->RelayClassDataTable()->Count() == 3;
    });
  }

  static OrvikClient2::clsRelayData* RelayData(Program& node) {
    return dynamic_cast<OrvikClient2::clsRelayData*>(
        node.clientSystem.DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Relay));
  }
  static void Finish(OrvikClient2::clsChangesData& journal, int startNumber, int minutes,
                     int finishSecondsOfDay) {
    journal.AddGotPrimaryTime(QStringLiteral("RUNNER_%1").arg(startNumber), QStringLiteral("OK"),
                              minutes * 60 * kSecond, 0, finishSecondsOfDay * kSecond, 0);
  }
  static void Pass(OrvikClient2::clsChangesData& journal, int startNumber, const char* point,
                   int secondsOfDay) {
    journal.AddGotIntermediateTime(QStringLiteral("RUNNER_%1").arg(startNumber),
                                   QStringLiteral("POINT_") + QLatin1String(point),
                                   secondsOfDay * kSecond);
  }
};

}  // namespace OrvikClientCtrl2::RelayViewsTest
