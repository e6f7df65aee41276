#pragma once

#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <memory>

#include "SampleCardReader.h"
#include "client/data/clsEventData.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "controls/cardreader/ctlExtCardReader.h"
#include "controls/shell/ModelGridTable.h"
#include "controls/shell/SampleEventNetwork.h"
#include "platform/DateSerial.h"
#include "platform/TestClock.h"
#include "tests/client/system/CardManagerTestSupport.h"

namespace OrvikClientCtrl2::ExtReaderTest {

using OrvikSampleReader::SampleCardReader;

struct ExtReaderClock {
  Platform::TestClock clock;
  Platform::ScopedClock clockScope{clock};
};

// The card texts of runner 104 of the sample event (SPORTident card
// 8001092, course A, finished at 10:52) and of an Emit card nobody holds.
inline QString Runner104SIText() {
  return OrvikClient2::CourseCheckTest::SICardText(OrvikClient2::CardManagerTest::Runner104Card());
}
inline QString UnknownEmitText() {
  return OrvikClient2::CourseCheckTest::EmitCardText(
      OrvikClient2::CourseCheckTest::EmitRun({{31, 3}, {45, 6}}));
}

// Whether a cell of the grid holds the text.
inline bool GridHolds(const ModelGridTable& grid, const QString& text) {
  for (int row = 0; row < grid.rowCount(); ++row)
    for (int column = 0; column < grid.columnCount(); ++column)
      if (grid.Text(row, column).contains(text)) return true;
  return false;
}

// The root "hq" and the desk "desk2" of the sample event on loopback, the
// test clock on the event day at 10:52, and the sample reader program's
// reader in this process; panels are bound to the desk.
class ExtReaderDeskTest : public ExtReaderClock, public SampleEventNetworkTest {
 protected:
  void SetUp() override {
    SampleEventNetworkTest::SetUp();
    if (HasFatalFailure()) return;
    SetDay(0);
  }
  void SetDay(int days) {
    const QDate eventDay = Platform::DateSerial::ToQDateTime(Settings(desk).EventDate()).date();
    clock.SetDateTime(QDateTime(eventDay.addDays(days), QTime(10, 52)));
  }
  // Runs the event loop and the test clock for `milliseconds`.
  void Run(int milliseconds) {
    for (int elapsed = 0; elapsed < milliseconds; elapsed += 100) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
      clock.Advance(100);
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  bool WaitUntil(const std::function<bool()>& condition) {
    return NetViewsTest::WaitFor([&] {
      clock.Advance(20);
      return condition();
    });
  }
  std::unique_ptr<ctlExtCardReader> MakePanel(bool useWinsock = false, bool supportHistory = true) {
    auto panel = std::make_unique<ctlExtCardReader>();
    panel->DataSet(&desk.clientSystem, &reader, useWinsock, supportHistory);
    panel->show();
    return panel;
  }
  static void ChooseMode(ctlExtCardReader& panel, int mode) {
    panel.cboMode()->setCurrentIndex(panel.cboMode()->findData(mode));
  }
  // The operator picks the mode and presses the connect button.
  static void Connect(ctlExtCardReader& panel, int mode) {
    ChooseMode(panel, mode);
    panel.cmdMode()->click();
  }
  const OrvikClient2::clsRunnerData* RootRunner(const char* id) {
    return root.clientSystem.DataSystemObject()->MainDataObject()->RunnerData(QString::fromLatin1(id));
  }
  const OrvikClient2::clsRunnerData* DeskRunner(const char* id) {
    return desk.clientSystem.DataSystemObject()->MainDataObject()->RunnerData(QString::fromLatin1(id));
  }

  OrvikClient2::CardManagerTest::RecordedSounds sounds;
  SampleCardReader reader;
};

}  // namespace OrvikClientCtrl2::ExtReaderTest
