#pragma once

#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <memory>

#include "client/data/clsEventData.h"
#include "client/journal/clsChangesData.h"
#include "client/readers/clsEmitReadingService.h"
#include "client/readers/clsSIReadingService.h"
#include "client/services/clsServiceSystem.h"
#include "controls/cardreader/ctlCardReader.h"
#include "controls/cardreader/ctlComPortCombo.h"
#include "controls/shell/SampleEventNetwork.h"
#include "platform/DateSerial.h"
#include "platform/SerialPort.h"
#include "platform/TestClock.h"
#include "tests/client/readers/DeviceOnPty.h"
#include "tests/client/readers/FakeEmitDevices.h"
#include "tests/client/readers/SIStationOnPty.h"
#include "tests/client/system/CardManagerTestSupport.h"

namespace OrvikClientCtrl2::CardReaderTest {

// The test clock every reader timer runs on; it outlives the nodes, whose
// timers keep a reference to it.
struct DeskClock {
  Platform::TestClock clock;
  Platform::ScopedClock clockScope{clock};
};

// A reading desk on the sample event's desk node "desk2", joined to the
// root "hq": card readers on pseudo-terminals (Emit on port 8, SPORTident on
// port 7), the panels bound to the desk's real reading services, the test
// clock set to the event day. Runner 104 holds Emit card 123456.
class CardReaderDeskTest : public DeskClock, public SampleEventNetworkTest {
 protected:
  static constexpr int kEmitPort = 8;
  static constexpr int kSIPort = 7;

  void SetUp() override {
    SampleEventNetworkTest::SetUp();
    if (HasFatalFailure()) return;
    Platform::SerialPort::SetFactory(nullptr);
    SetDay(0);
    OrvikClient2::clsChangesData& journal = *root.clientSystem.DataSystemObject()->ChangesDataObject();
    journal.AddRunnerCardNumberEdit(QStringLiteral("RUNNER_104"), 123456, QString());
    ASSERT_TRUE(journal.FlashStock());
    ASSERT_TRUE(WaitUntil([this] { return DeskRunner("RUNNER_104").CardNumber() == 123456; }));
  }

  // The clock on the event day moved by `days`, at 10:52.
  void SetDay(int days) {
    const QDate eventDay =
        Platform::DateSerial::ToQDateTime(Settings(desk).EventDate()).date();
    clock.SetDateTime(QDateTime(eventDay.addDays(days), QTime(10, 52)));
  }
  // Runs the event loop with the reader timers for `milliseconds`.
  void Run(int milliseconds, OrvikClient2::Testing::DeviceOnPty* device = nullptr) {
    for (int elapsed = 0; elapsed <= milliseconds; elapsed += 100) {
      if (device) device->Settle();
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
      clock.Advance(100);
    }
  }
  // Waits for what travels over the network, the reader timers running.
  bool WaitUntil(const std::function<bool()>& condition) {
    return NetViewsTest::WaitFor([&] {
      clock.Advance(20);
      return condition();
    });
  }

  OrvikClient2::clsEmitReadingService& EmitService(NetViewsTest::Program& node) {
    return *node.clientSystem.ServiceSystemObject()->EmitReadingServiceObject();
  }
  OrvikClient2::clsSIReadingService& SIService(NetViewsTest::Program& node) {
    return *node.clientSystem.ServiceSystemObject()->SIReadingServiceObject();
  }
  const OrvikClient2::clsRunnerData& DeskRunner(const char* id) {
    return *desk.clientSystem.DataSystemObject()->MainDataObject()->RunnerData(QString::fromLatin1(id));
  }
  const OrvikClient2::clsRunnerData* RootRunner(const char* id) {
    return root.clientSystem.DataSystemObject()->MainDataObject()->RunnerData(QString::fromLatin1(id));
  }

  // A panel of the desk, bound as a reader window binds it.
  std::unique_ptr<ctlCardReader> MakePanel(int readingUnitType, bool checkOnly = false) {
    auto panel = std::make_unique<ctlCardReader>();
    panel->setCheckOnlyFlag(checkOnly);
    panel->DataSet(&desk.clientSystem, readingUnitType);
    panel->show();
    return panel;
  }
  // The operator chooses the mode and port and presses Connect.
  static void ChooseAndConnect(ctlCardReader& panel, int mode, int port) {
    panel.cboMode()->setCurrentIndex(panel.cboMode()->findData(mode));
    panel.cboComPort()->SetComPort(port, true);
    panel.cmdMode()->click();
  }

  OrvikClient2::CardManagerTest::RecordedSounds sounds;
};

}  // namespace OrvikClientCtrl2::CardReaderTest
