/*
 * Drives the replacement window on the desk node of a two-node event and checks what the operator
 * sees as well as what the journal, the runners and the log hold afterwards. A test opens the
 * window, queues the path with which the file prompt will be answered, clicks import or export and
 * compares the outcome. Changes travel between the nodes after the click, so their arrival is
 * awaited with WaitFor before it is read. Files with errors have to leave runners, wait list and
 * log as they were.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <cmath>

#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "common/basCommonFunctionResources.h"
#include "controls/setup/clsStartListReplace.h"
#include "controls/setup/frmErrorList.h"
#include "controls/setup/frmStartListReplace.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/SampleEventNetwork.h"
#include "platform/Clock.h"
#include "platform/CodePage.h"
#include "platform/DateSerial.h"
#include "platform/TestClock.h"
#include "support/OpenWindows.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::basCommonFunction::GetResourceText;
using NetViewsTest::WaitFor;

// The replacement window of the desk, opened through the dialog launcher
// member the operator's menu calls, with files of the test's own.
class StartListReplaceWindowTest : public SampleEventNetworkTest {
 protected:
  // The launcher's call gives no window back here, so it is looked up among the open ones. Null
  // comes back unless exactly one is open, so a window left over from before fails the caller's
  // ASSERT_NE too.
  frmStartListReplace* Open() {
    hostB.Dialog().ShowStartListReplaceWindow();
    const QList<frmStartListReplace*> open = TestSupport::OpenWindows<frmStartListReplace>();
    return open.size() == 1 ? open.first() : nullptr;
  }
  // The test chooses the name, since the full path is part of the error lines it expects. Leaving
  // the function closes the file and so flushes its bytes.
  QString Write(const QString& name, const QByteArray& bytes) {
    const QString path = filesDir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }
  static OrvikClient2::clsMainData& Main(NetViewsTest::Program& node) {
    return *node.clientSystem.DataSystemObject()->MainDataObject();
  }
  static OrvikClient2::clsChangesData& Journal(NetViewsTest::Program& node) {
    return *node.clientSystem.DataSystemObject()->ChangesDataObject();
  }
  // Looks the runner up by the object id made from the number, 950 giving RUNNER_950. The result
  // is null as long as the node has no such runner, which the wait for a newly entered one relies
  // on.
  static const OrvikClient2::clsRunnerData* Runner(NetViewsTest::Program& node, int number) {
    return Main(node).RunnerData(QStringLiteral("RUNNER_%1").arg(number));
  }
  static int LogLines(NetViewsTest::Program& node) {
    return static_cast<int>(node.clientSystem.OperationDataObject()->LogList().size());
  }
  // Each runner of the nodes as one line of its start-list fields.
  static QStringList RunnerLines(NetViewsTest::Program& node) {
    QStringList lines;
    for (const auto& runner : *Main(node).RunnerDataTable())
      lines << QStringList{runner->ObjectId(),
                           runner->ClassName(),
                           runner->CourseName(),
                           runner->RunnerName1(),
                           runner->ClubName1(),
                           runner->RunnerName2(),
                           QString::number(runner->StartListStartTime()),
                           QString::number(runner->CardNumberAt(1)),
                           runner->PhoneNumber(),
                           runner->CategoryName(1),
                           runner->GroupMemberAllName()}
                   .join(QLatin1Char('|'));
    // Sorted, so that two nodes compare by content, whatever order their tables hold the runners
    // in.
    lines.sort();
    return lines;
  }

  QTemporaryDir filesDir;
};

TEST_F(StartListReplaceWindowTest, AReplacementReachesBothNodesInOneFlushThenOneLogLine) {
  frmStartListReplace* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->MainPanel()->isVisible());
  SaveWindowScreenshot(*window, QStringLiteral("frmStartListReplace-online"));
  const auto* untouched = Runner(root, 103);
  ASSERT_NE(untouched, nullptr);
  // Runner 103 is not in the file. His texts are copied now, before the import, to be compared
  // with both nodes afterwards.
  const QString runner103 = untouched->RunnerName1() + untouched->ClubName1();
  // Japanese headers; a tab line, comma lines with a quoted club, a new number.
  const QString path = Write(
      QStringLiteral("replace.csv"),
      QStringLiteral("ゼッケン,クラス,氏名,所属,スタート時刻,カード番号,Name2,Club2,性別,Phone,"
                     "Category,Member1,Course\r\n"
                     "101\tW21E\t渡辺 拓也\t大阪OLC\t10:00:00\t8001001\tTakuya Watanabe\tOsaka "
                     "OLC\tM\t090-1\tElite\tFriend\tB\r\n"
                     "102,M21E,山口 拓也,\"東北大学OLC, \"\"Sendai\"\"\",10:05:00,8001025,Takuya "
                     "Yamaguchi,Tohoku Univ. OLC,M,,,,\r\n"
                     "950,W16,新人 花子,北山走友会,10:40:00,8009950,Hanako Shinjin,Kitayama "
                     "Runners,F,,Junior,,\r\n")
          .toUtf8());
  const int rootLogLines = LogLines(root);
  int flushes = 0;
  // Connected before the click to count the flushes of the desk's journal. The changes of all
  // three rows have to go out together, which shows as a count of 1.
  QObject::connect(&Journal(desk), &OrvikClient2::clsChangesData::RefreshNetworkWaitList,
                   [&flushes] { ++flushes; });
  // The answer has to be in the queue before the click, because the prompt for a file comes up
  // while click() is running.
  prompt.QueueFiles({path});
  window->ImportButton()->click();

  EXPECT_EQ(flushes, 1);
  // Waits until the root has exactly one log line more than before, however many runners the file
  // changed.
  ASSERT_TRUE(WaitFor([&] { return LogLines(root) == rootLogLines + 1; }));
  // The desk is awaited separately: runner 950 has to have come in there and no entry may be left
  // in its wait list before the two nodes are compared.
  ASSERT_TRUE(WaitFor([&] {
    return Runner(desk, 950) != nullptr && Journal(desk).NetworkWaitList().Entries().isEmpty();
  }));
  EXPECT_EQ(root.clientSystem.OperationDataObject()->LogList().last().Description,
            GetResourceText("RES_CLIENT_LOG_REPLACE_START_LIST"));
  EXPECT_EQ(prompt.MessageTexts(), QStringList{GetResourceText("RES_MESSAGE_REPLACE_DONE")});
  for (NetViewsTest::Program* node : {&root, &desk}) {
    SCOPED_TRACE(node == &root ? "root" : "desk");
    const auto* runner101 = Runner(*node, 101);
    EXPECT_EQ(runner101->ClassName(), "W21E");
    EXPECT_EQ(runner101->CourseName(), "B");
    EXPECT_EQ(runner101->PhoneNumber(), "090-1");
    EXPECT_EQ(runner101->CategoryName(1), "Elite");
    EXPECT_EQ(runner101->GroupMemberName(1), "Friend");
    const auto* runner102 = Runner(*node, 102);
    // The quoted cell of the file keeps its comma, and its doubled quotes arrive as single ones.
    EXPECT_EQ(runner102->ClubName1(), "東北大学OLC, \"Sendai\"");
    EXPECT_EQ(runner102->StartListStartTime(), Runner(root, 102)->StartListStartTime());
    EXPECT_EQ(runner102->CardNumberAt(1), 8001025);
    const auto* runner950 = Runner(*node, 950);
    ASSERT_NE(runner950, nullptr);
    EXPECT_EQ(runner950->ClassName(), "W16");
    EXPECT_EQ(runner950->RunnerName2(), "Hanako Shinjin");
    EXPECT_EQ(runner950->CategoryName(1), "Junior");
    EXPECT_EQ(Runner(*node, 103)->RunnerName1() + Runner(*node, 103)->ClubName1(), runner103);
  }
  // Covers the runners not named above as well: any difference between the nodes in the listed
  // fields shows up here.
  EXPECT_EQ(RunnerLines(desk), RunnerLines(root));

  // The present list, exported and read back, differs in nothing: the
  // export is in the system code page, which holds the sample's names.
  const QByteArray codePage = Platform::CodePage::SystemCodePage();
  ASSERT_TRUE(Platform::CodePage::SetSystemCodePage("CP932"));
  const QString exported = filesDir.filePath(QStringLiteral("export.csv"));
  prompt.QueueFiles({exported});
  window->ExportButton()->click();
  EXPECT_EQ(prompt.MessageTexts().last(), GetResourceText("RES_MESSAGE_EXPORT_DONE"));
  clsStartListReplace reading(Main(desk));
  ASSERT_EQ(reading.ReadFile(exported), clsStartListReplace::Reading::Ready)
      << reading.Errors().join('\n').toStdString();
  // Without this count a runner left out of the export would go unnoticed, if absent rows stock no
  // change.
  EXPECT_EQ(reading.Records().size(), Main(desk).RunnerDataTable()->Count());
  // A journal of the test's own, so that the desk's journal stays out of the comparison.
  // FlashStock() returning false tells that nothing had been stocked.
  OrvikClient2::clsChangesData journal;
  reading.StockChanges(journal);
  EXPECT_FALSE(journal.FlashStock());
  Platform::CodePage::SetSystemCodePage(codePage);

  window->close();
}

TEST_F(StartListReplaceWindowTest, AFileWithErrorsChangesNothingAndListsThemAll) {
  frmStartListReplace* window = Open();
  ASSERT_NE(window, nullptr);
  QByteArray text(
      "Start Number,Class,Start Time\r\n101,W21E,10:00\r\n\r\n102,M99,10:00\r\n"
      "0,M21E,\r\n101,M21E,\r\n103,M21E,10:7x\r\n");
  // Adds the numbers 110 to 129 with an unknown class. With M99, the 0, the repeated 101 and the
  // time 10:7x that makes 24 errors, more than the list shows.
  for (int k = 0; k < 20; ++k) text += QByteArray::number(k + 110) + ",M99,\r\n";
  const QString path = Write(QStringLiteral("errors.csv"), text);
  const QStringList before = RunnerLines(root);
  const int logLines = LogLines(root);
  prompt.QueueFiles({path});
  window->ImportButton()->click();

  const QList<frmErrorList*> lists = TestSupport::OpenWindows<frmErrorList>();
  ASSERT_EQ(lists.size(), 1);
  EXPECT_EQ(lists.first()->parentWidget(), window);
  const QStringList shown =
      lists.first()->ErrorBox()->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  // Twenty errors and a closing "..." for the rest. The numbers in the lines below count the blank
  // line of the file too, which is why M99 of runner 102 stands at 3.
  ASSERT_EQ(shown.size(), 21);
  EXPECT_EQ(shown[0], GetResourceText("RES_CLIENT_WRONG_CLASS") + " M99 ( " + path + ": 3 )");
  EXPECT_EQ(shown[1], GetResourceText("RES_CLIENT_WRONG_START_NUMBER") + " ( " + path + ": 4 )");
  EXPECT_EQ(shown[2], GetResourceText("RES_CLIENT_WRONG_START_NUMBER") + " ( " + path + ": 5 )");
  EXPECT_EQ(shown[3],
            GetResourceText("RES_CLIENT_WRONG_START_TIME") + " 10:7x ( " + path + ": 6 )");
  EXPECT_EQ(shown[20], "...");
  SaveWindowScreenshot(*lists.first(), QStringLiteral("frmStartListReplace-errors"));
  EXPECT_TRUE(prompt.MessageTexts().isEmpty());
  // The file's first row, 101 moved to W21E, has no error of its own. The empty wait list and the
  // unchanged runners show that such a row is held back with the others.
  EXPECT_TRUE(Journal(desk).NetworkWaitList().Entries().isEmpty());
  EXPECT_EQ(LogLines(root), logLines);
  EXPECT_EQ(RunnerLines(root), before);
  window->close();
}

// A name no change record may hold is one of the file's errors: the operator
// sees its row listed, and nothing of the file reaches either node.
TEST_F(StartListReplaceWindowTest, ANameNoRecordMayHoldIsListedWithItsRowAndNothingChanges) {
  frmStartListReplace* window = Open();
  ASSERT_NE(window, nullptr);
  const QString path =
      Write(QStringLiteral("long.csv"),
            ("Start Number,Class,Name\r\n101,M21E,Anna\r\n102,M21E," + QString(256, u'N') + "\r\n")
                .toUtf8());
  // Taken from the root but compared with the desk as well at the end, so the two nodes have to
  // agree from the start.
  const QStringList before = RunnerLines(root);
  prompt.QueueFiles({path});
  window->ImportButton()->click();

  const QList<frmErrorList*> lists = TestSupport::OpenWindows<frmErrorList>();
  ASSERT_EQ(lists.size(), 1);
  // The name is shown by its first 40 letters only, and 102 is the second line after the header,
  // hence the 2. trimmed() drops a line break at the end of the box.
  EXPECT_EQ(lists.first()->ErrorBox()->toPlainText().trimmed(),
            GetResourceText("RES_CLIENT_START_LIST_TEXT_TOO_LONG") + ' ' + QString(40, u'N') +
                "... ( " + path + ": 2 )");
  SaveWindowScreenshot(*lists.first(), QStringLiteral("frmStartListReplace-too-long"));
  EXPECT_TRUE(prompt.MessageTexts().isEmpty());
  EXPECT_TRUE(Journal(desk).NetworkWaitList().Entries().isEmpty());
  EXPECT_EQ(RunnerLines(root), before);
  EXPECT_EQ(RunnerLines(desk), before);
  window->close();
}

TEST_F(StartListReplaceWindowTest, OfflineTheWindowOffersNothingAndADisconnectionClosesIt) {
  frmStartListReplace* online = Open();
  ASSERT_NE(online, nullptr);
  // The disconnection may hide the window or delete it. A QPointer turns null on deletion, so the
  // wait can ask in both cases, where the plain pointer might dangle.
  QPointer<frmStartListReplace> closing(online);
  desk.clientSystem.Disconnect();
  ASSERT_TRUE(WaitFor([&] { return closing.isNull() || !closing->isVisible(); }));
  // The next window is to find a desk that is already offline, so the end of the connection is
  // awaited before it is created.
  ASSERT_TRUE(WaitFor([this] { return !desk.IsConnected(); }));

  auto* offline = qobject_cast<frmStartListReplace*>(
      ControlFactory::Create(QStringLiteral("OrvikControl2.frmStartListReplace")));
  ASSERT_NE(offline, nullptr);
  offline->DataSet(&desk.clientSystem);
  // A child of a window that is not shown counts as invisible too, so only after show() does the
  // check of the panel say something about the panel.
  offline->show();
  EXPECT_FALSE(offline->MainPanel()->isVisible());
  EXPECT_TRUE(offline->CloseButton()->isVisible());
  SaveWindowScreenshot(*offline, QStringLiteral("frmStartListReplace-offline"));
  offline->CloseButton()->click();
  EXPECT_TRUE(TestSupport::OpenWindows<frmStartListReplace>().isEmpty());
}

TEST_F(StartListReplaceWindowTest, BeforeTheEventDayOnlyAConnectedWindowWarns) {
  // floor() drops the time of day from the date serial, so this is midnight three days before the
  // event day: a serial of 45000.4 would give 44997.
  const QDateTime before =
      Platform::DateSerial::ToQDateTime(std::floor(Settings(desk).EventDate()) - 3);
  Platform::TestClock clock(before);
  {
    // The test clock holds only within this block. The disconnection and the wait after it run
    // without it, and it is set again for the offline window.
    Platform::ScopedClock useClock(clock);
    frmStartListReplace* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(prompt.MessageTexts(),
              QStringList{GetResourceText("RES_MESSAGE_DONT_EDIT_BEFORE_EVENT_DAY")});
    window->close();
  }
  desk.clientSystem.Disconnect();
  ASSERT_TRUE(WaitFor([this] { return !desk.IsConnected(); }));
  Platform::ScopedClock useClock(clock);
  auto* offline = qobject_cast<frmStartListReplace*>(
      ControlFactory::Create(QStringLiteral("OrvikControl2.frmStartListReplace")));
  offline->DataSet(&desk.clientSystem);
  // Still the one warning of the connected window: DataSet() on the offline one has added none.
  EXPECT_EQ(prompt.MessageTexts().size(), 1);
  // This window is neither shown nor closed, so the test that created it deletes it.
  delete offline;
}

TEST_F(StartListReplaceWindowTest, AnExportThatCannotBeWrittenSaysSo) {
  frmStartListReplace* window = Open();
  ASSERT_NE(window, nullptr);
  // None of these folders exists in the new temporary folder, and opening a file for writing does
  // not create them, so the export has to fail.
  prompt.QueueFiles({filesDir.filePath(QStringLiteral("no/such/folder/list.csv"))});
  window->ExportButton()->click();
  // The first record is the question for a file, the last one the message about the failure.
  ASSERT_EQ(prompt.Records().size(), 2);
  EXPECT_EQ(prompt.Records().last().message.text, GetResourceText("RES_MESSAGE_EXPORT_FAIL"));
  EXPECT_EQ(prompt.Records().last().message.icon, Platform::Prompt::Icon::Critical);
  EXPECT_EQ(prompt.Records().first().files.title, window->ExportButton()->text());
  // The proposed name has two groups of six digits that change from run to run, so its form is
  // checked with a pattern anchored at both ends.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^Startlist_\\d{6}_\\d{6}\\.csv$"))
                  .match(prompt.Records().first().files.fileName)
                  .hasMatch())
      << prompt.Records().first().files.fileName.toStdString();
  window->close();
}

}  // namespace
}  // namespace OrvikClientCtrl2
