#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include "client/readers/clsEmitMtrData.h"
#include "common/CbasGeneralFiles.h"
#include "common/basCommonFunctionResources.h"
#include "controls/cardreader/ctlEmitMtrPanel.h"
#include "controls/cardreader/frmEmitMtrDetail.h"
#include "controls/cardreader/frmEmitMtrManager.h"
#include "controls/cardreader/frmEmitReadingUnit.h"
#include "controls/cardviews/ctlCardView.h"
#include "controls/shell/basClientControlWindows.h"
#include "support/OpenWindows.h"
#include "support/WidgetInput.h"
#include "support/WindowScreenshot.h"
#include "tests/controls/cardreader/CardReaderDeskSupport.h"

namespace OrvikClientCtrl2::CardReaderTest {
namespace {

using Common::basCommonFunction::GetResourceText;
using OrvikClient2::EmitTest::FakeEcu;
using OrvikClient2::EmitTest::FakeMtr;
using OrvikClient2::ocrmCompetition;
using OrvikClient2::ocrsConnect;

// The Emit reader window of the desk with an MTR on its port. The MTR holds
// packages 1 to 40 (card 200000 + n, package n stamped 09:00 + n minutes on
// 2026/01/01); its current session starts at 30, previous ones at 20, 10, 1
// and 5, whose package it never sends. Runners 104, 105 and 106 hold the
// cards of packages 30, 31 and 32.
class EmitMtrManagerTest : public CardReaderDeskTest {
 protected:
  void SetUp() override {
    CardReaderDeskTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(device.Start()) << "no pseudo-terminal for the fake device";
    mtr.previous = {20, 10, 1, 5, 0, 0, 0};
    mtr.silent = {5};
    OrvikClient2::clsChangesData& journal = *root.clientSystem.DataSystemObject()->ChangesDataObject();
    for (int k = 0; k < 3; ++k)
      journal.AddRunnerCardNumberEdit(QStringLiteral("RUNNER_%1").arg(104 + k), 200030 + k, QString());
    ASSERT_TRUE(journal.FlashStock());
    ASSERT_TRUE(WaitUntil([this] { return DeskRunner("RUNNER_106").CardNumber() == 200032; }));
  }
  void TearDown() override {
    for (QWidget* window : TestSupport::OpenWindows<frmEmitMtrDetail>()) delete window;
  }

  // The desk's reader window connected in competition mode to `hardware`.
  frmEmitReadingUnit* ConnectReaderWindow(int hardwareOption) {
    hostB.Dialog().ShowEmitReadingUnitWindow();
    const QList<frmEmitReadingUnit*> open = TestSupport::OpenWindows<frmEmitReadingUnit>();
    if (open.size() != 1) return nullptr;
    ctlCardReader& panel = *open.first()->pnlReader();
    panel.optHardware(hardwareOption)->click();
    // The ECU's handshake waits in sleeps of the test clock, which pass at
    // once, while the answer crosses the pseudo-terminal in real time: each
    // sleep lets it arrive first, or a loaded machine outruns the handshake.
    if (ecuAnswers) clock.SetSleepHook([this] { device.Settle(); });
    ChooseAndConnect(panel, ocrmCompetition, kEmitPort);
    clock.SetSleepHook({});
    // The session start that never comes waits out its time-out.
    Run(3600, &device);
    return open.first();
  }
  frmEmitMtrManager* OpenManager(frmEmitReadingUnit& readerWindow) {
    readerWindow.pnlReader()->cmdMtrManager()->click();
    if (!WaitUntil([] { return TestSupport::OpenWindows<frmEmitMtrManager>().size() == 1; })) return nullptr;
    frmEmitMtrManager* manager = TestSupport::OpenWindows<frmEmitMtrManager>().first();
    QCoreApplication::processEvents();
    Run(200, &device);
    return manager;
  }
  // Lets the MTR answer until the search has ended.
  bool RunUntilFound(const ctlEmitMtrPanel& panel) {
    for (int elapsed = 0; elapsed < 6000 && panel.Waiting(); elapsed += 100) Run(100, &device);
    return !panel.Waiting();
  }
  // The manager, opened with the reader window's button on the MTR.
  frmEmitMtrManager* OpenManagerOnMtr() {
    frmEmitReadingUnit* readerWindow = ConnectReaderWindow(1);
    return readerWindow ? OpenManager(*readerWindow) : nullptr;
  }
  static QStringList Rows(const ctlEmitMtrPanel& panel) {
    QStringList rows;
    for (int i = 0; i < panel.lstResult()->count(); ++i) rows << panel.lstResult()->item(i)->text();
    return rows;
  }
  static QStringList RowNumbers(const ctlEmitMtrPanel& panel) {
    QStringList numbers;
    for (const QString& row : Rows(panel)) numbers << row.section(QLatin1Char(' '), 0, 0);
    return numbers;
  }
  QString Row(int package, const QString& names) {
    return QStringLiteral("%1 (01/01 %2)\t<%3> %4  1 %5")
        .arg(package)
        .arg(QTime(9, 0).addSecs(60 * package).toString(QStringLiteral("HH:mm")))
        .arg(200000 + package)
        .arg(names, GetResourceText("RES_MTR_MANAGER_CONTROLS"));
  }

  FakeMtr mtr;
  FakeEcu ecu;
  bool ecuAnswers = false;
  OrvikClient2::Testing::DeviceOnPty device{kEmitPort, [this](const QByteArray& heard) {
                                              return ecuAnswers ? ecu.Answer(heard) : mtr.Answer(heard);
                                            }};
};

// The button shows only for an MTR; a manager opened on a reading unit or an
// ECU shows its disconnected text alone.
TEST_F(EmitMtrManagerTest, OnlyAnMtrShowsTheStatus) {
  struct Case {
    const char* name;
    int option;
    bool ecu;
  };
  for (const Case& c : {Case{"reading unit", 0, false}, Case{"ECU", 2, true}}) {
    SCOPED_TRACE(c.name);
    ecuAnswers = c.ecu;
    frmEmitReadingUnit* readerWindow = ConnectReaderWindow(c.option);
    ASSERT_NE(readerWindow, nullptr);
    ASSERT_EQ(EmitService(desk).ConnectionStatus(), ocrsConnect);
    EXPECT_TRUE(readerWindow->pnlReader()->cmdMtrManager()->isHidden());
    basClientControl::ShowEmitMtrManagerWindow(&desk.clientSystem);
    ASSERT_TRUE(WaitUntil([] { return TestSupport::OpenWindows<frmEmitMtrManager>().size() == 1; }));
    frmEmitMtrManager* manager = TestSupport::OpenWindows<frmEmitMtrManager>().first();
    QCoreApplication::processEvents();
    EXPECT_TRUE(manager->picMain()->isHidden());
    EXPECT_FALSE(manager->lblDisconnect()->isHidden());
    if (!c.ecu) SaveWindowScreenshot(*manager, QStringLiteral("frmEmitMtrManager_disconnected"));
    // The reader going away closes the manager.
    prompt.QueueAnswer(Platform::Prompt::Answer::Ok);
    readerWindow->pnlReader()->cmdMode()->click();
    ASSERT_TRUE(WaitUntil([] { return TestSupport::OpenWindows<frmEmitMtrManager>().isEmpty(); }));
    readerWindow->close();
    ASSERT_TRUE(WaitUntil([] { return TestSupport::OpenWindows<frmEmitReadingUnit>().isEmpty(); }));
  }
}

// The status block: session starts, a start package that never came, the
// battery and the package range of each session.
TEST_F(EmitMtrManagerTest, TheStatusShowsTheSessionStartsAndTheirRanges) {
  mtr.battery = 0;
  frmEmitReadingUnit* readerWindow = ConnectReaderWindow(1);
  ASSERT_NE(readerWindow, nullptr);
  ASSERT_FALSE(readerWindow->pnlReader()->cmdMtrManager()->isHidden());
  frmEmitMtrManager* manager = OpenManager(*readerWindow);
  ASSERT_NE(manager, nullptr);
  ctlEmitMtrPanel& panel = *manager->pnlMtr();
  EXPECT_FALSE(manager->picMain()->isHidden());
  EXPECT_TRUE(manager->lblDisconnect()->isHidden());
  EXPECT_EQ(panel.lblRecentNumber()->text(), "40");
  EXPECT_EQ(panel.lblOldestNumber()->text(), "1");
  EXPECT_EQ(panel.lblBatteryStatus()->text(), GetResourceText("RES_MTR_MANAGER_NORMAL"));
  EXPECT_EQ(panel.lblCurrentPackage()->text(), "30");
  EXPECT_EQ(panel.lblCurrentTimestamp()->text(), "2026/01/01 09:30:00");
  const QStringList expectedPackages{"20", "10", "1", "5", "---", "---", "---"};
  const QStringList expectedStamps{"2026/01/01 09:20:00\r\n", "2026/01/01 09:10:00\r\n",
                                   "2026/01/01 09:01:00\r\n", "---", "---", "---", "---"};
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(panel.lblPreviousPackage(i)->text(), expectedPackages.at(i));
    EXPECT_EQ(panel.lblPreviousTimestamp(i)->text(), expectedStamps.at(i));
  }
  const QString range = GetResourceText("RES_MESSAGE_MTR_PACKAGE_NUMBER") + QStringLiteral(" %1 ") +
                        GetResourceText("RES_MTR_MANAGER_TILDE") + QStringLiteral(" %2");
  EXPECT_EQ(panel.lblPackageRange()->text(), range.arg(30).arg(40));
  EXPECT_FALSE(panel.cboSession()->isEnabled());
  panel.optSession(1)->click();
  EXPECT_TRUE(panel.cboSession()->isEnabled());
  EXPECT_EQ(panel.lblPackageRange()->text(), range.arg(20).arg(29));
  panel.cboSession()->setCurrentIndex(1);
  emit panel.cboSession()->activated(1);
  EXPECT_EQ(panel.lblPackageRange()->text(), range.arg(10).arg(19));
  SaveWindowScreenshot(*manager, QStringLiteral("frmEmitMtrManager_status"));

  // A low battery in the next status.
  mtr.battery = 3;
  manager->cmdRefresh()->click();
  Run(200, &device);
  EXPECT_EQ(panel.lblBatteryStatus()->text(), GetResourceText("RES_MTR_MANAGER_LOW"));

  // The client system's end closes the manager.
  desk.clientSystem.PrepareTerminate();
  EXPECT_TRUE(WaitUntil([] { return TestSupport::OpenWindows<frmEmitMtrManager>().isEmpty(); }));
}

// Each search shows the wait panel with the latest package, then the rows;
// Cancel while waiting lists what arrived so far, or nothing.
TEST_F(EmitMtrManagerTest, SearchesWaitAndListTheirPackages) {
  frmEmitMtrManager* manager = OpenManagerOnMtr();
  ASSERT_NE(manager, nullptr);
  ctlEmitMtrPanel& panel = *manager->pnlMtr();

  // The current session; package 33 keeps the search waiting.
  mtr.silent = {33};
  panel.cmdSearchSession()->click();
  Run(300, &device);
  ASSERT_TRUE(panel.Waiting());
  EXPECT_TRUE(panel.picSearchResult()->isHidden());
  EXPECT_FALSE(panel.cmdSearchSession()->isEnabled());
  EXPECT_FALSE(panel.cmdSearchNumber()->isEnabled());
  EXPECT_EQ(panel.lblWaitCounter()->text(), QStringLiteral("32    2026/01/01 09:32:00"));
  SaveWindowScreenshot(*manager, QStringLiteral("frmEmitMtrManager_waiting"));
  panel.cmdCancel(0)->click();
  EXPECT_FALSE(panel.Waiting());
  EXPECT_EQ(RowNumbers(panel), (QStringList{"30", "31", "32"}));
  const auto& names = [this](const char* id) { return DeskRunner(id).RunnerName1(); };
  EXPECT_EQ(Rows(panel), (QStringList{Row(30, names("RUNNER_104")), Row(31, names("RUNNER_105")),
                                      Row(32, names("RUNNER_106"))}));
  EXPECT_TRUE(panel.cmdSearchSession()->isEnabled());
  // The package that never came is told once its time is up.
  const int messagesBefore = prompt.MessageTexts().size();
  Run(3200, &device);
  QCoreApplication::processEvents();
  ASSERT_EQ(prompt.MessageTexts().size(), messagesBefore + 1);
  EXPECT_EQ(prompt.MessageTexts().last(), GetResourceText("RES_MESSAGE_MTR_TIMEOUT") + QStringLiteral(" : 33"));
  EXPECT_EQ(prompt.Records().last().message.title, manager->windowTitle());

  // Cancelled before anything arrived.
  mtr.silent = {30};
  panel.cmdSearchSession()->click();
  Run(100, &device);
  panel.cmdCancel(0)->click();
  EXPECT_TRUE(Rows(panel).isEmpty());
  Run(3200, &device);
  QCoreApplication::processEvents();

  // By package number, typed and started with Enter: the box's row's
  // button is the one Enter presses.
  mtr.silent.clear();
  manager->show();
  manager->activateWindow();
  ASSERT_TRUE(WaitUntil([manager] { return manager->isActiveWindow(); }));
  panel.txtSelectNumber(0)->setFocus();
  QCoreApplication::processEvents();
  EXPECT_EQ(panel.DefaultSearchButton(), panel.cmdSearchNumber());
  panel.txtSelectNumber(0)->setText(QStringLiteral("12"));
  panel.txtSelectNumber(1)->setFocus();
  QCoreApplication::processEvents();
  EXPECT_EQ(panel.txtSelectNumber(1)->text(), "12");
  EXPECT_EQ(panel.txtSelectNumber(1)->selectedText(), "12");
  panel.txtSelectNumber(1)->setText(QStringLiteral("14"));
  PressKeyOn(panel.txtSelectNumber(1), Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_TRUE(panel.Waiting());
  ASSERT_TRUE(RunUntilFound(panel));
  EXPECT_EQ(RowNumbers(panel), (QStringList{"12", "13", "14"}));
  EXPECT_EQ(Rows(panel).first(), Row(12, QString()));

  // A box with no number keeps the focus, with a beep.
  sounds.TakePlayed();
  panel.txtSelectNumber(0)->setFocus();
  QCoreApplication::processEvents();
  panel.txtSelectNumber(0)->setText(QStringLiteral("twelve"));
  panel.txtSelectTimestamp(0)->setFocus();
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  EXPECT_EQ(manager->focusWidget(), panel.txtSelectNumber(0));
  EXPECT_EQ(sounds.TakePlayed(), QStringList{"beep 0"});
  panel.txtSelectNumber(0)->setText(QStringLiteral("0"));
  panel.cmdSearchNumber()->click();
  EXPECT_EQ(sounds.TakePlayed(), QStringList{"beep 0"});
  EXPECT_FALSE(panel.Waiting());

  // By time stamp: the to box's date alone reaches to the end of its day.
  panel.txtSelectTimestamp(0)->setFocus();
  QCoreApplication::processEvents();
  EXPECT_EQ(panel.DefaultSearchButton(), panel.cmdSearchTimestamp());
  panel.txtSelectTimestamp(0)->setText(QStringLiteral("2026/01/01 09:37"));
  panel.txtSelectTimestamp(1)->setText(QStringLiteral("2026/01/01"));
  PressKeyOn(panel.txtSelectTimestamp(0), Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_TRUE(panel.Waiting());
  ASSERT_TRUE(RunUntilFound(panel));
  EXPECT_EQ(RowNumbers(panel), (QStringList{"37", "38", "39", "40"}));
  SaveWindowScreenshot(*manager, QStringLiteral("frmEmitMtrManager_result"));

  // The result panel's Cancel goes back to idle.
  panel.cmdCancel(1)->click();
  EXPECT_TRUE(panel.picSearchResult()->isHidden());
  EXPECT_TRUE(panel.picSearch()->isHidden());
}

// Select all and Clear all tick every row without a click per row; Read
// takes the ticked rows in row order down the desk's card road to the root
// and closes; with none ticked it says so and stays.
TEST_F(EmitMtrManagerTest, ReadTakesTheTickedPackagesToTheRoot) {
  frmEmitMtrManager* manager = OpenManagerOnMtr();
  ASSERT_NE(manager, nullptr);
  ctlEmitMtrPanel& panel = *manager->pnlMtr();
  panel.cmdSearchSession()->click();
  ASSERT_TRUE(RunUntilFound(panel));
  ASSERT_EQ(panel.lstResult()->count(), 11);
  QStringList clicked;
  QObject::connect(manager, &frmEmitMtrManager::Click, manager,
                   [&](std::shared_ptr<OrvikClient2::clsEmitMtrData> package) {
                     clicked << QString::number(package->PackageNumber());
                   });
  panel.cmdSelectAll()->click();
  EXPECT_EQ(panel.TickedPackages().size(), 11);
  panel.cmdClearAll()->click();
  EXPECT_TRUE(panel.TickedPackages().isEmpty());
  EXPECT_TRUE(clicked.isEmpty());

  manager->cmdRead()->click();
  EXPECT_EQ(prompt.MessageTexts().last(), GetResourceText("RES_MTR_CANNOT_READ"));
  EXPECT_EQ(prompt.Records().last().message.title, manager->cmdRead()->text());
  EXPECT_EQ(TestSupport::OpenWindows<frmEmitMtrManager>().size(), 1);

  // Detail: one window, showing the current row's card.
  panel.lstResult()->setCurrentRow(1);
  EXPECT_EQ(clicked, QStringList{"31"});
  manager->cmdDetail()->click();
  ASSERT_EQ(TestSupport::OpenWindows<frmEmitMtrDetail>().size(), 1);
  frmEmitMtrDetail* detail = TestSupport::OpenWindows<frmEmitMtrDetail>().first();
  ASSERT_NE(detail->ShownPackage(), nullptr);
  EXPECT_EQ(detail->ShownPackage()->PackageNumber(), 31);
  EXPECT_EQ(detail->windowTitle(), GetResourceText("RES_WINDOW_CARD_DATA"));
  SaveWindowScreenshot(*detail, QStringLiteral("frmEmitMtrDetail_card"));
  panel.lstResult()->setCurrentRow(2);
  EXPECT_EQ(detail->ShownPackage()->PackageNumber(), 32);
  manager->cmdDetail()->click();
  EXPECT_EQ(TestSupport::OpenWindows<frmEmitMtrDetail>().size(), 1);

  const QString journalPath = folder.filePath(QStringLiteral("Changes.dat"));
  const int journalBefore = Common::CbasGeneral::ReadTextLines(journalPath).value_or(QStringList()).size();
  for (int row : {2, 0, 1}) panel.lstResult()->item(row)->setCheckState(Qt::Checked);
  manager->cmdRead()->click();
  EXPECT_TRUE(WaitUntil([] { return TestSupport::OpenWindows<frmEmitMtrManager>().isEmpty(); }));
  ASSERT_TRUE(WaitUntil([this] {
    for (const char* id : {"RUNNER_104", "RUNNER_105", "RUNNER_106"}) {
      const OrvikClient2::clsRunnerData* atRoot = RootRunner(id);
      if (!atRoot || atRoot->SecondaryResult().isEmpty()) return false;
    }
    return true;
  }));
  // In row order.
  const QStringList added =
      Common::CbasGeneral::ReadTextLines(journalPath).value_or(QStringList()).mid(journalBefore);
  QList<qsizetype> firstLine;
  for (int card : {200030, 200031, 200032}) {
    const qsizetype at = added.indexOf(QRegularExpression(QStringLiteral(".*%1.*").arg(card)));
    ASSERT_GE(at, 0) << card;
    firstLine << at;
  }
  EXPECT_LT(firstLine.at(0), firstLine.at(1));
  EXPECT_LT(firstLine.at(1), firstLine.at(2));
  // The detail window stays with its last card.
  EXPECT_EQ(TestSupport::OpenWindows<frmEmitMtrDetail>().size(), 1);
}

// The clock and the memory are touched only after their confirmations.
TEST_F(EmitMtrManagerTest, SyncAndClearAskFirst) {
  frmEmitMtrManager* manager = OpenManagerOnMtr();
  ASSERT_NE(manager, nullptr);
  struct Case {
    QPushButton* button;
    QList<Platform::Prompt::Answer> answers;
    QString command;
    bool sent;
  };
  using Answer = Platform::Prompt::Answer;
  const Case cases[] = {
      {manager->cmdSyncClock(), {Answer::Cancel}, "SC", false},
      {manager->cmdSyncClock(), {Answer::Ok}, "SC", true},
      {manager->cmdClearData(), {Answer::Cancel}, "CL", false},
      {manager->cmdClearData(), {Answer::Ok, Answer::No}, "CL", false},
      {manager->cmdClearData(), {Answer::Ok, Answer::Yes}, "CL", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button->text().toStdString() + " " + std::to_string(c.answers.size()));
    mtr.heard.clear();
    const int before = prompt.Records().size();
    for (Answer answer : c.answers) prompt.QueueAnswer(answer);
    c.button->click();
    Run(200, &device);
    ASSERT_EQ(prompt.Records().size(), before + c.answers.size());
    for (int i = before; i < prompt.Records().size(); ++i) {
      const Platform::Prompt::Message& message = prompt.Records().at(i).message;
      EXPECT_EQ(message.icon, Platform::Prompt::Icon::Exclamation);
      EXPECT_EQ(message.defaultButton, 2);
      EXPECT_EQ(message.title, c.button->text());
    }
    EXPECT_EQ(mtr.heard.contains(c.command), c.sent) << mtr.heard.join(' ').toStdString();
  }
  EXPECT_EQ(prompt.UnscriptedCount(), 0);
}

}  // namespace
}  // namespace OrvikClientCtrl2::CardReaderTest
