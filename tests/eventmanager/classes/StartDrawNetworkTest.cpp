// A start draw made through the event manager's main window, saved, and
// served: a server console on the saved folder and a node joined to it
// hold the drawn start times, and the event manager opened on the folder
// again shows the plans.
#include <gtest/gtest.h>

#include <QPushButton>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "controls/netviews/NetViewsTestSupport.h"
#include "eventmanager/classes/ctlSingleEventDraw.h"
#include "eventmanager/classes/frmStartDraw.h"
#include "launcher/ConsoleProcess.h"
#include "launcher/LauncherTestSupport.h"
#include "tests/eventmanager/classes/StartDrawTestSupport.h"
#include "tests/eventmanager/entries/EntryPagesTestSupport.h"

namespace OrvikEventManager2::EntryPagesTest {
namespace {

using EventManagerTest::WaitFor;
using OrvikMenu2::LauncherTest::ConsoleProcess;

// The console's home is separate from the event folder. As a member it outlives the console and
// the node, which are local to the test.
class StartDrawNetworkTest : public EntryPagesFixture {
 protected:
  QTemporaryDir consoleHome;
};

TEST_F(StartDrawNetworkTest, DrawnTimesReachAConsoleAndAJoinedNodeAndThePlansComeBack) {
  window->ShowPanel(kEntryListPage);
  EntryPage().StartDrawButton()->click();
  frmStartDraw* drawWindow = frmStartDraw::OpenWindow();
  ASSERT_NE(drawWindow, nullptr);
  ctlSingleEventDraw& page = *drawWindow->Page();
  // Every class on a plan of its own, typed into the editor row by row.
  for (int row = 1; row <= page.Model().ClassCount(); ++row) {
    page.ClickRow(row);
    // Begins are ten minutes apart: row 1 gives 9:10:00, row 5 gives 9:50:00 and row 6 gives
    // 10:00:00. The minutes are padded to two digits.
    page.DataBox(ctlSingleEventDraw::kBegin)->setText(QStringLiteral("%1:%2:00").arg(9 + row / 6).arg((row % 6) * 10, 2, 10, QLatin1Char('0')));
    page.DataBox(ctlSingleEventDraw::kInterval)->setText(QStringLiteral("2"));
    // Stores the row before the next click, because moving to another row drops unsaved text.
    page.OkButton()->click();
  }
  prompt.QueueAnswer(Prompt::Answer::Ok);
  page.DrawAllButton()->click();
  // Times are kept as text by start number, so they can be compared after the window and its
  // document are gone.
  QHash<int, QString> drawn;
  for (const auto& runner : Document().RunnerTable()) {
    EXPECT_NE(runner->StartListStartTime(), Common::CbasGeneral::kNoTime) << runner->StartNumber();
    drawn.insert(runner->StartNumber(), StartDrawTest::TimeText(runner->StartListStartTime()));
  }
  // The plan of a class as "begin|slot size", compared again after the reload.
  QHash<QString, QString> plans;
  for (const auto& record : Document().ClassTable())
    plans.insert(record->ClassName(), StartDrawTest::TimeText(record->StartSlotBegin()) + u'|' +
                                          QString::number(record->StartDrawSlotSize()));
  drawWindow->close();

  ASSERT_TRUE(window->ApplyButton()->isEnabled());
  window->ApplyButton()->click();
  // The cleared flag shows that Apply has saved. The reopened window and the console read the
  // folder, so the save has to come first.
  ASSERT_FALSE(Document().ModifiedFlag());
  prompt.QueueAnswer(Prompt::Answer::No);
  window->close();
  delete window.data();

  // The event manager on the folder again: the same plans.
  {
    // Lives only in this block, so the window is gone before the console starts on the same
    // folder.
    frmSingleEventEdit reopened;
    ASSERT_TRUE(reopened.DataSet(folder, std::make_shared<clsManagerConfig>()));
    for (const auto& record : reopened.Document()->ClassTable())
      EXPECT_EQ(StartDrawTest::TimeText(record->StartSlotBegin()) + u'|' + QString::number(record->StartDrawSlotSize()),
                plans.value(record->ClassName()))
          << record->ClassName().toStdString();
    prompt.QueueAnswer(Prompt::Answer::No);
    reopened.close();
  }

  const qint32 port = OrvikMenu2::LauncherTest::FreePort();
  ConsoleProcess console(consoleHome.path(), QStringLiteral("rootpc"), port, QStringList{u"/a:"_qs + folder});
  // Joining has to wait until the console reports that it listens on this port.
  ASSERT_TRUE(console.WaitForLast(QStringLiteral("Listening"), QStringLiteral(" %1$").arg(port)))
      << console.Output().toStdString();
  OrvikClientCtrl2::NetViewsTest::Program node(QStringLiteral("desk2"), false);
  ASSERT_TRUE(node.Join(port)) << console.Output().toStdString();
  OrvikClient2::clsMainData& main = *node.clientSystem.DataSystemObject()->MainDataObject();
  // Needs at least one drawn runner, as an empty hash has no first key.
  const int anyNumber = drawn.constBegin().key();
  // The runners can arrive after Join has returned, so the test waits for one of them. The node's
  // key is RUNNER_ followed by the start number.
  ASSERT_TRUE(WaitFor([&] { return main.RunnerData(QStringLiteral("RUNNER_%1").arg(anyNumber)) != nullptr; }));
  QHash<int, QString> joined;
  for (auto it = drawn.constBegin(); it != drawn.constEnd(); ++it) {
    const OrvikClient2::clsRunnerData* runner = main.RunnerData(QStringLiteral("RUNNER_%1").arg(it.key()));
    // A runner the node doesn't have gives an empty text, so the comparison fails and shows its
    // number instead of the test using a null pointer.
    joined.insert(it.key(), runner ? StartDrawTest::TimeText(runner->StartListStartTime()) : QString());
  }
  EXPECT_EQ(joined, drawn);
}

}  // namespace
}  // namespace OrvikEventManager2::EntryPagesTest
