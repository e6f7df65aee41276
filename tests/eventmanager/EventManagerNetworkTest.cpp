/*
 * Runs the single event window in the test process against a console process that serves the same
 * event folder. The folder on disk is what the two sides share: its lock.tmp decides whether the
 * window asks before opening, and its data files carry applied edits over to the console. Two
 * tests look at the lock, once held by a running console and once merely left behind. The last one
 * edits, applies and closes the window first, and only then starts the console and joins a node to
 * it.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "client/data/clsDataSystem.h"
#include "client/data/clsEventData.h"
#include "client/data/clsMainData.h"
#include "common/CbasGeneralFiles.h"
#include "controls/netviews/NetViewsTestSupport.h"
#include "controls/setup/ctlEventEdit.h"
#include "eventmanager/EventManagerTestSupport.h"
#include "eventmanager/document/clsSingleEventManager.h"
#include "eventmanager/startup/clsManagerConfig.h"
#include "eventmanager/startup/frmNewSingleEvent.h"
#include "eventmanager/window/frmSingleEventEdit.h"
#include "launcher/ConsoleProcess.h"
#include "launcher/LauncherTestSupport.h"

namespace OrvikEventManager2 {
namespace {

using EventManagerTest::WaitFor;
using OrvikMenu2::LauncherTest::ConsoleProcess;
using Platform::Prompt;

// The event manager beside real server consoles, which serve its event
// folders as the root of an event network on loopback.
class EventManagerNetworkTest : public EventManagerTest::EventManagerFixture {
 protected:
  // Each test gets its own copy of the sample event, so an edit or a lock made by one can't reach
  // another.
  void SetUp() override { folder = CopySampleEvent(QStringLiteral("Kitayama")); }
  // A server console serving the folder, once it listens.
  std::unique_ptr<ConsoleProcess> StartConsole(qint32 port) {
    // The console gets consoleHome rather than the fixture's home, and the folder to serve as its
    // "/a:" argument.
    auto console = std::make_unique<ConsoleProcess>(
        consoleHome.path(), QStringLiteral("rootpc"), port, QStringList{QStringLiteral("/a:") + folder});
    // With port 5000 the second text is " 5000$". This is an EXPECT because an ASSERT can't be
    // used in a function that returns a value; a console that doesn't listen fails the test but is
    // still returned.
    EXPECT_TRUE(console->WaitForLast(QStringLiteral("Listening"), QStringLiteral(" %1$").arg(port)))
        << console->Output().toStdString();
    return console;
  }
  // Lists the subfolders of the application's temporary folder. A folder that doesn't exist gives
  // an empty list too.
  QStringList WorkCopies() const {
    return QDir(Common::basCommonFunction::GetAppTempFolder())
        .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  }

  // Consoles are locals of the test bodies, so they are destroyed before this folder is removed
  // with the fixture.
  QTemporaryDir consoleHome;
  QString folder;
};

TEST_F(EventManagerNetworkTest, AFolderServedByAConsoleIsOpenedOnlyWhenTheOrganiserSaysSo) {
  const qint32 port = OrvikMenu2::LauncherTest::FreePort();
  auto console = StartConsole(port);
  // The answer has to be queued beforehand, because the question comes up inside DataSet.
  prompt.QueueAnswer(Prompt::Answer::No);
  {
    // The inner block destroys the window before the checks, so WorkCopies() below sees what
    // remains after a refused opening.
    frmSingleEventEdit window;
    EXPECT_FALSE(window.DataSet(folder, std::make_shared<clsManagerConfig>()));
  }
  // ASSERT, since the next lines read element 0.
  ASSERT_EQ(prompt.MessageTexts().size(), 1);
  EXPECT_EQ(prompt.MessageTexts()[0],
            "This data folder is in use by another computer or program. Open it anyway?");
  EXPECT_EQ(prompt.Records()[0].message.buttons, Prompt::Buttons::YesNo);
  EXPECT_EQ(prompt.Records()[0].message.defaultButton, 2);
  EXPECT_TRUE(WorkCopies().isEmpty());
  EXPECT_TRUE(Common::CbasGeneral::FileExists(folder + QStringLiteral("/lock.tmp")))
      << "the console's lock stays where it is";
}

TEST_F(EventManagerNetworkTest, ALockFileNobodyHoldsOpensWithoutAQuestionAndIsGone) {
  // The file is closed again before the window opens the folder: it exists, but no process holds
  // it. Existence alone must not raise the question.
  QFile stale(folder + QStringLiteral("/lock.tmp"));
  ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
  stale.close();
  auto* window = new frmSingleEventEdit;
  EXPECT_TRUE(window->DataSet(folder, std::make_shared<clsManagerConfig>()));
  EXPECT_TRUE(prompt.Records().isEmpty());
  EXPECT_FALSE(window->MainArea()->isHidden());
  // Checked while the window is still open, so it is the opening that removed the file, not the
  // closing.
  EXPECT_FALSE(Common::CbasGeneral::FileExists(folder + QStringLiteral("/lock.tmp")));
  window->close();
}

// The organiser renames and redates the event and applies; then a console
// serves the folder and a second node joins it: both see the saved event.
TEST_F(EventManagerNetworkTest, TheAppliedEventDataReachesAConsoleAndANodeThatJoinsIt) {
  QPointer<frmSingleEventEdit> window = new frmSingleEventEdit;
  ASSERT_TRUE(window->DataSet(folder, std::make_shared<clsManagerConfig>()));
  window->show();
  window->EventEditButton()->click();
  QPointer<frmNewSingleEvent> dialog = window->EventDataDialog();
  // The dialog may be gone or not yet shown, so the condition tests the pointer before it asks for
  // the panel.
  ASSERT_TRUE(WaitFor([&] { return dialog && dialog->EditPanel()->isVisible(); }));
  dialog->Editor()->EventNameBox()->setText(QStringLiteral("Kitayama Long 2026"));
  dialog->Editor()->EventDateBox()->setText(QStringLiteral("2026/04/26"));
  dialog->Editor()->FileNameBox()->setText(QStringLiteral("kitayama_long"));
  // Confirming only hands the values to the window and enables Apply; the click on Apply below
  // disables the button again.
  dialog->Confirm();
  ASSERT_TRUE(WaitFor([&] { return window->ApplyButton()->isEnabled(); }));
  window->ApplyButton()->click();
  EXPECT_FALSE(window->ApplyButton()->isEnabled());
  // Read now, because the window may be deleted once it is closed; compared with the node's table
  // at the end.
  const int classes = window->Document()->ClassTable().Count();
  // Closed before the console starts, so what the node receives can't come from a window that is
  // still open, only from the saved folder.
  window->close();
  ASSERT_TRUE(window.isNull() || !window->isVisible());
  EXPECT_TRUE(prompt.Records().isEmpty());

  const qint32 port = OrvikMenu2::LauncherTest::FreePort();
  auto console = StartConsole(port);
  OrvikClientCtrl2::NetViewsTest::Program node(QStringLiteral("desk2"), false);
  ASSERT_TRUE(node.Join(port)) << console->Output().toStdString();
  const OrvikClient2::clsDataSystem& data = *node.clientSystem.DataSystemObject();
  // The join can return before the event data has arrived, so the name is polled.
  ASSERT_TRUE(WaitFor([&] {
    return data.EventDataObject()->EventName1() == u"Kitayama Long 2026";
  })) << data.EventDataObject()->EventName1().toStdString();
  EXPECT_EQ(data.EventDataObject()->EventDateToString(), "2026/04/26");
  // The event id follows the new date: 2026/04/26 gives the prefix 20260426.
  EXPECT_TRUE(data.EventDataObject()->EventId().startsWith("20260426"));
  EXPECT_EQ(data.MainDataObject()->ClassDataTable()->Count(), classes);
  // Without this, two empty tables would pass the comparison above.
  EXPECT_GT(classes, 0);
  EXPECT_TRUE(console->lines.contains(
      QStringLiteral("Event folder opened as the root of the event network: ") + folder));
}

}  // namespace
}  // namespace OrvikEventManager2
