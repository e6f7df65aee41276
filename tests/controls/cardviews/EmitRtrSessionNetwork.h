#pragma once

#include <gtest/gtest.h>

#include <QStringList>

#include "client/base/clsEmitRtrTimingItem.h"
#include "client/data/clsDataSystem.h"
#include "client/journal/clsChangesData.h"
#include "client/readers/clsEmitRtrData.h"
#include "controls/shell/SampleEventNetwork.h"
#include "controls/shell/ViewGrid.h"

namespace OrvikClientCtrl2::CardViewsTest {

// Radio recorder sessions recorded at the root "hq" and shown on the desk
// "desk2": the records travel as change records, so the desk's store sees
// them the way it sees a recorder's.
class EmitRtrSessionNetworkTest : public SampleEventNetworkTest {
 protected:
  static OrvikClient2::clsEmitRtrData& RtrStore(NetViewsTest::Program& program) {
    return *dynamic_cast<OrvikClient2::clsEmitRtrData*>(
        program.clientSystem.DataSystemObject()->DataObject(
            OrvikClient2::DataObjectRole::EmitRtr));
  }
  OrvikClient2::clsChangesData& RootJournal() {
    return *root.clientSystem.DataSystemObject()->ChangesDataObject();
  }
  // Sends the records stocked at the root and waits till the desk's store
  // meets `arrived`.
  void SendToDesk(const std::function<bool(OrvikClient2::clsEmitRtrData&)>& arrived) {
    RootJournal().FlashStock();
    ASSERT_TRUE(NetViewsTest::WaitFor([&] { return arrived(RtrStore(desk)); }));
  }
  // The session's object id.
  QString CreateSession(const QString& name,
                        const QString& program = QStringLiteral("PROGRAM_2_PRIMARY")) {
    const QString id = QStringLiteral("EMIT_RTR_SESSION_") + name;
    RootJournal().AddCreateEmitRtrSession(name, program, 0.0);
    SendToDesk(
        [&](OrvikClient2::clsEmitRtrData& store) { return store.SessionData(id) != nullptr; });
    return id;
  }
  // Packages numbered on from the session's last.
  void AddPackages(const QString& sessionId, const QStringList& records) {
    const auto session = RtrStore(desk).SessionData(sessionId);
    const int before = session->PackageTable().Count();
    int serial = before;
    for (const QString& record : records)
      RootJournal().AddGotEmitRtrPackage(sessionId, ++serial, record);
    SendToDesk([&](OrvikClient2::clsEmitRtrData&) {
      return session->PackageTable().Count() == serial;
    });
  }
  struct Timing {
    bool start;
    int startNumber;
    double time;
    OrvikClient2::OrvikEmitRtrTimingItemDoneFlag done;
  };
  void AddTimings(const QString& sessionId, const QList<Timing>& timings) {
    const auto session = RtrStore(desk).SessionData(sessionId);
    const int total = session->StartListTable().Count() + session->FinishListTable().Count() +
                      static_cast<int>(timings.size());
    for (const Timing& timing : timings) {
      OrvikClient2::clsEmitRtrTimingItem item;
      item.StartNumber = timing.startNumber;
      item.TimeValue = timing.time;
      item.DoneFlag = timing.done;
      if (timing.start)
        RootJournal().AddGotEmitRtrStartListItem(sessionId, item);
      else
        RootJournal().AddGotEmitRtrFinishListItem(sessionId, item);
    }
    SendToDesk([&](OrvikClient2::clsEmitRtrData&) {
      return session->StartListTable().Count() + session->FinishListTable().Count() == total;
    });
  }
  // The texts of a column under the header, of a grid or its table.
  template <typename Grid>
  static QStringList Column(const Grid& grid, int column) {
    QStringList texts;
    for (int row = 1; row < grid.rowCount(); ++row) texts << grid.Text(row, column);
    return texts;
  }
};

}  // namespace OrvikClientCtrl2::CardViewsTest
