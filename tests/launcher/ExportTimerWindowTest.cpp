#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <memory>

#include "client/data/clsDataSystem.h"
#include "client/journal/clsLocalSystem.h"
#include "client/services/FakePrinterDevices.h"
#include "client/services/clsConditionData.h"
#include "client/styles/clsStyleData.h"
#include "common/basCommonFunctionResources.h"
#include "controls/print/ctlExport.h"
#include "launcher/LauncherEntry.h"
#include "launcher/MainWindowTestSupport.h"
#include "launcher/frmExportTimer.h"
#include "platform/TestClock.h"
#include "support/WidgetInput.h"
#include "support/WindowScreenshot.h"
#include "tests/controls/print/PrintTestStyles.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikMenu2 {
namespace {

using Common::basCommonFunction::GetResourceText;
using MainWindowTest::WaitFor;
using OrvikClient2::OrvikNetworkStatus;

constexpr char kResultFile[] = "STYLE_all_file_result-list_Result list (XML)";

// The interval is the leading number of its text, rounded half to even; a
// tab with an interval of 0 or less is not armed.
TEST(ExportTimerIntervalTest, TheLeadingNumberRoundedHalfToEven) {
  const struct {
    const char* text;
    int minutes;
  } cases[] = {{"10", 10}, {"2.5", 2}, {"3.5", 4}, {"0", 0}, {"-5", -5}, {"text", 0}, {"", 0}};
  for (const auto& each : cases)
    EXPECT_EQ(frmExportTimer::IntervalMinutes(QLatin1String(each.text)), each.minutes)
        << each.text;
}

// The window as the launcher opens it in its mode EXPORTTIMER, joined to the
// root of the sample event, its 10 s ticks under the test clock. The user's
// style table holds the delivered styles.
class ExportTimerWindowTest : public MainWindowTest::MainWindowNetwork {
 protected:
  void SetUp() override {
    MainWindowNetwork::SetUp();
    ASSERT_TRUE(OrvikClientCtrl2::PrintTest::LoadTestStyles(root.clientSystem));
  }
  void TearDown() override {
    delete timer.data();
    MainWindowNetwork::TearDown();
  }
  // Opened as the launcher's "/pgmd:exporttimer /a:localhost:PORT" opens it.
  frmExportTimer* OpenTimer() {
    auto* window = qobject_cast<frmExportTimer*>(OpenModeWindow(
        {QStringLiteral("/pgmd:exporttimer"), QStringLiteral("/a:localhost:%1").arg(port)},
        QString()));
    timer = window;
    if (window == nullptr) return nullptr;
    return WaitFor([window] {
             return window->ClientSystemObject()->NetworkStatus() ==
                    OrvikNetworkStatus::onsConnect;
           })
               ? window
               : nullptr;
  }
  // Ticks of the window's timer, as the test clock runs them.
  void Tick(int count) {
    for (int i = 0; i < count; ++i) clock.Advance(frmExportTimer::kTickMs);
  }
  static QString Countdown(int minutes, int dots) {
    return GetResourceText("RES_LABEL_EXPORT_AFTER_TIME")
               .replace(QLatin1String("$1"), QString::number(minutes)) +
           QLatin1Char(' ') + QString(dots, QLatin1Char('.'));
  }

  Platform::TestClock clock;
  Platform::ScopedClock clockScope{clock};
  QString pdf = folder.filePath(QStringLiteral("printed.pdf"));
  FakePrinterDevices printers{{{QStringLiteral("PDF"), Platform::PrinterPaper::kPaperA4, 150, {}, {}}},
                              pdf};
  Platform::ScopedPrinterDevices printerScope{printers};
  QPointer<frmExportTimer> timer;
};

// Armed with 1 minute, the file tab counts one dot a tick and exports on the
// sixth: the first time through the style's dialog, then silently while the
// style stays. An interval of 0, a negative one or text disarm it.
TEST_F(ExportTimerWindowTest, TheFileTabCountsDownAndExportsOnTime) {
  frmExportTimer* window = OpenTimer();
  ASSERT_NE(window, nullptr);
  const int tab = frmExportTimer::kFileTab;
  MoveAndClickWidgetAt(window->TabButton(tab));
  EXPECT_TRUE(window->Page(tab)->isVisible());
  EXPECT_FALSE(window->Page(frmExportTimer::kPrintTab)->isVisible());
  OrvikClientCtrl2::ctlExport& panel = *window->ExportPanel(tab);
  ASSERT_EQ(panel.CurrentStyleObjectId(), QLatin1String(kResultFile));

  window->IntervalText(tab)->setText(QStringLiteral("1"));
  window->TimerBox(tab)->click();
  EXPECT_EQ(window->CountdownLabel(tab)->text(), Countdown(1, 0));
  Tick(1);
  EXPECT_EQ(window->CountdownLabel(tab)->text(), Countdown(1, 1));
  EXPECT_TRUE(window->CountdownLabel(frmExportTimer::kPrintTab)->text().isEmpty());
  Tick(4);
  EXPECT_EQ(window->CountdownLabel(tab)->text(), Countdown(1, 5));
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmExportTimer-export-armed")));

  const QString file = folder.filePath(QStringLiteral("timed.xml"));
  prompt.QueueFiles({file});
  Tick(1);
  EXPECT_TRUE(QFileInfo::exists(file)) << "the first run asks through the dialog";
  EXPECT_EQ(window->TickCount(tab), 0);
  EXPECT_EQ(window->CountdownLabel(tab)->text(), Countdown(1, 0));

  ASSERT_TRUE(QFile::remove(file));
  const auto prompts = prompt.Records().size();
  Tick(6);
  EXPECT_TRUE(QFileInfo::exists(file)) << "then silently, to the same file";
  EXPECT_EQ(prompt.Records().size(), prompts);

  // Another style asks through its dialog again.
  panel.StyleList()->setCurrentRow(1);
  ASSERT_NE(panel.CurrentStyleObjectId(), QLatin1String(kResultFile));
  const QString other = folder.filePath(QStringLiteral("timed.csv"));
  prompt.QueueFiles({other});
  Tick(6);
  EXPECT_TRUE(QFileInfo::exists(other));
  EXPECT_GT(prompt.Records().size(), prompts);

  // Editing the interval restarts the count; these texts disarm the tab.
  Tick(2);
  for (const char* text : {"0", "-5", "text"}) {
    SCOPED_TRACE(text);
    window->IntervalText(tab)->setText(QLatin1String(text));
    EXPECT_EQ(window->TickCount(tab), 0);
    Tick(1);
    EXPECT_EQ(window->TickCount(tab), 0);
    EXPECT_TRUE(window->CountdownLabel(tab)->text().isEmpty());
  }
  window->IntervalText(tab)->setText(QStringLiteral("2.5"));
  Tick(1);
  EXPECT_EQ(window->CountdownLabel(tab)->text(), Countdown(2, 1)) << "2.5 is 2 minutes";
  // Unchecking and checking again restarts.
  window->TimerBox(tab)->click();
  window->TimerBox(tab)->click();
  EXPECT_EQ(window->TickCount(tab), 0);
  // An export by hand restarts the tab as well.
  Tick(3);
  prompt.QueueFiles({file});
  panel.ExportButton()->click();
  EXPECT_EQ(window->TickCount(tab), 0);

  window->TimerBox(tab)->click();
  Tick(1);
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmExportTimer-export-disarmed")));
  MoveAndClickWidgetAt(window->TabButton(frmExportTimer::kPrintTab));
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmExportTimer-print-disarmed")));
}

// Both tabs due on one tick: the result list is printed, which the root
// records as a printed result list, and the file is written.
TEST_F(ExportTimerWindowTest, BothTabsDueOnOneTickPrintAndExport) {
  const auto* conditions = dynamic_cast<const OrvikClient2::clsConditionData*>(
      root.clientSystem.DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Condition));
  ASSERT_NE(conditions, nullptr);
  frmExportTimer* window = OpenTimer();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->ExportPanel(frmExportTimer::kPrintTab)->CurrentStyleObjectId(),
            QStringLiteral("STYLE_all_print_result-list_Result list"));
  // The interval as the window opens: 10 minutes, the 60th tick.
  for (int tab : {frmExportTimer::kPrintTab, frmExportTimer::kFileTab})
    window->TimerBox(tab)->click();
  const QString file = folder.filePath(QStringLiteral("timed.xml"));
  prompt.QueueFiles({file});
  Tick(59);
  EXPECT_FALSE(QFileInfo::exists(pdf));
  EXPECT_FALSE(QFileInfo::exists(file));
  Tick(1);
  EXPECT_TRUE(QFileInfo::exists(pdf));
  EXPECT_TRUE(QFileInfo::exists(file));
  EXPECT_EQ(window->TickCount(frmExportTimer::kPrintTab), 0);
  EXPECT_EQ(window->TickCount(frmExportTimer::kFileTab), 0);
  EXPECT_TRUE(WaitFor([conditions] { return conditions->PrintResultHistoryList().size() == 1; }))
      << "the print reaches the root";
}

// Cut off, the labels empty and the counts keep their values.
TEST_F(ExportTimerWindowTest, ADisconnectionEmptiesTheLabelsAndKeepsTheCounts) {
  frmExportTimer* window = OpenTimer();
  ASSERT_NE(window, nullptr);
  const int tab = frmExportTimer::kPrintTab;
  window->TimerBox(tab)->click();
  Tick(3);
  EXPECT_EQ(window->TickCount(tab), 3);
  EXPECT_FALSE(window->CountdownLabel(tab)->text().isEmpty());
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmExportTimer-print-armed")));
  window->DisconnectAction()->trigger();
  ASSERT_TRUE(WaitFor([window] {
    return window->ClientSystemObject()->NetworkStatus() == OrvikNetworkStatus::onsDisconnect;
  }));
  Tick(2);
  EXPECT_TRUE(window->CountdownLabel(tab)->text().isEmpty());
  EXPECT_EQ(window->TickCount(tab), 3);
}

}  // namespace
}  // namespace OrvikMenu2
