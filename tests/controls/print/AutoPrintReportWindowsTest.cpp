#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "client/network/clsNetworkSystem.h"
#include "client/network/clsNetworkTreeData.h"
#include "client/network/clsNetworkTreeItem.h"
#include "client/services/AutoPrintSettings.h"
#include "client/system/clsClientSystem.h"
#include "client/network/clsConfigData.h"
#include "common/basCommonFunctionResources.h"
#include "controls/print/ctlStyleCombo.h"
#include "controls/print/frmPenaCheckReport.h"
#include "controls/print/frmPersonalReport.h"
#include "controls/shell/basClientControlWindows.h"
#include "support/OpenWindows.h"
#include "support/WindowScreenshot.h"
#include "tests/controls/print/AutoPrintTestNodes.h"

namespace OrvikClientCtrl2::AutoPrintWindowsTest {
namespace {

using Common::basCommonFunction::GetResourceText;

class AutoPrintReportWindowsTest : public AutoPrintNodes {
 protected:
  frmPersonalReport* OpenPersonal() {
    return Open<frmPersonalReport>(
        [this] { basClientControl::ShowPersonalReportWindow(&root.clientSystem); });
  }
  frmPenaCheckReport* OpenPenaCheck() {
    return Open<frmPenaCheckReport>(
        [this] { basClientControl::ShowPenaCheckReportWindow(&root.clientSystem); });
  }
  QString StoredStyle(const char* item) {
    return root.clientSystem.ConfigDataObject()->Value(
        QString::fromLatin1(OrvikClient2::AutoPrintSettings::kCategory), QString::fromLatin1(item));
  }
};

// What the mode row shows for a started or a stopped service.
void ExpectMode(const AutoPrintReportWindow& window, bool started) {
  EXPECT_EQ(window.ModeLabel()->text(),
            GetResourceText(started ? "RES_MESSAGE_WORKING" : "RES_MESSAGE_NOT_WORKING"));
  EXPECT_EQ(window.ModeLabel()->palette().color(QPalette::WindowText),
            started ? QColor(0, 0, 255) : QColor(255, 0, 0));
  EXPECT_EQ(window.ModeButton()->text(),
            GetResourceText(started ? "RES_BUTTON_STOP" : "RES_BUTTON_START"));
}

TEST_F(AutoPrintReportWindowsTest, ThePersonalWindowEditsTheServiceAndKeepsNothingOfItsOwn) {
  OrvikClient2::clsAutoPrintService& service = Service();
  ASSERT_EQ(service.PersonalResultStyleItem(), nullptr);
  ASSERT_TRUE(WaitFor([this] {
    return root.clientSystem.NetworkSystemObject()->NetworkTreeDataObject()->NetworkTreeItemSet().Count() == 2;
  })) << "the desk is in the root's node tree";
  frmPersonalReport* window = OpenPersonal();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), GetResourceText("RES_WINDOW_PERSONAL_REPORT_AUTO_PRINT"));

  // No style stored: the combo's first personal-report style is adopted and
  // its identity written to the per-user settings at once.
  ASSERT_NE(window->StyleCombo()->StyleItem(), nullptr);
  ASSERT_NE(service.PersonalResultStyleItem(), nullptr);
  EXPECT_EQ(service.PersonalResultStyleItem()->ObjectId, window->StyleCombo()->StyleItem()->ObjectId);
  EXPECT_EQ(StoredStyle("AUTO_PRINT_PERSONAL_RESULT"), service.PersonalResultStyleItem()->ObjectId);
  ExpectMode(*window, false);
  SaveWindowScreenshot(*window, QStringLiteral("frmPersonalReport-stopped"));

  // The sheet count: only a number other than 0, rounded half to even,
  // within 32 bits.
  struct Typed {
    const char* text;
    int stored;
  };
  for (const Typed& typed : {Typed{"3", 3}, Typed{"0", 3}, Typed{"abc", 3}, Typed{"2.5", 2},
                             Typed{"\xef\xbc\x95", 5}, Typed{"99999999999", 5}, Typed{"-1", -1}}) {
    window->NumberBox()->setText(QString::fromUtf8(typed.text));
    EXPECT_EQ(service.PersonalResultPaperNumber(), typed.stored) << typed.text;
  }
  window->NumberBox()->setText(QStringLiteral("2"));
  EXPECT_TRUE(SelectsAllOnFocus(window->NumberBox()));

  // The computer names: the box unchecked stores none, checked the combo's
  // text, this computer by default; each node of the tree is listed once.
  EXPECT_FALSE(window->ComputerCheck()->isChecked());
  EXPECT_EQ(window->ComputerCombo()->currentText(), QStringLiteral("hq"));
  QStringList listed;
  for (int row = 0; row < window->ComputerCombo()->count(); ++row)
    listed << window->ComputerCombo()->itemText(row).toUpper();
  listed.sort();
  EXPECT_EQ(listed, (QStringList{"DESK2", "HQ"}));
  window->ComputerCheck()->click();
  EXPECT_EQ(service.PersonalResultComputerName(), QStringLiteral("hq"));
  window->ComputerCombo()->setEditText(QStringLiteral("desk2,Desk9"));
  EXPECT_EQ(service.PersonalResultComputerName(), QStringLiteral("desk2,Desk9"));
  window->ComputerCheck()->click();
  EXPECT_EQ(service.PersonalResultComputerName(), QString());
  window->ComputerCheck()->click();
  EXPECT_EQ(service.PersonalResultComputerName(), QStringLiteral("desk2,Desk9"));

  // The trigger.
  EXPECT_TRUE(window->TimingOption(0)->isChecked());
  window->TimingOption(1)->click();
  EXPECT_EQ(service.PersonalResultCatchEvent(), OrvikClient2::odetFinished);
  window->TimingOption(0)->click();
  EXPECT_EQ(service.PersonalResultCatchEvent(), OrvikClient2::odetGotRunnerCardData);

  // The mode button toggles the service, and the window follows its events.
  window->ModeButton()->click();
  EXPECT_TRUE(service.PersonalResultStartFlag());
  ExpectMode(*window, true);
  SaveWindowScreenshot(*window, QStringLiteral("frmPersonalReport-started"));

  // Closing keeps the service running; a new window shows its state.
  window->close();
  QCoreApplication::processEvents();
  EXPECT_TRUE(service.PersonalResultStartFlag());
  frmPersonalReport* again = OpenPersonal();
  ASSERT_NE(again, nullptr);
  ExpectMode(*again, true);
  EXPECT_EQ(again->NumberBox()->text(), QStringLiteral("2"));
  EXPECT_TRUE(again->ComputerCheck()->isChecked());
  EXPECT_EQ(again->ComputerCombo()->currentText(), QStringLiteral("desk2,Desk9"));
  EXPECT_EQ(TestSupport::NewOpenWindow<frmPersonalReport>(
                [this] { basClientControl::ShowPersonalReportWindow(&root.clientSystem); }),
            nullptr)
      << "one window at a time";
  again->ModeButton()->click();
  EXPECT_FALSE(service.PersonalResultStartFlag());
  ExpectMode(*again, false);
}

TEST_F(AutoPrintReportWindowsTest, ThePenaltyCheckWindowHasNoTriggerAndHidesWhileDisconnected) {
  frmPenaCheckReport* window = OpenPenaCheck();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), GetResourceText("RES_PRINT_PENACHECK_REPORT"));
  EXPECT_EQ(window->TimingOption(0), nullptr);
  ASSERT_NE(Service().PenacheckReportStyleItem(), nullptr);
  EXPECT_EQ(Service().PenacheckReportStyleItem()->StyleType, QStringLiteral("penacheck-report"));
  EXPECT_EQ(StoredStyle("AUTO_PRINT_PENACHECK_REPORT"), Service().PenacheckReportStyleItem()->ObjectId);
  SaveWindowScreenshot(*window, QStringLiteral("frmPenaCheckReport-stopped"));
  window->ModeButton()->click();
  EXPECT_TRUE(Service().PenacheckReportStartFlag());
  ExpectMode(*window, true);
  SaveWindowScreenshot(*window, QStringLiteral("frmPenaCheckReport-started"));
  // A start from elsewhere reaches the window too.
  Service().setPenacheckReportStartFlag(false);
  ExpectMode(*window, false);

  // A node that is not connected shows only Close, until it connects.
  desk->clientSystem.Disconnect();
  ASSERT_TRUE(WaitFor([this] {
    return desk->clientSystem.NetworkStatus() == OrvikClient2::OrvikNetworkStatus::onsDisconnect;
  }));
  frmPenaCheckReport offline;
  offline.DataSet(&desk->clientSystem);
  offline.show();
  EXPECT_FALSE(offline.MainPanel()->isVisible());
  EXPECT_TRUE(offline.CloseButton()->isVisible());
  EXPECT_EQ(offline.ComputerCombo()->count(), 0);
  ASSERT_TRUE(desk->Join(port));
  EXPECT_TRUE(WaitFor([&] { return offline.MainPanel()->isVisible(); }));
}

// With the service started on the root, a finish and card read recorded on
// the desk print there, one sheet per count, filtered by computer and trigger.
TEST_F(AutoPrintReportWindowsTest, CardReadsOnTheDeskPrintOnTheRootAsTheWindowsSetThemUp) {
  frmPersonalReport* personal = OpenPersonal();
  frmPenaCheckReport* penacheck = OpenPenaCheck();
  ASSERT_TRUE(personal && penacheck);
  personal->NumberBox()->setText(QStringLiteral("2"));
  personal->ComputerCheck()->click();
  personal->ComputerCombo()->setEditText(QStringLiteral("DESK2"));
  personal->ModeButton()->click();
  penacheck->ModeButton()->click();

  FinishAndRead("RUNNER_101", "OK", "desk2");
  EXPECT_EQ(PrintedSettled(), 2) << "two sheets, the computer's name matched without case";
  const OrvikClient2::clsRunnerData* runner = Main(root).RunnerData(QStringLiteral("RUNNER_101"));
  EXPECT_TRUE(PrintedText().contains(runner->RunnerName())) << PrintedText().toStdString();

  // A blank after the comma stays part of the name.
  personal->ComputerCombo()->setEditText(QStringLiteral("hq, desk2"));
  FinishAndRead("RUNNER_102", "OK", "desk2");
  EXPECT_EQ(PrintedSettled(), 2) << "nothing is trimmed";

  // On the finish trigger the computers are not looked at.
  personal->TimingOption(1)->click();
  Journal(*desk).AddGotPrimaryTime(QStringLiteral("RUNNER_103"), QStringLiteral("OK"),
                                   47 * 60 * ShellTest::kSecond, 0, -1.0, 0);
  SendAndWaitForBatch(*desk);
  EXPECT_EQ(PrintedSettled(), 4);

  // A disqualified competitor's card read prints the penalty check (and,
  // on the card-read trigger, the personal result).
  personal->ModeButton()->click();
  FinishAndRead("RUNNER_104", "DISQ", "DESK7");
  EXPECT_EQ(PrintedSettled(), 5);
}

}  // namespace
}  // namespace OrvikClientCtrl2::AutoPrintWindowsTest
