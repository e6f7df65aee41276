/*
 * Opens frmConnect with a given set of settings, works its controls as a user would and checks the
 * choices it reports. Given holds the settings, Open builds a new window from them, and each
 * emission of Selected is appended to choices. Event folders are real directories below temporary
 * ones, marked by the file whose name FakeFolders supplies. A refusal shows as a choices list that
 * stays empty. Open does not empty that list, so tests that count choices after opening again
 * clear it themselves.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include "client/network/frmConnect.h"
#include "common/basCommonFunctionDebugLog.h"
#include "common/basCommonFunctionResources.h"
#include "platform/RuntimeError.h"
#include "platform/ScriptedPrompt.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"
#include "support/WindowScreenshot.h"

namespace {

using OrvikClient2::frmConnect;

// Serves both as the window's default port and as the listener port in Given, so the default-port
// boxes start ticked unless a test sets another listener port.
constexpr qint32 kDefaultPort = 2035;

using Common::basCommonFunction::GetResourceText;

// An empty Event.dat is enough to make a folder count as an event folder. Missing parents are
// created, and a folder that already exists is fine. A failed ASSERT returns from this helper
// only, not from the test.
void MakeEventFolder(const QString& folder) {
  QDir().mkpath(folder);
  QFile marker(folder + QStringLiteral("/Event.dat"));
  ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
}

// Answers the window's questions about folders. The default and backup folders are empty unless a
// test sets them, and their special entries are then missing from the list. The only data name it
// knows is EVENT, the one Open passes on.
class FakeFolders : public OrvikClient2::ConnectDialogFolders {
 public:
  QString MarkerFileName(const QString& dataName) const override {
    return dataName == QStringLiteral("EVENT") ? QStringLiteral("Event.dat") : QString();
  }
  QString DefaultDataFolder() const override { return defaultFolder; }
  QString BackupDataFolder() const override { return backupFolder; }
  QString defaultFolder;
  QString backupFolder;
};

// One emission of Selected. Open fills the fields by position, so they must keep the order of the
// signal's arguments; swapping backup and readOnly would still compile and mix the two up.
struct Choice {
  QString expression;
  bool listen;
  qint32 port;
  bool backup;
  bool readOnly;
};

// The members the network system hands the window, set in its order.
struct Given {
  // The defaults describe a first use: the folder page, no known host or folder, and everything
  // allowed. Tests change just the fields they are about.
  QString lastType = QStringLiteral("SERVER");
  QString lastHost;
  QString lastFolder;
  bool allowListen = true;
  bool loadListener = true;
  bool startBackup = true;
  qint32 listenerPort = kDefaultPort;
  bool allowFolder = true;
  bool allowHost = true;
  bool readOnly = false;
};

class ConnectDialogTest : public ::testing::Test {
 protected:
  void Open(const Given& given) {
    // Replaces and destroys the window of an earlier Open, so pointers obtained from Child do not
    // outlast a second call.
    window = std::make_unique<frmConnect>();
    window->setNetworkSystemObject(&folders);
    window->setLastType(given.lastType);
    window->setLastHost(given.lastHost);
    window->setLastFolder(given.lastFolder);
    window->setDefaultPort(kDefaultPort);
    window->setIsAllowListen(given.allowListen);
    window->setIsLoadListener(given.loadListener);
    window->setIsStartBackup(given.startBackup);
    window->setListenerPort(given.listenerPort);
    window->setAllowDataFolderConnection(given.allowFolder);
    window->setAllowWinsockConnection(given.allowHost);
    window->setDataName(QStringLiteral("EVENT"));
    window->setReadOnlyMode(given.readOnly);
    // Comes after the last setter; a value set below this line could miss the controls.
    window->ApplySettings();
    QObject::connect(
        window.get(), &frmConnect::Selected,
        [this](const QString& expression, bool listen, qint32 port, bool backup, bool readOnly) {
          choices.push_back({expression, listen, port, backup, readOnly});
        });
    window->show();
  }
  template <class T>
  T* Child(const char* name) const {
    // A missing control is reported by its name. EXPECT is used because ASSERT cannot leave a
    // function that returns a value.
    T* child = window->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
  }
  QComboBox* FolderList() const { return Child<QComboBox>("cmbFolder"); }
  QStringList FolderEntries() const {
    QStringList entries;
    for (int i = 0; i < FolderList()->count(); ++i) entries << FolderList()->itemText(i);
    return entries;
  }
  void ChooseFolderEntry(const QString& text) {
    // findText gives -1 for a missing entry, and the ASSERT stops there before the index is used.
    const int index = FolderList()->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    FolderList()->setCurrentIndex(index);
    // Qt emits activated only when a user picks an entry, not on setCurrentIndex, so it is emitted
    // by hand for the window to react.
    emit FolderList()->activated(index);
  }
  // setEditText raises the same editTextChanged signal as typing, so the window follows the text
  // as it would a user's.
  void TypeHost(const QString& text) { Child<QComboBox>("cmbHost")->setEditText(text); }
  // Ends in a slash, so folder names can be appended directly.
  QString Base() const { return events.path() + QStringLiteral("/"); }

  // The first member, so the temporary home is there before any window is built and is removed
  // last.
  TemporaryHome home;
  InstalledTexts texts;
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt promptScope{prompt};
  QTemporaryDir events;
  FakeFolders folders;
  std::unique_ptr<frmConnect> window;
  std::vector<Choice> choices;
};

TEST_F(ConnectDialogTest, FirstUseOffersTheSampleFolder) {
  const QString sample = home.Documents() + QStringLiteral("/Orvik2/Data/Sample");
  Open(Given{});
  EXPECT_EQ(window->windowTitle(), GetResourceText("RES_CLIENT_CONNECT"));
  EXPECT_EQ(FolderEntries(), QStringList({"Sample"}));
  Child<QPushButton>("cmdFolderOK")->click();
  EXPECT_TRUE(choices.empty()) << "a sample folder that does not exist opens nothing";
  EXPECT_TRUE(window->isVisible());

  // Made while the window is already open. The second click succeeds with the same entry, so the
  // folder is looked at when OK is pressed and not just when the list is filled.
  MakeEventFolder(sample);
  Child<QPushButton>("cmdFolderOK")->click();
  ASSERT_EQ(choices.size(), 1u);
  EXPECT_EQ(choices[0].expression, sample);
  EXPECT_TRUE(choices[0].listen);
  EXPECT_EQ(choices[0].port, kDefaultPort);
  EXPECT_FALSE(window->isVisible());
}

TEST_F(ConnectDialogTest, DroppingTheListShowsEventFoldersThenTheSpecialEntries) {
  // Made out of order, so that Cup, Relay, Sprint in the list proves the sorting.
  for (const char* name : {"Relay", "Cup", "Sprint"})
    MakeEventFolder(Base() + QString::fromLatin1(name));
  // Has no marker file and must therefore be missing from the list.
  QDir().mkpath(Base() + QStringLiteral("NoEvent"));
  QTemporaryDir defaultFolder;
  QTemporaryDir backupFolder;
  MakeEventFolder(defaultFolder.path() + QStringLiteral("/Elsewhere"));
  folders.defaultFolder = defaultFolder.path() + QStringLiteral("/");
  folders.backupFolder = backupFolder.path() + QStringLiteral("/");
  Given given;
  // The list is drawn from the folder that holds the last one, which is how Cup and Sprint come to
  // stand beside Relay.
  given.lastFolder = Base() + QStringLiteral("Relay");
  Open(given);
  // Until the list is dropped down it holds the last folder alone.
  EXPECT_EQ(FolderEntries(), QStringList({"Relay"}));

  // Showing the popup is what fills the list; it is hidden at once, as the entries stay.
  FolderList()->showPopup();
  FolderList()->hidePopup();
  EXPECT_EQ(FolderEntries(),
            QStringList({"Cup", "Relay", "Sprint", GetResourceText("RES_CLIENT_DEFAULT_FOLDER"),
                         GetResourceText("RES_CLIENT_BACKUP_FOLDER"),
                         GetResourceText("RES_CLIENT_ANOTHER_FOLDER")}));
  EXPECT_EQ(FolderList()->currentText(), QStringLiteral("Relay"));
  SaveWindowScreenshot(*window, QStringLiteral("frmConnect_folder"));

  // The default folder's own event folders are listed when it is chosen.
  ChooseFolderEntry(GetResourceText("RES_CLIENT_DEFAULT_FOLDER"));
  // The entry for the default folder is gone now that its own folders are listed. Elsewhere
  // becomes the current entry without being picked, as the OK below shows.
  EXPECT_EQ(FolderEntries(), QStringList({"Elsewhere", GetResourceText("RES_CLIENT_BACKUP_FOLDER"),
                                          GetResourceText("RES_CLIENT_ANOTHER_FOLDER")}));
  Child<QPushButton>("cmdFolderOK")->click();
  ASSERT_EQ(choices.size(), 1u);
  EXPECT_EQ(choices[0].expression, folders.defaultFolder + QStringLiteral("Elsewhere"));
}

TEST_F(ConnectDialogTest, FoldersWhoseNamesDifferOnlyInLetterCaseAreBothListed) {
  // Both cup and Cup can exist only where the file system tells letter case apart.
  for (const char* name : {"cup", "Relay", "Cup"})
    MakeEventFolder(Base() + QString::fromLatin1(name));
  Given given;
  given.lastFolder = Base() + QStringLiteral("cup");
  Open(given);

  EXPECT_NO_THROW(FolderList()->showPopup());
  FolderList()->hidePopup();
  // The order goes by character code, capitals before small letters: C is 67, R is 82 and c is 99,
  // so Relay stands between the two.
  EXPECT_EQ(FolderEntries(),
            QStringList({"Cup", "Relay", "cup", GetResourceText("RES_CLIENT_ANOTHER_FOLDER")}));
  EXPECT_EQ(FolderList()->currentText(), QStringLiteral("cup"));
  // Filling the list must leave neither a changed label nor an override cursor behind.
  EXPECT_EQ(Child<QLabel>("lblSelectFolder")->text(), GetResourceText("RES_CLIENT_SELECT_FOLDER"));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  Child<QPushButton>("cmdFolderOK")->click();
  ASSERT_EQ(choices.size(), 1u);
  EXPECT_EQ(choices[0].expression, Base() + QStringLiteral("cup"));
}

// An error in a handler never reaches Qt's event loop: it ends the handler
// and is written to the debug log.
TEST_F(ConnectDialogTest, AFailureWhileHandlingAChoiceStaysInTheWindow) {
  Given given;
  given.lastType = QStringLiteral("CLIENT");
  given.lastHost = QStringLiteral("hostA");
  Open(given);
  // Connected after the recording slot of Open. Qt calls slots in the order they were connected,
  // so the choice is recorded before this one throws, and the count below is 1.
  QObject::connect(window.get(), &frmConnect::Selected, [] {
    throw Platform::RuntimeError(Platform::ErrorCode::InvalidArgument, QStringLiteral("refused"));
  });
  EXPECT_NO_THROW(Child<QPushButton>("cmdHostOK")->click());
  ASSERT_EQ(choices.size(), 1u);

  QStringList logged;
  const QDir log(Common::basCommonFunction::DebugLogFolder());
  // Reads whatever files the log folder holds, so the test does not depend on how they are named.
  for (const QString& name : log.entryList(QDir::Files)) {
    QFile file(log.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    logged << QString::fromUtf8(file.readAll());
  }
  EXPECT_TRUE(
      logged.join(QString()).contains(QStringLiteral("[Error] frmConnect.OnHostOk refused")))
      << logged.join(QString()).toStdString();
}

TEST_F(ConnectDialogTest, BaseFolderThatIsAnEventFolderIsOfferedItself) {
  MakeEventFolder(Base() + QStringLiteral("Inner"));
  // Marks the base folder itself, which then appears as "." ahead of the folders in it.
  MakeEventFolder(events.path());
  Given given;
  given.lastFolder = Base() + QStringLiteral("Inner");
  Open(given);
  window->RefillFolderList();
  // Only the first two entries are compared; the special ones after them do not matter here.
  EXPECT_EQ(FolderEntries().mid(0, 2), QStringList({".", "Inner"}));
  ChooseFolderEntry(QStringLiteral("."));
  Child<QPushButton>("cmdFolderOK")->click();
  ASSERT_EQ(choices.size(), 1u);
  // Compared in canonical form, since a path built from "." may be spelled differently and still
  // mean the same folder.
  EXPECT_EQ(QDir(choices[0].expression).canonicalPath(), QDir(events.path()).canonicalPath());
}

TEST_F(ConnectDialogTest, AnotherFolderIsChosenThroughTheFileDialog) {
  MakeEventFolder(Base() + QStringLiteral("Cup"));
  QTemporaryDir other;
  MakeEventFolder(other.path() + QStringLiteral("/Far"));
  Given given;
  given.lastFolder = Base() + QStringLiteral("Cup");
  Open(given);
  window->RefillFolderList();

  // An empty list of files plays the user cancelling the dialog.
  prompt.QueueFiles({});
  ChooseFolderEntry(GetResourceText("RES_CLIENT_ANOTHER_FOLDER"));
  const Platform::Prompt::FileRequest& asked = prompt.Records().last().files;
  EXPECT_EQ(asked.kind, Platform::Prompt::FileDialog::Save);
  EXPECT_EQ(asked.title, GetResourceText("RES_CLIENT_SELECT_FOLDER"));
  // The dialog asks for the marker file, not for a folder, so both the filter and the suggested
  // name are built from Event.dat.
  EXPECT_EQ(asked.filter, QStringLiteral("Event.dat (Event.dat)"));
  EXPECT_EQ(asked.folder, Base());
  EXPECT_EQ(asked.fileName, Base() + QStringLiteral("Event.dat"));
  // The two are Cup and the entry for another folder.
  EXPECT_EQ(FolderList()->count(), 2) << "a cancelled dialog changes nothing";

  // Picking the marker file chooses the folder it lies in. The list then holds that folder alone,
  // until it is filled again.
  prompt.QueueFiles({other.path() + QStringLiteral("/Far/Event.dat")});
  ChooseFolderEntry(GetResourceText("RES_CLIENT_ANOTHER_FOLDER"));
  EXPECT_EQ(FolderEntries(), QStringList({"Far"}));
  EXPECT_EQ(window->LastFolder(), other.path() + QStringLiteral("/Far"));
  Child<QPushButton>("cmdFolderOK")->click();
  ASSERT_EQ(choices.size(), 1u);
  EXPECT_EQ(choices[0].expression, other.path() + QStringLiteral("/Far"));
}

TEST_F(ConnectDialogTest, HostIsPassedTrimmedInLowerCaseAndNeverReadOnly) {
  struct Case {
    const char* typed;
    const char* expected;  // nullptr: nothing happens
  };
  // Blanks alone are no host and do nothing. Otherwise the ends are trimmed and capitals made
  // small, while a port typed after the host stays in the expression.
  for (const Case& c : {Case{"   ", nullptr}, Case{"  Timing-PC  ", "timing-pc"},
                        Case{"LOCALHOST", "localhost"}, Case{"10.0.0.5:2040", "10.0.0.5:2040"}}) {
    SCOPED_TRACE(c.typed);
    Given given;
    given.lastType = QStringLiteral("CLIENT");
    // Set on purpose: a host choice must report readOnly as false even when the window was given
    // true.
    given.readOnly = true;
    Open(given);
    // The choice of the case before is still in the list, and the count below expects one.
    choices.clear();
    TypeHost(QString::fromLatin1(c.typed));
    Child<QPushButton>("cmdHostOK")->click();
    if (c.expected == nullptr) {
      EXPECT_TRUE(choices.empty());
      EXPECT_TRUE(window->isVisible());
      continue;
    }
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_EQ(choices[0].expression, QString::fromLatin1(c.expected));
    EXPECT_FALSE(choices[0].readOnly);
  }
}

TEST_F(ConnectDialogTest, HostListAndPageFollowTheLastChoice) {
  Given given;
  given.lastType = QStringLiteral("CLIENT");
  // Commas part the remembered hosts: this gives three entries, the first of which is put in the
  // box.
  given.lastHost = QStringLiteral("judge-pc,localhost,start");
  Open(given);
  QComboBox* hosts = Child<QComboBox>("cmbHost");
  ASSERT_EQ(hosts->count(), 3);
  EXPECT_EQ(hosts->currentText(), QStringLiteral("judge-pc"));
  EXPECT_EQ(hosts->itemText(2), QStringLiteral("start"));
  SaveWindowScreenshot(*window, QStringLiteral("frmConnect_host"));
  // The default button shows which page is open: CLIENT leads to the host page, and SERVER below
  // to the folder page.
  EXPECT_TRUE(Child<QPushButton>("cmdHostOK")->isDefault());

  given.lastType = QStringLiteral("SERVER");
  // Destroys the window that hosts points into, so that pointer must not be used from here on.
  Open(given);
  EXPECT_TRUE(Child<QPushButton>("cmdFolderOK")->isDefault());
}

TEST_F(ConnectDialogTest, BoxesStartAsTheSettingsSay) {
  struct Case {
    const char* name;
    Given given;
    bool listenEnabled, folderListen, hostListen, backupEnabled, backup;
    bool defaultEnabled, defaultTicked, portEnabled;
  };
  Given onDefault;
  Given otherPort;
  // Differs from the default 2035, so the default-port boxes start unticked and the port boxes can
  // be edited.
  otherPort.listenerPort = 2040;
  Given notAllowed;
  // Locks and clears the listening and backup boxes. The default-port boxes are locked too but
  // stay ticked, as the port is still the default one.
  notAllowed.allowListen = false;
  Given localhost;
  localhost.lastType = QStringLiteral("CLIENT");
  // The first remembered host decides, here whatever its letter case: listening on the host page
  // and the backup start off, while listening on the folder page stays on.
  localhost.lastHost = QStringLiteral("LocalHost,judge");
  Given noListener;
  // Listening is allowed but off, so its boxes can be ticked, while the port controls stay locked
  // until then.
  noListener.loadListener = false;
  const Case cases[] = {
      {"default port", onDefault, true, true, true, true, true, true, true, false},
      {"other port", otherPort, true, true, true, true, true, true, false, true},
      {"not allowed", notAllowed, false, false, false, false, false, false, true, false},
      {"localhost", localhost, true, true, false, true, false, true, true, false},
      {"no listener", noListener, true, false, false, true, false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(c.given);
    EXPECT_EQ(Child<QCheckBox>("chkFolderListen")->isEnabled(), c.listenEnabled);
    EXPECT_EQ(Child<QCheckBox>("chkHostListen")->isEnabled(), c.listenEnabled);
    EXPECT_EQ(Child<QCheckBox>("chkFolderListen")->isChecked(), c.folderListen);
    EXPECT_EQ(Child<QCheckBox>("chkHostListen")->isChecked(), c.hostListen);
    EXPECT_EQ(Child<QCheckBox>("chkBackup")->isEnabled(), c.backupEnabled);
    EXPECT_EQ(Child<QCheckBox>("chkBackup")->isChecked(), c.backup);
    // Both pages have the same port controls, told apart by the middle of the name: "Folder" gives
    // chkFolderDefaultPort and txtFolderPort.
    for (const char* page : {"Folder", "Host"}) {
      SCOPED_TRACE(page);
      const QByteArray name(page);
      EXPECT_EQ(Child<QCheckBox>(("chk" + name + "DefaultPort").constData())->isEnabled(),
                c.defaultEnabled);
      EXPECT_EQ(Child<QCheckBox>(("chk" + name + "DefaultPort").constData())->isChecked(),
                c.defaultTicked);
      EXPECT_EQ(Child<QLineEdit>(("txt" + name + "Port").constData())->isEnabled(), c.portEnabled);
    }
  }
}

TEST_F(ConnectDialogTest, ListeningNotAllowedReportsNoListeningAndNoBackup) {
  Given given;
  given.allowListen = false;
  given.lastType = QStringLiteral("CLIENT");
  Open(given);
  TypeHost(QStringLiteral("judge"));
  Child<QPushButton>("cmdHostOK")->click();
  ASSERT_EQ(choices.size(), 1u);
  // The boxes are cleared as well as locked, so the reported choice is false for both, although
  // Given asks for a listener and a backup.
  EXPECT_FALSE(choices[0].listen);
  EXPECT_FALSE(choices[0].backup);
}

TEST_F(ConnectDialogTest, BoxClicksEnableThePortAndTypingLocalhostStopsListening) {
  Given given;
  given.lastType = QStringLiteral("CLIENT");
  Open(given);
  QCheckBox* listen = Child<QCheckBox>("chkHostListen");
  QCheckBox* defaultPort = Child<QCheckBox>("chkHostDefaultPort");
  QLineEdit* port = Child<QLineEdit>("txtHostPort");
  defaultPort->click();  // off: a port of one's own
  EXPECT_TRUE(port->isEnabled());
  // The word after the number is ignored: the choice below reports port 2040.
  port->setText(QStringLiteral("2040 tcp"));
  listen->click();  // off
  EXPECT_FALSE(defaultPort->isEnabled());
  EXPECT_FALSE(port->isEnabled());
  listen->click();  // on again
  // The default-port box is still unticked, so listening again also frees the port box.
  EXPECT_TRUE(port->isEnabled());

  TypeHost(QStringLiteral("localhost"));
  EXPECT_FALSE(listen->isChecked());
  EXPECT_FALSE(Child<QCheckBox>("chkBackup")->isChecked());
  // While typing, the comparison heeds letter case: LocalHost counts as another host and brings
  // listening and the backup back on. A remembered LocalHost, by contrast, starts with both off.
  TypeHost(QStringLiteral("LocalHost"));
  EXPECT_TRUE(listen->isChecked());
  EXPECT_TRUE(Child<QCheckBox>("chkBackup")->isChecked());
  Child<QPushButton>("cmdHostOK")->click();
  ASSERT_EQ(choices.size(), 1u);
  EXPECT_EQ(choices[0].port, 2040);
  EXPECT_TRUE(choices[0].backup);

  Open(given);
  choices.clear();
  Child<QCheckBox>("chkHostDefaultPort")->click();
  // Above 2147483647, the largest value a qint32 port can hold.
  Child<QLineEdit>("txtHostPort")->setText(QStringLiteral("99999999999"));
  TypeHost(QStringLiteral("judge"));
  Child<QPushButton>("cmdHostOK")->click();
  EXPECT_TRUE(choices.empty()) << "a port beyond its number type is refused";
  // Ticking the box again replaces the refused text with the default port.
  Child<QCheckBox>("chkHostDefaultPort")->click();
  EXPECT_EQ(Child<QLineEdit>("txtHostPort")->text(), QString::number(kDefaultPort));
}

// A typed host whose port is no port, and a listening port that is none,
// are refused with a message naming them, and the window stays for the next try.
TEST_F(ConnectDialogTest, AHostOrListeningPortThatIsNoPortIsRefusedByName) {
  Given given;
  given.lastType = QStringLiteral("CLIENT");
  Open(given);
  choices.clear();
  // Ports end at 65535, so this host is refused before anything is reported.
  TypeHost(QStringLiteral("desk:70000"));
  Child<QPushButton>("cmdHostOK")->click();
  EXPECT_TRUE(choices.empty());
  EXPECT_TRUE(window->isVisible());
  // Exactly one message, and it quotes the text as typed, so the user can see which entry is
  // meant.
  ASSERT_EQ(prompt.MessageTexts().size(), 1);
  EXPECT_TRUE(prompt.MessageTexts().last().contains(QStringLiteral("\"desk:70000\"")));

  // A valid host this time, which leaves the listening port as the only reason to refuse.
  TypeHost(QStringLiteral("judge"));
  // A click toggles, so each box is clicked only if it is not yet in the state needed: listening
  // on, default port off.
  if (!Child<QCheckBox>("chkHostListen")->isChecked()) Child<QCheckBox>("chkHostListen")->click();
  if (Child<QCheckBox>("chkHostDefaultPort")->isChecked())
    Child<QCheckBox>("chkHostDefaultPort")->click();
  Child<QLineEdit>("txtHostPort")->setText(QStringLiteral("70000"));
  Child<QPushButton>("cmdHostOK")->click();
  // A 16-bit port keeps just the remainder, 70000 - 65536 = 4464, so the number has to be checked
  // before it is narrowed.
  EXPECT_TRUE(choices.empty()) << "70000 would listen on port 4464";
  ASSERT_EQ(prompt.MessageTexts().size(), 2);
  EXPECT_TRUE(prompt.MessageTexts().last().contains(QStringLiteral("\"70000\"")));

  // The highest port there is, and with judge:1 a very low one, are both accepted. The two are
  // separate: the host keeps its own port in the expression, and the listening port is reported
  // beside it.
  Child<QLineEdit>("txtHostPort")->setText(QStringLiteral("65535"));
  TypeHost(QStringLiteral("judge:1"));
  Child<QPushButton>("cmdHostOK")->click();
  ASSERT_EQ(choices.size(), 1u);
  EXPECT_EQ(choices[0].expression, QStringLiteral("judge:1"));
  EXPECT_EQ(choices[0].port, 65535);
}

}  // namespace
