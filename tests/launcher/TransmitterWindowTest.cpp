/*
 * Moves journal lines between event networks by way of transfer files and checks the window that
 * exports and imports them. A network is a root listening on its own copy of the event; a window
 * joins it over loopback and shows the number of journal lines it holds. An export writes a range
 * of those lines and moves the last export number, while an import sends the file's lines to the
 * root, from where they come back to the window. Tests wait on the shown count or a runner's memo.
 * Dialog replies are queued before the click that needs them.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <vector>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "common/CbasGeneralFiles.h"
#include "controls/netviews/NetViewsTestSupport.h"
#include "controls/shell/ControlFactory.h"
#include "launcher/LauncherEntry.h"
#include "launcher/LauncherTestSupport.h"
#include "launcher/frmTransmitterMain.h"
#include "platform/ScriptedPrompt.h"
#include "support/DemoEventCopy.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"
#include "support/WindowScreenshot.h"

namespace OrvikMenu2 {
namespace {

using LauncherTest::WaitFor;
using OrvikClient2::OrvikNetworkStatus;
using TransferRoot = OrvikClientCtrl2::NetViewsTest::Program;
using OrvikClientCtrl2::NetViewsTest::RecordedBeeps;

// One event network: a root on its own copy of the sample event, listening
// on a port of its own.
struct TransferNetwork {
  // Copying the event and listening are left to Open, whose result a test can assert; a
  // constructor could not report a failure that way.
  explicit TransferNetwork(const QString& rootName) : root(rootName, true) {
    folder = parent.path() + QStringLiteral("/Day1");
    QDir().mkpath(folder);
  }
  // The root is opened only if the copy succeeded. JoinWithLines relies on this copy starting
  // without journal lines, since it waits for a count equal to the edits it made.
  bool Open() {
    return !TestSupport::CopyDemoEventBeforeRace(folder).isEmpty() && root.OpenRoot(folder, port);
  }
  QStringList Host() const { return {QStringLiteral("/a:127.0.0.1:%1").arg(port)}; }
  OrvikClient2::clsChangesData& Journal() {
    return *root.clientSystem.DataSystemObject()->ChangesDataObject();
  }
  // `count` memo edits at the root, sent as one batch; edit n goes to
  // runner 101 + n % 80 with the memo "<prefix> n".
  void EditMemos(const QString& prefix, int first, int count) {
    // The memos go round runners 101 to 180, so a later edit replaces one made 80 earlier: runner
    // 110 gets n = 9, 89, 169 and 249, and "A 249" is what remains after 250 edits.
    for (int n = first; n < first + count; ++n)
      Journal().AddRunnerMemoEdit(QStringLiteral("RUNNER_%1").arg(101 + n % 80),
                                  QStringLiteral("%1 %2").arg(prefix).arg(n));
    Journal().FlashStock();
  }

  // Declared before root so that it is destroyed after it: the folder is removed once the root no
  // longer uses it.
  QTemporaryDir parent;
  QString folder;
  qint32 port = LauncherTest::FreePort();
  TransferRoot root;
};

QString RunnerMemo(const OrvikClient2::clsClientSystem& node, int startNumber) {
  const OrvikClient2::clsRunnerData* runner = node.DataSystemObject()->MainDataObject()->RunnerData(
      QStringLiteral("RUNNER_%1").arg(startNumber));
  // A missing runner gives a text that matches no expected memo, so the comparison fails instead
  // of a null pointer being used.
  return runner ? runner->Memo() : QStringLiteral("(no runner)");
}

class TransmitterWindowTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // Windows that closed and deleted themselves are null here, and deleting null does nothing.
    // The networks are locals of the test body, so an open window outlives the root it joined.
    for (const QPointer<frmTransmitterMain>& window : windows) delete window.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  frmTransmitterMain* Open(const QStringList& arguments) {
    auto* window = new frmTransmitterMain(arguments);
    windows.emplace_back(window);
    window->ShowAndInit();
    return window;
  }
  frmTransmitterMain* Join(TransferNetwork& network) {
    frmTransmitterMain* window = Open(network.Host());
    // Both conditions are needed: the status can change before the journal has filled the count
    // label. EXPECT is used because ASSERT cannot leave a function that returns a value.
    EXPECT_TRUE(WaitFor([&] { return IsConnected(*window) && HasCount(*window); }));
    return window;
  }
  // A window joined to the network once its root made `lines` memo edits,
  // holding them all.
  frmTransmitterMain* JoinWithLines(TransferNetwork& network, int lines) {
    network.EditMemos(QStringLiteral("A"), 0, lines);
    frmTransmitterMain* window = Join(network);
    EXPECT_TRUE(WaitFor([&] { return Count(*window) == lines; }));
    return window;
  }
  static bool IsConnected(const frmTransmitterMain& window) {
    return window.ClientSystemObject()->NetworkStatus() == OrvikNetworkStatus::onsConnect;
  }
  // An empty label means no count has been shown yet; Count would read it as 0, the same as an
  // empty journal.
  static bool HasCount(const frmTransmitterMain& window) {
    return !Label(window, "lblCommandsCount")->text().isEmpty();
  }
  static int Count(const frmTransmitterMain& window) {
    return Label(window, "lblCommandsCount")->text().toInt();
  }
  // Returns null for an unknown object name, and callers use the result without a check, so the
  // names must match those in the window.
  static QLabel* Label(const frmTransmitterMain& window, const char* name) {
    return window.findChild<QLabel*>(QLatin1String(name));
  }
  static QPushButton* Button(const frmTransmitterMain& window, const char* name) {
    return window.findChild<QPushButton*>(QLatin1String(name));
  }
  static QAction* SetLastNumberAction(const frmTransmitterMain& window) {
    return window.findChild<QAction*>(QStringLiteral("mnuSetLastNumber"));
  }
  QString Path(const QString& name) const { return files.filePath(name); }
  // Presses a button whose file dialog answers with `path`; the name the
  // dialog proposed.
  QString PressWithFile(QPushButton* button, const QString& path) {
    // The reply is queued first because the dialog is opened and answered inside click().
    prompt.QueueFiles({path});
    // The index of the next record. A message box may follow the dialog, as when a file cannot be
    // written, so the first new record is read and not the last.
    const qsizetype before = prompt.Records().size();
    button->click();
    if (prompt.Records().size() == before) return QStringLiteral("(no dialog)");
    return prompt.Records()[before].files.fileName;
  }
  static QStringList FileLines(const QString& path) {
    // A file that ends with CR LF gives one empty entry after its last line, so 250 lines read as
    // 251 entries. A file that cannot be read gives "?" and so differs from an empty one.
    return Common::CbasGeneral::ReadTextLines(path).value_or(QStringList{QStringLiteral("?")});
  }

  TemporaryHome home;
  InstalledTexts texts;
  LauncherTest::RecordingNetworkWindows networkWindows;
  LauncherTest::RecordingClientWindows clientWindows;
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt scopedPrompt{prompt};
  RecordedBeeps beeps;
  QTemporaryDir files;
  std::vector<QPointer<frmTransmitterMain>> windows;
};

TEST_F(TransmitterWindowTest, CarriesTheJournalOfOneNetworkIntoAnotherThatReplaysIt) {
  TransferNetwork a(QStringLiteral("roota"));
  TransferNetwork b(QStringLiteral("rootb"));
  ASSERT_TRUE(a.Open());
  ASSERT_TRUE(b.Open());
  frmTransmitterMain* sender = JoinWithLines(a, 250);
  EXPECT_EQ(networkWindows.connectDialogs, 0);

  QPushButton* exportNew = Button(*sender, "cmdExportNew");
  // The proposed name runs from the last export number plus one to the lines held: 0 + 1 and 250.
  EXPECT_EQ(PressWithFile(exportNew, Path("Changes_1-250.dat")), u"Changes_1-250.dat");
  const Platform::ScriptedPrompt::Record& dialog = prompt.Records().last();
  EXPECT_EQ(dialog.files.kind, Platform::Prompt::FileDialog::Save);
  EXPECT_EQ(dialog.files.title, u"Export");
  EXPECT_TRUE(dialog.files.confirmOverwrite);
  EXPECT_TRUE(dialog.files.filter.contains(QStringLiteral("Changes_*.*")));
  EXPECT_EQ(sender->LastExportNumber(), 250);
  EXPECT_EQ(Label(*sender, "lblLastExportFilename")->text(), u"Changes_1-250.dat");
  EXPECT_FALSE(exportNew->isEnabled()) << "nothing new to export";
  SaveWindowScreenshot(*sender, QStringLiteral("frmTransmitterMain"));
  QFile written(Path("Changes_1-250.dat"));
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_TRUE(written.read(2) == QByteArray("\xFF\xFE", 2)) << "UTF-16LE with its mark";

  a.EditMemos(QStringLiteral("A"), 250, 30);
  ASSERT_TRUE(WaitFor([&] { return Count(*sender) == 280; }));
  EXPECT_TRUE(exportNew->isEnabled());
  EXPECT_EQ(PressWithFile(exportNew, Path("Changes_251-280.dat")), u"Changes_251-280.dat");
  // The journal's own lines, each ended by CR LF.
  const QStringList journal = FileLines(QDir(a.folder).filePath(QStringLiteral("Changes.dat")));
  ASSERT_EQ(journal.size(), 281);
  // The first 250 entries lack the empty one that the exported file has at its end, so it is
  // added; mid(250) below already carries it.
  EXPECT_EQ(FileLines(Path("Changes_1-250.dat")), journal.mid(0, 250) + QStringList{QString()});
  EXPECT_EQ(FileLines(Path("Changes_251-280.dat")), journal.mid(250));

  // The other network takes the two files in turn, and its nodes replay them.
  frmTransmitterMain* receiver = Join(b);
  const int journalB = Count(*receiver);
  QPushButton* import = Button(*receiver, "cmdImportFile");
  ASSERT_TRUE(import->isEnabled());
  PressWithFile(import, Path("Changes_1-250.dat"));
  ASSERT_TRUE(WaitFor([&] { return Count(*receiver) == journalB + 250; }));
  // The last edit of the first file went to 101 + 249 % 80 = 110, and the last of the second to
  // 101 + 279 % 80 = 140. Seeing them shows that the files were replayed to the end.
  EXPECT_EQ(RunnerMemo(b.root.clientSystem, 110), u"A 249");
  EXPECT_EQ(RunnerMemo(*receiver->ClientSystemObject(), 110), u"A 249");
  EXPECT_EQ(Label(*receiver, "lblLastImportFilename")->text(), u"Changes_1-250.dat");
  EXPECT_EQ(receiver->LastImportNumber(), 250);
  PressWithFile(import, Path("Changes_251-280.dat"));
  ASSERT_TRUE(WaitFor([&] { return Count(*receiver) == journalB + 280; }));
  EXPECT_EQ(RunnerMemo(b.root.clientSystem, 140), u"A 279");
  EXPECT_EQ(RunnerMemo(*receiver->ClientSystemObject(), 140), u"A 279");
  EXPECT_EQ(receiver->LastImportNumber(), 280);

  // The root holds every key of the first file: importing it again adds
  // nothing, and the edit after it arrives alone.
  PressWithFile(import, Path("Changes_1-250.dat"));
  // This edit marks the point where the repeated import must have been dealt with, since a count
  // that stays the same could not be waited for.
  b.EditMemos(QStringLiteral("B"), 0, 1);
  ASSERT_TRUE(WaitFor([&] { return RunnerMemo(*receiver->ClientSystemObject(), 101) == u"B 0"; }));
  // 250 + 30 + 1: the repeated 250 lines were not counted.
  EXPECT_EQ(Count(*receiver), journalB + 281);
  // Replaying the first file again would have put "A 199" here, as 101 + 199 % 80 = 140.
  EXPECT_EQ(RunnerMemo(b.root.clientSystem, 140), u"A 279");
  EXPECT_TRUE(prompt.MessageTexts().isEmpty()) << prompt.MessageTexts().join(u'\n').toStdString();

  // A new connection brings the journal again and starts the numbers afresh.
  sender->DisconnectAction()->trigger();
  ASSERT_TRUE(WaitFor([&] { return !IsConnected(*sender); }));
  EXPECT_EQ(sender->LastExportNumber(), 280) << "kept until the journal comes again";
  sender->ClientSystemObject()->Connect(QStringLiteral("127.0.0.1:%1").arg(a.port));
  // The reset to 0 is the sign that the new journal has arrived; the connected status alone could
  // come too early.
  ASSERT_TRUE(WaitFor([&] { return sender->LastExportNumber() == 0; }));
  EXPECT_EQ(Count(*sender), 280);
  EXPECT_TRUE(Label(*sender, "lblLastExportFilename")->text().isEmpty());
  EXPECT_EQ(PressWithFile(exportNew, Path("whole.dat")), u"Changes_1-280.dat");
  EXPECT_EQ(Label(*sender, "lblLastExportFilename")->text(), u"Changes_1-280.dat")
      << "the name of the lines, whatever the file is called";
}

TEST_F(TransmitterWindowTest, TheLastExportNumberIsSetOnlyWithinTheLinesHeld) {
  TransferNetwork a(QStringLiteral("roota"));
  ASSERT_TRUE(a.Open());
  frmTransmitterMain* sender = JoinWithLines(a, 280);
  QPushButton* exportNew = Button(*sender, "cmdExportNew");
  EXPECT_EQ(PressWithFile(Button(*sender, "cmdExportAll"), Path("Changes_1-280.dat")),
            u"Changes_1-280.dat");
  EXPECT_EQ(sender->LastExportNumber(), 280);
  EXPECT_FALSE(exportNew->isEnabled());

  // Of 280 lines held, 0 and 281 lie outside the range, "abc" is no number and nullopt is a
  // cancelled box, so 280 stays. The row that changes the number has to be last, because the loop
  // expects 280 as the default text in each row.
  const struct {
    std::optional<QString> answer;
    qint32 lastExportNumber;
  } answers[] = {
      {QStringLiteral("0"), 280}, {QStringLiteral("281"), 280},   {QStringLiteral("abc"), 280},
      {std::nullopt, 280},        {QStringLiteral("200.4"), 200},
  };
  for (const auto& each : answers) {
    prompt.QueueText(each.answer);
    SetLastNumberAction(*sender)->trigger();
    const Platform::ScriptedPrompt::Record& box = prompt.Records().last();
    EXPECT_EQ(box.input.prompt, u"Last Number");
    EXPECT_EQ(box.input.title, u"Set new last number");
    EXPECT_EQ(box.input.defaultText, u"280");
    EXPECT_EQ(sender->LastExportNumber(), each.lastExportNumber)
        << each.answer.value_or("Cancel").toStdString();
    EXPECT_EQ(exportNew->isEnabled(), each.lastExportNumber == 200);
  }
  EXPECT_EQ(PressWithFile(exportNew, Path("Changes_201-280.dat")), u"Changes_201-280.dat");
  // 80 lines, 201 to 280, plus the empty entry at the end.
  EXPECT_EQ(FileLines(Path("Changes_201-280.dat")).size(), 81);

  prompt.QueueText(QStringLiteral("280"));
  SetLastNumberAction(*sender)->trigger();
  // Setting the number enables the button even when it equals the count; the click itself finds
  // nothing left, beeps and opens no dialog.
  ASSERT_TRUE(exportNew->isEnabled());
  EXPECT_EQ(PressWithFile(exportNew, Path("never.dat")), u"(no dialog)");
  EXPECT_EQ(beeps.count, 1) << "the last export number is the count: nothing to export";
}

TEST_F(TransmitterWindowTest, AnExportThatCannotBeWrittenLeavesItsLinesToExport) {
  TransferNetwork a(QStringLiteral("roota"));
  ASSERT_TRUE(a.Open());
  frmTransmitterMain* sender = JoinWithLines(a, 30);
  QPushButton* exportNew = Button(*sender, "cmdExportNew");
  // The folder "missing" is not created, so the write fails whatever rights the user has.
  const QString unwritable = Path(QStringLiteral("missing/Changes_1-30.dat"));
  PressWithFile(exportNew, unwritable);
  ASSERT_EQ(prompt.MessageTexts().size(), 1);
  EXPECT_TRUE(prompt.MessageTexts().first().startsWith(
      QStringLiteral("The file \"%1\" could not be written").arg(unwritable)))
      << prompt.MessageTexts().first().toStdString();
  EXPECT_EQ(prompt.Records().last().message.title, sender->windowTitle());
  // The number and label move only after a successful write; moving them earlier would make the
  // next export skip these 30 lines.
  EXPECT_EQ(sender->LastExportNumber(), 0);
  EXPECT_TRUE(Label(*sender, "lblLastExportFilename")->text().isEmpty());
  EXPECT_TRUE(exportNew->isEnabled());
  EXPECT_FALSE(QFile::exists(unwritable));

  // Written again to an existing transfer file, the lines replace it.
  const QString existing = Path(QStringLiteral("Changes_1-30.dat"));
  ASSERT_TRUE(LauncherTest::WriteDataFile(existing, {QStringLiteral("old")}));
  EXPECT_EQ(PressWithFile(exportNew, existing), u"Changes_1-30.dat");
  EXPECT_EQ(sender->LastExportNumber(), 30);
  EXPECT_EQ(FileLines(existing).size(), 31);
  EXPECT_FALSE(FileLines(existing).contains(QStringLiteral("old")));

  // A failed export of all lines keeps what the last one did.
  PressWithFile(Button(*sender, "cmdExportAll"), unwritable);
  EXPECT_EQ(prompt.MessageTexts().size(), 2);
  EXPECT_EQ(sender->LastExportNumber(), 30);
  EXPECT_EQ(Label(*sender, "lblLastExportFilename")->text(), u"Changes_1-30.dat");
  EXPECT_EQ(FileLines(existing).size(), 31);
}

TEST_F(TransmitterWindowTest, AnImportFollowsTheFileNumbersAndGoesOnlyWhole) {
  TransferNetwork b(QStringLiteral("rootb"));
  ASSERT_TRUE(b.Open());
  frmTransmitterMain* receiver = Join(b);
  int expected = Count(*receiver);
  int key = 0;
  // The captured counter gives each record a key of its own, 10Import00001, then 10Import00002 and
  // so on. A repeated key would be dropped by the root as one it already holds.
  const auto record = [&key](const char* memo) {
    return QStringLiteral("2026/05/18 09:05:03,10Import%1,MAIN,RUNNER_MEMO_EDIT,RUNNER_101,%2")
        .arg(++key, 5, 10, QLatin1Char('0'))
        .arg(QLatin1String(memo));
  };
  QPushButton* import = Button(*receiver, "cmdImportFile");
  const auto importFile = [&](const QString& name, const QStringList& lines) {
    EXPECT_TRUE(LauncherTest::WriteDataFile(Path(name), lines));
    PressWithFile(import, Path(name));
    // This is the dialog's record only if no message box followed, so the result is not used for
    // the refused files.
    return prompt.Records().last().files;
  };

  Platform::Prompt::FileRequest dialog = importFile(QStringLiteral("Changes_41-57.dat"),
                                                    {record("first"), QString(), record("second")});
  EXPECT_EQ(dialog.kind, Platform::Prompt::FileDialog::Open);
  EXPECT_EQ(dialog.title, u"Import");
  EXPECT_EQ(dialog.filter,
            u"Next transfer file (Changes_1-*.dat);;All transfer files (Changes_*.dat);;"
            u"All files (*.*)");
  // Three lines but two records: the blank one is skipped and does not make the file invalid.
  expected += 2;
  ASSERT_TRUE(WaitFor([&] { return Count(*receiver) == expected; }));
  EXPECT_EQ(RunnerMemo(b.root.clientSystem, 101), u"second");
  // 57 is taken from the file name, not from the two records in the file; the next filter then
  // asks for 57 + 1.
  EXPECT_EQ(receiver->LastImportNumber(), 57);
  EXPECT_EQ(Label(*receiver, "lblLastImportFilename")->text(), u"Changes_41-57.dat");

  dialog = importFile(QStringLiteral("Data.dat"), {record("third")});
  EXPECT_TRUE(dialog.filter.startsWith(QStringLiteral("Next transfer file (Changes_58-*.dat)")));
  EXPECT_EQ(dialog.folder, files.path() + u'/') << "where the last file was chosen";
  EXPECT_TRUE(dialog.fileName.isEmpty());
  ++expected;
  ASSERT_TRUE(WaitFor([&] { return Count(*receiver) == expected; }));
  EXPECT_EQ(receiver->LastImportNumber(), 57) << "a name without numbers keeps the number";
  EXPECT_EQ(Label(*receiver, "lblLastImportFilename")->text(), u"Data.dat");

  // A file with one line that the journal could not take as it stands
  // sends nothing at all.
  const struct {
    QString line;
    const char* why;
  } refused[] = {
      {record("a") + QStringLiteral("/ov2ld/") + record("b"), "two records in one line"},
      {record("a") + QStringLiteral("/ov2ld"), "a line token with the next line's slash"},
      {QStringLiteral("2026/05/18 09:05:03,10Import9,MAIN"), "no command"},
      {QStringLiteral("no date,10Import9,MAIN,RUNNER_MEMO_EDIT,RUNNER_101,x"), "no stamp"},
      {QStringLiteral("2026/05/18 09:05:03,,MAIN,RUNNER_MEMO_EDIT,RUNNER_101,x"), "no key"},
  };
  for (const auto& each : refused) {
    const qsizetype messages = prompt.MessageTexts().size();
    // The bad line stands between two good ones, so an import that sent lines as it read them
    // would raise the count.
    importFile(QStringLiteral("Changes_58-60.dat"), {record("good"), each.line, record("good")});
    ASSERT_EQ(prompt.MessageTexts().size(), messages + 1) << each.why;
    EXPECT_EQ(prompt.MessageTexts().last(),
              QStringLiteral("The file \"%1\" was not imported: its line 2 is no line of a change "
                             "journal. Nothing of the file was sent.")
                  .arg(Path(QStringLiteral("Changes_58-60.dat"))))
        << each.why;
    // Had the file been accepted, its name would have moved the number to 60.
    EXPECT_EQ(receiver->LastImportNumber(), 57) << each.why;
    EXPECT_EQ(Label(*receiver, "lblLastImportFilename")->text(), u"Data.dat") << each.why;
  }
  b.EditMemos(QStringLiteral("B"), 0, 1);
  ++expected;
  ASSERT_TRUE(WaitFor([&] { return RunnerMemo(b.root.clientSystem, 101) == u"B 0"; }));
  ASSERT_TRUE(WaitFor([&] { return Count(*receiver) == expected; }));
  // A wait that is expected to run out, giving a stray line time to arrive.
  EXPECT_FALSE(WaitFor([&] { return Count(*receiver) != expected; }, 200))
      << "nothing of the refused files reached the journal";

  // A cancelled dialog and a missing file change nothing.
  prompt.QueueFiles({});
  import->click();
  // This file was not written; a number of 59 would mean that the name was used before the file
  // was read.
  PressWithFile(import, Path(QStringLiteral("Changes_58-59.dat")));
  EXPECT_EQ(receiver->LastImportNumber(), 57);

  // Apart from the network nothing can be imported, and the numbers start again.
  receiver->DisconnectAction()->trigger();
  ASSERT_TRUE(WaitFor([&] { return !IsConnected(*receiver); }));
  EXPECT_FALSE(import->isEnabled());
  // The import number falls to 0 on disconnecting, unlike the export number, which is kept until
  // the journal comes again.
  EXPECT_EQ(receiver->LastImportNumber(), 0);
  receiver->ClientSystemObject()->Connect(QStringLiteral("127.0.0.1:%1").arg(b.port));
  // The button is waited for as well, since it can lag behind the connection status.
  ASSERT_TRUE(WaitFor([&] { return IsConnected(*receiver) && import->isEnabled(); }));
  prompt.QueueFiles({});
  import->click();
  EXPECT_TRUE(prompt.Records().last().files.filter.startsWith(
      QStringLiteral("Next transfer file (Changes_1-*.dat)")));
}

TEST_F(TransmitterWindowTest, ClosingWhileConnectedAsksFirst) {
  TransferNetwork b(QStringLiteral("rootb"));
  ASSERT_TRUE(b.Open());
  QPointer<frmTransmitterMain> receiver = Join(b);
  // With no answer queued the box counts as dismissed, which must keep the window open like
  // Cancel.
  EXPECT_FALSE(receiver->close()) << "the question dismissed";
  const Platform::ScriptedPrompt::Record& question = prompt.Records().last();
  EXPECT_EQ(question.message.text, u"Close this window? It leaves the event network.");
  EXPECT_EQ(question.message.title, receiver->windowTitle());
  EXPECT_EQ(question.message.buttons, Platform::Prompt::Buttons::OkCancel);
  EXPECT_EQ(question.message.icon, Platform::Prompt::Icon::Information);
  // Button 2 of OK and Cancel is Cancel, so the default keeps the window.
  EXPECT_EQ(question.message.defaultButton, 2);
  prompt.QueueAnswer(Platform::Prompt::Answer::Cancel);
  EXPECT_FALSE(receiver->close());
  EXPECT_TRUE(receiver->isVisible());
  EXPECT_TRUE(IsConnected(*receiver));

  prompt.QueueAnswer(Platform::Prompt::Answer::Ok);
  EXPECT_TRUE(receiver->close());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(receiver.isNull());
  EXPECT_TRUE(WaitFor([&] { return !b.root.Link().IsClientConnected(1); }));

  frmTransmitterMain* apart = Open({QStringLiteral("/n")});
  const qsizetype asked = prompt.Records().size();
  EXPECT_TRUE(apart->close()) << "not connected: no question";
  EXPECT_EQ(prompt.Records().size(), asked);
}

TEST_F(TransmitterWindowTest, TheLauncherOpensItInItsModeAndTheFactoryByName) {
  QWidget* opened =
      OpenModeWindow({QStringLiteral("/pgmd:transmitter"), QStringLiteral("/n")}, texts.Folder());
  auto* window = qobject_cast<frmTransmitterMain*>(opened);
  ASSERT_NE(window, nullptr);
  windows.emplace_back(window);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), u"Change-log transfer - Orvik 2");
  EXPECT_EQ(window->ClientSystemObject()
                ->NetworkSystemObject()
                ->NetworkDataObject()
                ->ThisNodeDescription(),
            u"Transmitter");
  EXPECT_EQ(networkWindows.connectDialogs, 0);
  EXPECT_FALSE(Button(*window, "cmdImportFile")->isEnabled());
  // Before any journal came there is nothing to export.
  Button(*window, "cmdExportNew")->click();
  Button(*window, "cmdExportAll")->click();
  EXPECT_EQ(beeps.count, 2);
  EXPECT_TRUE(prompt.Records().isEmpty());

  // The factory is given no launcher arguments, so there is neither a host nor /n and Init opens
  // the dialog.
  auto* byName = qobject_cast<frmTransmitterMain*>(
      OrvikClientCtrl2::ControlFactory::Create(QStringLiteral("OrvikControl2.frmTransmitterMain")));
  ASSERT_NE(byName, nullptr);
  windows.emplace_back(byName);
  byName->ShowAndInit();
  EXPECT_EQ(networkWindows.connectDialogs, 1) << "without a host, the connect dialog";
}

}  // namespace
}  // namespace OrvikMenu2
