#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/network/clsSyncData.h"
#include "client/system/clsClientSystem.h"
#include "controls/shell/ControlFactory.h"
#include "launcher/LauncherEntry.h"
#include "launcher/LauncherTestSupport.h"
#include "launcher/frmReproduceMain.h"
#include "platform/ScriptedPrompt.h"
#include "support/DemoEventCopy.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"
#include "support/WindowScreenshot.h"

namespace OrvikMenu2 {
namespace {

using LauncherTest::WaitFor;
using OrvikClient2::clsClientSystem;
using OrvikClient2::OrvikNetworkStatus;

// The race as the journal recorded it: finishes sent at 10:00:00, :02, :04
// and :09, then twelve and thirty minutes later.
const QStringList kJournal{
    QStringLiteral("2026/04/19 10:00:00,K1-1,MAIN,GOT_PRIMARY_TIME,RUNNER_101,OK,0:45:00,0,10:45:00,0"),
    QStringLiteral("2026/04/19 10:00:02,K1-2,MAIN,GOT_PRIMARY_TIME,RUNNER_102,OK,0:50:00,0,10:54:00,0"),
    QStringLiteral("2026/04/19 10:00:04,K1-3,MAIN,GOT_PRIMARY_TIME,RUNNER_103,OK,0:55:00,0,11:03:00,0"),
    QStringLiteral("2026/04/19 10:00:09,K1-4,MAIN,GOT_PRIMARY_TIME,RUNNER_104,OK,0:40:00,0,10:52:00,0"),
    QStringLiteral("2026/04/19 10:12:00,K1-5,MAIN,GOT_PRIMARY_TIME,RUNNER_115,OK,0:48:00,0,10:49:00,0"),
    QStringLiteral("2026/04/19 10:30:00,K1-6,MAIN,GOT_PRIMARY_TIME,RUNNER_116,OK,0:51:00,0,10:56:00,0")};

// An index into cboTimeScale, not a number of minutes: entry 3 reads "20 minutes".
constexpr int kTwentyMinutes = 3;

// Leaves out blank lines, such as the one behind the journal's final line end, so that what a node
// received can be compared with kJournal directly.
QStringList Records(const QStringList& lines) {
  QStringList records;
  for (const QString& line : lines)
    if (!line.trimmed().isEmpty()) records.append(line);
  return records;
}

// What a node shows of each runner: result and status, by runner.
QMap<QString, QString> RunnerStates(const clsClientSystem& node) {
  QMap<QString, QString> states;
  // The text joins both values, so two nodes compare as different when either the result or the
  // status of a runner differs.
  for (const auto& runner : *node.DataSystemObject()->MainDataObject()->RunnerDataTable())
    states.insert(runner->ObjectId(), runner->ResultToString() + QStringLiteral(" / ") +
                                          QString::number(static_cast<int>(runner->Status())));
  return states;
}

// Every file of a folder with its bytes.
QMap<QString, QByteArray> FolderBytes(const QString& folder) {
  QMap<QString, QByteArray> files;
  const QDir dir(folder);
  // Hidden files count too, so one that the replay left behind would show in the comparison.
  // Subfolders are not looked into.
  for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
    QFile file(dir.filePath(name));
    // The marker keeps a file that cannot be opened apart from an empty one, so a file that
    // becomes unreadable during a test still changes the map.
    files.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable"));
  }
  return files;
}

// A node of the event network in this process: a client system of its own
// that joins the replay's root or opens a folder as a root itself.
class Node {
 public:
  explicit Node(const QString& description) {
    clientSystem.Init(nullptr, description, true, true, false, false, false, false, false, false);
    auto* changes = clientSystem.NetworkSystemObject()->SyncDataObject(QStringLiteral("CHANGES"));
    // Both handlers are in place before Connect can be called, so the first records are not
    // missed. This one replaces its list, the next one appends: initRecords is what the node
    // started from, receivedRecords what has come since. They hold this, so a Node has to stay at
    // its address.
    QObject::connect(changes, &OrvikClient2::clsSyncData::GotInitData,
                     [this](const QStringList& lines) { initRecords = Records(lines); });
    QObject::connect(changes, &OrvikClient2::clsSyncData::GotAdditionalData,
                     [this](const QStringList& lines) { receivedRecords += Records(lines); });
  }
  // Takes either form the tests use: a folder, which the node opens as a root, or host and port,
  // which joins the replay's root. The result is that of the wait, so callers assert it before
  // they go on.
  bool Connect(const QString& expression) {
    clientSystem.Connect(expression);
    return WaitFor([this] { return IsConnected(); });
  }
  bool IsConnected() const {
    return clientSystem.NetworkStatus() == OrvikNetworkStatus::onsConnect;
  }

  clsClientSystem clientSystem;
  QStringList initRecords;
  QStringList receivedRecords;
};

class ReproduceWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform::Prompt::SetCurrent(&prompt);
    eventFolder = eventParent.path() + QStringLiteral("/Day1");
    QDir().mkpath(eventFolder);
    ASSERT_FALSE(TestSupport::CopyDemoEvent(eventFolder).isEmpty());
    ASSERT_TRUE(LauncherTest::WriteDataFile(eventFolder + QStringLiteral("/Changes.dat"), kJournal));
    // The recorded connect dialog answers with these two values, so a window opened later becomes
    // root of this folder and listens on the port that Host() names.
    networkWindows.answerExpression = eventFolder;
    networkWindows.answerListenerPort = port;
  }
  void TearDown() override {
    // A window that is already destroyed has turned its QPointer null, so a test may close its own
    // window without this loop touching it again.
    for (const QPointer<frmReproduceMain>& window : windows)
      if (!window.isNull()) window->close();
    // Runs the deletions that closing has queued now, while the prompt, the dialogs and the
    // temporary folders still exist. Left for later, they could run after the fixture's members
    // are gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Platform::Prompt::SetCurrent(nullptr);
  }

  // The window is noted for TearDown before it starts. On return the connection may still be under
  // way, so callers wait for IsOpenAndListening before they use the network.
  frmReproduceMain* Open(const QStringList& arguments = {}) {
    auto* window = new frmReproduceMain(arguments, nullptr);
    windows.emplace_back(window);
    window->ShowAndInit();
    return window;
  }
  static OrvikClient2::clsNetworkData& Link(const frmReproduceMain& window) {
    return *window.ClientSystemObject()->NetworkSystemObject()->NetworkDataObject();
  }
  // Being connected is not enough for a root: a node can join only once the port is listening, so
  // both are required.
  static bool IsOpenAndListening(const frmReproduceMain& window) {
    return window.ClientSystemObject()->NetworkStatus() == OrvikNetworkStatus::onsConnect &&
           Link(window).IsListen();
  }
  // The window's controls are reached by object name, here and in the helpers below, so renaming
  // one in the window breaks these tests.
  static QListWidget& List(frmReproduceMain& window) {
    return *window.findChild<QListWidget*>(QStringLiteral("lstMain"));
  }
  // Asks for the selection rather than the current row, since a list widget can have a current row
  // with nothing selected. No selection gives -1, as in ReplayJournal's listings.
  static int SelectedRow(frmReproduceMain& window) {
    const QList<QListWidgetItem*> selected = List(window).selectedItems();
    return selected.isEmpty() ? -1 : List(window).row(selected.first());
  }
  static QString Row(frmReproduceMain& window, int row) { return List(window).item(row)->text(); }
  static void Replay(frmReproduceMain& window) {
    window.findChild<QPushButton*>(QStringLiteral("cmdOutput"))->click();
  }
  static QString DateText(frmReproduceMain& window) {
    return window.findChild<QLabel*>(QStringLiteral("lblDate"))->text();
  }
  QString Host() const { return QStringLiteral("127.0.0.1:%1").arg(port); }

  // Members are made in this order and destroyed in reverse, so the temporary home is there before
  // the others and outlasts them.
  TemporaryHome home;
  InstalledTexts texts;
  Platform::ScriptedPrompt prompt;
  LauncherTest::RecordingNetworkWindows networkWindows;
  LauncherTest::RecordingClientWindows clientWindows;
  QTemporaryDir eventParent;
  QString eventFolder;
  // Picked once for each test, so the window's listener and the nodes that join it agree on the
  // number.
  qint32 port = LauncherTest::FreePort();
  std::vector<QPointer<frmReproduceMain>> windows;
};

TEST_F(ReproduceWindowTest, TheWindowHasItsStepSizesAndTheLauncherOpensItInItsMode) {
  QPointer<frmReproduceMain> made = qobject_cast<frmReproduceMain*>(
      OrvikClientCtrl2::ControlFactory::Create(QStringLiteral("OrvikControl2.frmReproduceMain")));
  ASSERT_FALSE(made.isNull());
  windows.emplace_back(made);
  EXPECT_EQ(made->windowTitle(), QStringLiteral("Change-log replay - Orvik 2"));
  EXPECT_EQ(made->ClientSystemObject(), nullptr) << "nothing before Init";
  auto* steps = made->findChild<QComboBox*>(QStringLiteral("cboTimeScale"));
  ASSERT_EQ(steps->count(), 4);
  EXPECT_EQ(steps->currentIndex(), 0);
  EXPECT_EQ(steps->itemText(0), QStringLiteral("Next"));
  EXPECT_EQ(steps->itemText(3), QStringLiteral("20 minutes"));
  EXPECT_EQ(made->findChild<QPushButton*>(QStringLiteral("cmdOutput"))->text(),
            QStringLiteral("Replay"));
  EXPECT_GE(steps->width(), steps->sizeHint().width()) << "no step size cut short";
  EXPECT_TRUE(List(*made).count() == 0 && !made->Journal().IsLoaded());

  // The mode switch: drawn, then Init makes its client system, which asks
  // for a folder unless "/n".
  const QString folder = texts.Folder();
  QPointer<frmReproduceMain> quiet = qobject_cast<frmReproduceMain*>(
      OpenModeWindow({QStringLiteral("/pgmd:reproduce"), QStringLiteral("/n")}, folder));
  ASSERT_FALSE(quiet.isNull());
  windows.emplace_back(quiet);
  EXPECT_TRUE(quiet->isVisible());
  ASSERT_NE(quiet->ClientSystemObject(), nullptr);
  EXPECT_EQ(Link(*quiet).ThisNodeDescription(), QStringLiteral("Reproduce"));
  // Still 0 after the window with "/n", so the one dialog counted below belongs to the second
  // window alone.
  EXPECT_EQ(networkWindows.connectDialogs, 0);
  networkWindows.answerExpression.clear();
  QPointer<frmReproduceMain> asking = qobject_cast<frmReproduceMain*>(
      OpenModeWindow({QStringLiteral("/pgmd:reproduce"), QStringLiteral("/a:localhost")}, folder));
  ASSERT_FALSE(asking.isNull());
  windows.emplace_back(asking);
  EXPECT_EQ(networkWindows.connectDialogs, 1) << "a folder is asked for, not the host";
  EXPECT_TRUE(networkWindows.lastDialog.ReadOnlyMode);
}

// The replay's root opens the folder read-only, a screen joins it with an
// empty journal, and the replayed steps bring the screen's runners to where
// a node that read the whole journal has them. Its records were read from
// the folder's journal at opening, and still reach the screen.
TEST_F(ReproduceWindowTest, StepsBringAJoiningNodeToTheWholeJournalAndTheFolderStaysAsItWas) {
  // Taken before any window opens and compared after the window is destroyed, so a write at
  // opening, during the replay or at closing would show.
  const QMap<QString, QByteArray> folderBefore = FolderBytes(eventFolder);
  QTemporaryDir referenceFolder;
  ASSERT_FALSE(TestSupport::CopyDemoEvent(referenceFolder.path()).isEmpty());
  ASSERT_TRUE(
      LauncherTest::WriteDataFile(referenceFolder.filePath(QStringLiteral("Changes.dat")), kJournal));
  // The reference is a root of its own on a separate copy, so whatever it writes cannot disturb
  // the folder that has to stay unchanged.
  Node reference(QStringLiteral("Reference"));
  ASSERT_TRUE(reference.Connect(referenceFolder.path()));

  frmReproduceMain* window = Open();
  ASSERT_TRUE(WaitFor([&] { return IsOpenAndListening(*window); }));
  EXPECT_TRUE(networkWindows.lastDialog.ReadOnlyMode);
  EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("lblEventName"))->text(),
            QStringLiteral("北山春季ミドル大会 2026"));
  EXPECT_TRUE(window->DisconnectAction()->isEnabled());
  // The file's final line end leaves an empty line.
  ASSERT_EQ(List(*window).count(), kJournal.size() + 1);
  EXPECT_EQ(Row(*window, 0), QStringLiteral("00001   2026/04/19 10:00:00   "
                                            "MAIN,GOT_PRIMARY_TIME,RUNNER_101,OK,0:45:00,0,10:45:00,0"));
  EXPECT_EQ(SelectedRow(*window), 2) << "the step ends on 10:00:04; 10:00:09 is beyond it";
  EXPECT_TRUE(DateText(*window).isEmpty());
  SaveWindowScreenshot(*window, QStringLiteral("frmReproduceMain"));

  Node screen(QStringLiteral("Screen"));
  ASSERT_TRUE(screen.Connect(Host()));
  EXPECT_TRUE(screen.initRecords.isEmpty()) << "it starts from an empty journal";
  const QMap<QString, QString> whole = RunnerStates(reference.clientSystem);
  // If both were equal already, the comparison at the end would hold without a single line having
  // been replayed.
  ASSERT_NE(RunnerStates(screen.clientSystem), whole) << "the journal changes the runners";

  Replay(*window);
  ASSERT_TRUE(WaitFor([&] { return screen.receivedRecords.size() == 3; }));
  EXPECT_EQ(screen.receivedRecords, kJournal.mid(0, 3));
  // Runner 103 is in the last line of the step and runner 104 in the first line after it, so this
  // pair shows that the step ended exactly between them.
  EXPECT_EQ(RunnerStates(screen.clientSystem).value(QStringLiteral("RUNNER_103")),
            whole.value(QStringLiteral("RUNNER_103")));
  EXPECT_NE(RunnerStates(screen.clientSystem).value(QStringLiteral("RUNNER_104")),
            whole.value(QStringLiteral("RUNNER_104")));
  EXPECT_EQ(DateText(*window), QStringLiteral("2026/04/19 10:00:04"));
  EXPECT_TRUE(Row(*window, 0).startsWith(QStringLiteral("00004   ")));
  // The list now starts at 10:00:09, and five seconds from there reach no further line, so the
  // step is that row alone.
  EXPECT_EQ(SelectedRow(*window), 0);

  // Twenty minutes after 10:00:09 reach 10:12:00, not 10:30:00.
  window->findChild<QComboBox*>(QStringLiteral("cboTimeScale"))->setCurrentIndex(kTwentyMinutes);
  EXPECT_TRUE(Row(*window, 0).startsWith(QStringLiteral("00004   ")));
  EXPECT_EQ(SelectedRow(*window), 1);
  Replay(*window);
  EXPECT_EQ(SelectedRow(*window), 0);
  Replay(*window);
  // The empty line after the last line end has no time to select it by.
  ASSERT_EQ(List(*window).count(), 1);
  // Without a selection a replay takes nothing, so the next line stays at 6 after the click below.
  EXPECT_EQ(SelectedRow(*window), -1);
  Replay(*window);
  EXPECT_EQ(window->Journal().NextLine(), kJournal.size());
  // A row chosen by hand sets the end of the step just as a computed one does, and this is how the
  // untimed last line can be passed.
  List(*window).setCurrentRow(0);
  Replay(*window);
  EXPECT_EQ(List(*window).count(), 0) << "all replayed";
  // With the list empty this click has no effect: the next line stays at 7, six records and the
  // empty line.
  Replay(*window);
  EXPECT_EQ(window->Journal().NextLine(), kJournal.size() + 1);
  ASSERT_TRUE(WaitFor([&] { return screen.receivedRecords.size() == kJournal.size(); }));
  EXPECT_EQ(screen.receivedRecords, kJournal) << "once each, in order";
  // The arrival of the records is not taken as proof that the runner table has followed, so the
  // states get a wait of their own.
  EXPECT_TRUE(WaitFor([&] { return RunnerStates(screen.clientSystem) == whole; }));
  EXPECT_EQ(DateText(*window), QStringLiteral("2026/04/19 10:30:00"));

  // A second connection renews the journal and replays again from line 1.
  window->DisconnectAction()->trigger();
  ASSERT_TRUE(WaitFor([&] { return !screen.IsConnected(); }))
      << "the replay's clients are let go with it";
  EXPECT_FALSE(Link(*window).IsListen() || Link(*window).IsListenSleep());
  window->ConnectAction()->trigger();
  ASSERT_TRUE(WaitFor([&] { return IsOpenAndListening(*window); }));
  EXPECT_EQ(window->Journal().NextLine(), 0);
  ASSERT_EQ(List(*window).count(), kJournal.size() + 1);
  EXPECT_EQ(SelectedRow(*window), 4) << "twenty minutes from 10:00:00 reach 10:12:00";
  EXPECT_EQ(DateText(*window), QStringLiteral("2026/04/19 10:30:00")) << "until a new line sets it";

  // The window is closed and destroyed before the folder is read, so that anything written on the
  // way out is part of the comparison. The pointer must not be used after this.
  window->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(FolderBytes(eventFolder), folderBefore);
  EXPECT_EQ(prompt.Records().size(), 0);
}

// While disconnected the replay sends nothing and still moves on; the next
// connection takes the journal from line 1 again, so nothing is lost.
TEST_F(ReproduceWindowTest, ReplayingWhileDisconnectedLosesNothing) {
  frmReproduceMain* window = Open();
  ASSERT_TRUE(WaitFor([&] { return IsOpenAndListening(*window); }));
  window->DisconnectAction()->trigger();
  ASSERT_TRUE(WaitFor([&] { return !IsOpenAndListening(*window); }));
  // The list and its selection outlast the disconnection, which is what lets the step below run at
  // all.
  ASSERT_EQ(SelectedRow(*window), 2);
  Replay(*window);
  EXPECT_EQ(window->Journal().NextLine(), 3);
  EXPECT_EQ(DateText(*window), QStringLiteral("2026/04/19 10:00:04"));

  window->ConnectAction()->trigger();
  ASSERT_TRUE(WaitFor([&] { return IsOpenAndListening(*window); }));
  // The node joins before the step is replayed, so the three records reach it as additional data
  // and are counted in receivedRecords.
  Node screen(QStringLiteral("Screen"));
  ASSERT_TRUE(screen.Connect(Host()));
  EXPECT_TRUE(Row(*window, 0).startsWith(QStringLiteral("00001   ")));
  Replay(*window);
  ASSERT_TRUE(WaitFor([&] { return screen.receivedRecords.size() == 3; }));
  EXPECT_EQ(screen.receivedRecords, kJournal.mid(0, 3));
}

// A line of the file that would split into two, or cut the frame it travels
// in, or that holds what no client's change may hold (a name no window shows
// whole, a control character), is reported and left out; the rest of the
// step reaches the network.
TEST_F(ReproduceWindowTest, ALineTheJournalCouldNotTakeIsReportedAndTheStepGoesOn) {
  const QString head = QStringLiteral("2026/04/19 10:00:02,K1-2,MAIN,RUNNER_NAME_EDIT,RUNNER_102,");
  const QStringList journal = {kJournal[0], head + QStringLiteral("A/ov2od/B"),
                               head + QString(256, u'N'), head + QStringLiteral("Anna\aBerg"),
                               kJournal[2]};
  ASSERT_TRUE(LauncherTest::WriteDataFile(eventFolder + QStringLiteral("/Changes.dat"), journal));
  frmReproduceMain* window = Open();
  QStringList stored;
  // Listens on the window's own root, so the test sees which records its journal takes without a
  // second node.
  QObject::connect(
      window->ClientSystemObject()->NetworkSystemObject()->SyncDataObject(QStringLiteral("CHANGES")),
      &OrvikClient2::clsSyncData::GotAdditionalData,
      [&](const QStringList& lines) { stored += Records(lines); });
  ASSERT_TRUE(WaitFor([&] { return IsOpenAndListening(*window); }));
  // The bad lines are still listed and timed: from 10:00:00 the five-second step runs over the
  // three at 10:00:02 to 10:00:04, which is row 4.
  ASSERT_EQ(SelectedRow(*window), 4);
  // The root that opened the folder set them aside from its own journal first.
  ASSERT_EQ(prompt.MessageTexts().size(), 1);
  EXPECT_TRUE(prompt.MessageTexts().first().startsWith(
      QStringLiteral("The file Changes.dat holds 3 line(s) that break the rules")));
  Replay(*window);
  // The first message came from opening the folder and is skipped. The numbers count from 1, as
  // the rows do, so they name the three bad lines.
  EXPECT_EQ(prompt.MessageTexts().mid(1),
            QStringList({QStringLiteral("These lines of the journal would not arrive as one line "
                                        "each, or hold a text no change record may hold, and were "
                                        "not replayed: 2, 3, 4")}));
  EXPECT_EQ(prompt.Records().last().message.title, window->windowTitle());
  EXPECT_TRUE(WaitFor([&] { return stored == QStringList({journal[0], journal[4]}); }));
  // The next line moves past the refused lines too, so they are not offered and reported again
  // with the following step.
  EXPECT_EQ(window->Journal().NextLine(), 5);
}

}  // namespace
}  // namespace OrvikMenu2
