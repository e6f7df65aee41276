/*
 * Checks the small windows of the client: file dialogs, version and loading windows, the node
 * password and the task tray. Fakes take the place of the surroundings: a scripted prompt answers
 * and records dialogs, a test clock moves time by hand, and a temporary home holds settings. The
 * tests find widgets by object name and click them as a user would, so those names are part of
 * what is checked. Windows that delete themselves are held in a QPointer, which turns null once
 * they are gone.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>

#include "client/network/SavedNodePassword.h"
#include "client/network/basClient.h"
#include "client/network/clsConfigData.h"
#include "client/network/frmPassword.h"
#include "client/system/frmLoadLocal.h"
#include "client/system/frmTaskTray.h"
#include "client/system/frmVersion.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionTextForms.h"
#include "platform/ScriptedPrompt.h"
#include "platform/SecretStore.h"
#include "platform/TestClock.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"
#include "support/WindowScreenshot.h"

namespace {

using namespace OrvikClient2;
using Platform::Prompt;

using Common::basCommonFunction::GetResourceText;

// Gives null when no child of this type has the name. Callers use the result at once, so a widget
// renamed in a window has to be renamed here too.
template <class T>
T* Child(QObject* window, const char* name) {
  return window->findChild<T*>(QString::fromLatin1(name));
}

// Closing a window may only post its deletion. No event loop runs in these tests, so this carries
// it out before a QPointer is checked.
void RunDeferredDeletes() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// ---- File dialogs ----

class FileDialogTest : public ::testing::Test {
 protected:
  // The scope makes the prompt the current one for as long as a test runs. It is declared after
  // the prompt, so it is destroyed first and does not outlast what it refers to.
  FileDialogTest() : scope(prompt) {}
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt scope;
};

TEST_F(FileDialogTest, OpenDialogAsksWithTheGivenStartAndFilter) {
  // One queued list answers one dialog. The second call below finds nothing queued and returns an
  // empty text, like a cancelled dialog.
  prompt.QueueFiles({QStringLiteral("/events/a/Runner.csv")});
  EXPECT_EQ(basClient::ShowOpenDialog(QStringLiteral("Import"), QStringLiteral("CSV|*.csv|All|*.*"),
                                      QStringLiteral("Runner.csv"), QStringLiteral("/events/a")),
            QStringLiteral("/events/a/Runner.csv"));
  const Prompt::FileRequest& asked = prompt.Records().last().files;
  EXPECT_EQ(asked.kind, Prompt::FileDialog::Open);
  EXPECT_EQ(asked.title, QStringLiteral("Import"));
  // The filter comes in as pairs of description and pattern separated by "|" and is handed on in
  // the Qt form: "CSV|*.csv" becomes "CSV (*.csv)", and pairs are joined by ";;".
  EXPECT_EQ(asked.filter, QStringLiteral("CSV (*.csv);;All (*.*)"));
  EXPECT_EQ(asked.fileName, QStringLiteral("Runner.csv"));
  EXPECT_EQ(asked.folder, QStringLiteral("/events/a"));

  // No folder given: the platform chooses where the dialog starts.
  EXPECT_EQ(basClient::ShowOpenDialog(QStringLiteral("Import"), QStringLiteral("XML|*.xml;*.htm")),
            QString());
  EXPECT_TRUE(prompt.Records().last().files.folder.isEmpty());
  // Several patterns of one description are separated by ";" on the way in and by a blank in the
  // Qt form.
  EXPECT_EQ(prompt.Records().last().files.filter, QStringLiteral("XML (*.xml *.htm)"));

  // A description that names its patterns already, as the delivered styles
  // and the language files write them, names them once.
  for (const auto& [given, shown] :
       {std::pair{"CSV (*.csv)|*.csv|All files (*.*)|*.*", "CSV (*.csv);;All files (*.*)"},
        {"Lap files (*.lxm;*.lzh)|*.lxm;*.lzh", "Lap files (*.lxm *.lzh)"}}) {
    basClient::ShowOpenDialog(QStringLiteral("Import"), QLatin1String(given));
    EXPECT_EQ(prompt.Records().last().files.filter, QLatin1String(shown));
  }
}

TEST_F(FileDialogTest, SaveDialogReturnsTheChoiceOrNothingWhenCancelledAndAsksUnlessNoCaution) {
  prompt.QueueFiles({QStringLiteral("/out/result.xml")});
  // The last argument, true, switches the overwrite question off. The second call leaves it out
  // and must get the question.
  EXPECT_EQ(basClient::ShowSaveDialog(QStringLiteral("Export"), QStringLiteral("XML|*.xml"),
                                      QStringLiteral("result.xml"), QStringLiteral("/out"), true),
            QStringLiteral("/out/result.xml"));
  EXPECT_EQ(prompt.Records().last().files.kind, Prompt::FileDialog::Save);
  EXPECT_FALSE(prompt.Records().last().files.confirmOverwrite) << "no caution: no question";
  // An empty list plays the user who cancels.
  prompt.QueueFiles({});
  EXPECT_EQ(basClient::ShowSaveDialog(QStringLiteral("Export"), QStringLiteral("XML|*.xml")),
            QString());
  EXPECT_TRUE(prompt.Records().last().files.confirmOverwrite);
}

// ---- Version and loading windows ----

class StartWindowsTest : public ::testing::Test {
 protected:
  InstalledTexts texts;
};

TEST_F(StartWindowsTest, VersionWindowShowsProductAndRunningVersion) {
  // Made with new because the window deletes itself when closed, which must not happen to an
  // object on the stack.
  QPointer<frmVersion> window = new frmVersion;
  window->show();
  EXPECT_EQ(Child<QLabel>(window, "lblProductName")->text(), QStringLiteral("Orvik 2"));
  // Compared with the function that supplies the version, so that a new version number does not
  // break the test.
  EXPECT_EQ(Child<QLabel>(window, "lblVersion")->text(),
            Common::basCommonFunction::GetVersionText());
  EXPECT_TRUE(Child<QLabel>(window, "lblProductName")->font().bold());
  QPushButton* close = Child<QPushButton>(window, "cmdClose");
  EXPECT_EQ(close->text(), GetResourceText("RES_CLIENT_CLOSE"));
  SaveWindowScreenshot(*window, QStringLiteral("frmVersion"));
  close->click();
  RunDeferredDeletes();
  EXPECT_TRUE(window.isNull());
}

// Plays the local system the loading window reports to. It counts the reports and closes the
// window from inside the call, so the window has to cope with being closed while it is still
// reporting. The window is not owned and must outlive the calls.
class FakeLocalSystem : public LocalLoadTarget {
 public:
  explicit FakeLocalSystem(frmLoadLocal* window) : window_(window) {}
  void LocalLoadFinished() override {
    ++finishCalls;
    window_->close();
  }
  int finishCalls = 0;

 private:
  frmLoadLocal* window_;
};

// The window reports when two things have happened, in either order: the local system is ready and
// one second has passed. Ready at 300 ms still waits until 1000; ready at 1700 ends at 1700, as
// the second is long over.
TEST_F(StartWindowsTest, LoadingWindowEndsAtTheLaterOfReadyAndOneSecond) {
  struct Case {
    const char* name;
    qint64 queryAtMs;  // when the local system reports ready
    qint64 finishedAtMs;
  };
  for (const Case& c : {Case{"ready first", 300, 1000}, Case{"second first", 1700, 1700},
                        Case{"ready at the tick", 1000, 1000}}) {
    SCOPED_TRACE(c.name);
    Platform::TestClock clock;
    // Installed before the window is made, so that the window's timer runs on the test clock. The
    // reverse order of destruction takes the window away first.
    Platform::ScopedClock clockScope(clock);
    frmLoadLocal window;
    FakeLocalSystem localSystem(&window);
    window.SetLocalSystemObject(&localSystem);
    window.show();
    EXPECT_EQ(Child<QLabel>(&window, "lblInformation")->text(),
              GetResourceText("RES_CLIENT_LOAD_WAIT"));
    window.OnStartSearch();
    EXPECT_EQ(Child<QLabel>(&window, "lblInformation")->text(),
              GetResourceText("RES_CLIENT_LOAD_STYLE"));

    qint64 finishedAt = -1;
    // Walks through time in steps of 100 ms. If the window does not report within 2000 ms,
    // finishedAt stays -1 and the check below fails instead of the loop running on.
    for (qint64 ms = 0; ms <= 2000 && finishedAt < 0; ms += 100) {
      // The clock moves before the ready report. In the case "ready at the tick" the second has
      // therefore passed already, and the report itself must end the loading within the same step.
      if (ms > 0) clock.Advance(100);
      if (ms == c.queryAtMs) window.OnQueryInitialize();
      if (localSystem.finishCalls > 0) finishedAt = ms;
    }
    EXPECT_EQ(finishedAt, c.finishedAtMs);
    EXPECT_EQ(Child<QLabel>(&window, "lblInformation")->text(),
              GetResourceText("RES_CLIENT_LOAD_WAIT"));
    EXPECT_FALSE(window.isVisible());
    // Five more seconds must not bring a second report.
    clock.Advance(5000);
    EXPECT_EQ(localSystem.finishCalls, 1);
  }
}

TEST_F(StartWindowsTest, LoadingWindowScreenshot) {
  Platform::TestClock clock;
  Platform::ScopedClock clockScope(clock);
  frmLoadLocal window;
  window.show();
  window.OnStartSearch();
  SaveWindowScreenshot(window, QStringLiteral("frmLoadLocal"));
  // The clock stands still and nobody reported ready, so neither condition for the end is met.
  EXPECT_FALSE(window.QueryReceived());
  EXPECT_FALSE(window.MinimumTimePassed());
}

// ---- Node password ----

class PasswordTest : public ::testing::Test {
 protected:
  // Binds the settings to their key inside the temporary home and notes each connection request as
  // host, port and password, so a test can check them without a network.
  PasswordTest() {
    settings.setKeyName(QStringLiteral("Orvik\\2.0\\Network"));
    window = new frmPassword;
    QObject::connect(window, &frmPassword::ConnectHostRequested,
                     [this](const QString& host, qint32 port, const QString& password) {
                       connects << QStringList{host, QString::number(port), password};
                     });
  }
  // The QPointer is null if the window has already deleted itself, and deleting null does nothing.
  ~PasswordTest() override { delete window; }
  QLineEdit* Box() const { return Child<QLineEdit>(window, "txtPassword"); }
  // Gives the raw bytes on disk, or an empty array when the file cannot be opened, for example
  // because nothing was written yet.
  QByteArray SettingsFileBytes() const {
    QFile file(settings.FilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // Declared first, so it is in place before the settings choose their file and is removed after
  // they are gone.
  TemporaryHome home;
  InstalledTexts texts;
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt usePrompt{prompt};
  clsConfigData settings;
  QPointer<frmPassword> window;
  QList<QStringList> connects;
};

TEST_F(PasswordTest, OkStoresTheTrimmedPasswordInTheSecretStoreAndConnects) {
  window->DataSet(&settings, QStringLiteral("192.168.1.20"), 2035);
  window->show();
  EXPECT_EQ(window->windowTitle(), GetResourceText("RES_PASSWORD_REQUIRED"));
  EXPECT_EQ(Child<QLabel>(window, "lblMessage")->text(), GetResourceText("RES_PASSWORD_INPUT"));
  EXPECT_EQ(Box()->echoMode(), QLineEdit::Password);
  EXPECT_TRUE(Box()->text().isEmpty());
  // Blanks at the ends are dropped while the one inside stays: "  night owl  " is stored and sent
  // as "night owl".
  Box()->setText(QStringLiteral("  night owl  "));
  SaveWindowScreenshot(*window, QStringLiteral("frmPassword"));
  Child<QPushButton>(window, "cmdOK")->click();
  RunDeferredDeletes();

  EXPECT_TRUE(window.isNull());
  ASSERT_EQ(connects.size(), 1);
  EXPECT_EQ(connects[0], QStringList({"192.168.1.20", "2035", "night owl"}));
  EXPECT_EQ(Platform::SecretStore().Get(SavedNodePassword::SecretName()),
            QStringLiteral("night owl"));
  EXPECT_FALSE(SettingsFileBytes().contains("n\0i\0g\0h\0t"));
  // The password goes to the secret store; its old place in the settings stays empty.
  EXPECT_TRUE(settings.Value(QStringLiteral("CONNECT"), QStringLiteral("PASSWORD")).isEmpty());
  // No keyring runs here: the password lasts until the program ends, and no
  // file holds it; the user hears so.
  EXPECT_FALSE(QFile::exists(Platform::SecretStore().FilePath()));
  ASSERT_EQ(prompt.MessageTexts().size(), 1);
  EXPECT_TRUE(prompt.MessageTexts().first().startsWith(QStringLiteral("The password is kept only until")));
}

TEST_F(PasswordTest, SavedPasswordFillsTheMaskedBoxAndCancelChangesNothing) {
  SavedNodePassword(&settings).setValue(QStringLiteral("kept"));
  window->DataSet(&settings, QStringLiteral("host"), 2035);
  EXPECT_EQ(Box()->text(), QStringLiteral("kept"));
  EXPECT_EQ(Box()->echoMode(), QLineEdit::Password);
  // Typed but not confirmed: after Cancel the store must still hold "kept", and no connection may
  // be requested.
  Box()->setText(QStringLiteral("other"));
  Child<QPushButton>(window, "cmdCancel")->click();
  RunDeferredDeletes();
  EXPECT_TRUE(window.isNull());
  EXPECT_TRUE(connects.isEmpty());
  EXPECT_EQ(Platform::SecretStore().Get(SavedNodePassword::SecretName()), QStringLiteral("kept"));
}

TEST_F(PasswordTest, EmptyPasswordIsStoredAndSentEmpty) {
  SavedNodePassword(&settings).setValue(QStringLiteral("old"));
  window->DataSet(&settings, QStringLiteral("host"), 2040);
  // Three blanks trim to an empty password. It counts as an answer: it replaces "old" and is sent,
  // rather than being ignored.
  Box()->setText(QStringLiteral("   "));
  Child<QPushButton>(window, "cmdOK")->click();
  // The request is emitted during click(), so it can be checked without running the deferred
  // deletes. The fixture removes the window.
  ASSERT_EQ(connects.size(), 1);
  EXPECT_EQ(connects[0][2], QString());
  EXPECT_EQ(SavedNodePassword(&settings).Value(), QString());
}

TEST_F(PasswordTest, PlainPasswordOfAnOlderSettingsFileMovesIntoTheSecretStore) {
  settings.setValue(QStringLiteral("CONNECT"), QStringLiteral("PASSWORD"),
                    QStringLiteral("plain1"));
  // This reading does the move: it returns the old entry, puts it into the secret store and clears
  // it in the settings. The checks below rely on it having run first.
  EXPECT_EQ(SavedNodePassword(&settings).Value(), QStringLiteral("plain1"));
  EXPECT_EQ(Platform::SecretStore().Get(SavedNodePassword::SecretName()), QStringLiteral("plain1"));
  EXPECT_TRUE(settings.Value(QStringLiteral("CONNECT"), QStringLiteral("PASSWORD")).isEmpty());
  // Binding the store again compacts its file: the plain text is gone.
  settings.setKeyName(QStringLiteral("Orvik\\2.0\\Network"));
  // Looks for "plain1" as two bytes per character, the zero byte second. The length is given
  // because the text contains zero bytes. "\000" ends after three octal digits, so the 1 is a
  // character of its own, and the twelfth byte is the zero that ends the literal.
  EXPECT_FALSE(SettingsFileBytes().contains(QByteArray("p\0l\0a\0i\0n\0001", 12)));
  // The settings entry is empty now, so this value comes from the secret store.
  EXPECT_EQ(SavedNodePassword(&settings).Value(), QStringLiteral("plain1"));
}

// ---- Task tray ----

class TaskTrayTest : public ::testing::Test {
 protected:
  TaskTrayTest() {
    mainForm = new QWidget;
    mainForm->show();
  }
  // Runs before the members are destroyed, so the main window goes while the tray still exists.
  ~TaskTrayTest() override { delete mainForm; }
  // Finds a menu entry by name. Tests trigger it directly, without opening the menu.
  QAction* Item(const char* name) const { return Child<QAction>(tray.PopupMenu(), name); }

  InstalledTexts texts;
  frmTaskTray tray;
  QPointer<QWidget> mainForm;
};

TEST_F(TaskTrayTest, IconNeedsAMainWindowAndKeepsItsFirstTip) {
  // There is no main window yet, so the call has no effect, and its tip "Early" does not count as
  // the first one.
  tray.ShowTaskTrayIcon(QStringLiteral("Early"));
  EXPECT_FALSE(tray.TrayIconShown());
  tray.setMainFormObject(mainForm);
  tray.ShowTaskTrayIcon(QStringLiteral("Event manager"));
  EXPECT_TRUE(tray.TrayIconShown());
  // The icon is already shown, so this call changes nothing and the first tip stays.
  tray.ShowTaskTrayIcon(QStringLiteral("Second"));
  EXPECT_EQ(tray.ToolTip(), QStringLiteral("Event manager"));
  tray.close();
  EXPECT_FALSE(tray.TrayIconShown());
}

TEST_F(TaskTrayTest, LongTipIsCutToItsField) {
  tray.setMainFormObject(mainForm);
  // 80 characters have to be more than kMaxTipLength for this to test the cut; the result is
  // exactly that long.
  tray.ShowTaskTrayIcon(QString(80, QLatin1Char('x')));
  EXPECT_EQ(tray.ToolTip().size(), frmTaskTray::kMaxTipLength);
}

TEST_F(TaskTrayTest, MenuShowsExtraItemsOnceSetAndRaisesTheirIndex) {
  tray.setMainFormObject(mainForm);
  tray.ShowTaskTrayIcon(QStringLiteral("Tip"));
  EXPECT_EQ(Item("mnuShow")->text(), GetResourceText("RES_MENU_SHOW_WINDOW"));
  EXPECT_EQ(Item("mnuEnd")->text(), GetResourceText("RES_MENU_END"));
  EXPECT_EQ(Item("mnuCancel")->text(), GetResourceText("RES_MENU_CANCEL"));
  EXPECT_FALSE(Item("mnuDummy")->isVisible());
  // The three extra entries exist from the start and are hidden until they get a text.
  for (const char* name : {"mnuExtra1", "mnuExtra2", "mnuExtra3"})
    EXPECT_FALSE(Item(name)->isVisible());

  QList<int> clicked;
  QObject::connect(&tray, &frmTaskTray::ExtraMenuClicked,
                   [&clicked](int index) { clicked << index; });
  tray.SetExtraMenu(2, QStringLiteral("Print start list"));
  // There is no extra entry 7, so the call is passed over. The index counts from 1, like the names
  // mnuExtra1 to mnuExtra3.
  tray.SetExtraMenu(7, QStringLiteral("Ignored"));
  // mnuDummy appears together with the first extra entry that is set.
  EXPECT_TRUE(Item("mnuDummy")->isVisible());
  EXPECT_TRUE(Item("mnuExtra2")->isVisible());
  EXPECT_FALSE(Item("mnuExtra1")->isVisible());
  EXPECT_EQ(Item("mnuExtra2")->text(), QStringLiteral("Print start list"));
  Item("mnuExtra2")->trigger();
  // The signal carries the same index that SetExtraMenu was given.
  EXPECT_EQ(clicked, QList<int>({2}));
}

TEST_F(TaskTrayTest, ShowAndEndActOnTheMainWindow) {
  tray.setMainFormObject(mainForm);
  mainForm->showMinimized();
  Item("mnuShow")->trigger();  // no icon yet: nothing happens
  EXPECT_TRUE(mainForm->isMinimized());
  tray.ShowTaskTrayIcon(QStringLiteral("Tip"));
  // The window is now both minimized and hidden. Showing it must undo both, as a window that is
  // visible but minimized would still be out of sight.
  mainForm->hide();
  Item("mnuShow")->trigger();
  EXPECT_TRUE(mainForm->isVisible());
  EXPECT_FALSE(mainForm->isMinimized());
  Item("mnuEnd")->trigger();
  EXPECT_FALSE(mainForm->isVisible());
}

}  // namespace
