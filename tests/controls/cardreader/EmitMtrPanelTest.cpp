#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "client/readers/clsCardReader.h"
#include "controls/cardreader/EmitMtrSource.h"
#include "controls/cardreader/ctlEmitMtrPanel.h"
#include "platform/ScriptedPrompt.h"
#include "platform/TestClock.h"
#include "support/InstalledTexts.h"
#include "tests/client/readers/DeviceOnPty.h"
#include "tests/client/readers/FakeEmitDevices.h"

namespace OrvikClientCtrl2 {
namespace {

// The MTR block over a window's own card reader object, as the start check
// uses it: no client system, no main data, an MTR on a pseudo-terminal.
TEST(EmitMtrPanelTest, ThePanelWorksOverAWindowsOwnCardReader) {
  InstalledTexts texts;
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt scopedPrompt(prompt);
  Platform::TestClock clock;
  Platform::ScopedClock scopedClock(clock);
  OrvikClient2::EmitTest::FakeMtr mtr;
  OrvikClient2::Testing::DeviceOnPty device(8, [&](const QByteArray& heard) { return mtr.Answer(heard); });
  ASSERT_TRUE(device.Start()) << "no pseudo-terminal for the fake device";
  auto run = [&](int milliseconds) {
    for (int elapsed = 0; elapsed <= milliseconds; elapsed += 100) {
      device.Settle();
      clock.Advance(100);
    }
  };

  OrvikClient2::clsCardReader reader;
  const std::unique_ptr<EmitMtrSource> source = EmitMtrSource::OfCardReader(&reader);
  ctlEmitMtrPanel panel;
  panel.setSource(source.get(), nullptr);
  QList<bool> refreshed;
  QObject::connect(&panel, &ctlEmitMtrPanel::StatusRefreshed, [&](bool shown) { refreshed << shown; });
  EXPECT_FALSE(panel.RefreshStatusDisplay());

  // Through SPORTident there is no MTR, whatever the Emit hardware says.
  reader.setCardReaderType(OrvikClient2::oerutSI);
  reader.setEmitHardwareType(OrvikClient2::oehtMtr);
  EXPECT_FALSE(panel.RefreshStatusDisplay());

  reader.setCardReaderType(OrvikClient2::oerutEmit);
  reader.setComPort(8);
  reader.Connect();
  run(500);
  // A loaded machine may be slower than the device's quiet spell: the MTR
  // walk of its sessions gets the test time it needs, within bounds.
  for (int step = 0; !reader.MtrDataInitialized() && step < 50; ++step) run(100);
  ASSERT_EQ(reader.ConnectionStatus(), OrvikClient2::ocrsConnect);
  ASSERT_TRUE(panel.RefreshStatusDisplay());
  EXPECT_EQ(panel.lblRecentNumber()->text(), "40");
  EXPECT_EQ(panel.lblCurrentPackage()->text(), "30");

  panel.txtSelectNumber(0)->setText(QStringLiteral("3"));
  panel.txtSelectNumber(1)->setText(QStringLiteral("4"));
  panel.cmdSearchNumber()->click();
  EXPECT_TRUE(panel.Waiting());
  for (int elapsed = 0; elapsed < 3000 && panel.Waiting(); elapsed += 100) run(100);
  ASSERT_FALSE(panel.Waiting());
  ASSERT_EQ(panel.lstResult()->count(), 2);
  // Without main data a row names no holder.
  EXPECT_TRUE(panel.lstResult()->item(0)->text().startsWith(QStringLiteral("3 (01/01 09:03)\t<200003>   1 ")));
  // Every package that arrived refreshed the status.
  EXPECT_GE(refreshed.count(true), 2);

  // The reader gone, the source gives nothing.
  reader.Disconnect();
  EXPECT_FALSE(panel.RefreshStatusDisplay());
  EXPECT_EQ(panel.lblRecentNumber()->text(), "---");
}

}  // namespace
}  // namespace OrvikClientCtrl2
