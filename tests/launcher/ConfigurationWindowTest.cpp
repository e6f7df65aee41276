/*
 * Drives the configuration window through its own controls and checks what it shows, stores and
 * asks. The fixture stores a known folder for each row and a small settings file, then loads that
 * file the way a program start does, so this must happen before a window opens. Tests act on the
 * boxes, lists and buttons, and then read the results back from the folder stores and the settings
 * file rather than from the window. Questions and file dialogs are answered by a scripted prompt,
 * so answers are queued before the click that needs them. A window counts as closed once its
 * deferred deletion has run, which the fixture follows through guarded pointers.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "client/network/clsConfigData.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/basCommonFunctionSettings.h"
#include "controls/shell/ControlFactory.h"
#include "launcher/LauncherEntry.h"
#include "launcher/LauncherTestSupport.h"
#include "launcher/frmConfig.h"
#include "platform/ScriptedPrompt.h"
#include "platform/SpecialFolders.h"
#include "platform/WindowsLocales.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"
#include "support/Utf16Text.h"
#include "support/WindowScreenshot.h"

namespace OrvikMenu2 {
namespace {

namespace bcf = Common::basCommonFunction;
using Row = ConfigurationFolders::Row;
using LauncherTest::WaitFor;

// Where the owner of each folder row keeps it.
struct FolderStore {
  // The key is selected first with setKeyName; category and item then name one value inside it.
  // Rows that share a key differ in the category or the item, such as STYLE/FOLDER and
  // STYLE/DEFAULT_FOLDER.
  const char* key;
  const char* category;
  const char* item;
};
// Indexed by row number, so the entries must stay in the order of the Row values. Row 4, for
// example, is read and written under Orvik\2.0\MultiDay as MULTI_DAY_EVENT, DEFAULT_FOLDER. A new
// row without an entry here would still compile, but with null names.
constexpr FolderStore kFolderStores[ConfigurationFolders::kRowCount] = {
    {"Orvik\\2.0\\Network", "CONNECT", "DEFAULT_FOLDER"},
    {"Orvik\\2.0\\Network", "CONNECT", "BACKUP_FOLDER"},
    {"Orvik\\2.0\\Local", "STYLE", "FOLDER"},
    {"Orvik\\2.0\\Local", "STYLE", "DEFAULT_FOLDER"},
    {"Orvik\\2.0\\MultiDay", "MULTI_DAY_EVENT", "DEFAULT_FOLDER"},
    {"Orvik\\2.0\\Local", "LOCAL", "LOG_FOLDER"},
    {"Orvik\\2.0\\Local", "ORIENTEER_DATABASE", "FOLDER"},
};

// Reads through a settings object of its own, so a test sees what was stored and not what a window
// still shows.
QString StoredFolder(int row) {
  OrvikClient2::clsConfigData settings;
  settings.setKeyName(QString::fromLatin1(kFolderStores[row].key));
  return settings.Value(QString::fromLatin1(kFolderStores[row].category),
                        QString::fromLatin1(kFolderStores[row].item));
}

void StoreFolder(int row, const QString& folder) {
  OrvikClient2::clsConfigData settings;
  settings.setKeyName(QString::fromLatin1(kFolderStores[row].key));
  settings.setValue(QString::fromLatin1(kFolderStores[row].category),
                    QString::fromLatin1(kFolderStores[row].item), folder);
}

// A file that cannot be opened gives the same empty result as an empty file, so a test that must
// tell the two apart has to check for the file itself.
QByteArray FileContent(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The lines of the user's settings file, read back as the system writes it.
QStringList SettingsLines(const QByteArray& bytes) {
  // Without the UTF-16 little-endian mark there are no lines at all, so a file written in another
  // encoding fails the comparison with the expected lines.
  if (!bytes.startsWith("\xFF\xFE")) return {};
  QStringList lines = TestSupport::Utf16LeTextAfterMark(bytes).split(QStringLiteral("\r\n"));
  // A line end after the last line leaves an empty piece: "a\r\nb\r\n" splits into "a", "b" and
  // "". Just that one is dropped, so an extra blank line at the end of the file still shows up in
  // a comparison.
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

void PressKey(QWidget* target, int key) {
  // The event can live on the stack because sendEvent delivers it before returning and does not
  // take ownership. Handlers have run by the time PressKey returns.
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
}

class ConfigurationWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QDir().mkpath(Platform::SpecialFolders::SettingsFolder());
    for (int row = 0; row < ConfigurationFolders::kRowCount; ++row) {
      // Each row gets a different folder, so a window that mixes up two rows fails the checks.
      storedFolders[row] = home.Path() + QStringLiteral("/stored%1").arg(row);
      // The network and multi-day folders are stored with their separator.
      const bool withSeparator =
          row == Row::kDefaultData || row == Row::kBackupData || row == Row::kMultiDayData;
      // The array keeps the path without the separator that is stored: row 0 is stored as
      // ".../stored0/" but remembered as ".../stored0". The boxes are compared with the remembered
      // form, so the window has to drop the separator when it fills them.
      StoreFolder(row, storedFolders[row] + (withSeparator ? QStringLiteral("/") : QString()));
    }
    // Later expectations build on these sizes: box 0 holds 9 and box 4 holds 36, and changing box
    // 1 to 14 gives 9,14,15,18,36.
    WriteUserSettings(
        {QStringLiteral("LANGUAGE = en"), QStringLiteral("FONT_SIZE = 9,12,15,18,36")});
  }
  // Deletes the closed windows while the prompt, the texts and the temporary home still exist; the
  // members are destroyed only after TearDown.
  void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  // The display settings in effect for the next window, as a program start reads them.
  void WriteUserSettings(const QStringList& lines) {
    // A failed assertion returns from this helper only. The test body goes on, with the failure
    // recorded and the old settings still loaded.
    ASSERT_TRUE(LauncherTest::WriteDataFile(UserSettingsFile(), lines));
    // Has to follow the write, since this call is what brings the new lines into effect for the
    // getters and for the next window.
    bcf::SetProgramFolder(texts.Folder());
  }
  QString UserSettingsFile() const {
    return Platform::SpecialFolders::SettingsFolder() + QStringLiteral("/Orvik2.ini");
  }
  frmConfig* Open() {
    auto* window = new frmConfig;
    // The list does not own the window. It is allocated without a parent and is deleted after it
    // closes, at which point the guarded pointer becomes null.
    windows.emplace_back(window);
    window->ShowAndInit();
    return window;
  }
  // Shown as the active window, so the focus moves as for a user.
  frmConfig* OpenActive() {
    frmConfig* window = Open();
    window->activateWindow();
    EXPECT_TRUE(WaitFor([window] { return window->isActiveWindow(); }));
    return window;
  }
  // The index counts windows in the order they were added. No event loop runs in the test, so the
  // deferred deletion has to be sent by hand before the pointer is checked. Once this returns
  // true, the raw pointer that the test holds must not be used again.
  bool IsClosed(int index = 0) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return windows[index].isNull();
  }
  QStringList StoredFolders() const {
    QStringList folders;
    for (int row = 0; row < ConfigurationFolders::kRowCount; ++row) folders << StoredFolder(row);
    return folders;
  }

  // Order matters here: members are built from top to bottom and destroyed in reverse. The prompt
  // scope refers to the prompt, so it is declared after it and ends before the prompt goes.
  TemporaryHome home;
  InstalledTexts texts;
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt promptScope{prompt};
  LauncherTest::RecordingNetworkWindows networkWindows;
  LauncherTest::RecordingClientWindows clientWindows;
  std::array<QString, ConfigurationFolders::kRowCount> storedFolders;
  std::vector<QPointer<frmConfig>> windows;
};

TEST_F(ConfigurationWindowTest, FillsFromTheOwnersFoldersAndTheSettingsInEffect) {
  // The values are picked for their outcome: 186 is a character set the list is expected to lack,
  // 1050 selects Croatian and ticks the locale box, and the five sizes all differ from those of
  // SetUp.
  WriteUserSettings({QStringLiteral("LANGUAGE = en"), QStringLiteral("LOCAL_CHARSET = 186"),
                     QStringLiteral("FONT_SIZE = 10,13,16,20,40"),
                     QStringLiteral("SPECIFIED_LCID = 1050")});
  QString error;
  // Made by its control name instead of through Open, so the state between construction and
  // ShowAndInit can be checked as well.
  QPointer<QWidget> made = OrvikClientCtrl2::ControlFactory::Create(
      QStringLiteral("OrvikControl2.frmConfig"), nullptr, &error);
  auto* window = qobject_cast<frmConfig*>(made.data());
  ASSERT_NE(window, nullptr) << error.toStdString();
  windows.emplace_back(window);
  EXPECT_TRUE(window->MainPanel()->isHidden()) << "hidden until the lists are filled";
  EXPECT_EQ(window->cursor().shape(), Qt::WaitCursor);
  window->ShowAndInit();

  EXPECT_FALSE(window->MainPanel()->isHidden());
  EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Configuration - Orvik 2"));
  OrvikClient2::clsClientSystem* clientSystem = window->ClientSystemObject();
  ASSERT_NE(clientSystem, nullptr);
  EXPECT_EQ(clientSystem->NetworkSystemObject()->NetworkDataObject()->ThisNodeDescription(),
            QStringLiteral("Configuration"));
  for (int row = 0; row < ConfigurationFolders::kRowCount; ++row)
    EXPECT_EQ(window->FolderBox(Row(row))->text(), storedFolders[row]) << row;
  // focusWidget names the child that would hold the focus even while the window is inactive, so
  // this check does not need OpenActive.
  EXPECT_EQ(window->focusWidget(), window->FolderBox(Row::kDefaultData));

  ASSERT_EQ(window->CharsetList()->count(), 16);
  EXPECT_EQ(window->CharsetList()->itemText(10), QStringLiteral("177 : HEBREW_CHARSET"));
  EXPECT_EQ(window->CharsetList()->currentText(), QStringLiteral("0 : ANSI_CHARSET"))
      << "a character set the list lacks selects the first";
  const QStringList families = QFontDatabase::families();
  ASSERT_FALSE(families.isEmpty());
  EXPECT_EQ(window->ScreenFontList()->count(), families.size());
  // Guards the next check: if the program's font were not installed, the list could not select it.
  ASSERT_TRUE(families.contains(Common::basCommonFunction::GetFontName()));
  EXPECT_EQ(window->ScreenFontList()->currentText(), Common::basCommonFunction::GetFontName())
      << "the screen font in effect: the program's own where the settings name none";
  EXPECT_EQ(window->PrintFontSerifList()->count(), families.size());
  ASSERT_EQ(window->LcidList()->count(), 170);
  EXPECT_TRUE(window->LcidBox()->isChecked());
  EXPECT_TRUE(window->LcidList()->isEnabled());
  EXPECT_EQ(window->LcidList()->currentText(), QStringLiteral("Croatian"));
  const QStringList sizes{"10", "13", "16", "20", "40"};
  for (int index = 0; index < frmConfig::kFontSizeCount; ++index)
    EXPECT_EQ(window->FontSizeBox(index)->text(), sizes[index]);
  EXPECT_FALSE(window->RtlBox()->isChecked());

  EXPECT_EQ(clientSystem->NetworkStatus(), OrvikClient2::OrvikNetworkStatus::onsDisconnect);
  EXPECT_EQ(networkWindows.connectDialogs, 0) << "the configuration never joins the network";
  // A chosen font's name shows whole.
  for (const char* name : {"cboScreenFont", "cboPrintFontSansSerif", "cboPrintFontSerif"}) {
    const auto* list = window->findChild<QComboBox*>(QLatin1String(name));
    ASSERT_NE(list, nullptr) << name;
    QStyleOptionComboBox option;
    option.initFrom(list);
    // The edit field is the part of the box left for text, without the frame and the arrow, so its
    // width is what the chosen name has to fit into.
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, list);
    EXPECT_GE(field.width(), list->fontMetrics().horizontalAdvance(list->currentText())) << name;
  }
  SaveWindowScreenshot(*window, QStringLiteral("frmConfig"));
}

TEST_F(ConfigurationWindowTest, TheLocaleListFollowsTheSpecifiedLocaleSetting) {
  // Not specified, the list shows the user's own locale: this platform's
  // locale where the list has it, else its Windows id.
  const Platform::WindowsLocales::Entry* own = Platform::WindowsLocales::Find(QLocale::system());
  if (own == nullptr) own = Platform::WindowsLocales::Find(bcf::GetUserLcid());
  ASSERT_NE(own, nullptr);
  // The flag ticked stands for both the box and the enabled state of the list. With 1062, for
  // example, the box is ticked, the list is enabled and it shows Latvian; with 0 the box is clear
  // and the list is disabled but still shows the user's own locale.
  const struct {
    const char* line;
    bool ticked;
    const char* selected;
  } cases[] = {
      {"SPECIFIED_LCID = 0", false, own->name},
      {"SPECIFIED_LCID = 1072", true, "Sesotho"},
      {"SPECIFIED_LCID = 1062", true, "Latvian"},
      {"SPECIFIED_LCID = 99", true, "Albanian"},
  };
  for (const auto& c : cases) {
    WriteUserSettings({QStringLiteral("LANGUAGE = en"), QString::fromLatin1(c.line)});
    frmConfig* window = Open();
    EXPECT_EQ(window->LcidBox()->isChecked(), c.ticked) << c.line;
    EXPECT_EQ(window->LcidList()->isEnabled(), c.ticked) << c.line;
    EXPECT_EQ(window->LcidList()->currentText(), QString::fromLatin1(c.selected)) << c.line;
    // The click reverses the box, so the list must end in the opposite state from the one it
    // opened with.
    window->LcidBox()->click();
    EXPECT_EQ(window->LcidList()->isEnabled(), !c.ticked) << "the box enables the list";
    window->close();
  }
}

TEST_F(ConfigurationWindowTest, TheHebrewCharacterSetTicksRightToLeftAndOthersUntickIt) {
  // A stored direction stays as it was read while the lists fill.
  WriteUserSettings({QStringLiteral("LANGUAGE = en"), QStringLiteral("LOCAL_CHARSET = 177"),
                     QStringLiteral("RTL = 0")});
  frmConfig* window = Open();
  EXPECT_EQ(window->CharsetList()->currentText(), QStringLiteral("177 : HEBREW_CHARSET"));
  EXPECT_FALSE(window->RtlBox()->isChecked());
  QComboBox* charsets = window->CharsetList();
  // The entries carry the character set number as their data, so they are found by number and not
  // by label. A number the list lacked would give index -1 and clear the selection.
  charsets->setCurrentIndex(charsets->findData(178));
  EXPECT_FALSE(window->RtlBox()->isChecked());
  charsets->setCurrentIndex(charsets->findData(177));
  EXPECT_TRUE(window->RtlBox()->isChecked());
  charsets->setCurrentIndex(charsets->findData(178));
  EXPECT_FALSE(window->RtlBox()->isChecked());
  // The character set is 178 at this point, so a tick by hand has to hold although the last change
  // of set cleared the box.
  window->RtlBox()->click();
  EXPECT_TRUE(window->RtlBox()->isChecked()) << "the user may change it afterwards";
}

TEST_F(ConfigurationWindowTest, OkStoresTheFoldersAndWritesTheSettingsTheNextStartReads) {
  // The second pass opens on what the first one stored, and the settings file must then gain just
  // the locale line.
  for (const bool lcidTicked : {false, true}) {
    frmConfig* window = Open();
    // The list's own entry of each default print font, else its first entry.
    const QString firstFont = window->ScreenFontList()->itemText(0);
    const QStringList installed = QFontDatabase::families();
    const QString sansSerif = installed.contains(u"Tahoma") ? QStringLiteral("Tahoma") : firstFont;
    const QString serif =
        installed.contains(u"Times New Roman") ? QStringLiteral("Times New Roman") : firstFont;
    const QString lastFont =
        window->ScreenFontList()->itemText(window->ScreenFontList()->count() - 1);
    // The typed folders end in a separator and must be stored with it. The default style row keeps
    // its text, which SetUp stored without one, so it also compares equal.
    QStringList typed;
    for (int row = 0; row < ConfigurationFolders::kRowCount; ++row) {
      // The default style folder stays: changing it unpacks the styles.
      typed << (row == Row::kDefaultStyle ? storedFolders[row]
                                          : home.Path() + QStringLiteral("/typed%1/").arg(row));
      window->FolderBox(Row(row))->setText(typed.last());
    }
    QComboBox* charsets = window->CharsetList();
    charsets->setCurrentIndex(charsets->findData(204));
    window->ScreenFontList()->setCurrentIndex(window->ScreenFontList()->count() - 1);
    // The spaces around the number must not reach the file: the second size is expected as plain
    // 14.
    window->FontSizeBox(1)->setText(QStringLiteral(" 14 "));
    window->LcidBox()->setChecked(lcidTicked);
    // Latvian is selected in both passes, even while the list is disabled. Only the tick decides
    // whether SPECIFIED_LCID is written.
    window->LcidList()->setCurrentIndex(window->LcidList()->findText(QStringLiteral("Latvian")));
    window->OkButton()->click();
    ASSERT_TRUE(IsClosed(windows.size() - 1)) << "OK closes the window";

    EXPECT_EQ(StoredFolders(), typed) << "stored as typed";
    // The lists are compared in order, so this also fixes the sequence of the lines: the locale,
    // when present, comes between the character set and the direction.
    QStringList expected{QStringLiteral("LANGUAGE = en"), QStringLiteral("LOCAL_CHARSET = 204")};
    if (lcidTicked) expected << QStringLiteral("SPECIFIED_LCID = 1062");
    expected << QStringLiteral("RTL = 0") << QStringLiteral("FONT_NAME = ") + lastFont
             << QStringLiteral("FONT_SIZE = 9,14,15,18,36")
             << QStringLiteral("PRINT_FONT_NAME_SANS_SERIF = ") + sansSerif
             << QStringLiteral("PRINT_FONT_NAME_SERIF = ") + serif;
    EXPECT_EQ(SettingsLines(FileContent(UserSettingsFile())), expected);

    bcf::SetProgramFolder(texts.Folder());  // a program started now
    EXPECT_EQ(bcf::GetCharset(), 204);
    // Without the line in the file, the specified locale reads back as 0.
    EXPECT_EQ(bcf::GetSpecifiedLcid(), lcidTicked ? 1062 : 0);
    EXPECT_EQ(bcf::GetFontName(), lastFont);
    // GetFontSize counts from 1 and FontSizeBox from 0, so class 2 is the size typed into box 1.
    EXPECT_EQ(bcf::GetFontSize(2), 14);
  }
}

TEST_F(ConfigurationWindowTest, CancelAndEscapeCloseWithoutStoringAnything) {
  const QByteArray settingsBefore = FileContent(UserSettingsFile());
  const QStringList foldersBefore = StoredFolders();
  enum class Way { Click, Escape, EnterOnCancel };
  for (const Way way : {Way::Click, Way::Escape, Way::EnterOnCancel}) {
    frmConfig* window = OpenActive();
    // A folder and a display setting are both changed, so storing either one by mistake would show
    // in the comparisons after the loop.
    window->FolderBox(Row::kBackupData)->setText(QStringLiteral("/elsewhere"));
    window->CharsetList()->setCurrentIndex(3);
    switch (way) {
      case Way::Click:
        window->CancelButton()->click();
        break;
      case Way::Escape:
        // Sent to the folder box and not to the window, so Escape has to work while the user is
        // typing in a field.
        PressKey(window->FolderBox(Row::kBackupData), Qt::Key_Escape);
        break;
      case Way::EnterOnCancel:
        // With the focus on Cancel, Enter must press Cancel and not the default button, which is
        // OK.
        window->CancelButton()->setFocus(Qt::TabFocusReason);
        PressKey(window->CancelButton(), Qt::Key_Return);
        break;
    }
    EXPECT_TRUE(IsClosed(windows.size() - 1)) << int(way);
  }
  EXPECT_EQ(StoredFolders(), foldersBefore);
  EXPECT_EQ(FileContent(UserSettingsFile()), settingsBefore);
}

TEST_F(ConfigurationWindowTest, EnterIsOkAndEnteringABoxSelectsItsWholeText) {
  frmConfig* window = OpenActive();
  QLineEdit* backup = window->FolderBox(Row::kBackupData);
  backup->setFocus(Qt::TabFocusReason);
  // Lets events queued by the focus change run before the selection is checked.
  QCoreApplication::processEvents();
  EXPECT_EQ(backup->selectedText(), storedFolders[Row::kBackupData]);
  QLineEdit* size = window->FontSizeBox(4);
  size->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
  EXPECT_EQ(size->selectedText(), QStringLiteral("36"));
  EXPECT_TRUE(window->OkButton()->isDefault());

  backup->setText(home.Path() + QStringLiteral("/entered"));
  PressKey(backup, Qt::Key_Return);
  EXPECT_TRUE(IsClosed());
  EXPECT_EQ(StoredFolder(Row::kBackupData), home.Path() + QStringLiteral("/entered"));
}

TEST_F(ConfigurationWindowTest, ASizeThatIsNoNumberIsPutBackOnLeavingTheBox) {
  frmConfig* window = OpenActive();
  QLineEdit* size = window->FontSizeBox(0);
  size->setFocus(Qt::TabFocusReason);
  // Setting the text alone does not trigger the check; moving the focus to the next box does. The
  // box then returns to 9, its size in the loaded settings.
  size->setText(QStringLiteral("12pt"));
  window->FontSizeBox(1)->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(size->text(), QStringLiteral("9")) << "the size of the class in effect";
  window->FontSizeBox(1)->setText(QStringLiteral("14"));
  window->FontSizeBox(2)->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(window->FontSizeBox(1)->text(), QStringLiteral("14"));

  // Enter in a box leaves it for OK: its text is checked all the same.
  window->FontSizeBox(2)->setText(QStringLiteral("big"));
  // The focus is not moved by the test here, so the text has to be checked on the way to OK. "big"
  // falls back to 15, the third size, while the 14 typed earlier is kept.
  PressKey(window->FontSizeBox(2), Qt::Key_Enter);
  ASSERT_TRUE(IsClosed());
  EXPECT_TRUE(SettingsLines(FileContent(UserSettingsFile()))
                  .contains(QStringLiteral("FONT_SIZE = 9,14,15,18,36")));
}

TEST_F(ConfigurationWindowTest, TheFolderDialogGivesTheFolderOfThePathChosen) {
  frmConfig* window = Open();
  // The dialog takes its result from the queue. The file name is cut off at the last separator,
  // here a backslash, so C:\Events\x.txt leaves C:\Events in the box.
  prompt.QueueFiles({QStringLiteral("C:\\Events\\x.txt")});
  window->ReferButton(Row::kDefaultData)->click();
  EXPECT_EQ(window->FolderBox(Row::kDefaultData)->text(), QStringLiteral("C:\\Events"));
  ASSERT_EQ(prompt.Records().size(), 1);
  const Platform::Prompt::FileRequest& request = prompt.Records().first().files;
  // A folder is picked through a save dialog with a filler file name. Nothing is saved under that
  // name, so the question about overwriting is turned off.
  EXPECT_EQ(request.kind, Platform::Prompt::FileDialog::Save);
  EXPECT_FALSE(request.confirmOverwrite);
  EXPECT_EQ(request.title, QStringLiteral("Default event data folder"));
  EXPECT_EQ(request.fileName, QStringLiteral("dummy_file"));
  // The dialog starts in the folder the box shows.
  EXPECT_EQ(request.folder, storedFolders[Row::kDefaultData]);

  prompt.QueueFiles({home.Path() + QStringLiteral("/Logs/any")});
  window->ReferButton(Row::kLocalLog)->click();
  EXPECT_EQ(window->FolderBox(Row::kLocalLog)->text(), home.Path() + QStringLiteral("/Logs"));
  // An empty list of files stands for a cancelled dialog.
  prompt.QueueFiles({});
  window->ReferButton(Row::kLocalLog)->click();
  EXPECT_EQ(window->FolderBox(Row::kLocalLog)->text(), home.Path() + QStringLiteral("/Logs"))
      << "a cancelled dialog leaves the box";
}

TEST_F(ConfigurationWindowTest, TheDefaultStylesGoOnlyIntoAChangedFolder) {
  ASSERT_TRUE(texts.InstallStylePackage());
  const QString unchanged = storedFolders[Row::kDefaultStyle];
  QDir().mkpath(unchanged);
  // The temporary QFile leaves an empty file behind and closes it at the end of the statement. The
  // file would be gone if the folder were emptied, and ResultList.xml would appear if the styles
  // were unpacked.
  QFile(unchanged + QStringLiteral("/Own.xml")).open(QIODevice::WriteOnly);
  frmConfig* window = Open();
  window->OkButton()->click();
  ASSERT_TRUE(IsClosed(0));
  EXPECT_TRUE(QFileInfo::exists(unchanged + QStringLiteral("/Own.xml"))) << "left alone";
  EXPECT_FALSE(QFileInfo::exists(unchanged + QStringLiteral("/ResultList.xml")));

  // This folder is not created beforehand, so the window has to make it as well as fill it.
  const QString fresh = home.Path() + QStringLiteral("/NewStyles");
  window = Open();
  window->FolderBox(Row::kDefaultStyle)->setText(fresh);
  window->OkButton()->click();
  ASSERT_TRUE(IsClosed(1));
  EXPECT_TRUE(prompt.Records().isEmpty()) << "a new folder is filled without a question";
  EXPECT_EQ(StoredFolder(Row::kDefaultStyle), fresh);
  EXPECT_TRUE(QFileInfo::exists(fresh + QStringLiteral("/ResultList.xml")));
}

TEST_F(ConfigurationWindowTest, AFolderThatHoldsFilesIsEmptiedForTheDefaultStylesOnlyAfterAYes) {
  ASSERT_TRUE(texts.InstallStylePackage());
  const QString documents = home.Documents();
  QDir().mkpath(documents);
  {
    // The inner block closes the file, so its content is on disk before the window looks into the
    // folder.
    QFile letter(documents + QStringLiteral("/Letter.txt"));
    ASSERT_TRUE(letter.open(QIODevice::WriteOnly));
    letter.write("mine");
  }
  const QStringList foldersBefore = StoredFolders();
  frmConfig* window = Open();
  // A second changed row shows that a No holds back the other folders too, not just the default
  // style folder.
  window->FolderBox(Row::kStyle)->setText(home.Path() + QStringLiteral("/OtherStyles"));
  window->FolderBox(Row::kDefaultStyle)->setText(documents);
  prompt.QueueAnswer(Platform::Prompt::Answer::No);
  window->OkButton()->click();

  ASSERT_EQ(prompt.Records().size(), 1);
  const Platform::Prompt::Message& question = prompt.Records().first().message;
  EXPECT_TRUE(question.text.contains(documents)) << question.text.toStdString();
  EXPECT_EQ(question.buttons, Platform::Prompt::Buttons::YesNo);
  // The second button is No, so a plain Enter on the question deletes nothing.
  EXPECT_EQ(question.defaultButton, 2);
  EXPECT_EQ(question.title, window->windowTitle());
  EXPECT_FALSE(IsClosed()) << "No keeps the window open";
  EXPECT_EQ(FileContent(documents + QStringLiteral("/Letter.txt")), QByteArray("mine"));
  EXPECT_EQ(StoredFolders(), foldersBefore) << "No stores nothing";
  EXPECT_EQ(SettingsLines(FileContent(UserSettingsFile())),
            (QStringList{"LANGUAGE = en", "FONT_SIZE = 9,12,15,18,36"}));

  // The same window is used again: it still holds the typed folders, and OK asks once more.
  prompt.QueueAnswer(Platform::Prompt::Answer::Yes);
  window->OkButton()->click();
  ASSERT_TRUE(IsClosed());
  EXPECT_FALSE(QFileInfo::exists(documents + QStringLiteral("/Letter.txt")));
  EXPECT_TRUE(QFileInfo::exists(documents + QStringLiteral("/ResultList.xml")));
  EXPECT_EQ(StoredFolder(Row::kDefaultStyle), documents);
}

TEST_F(ConfigurationWindowTest, AFailedWriteSaysWhyAndKeepsTheWindowOpen) {
  // A folder where the settings file should be: it cannot be written.
  QFile::remove(UserSettingsFile());
  // SetUp has already loaded the settings, so the window still opens normally and the trouble
  // starts only when OK writes the file.
  ASSERT_TRUE(QDir().mkpath(UserSettingsFile()));
  frmConfig* window = Open();
  window->OkButton()->click();
  EXPECT_FALSE(IsClosed());
  ASSERT_EQ(prompt.MessageTexts().size(), 1);
  EXPECT_TRUE(prompt.MessageTexts().first().contains(QStringLiteral("Orvik2.ini")))
      << prompt.MessageTexts().first().toStdString();
  EXPECT_EQ(prompt.Records().first().message.buttons, Platform::Prompt::Buttons::Ok);
  EXPECT_EQ(prompt.Records().first().message.title, window->windowTitle());
  // The folder must still be there afterwards, neither removed nor replaced by a file.
  EXPECT_TRUE(QFileInfo(UserSettingsFile()).isDir());
}

TEST_F(ConfigurationWindowTest, TheLauncherOpensItForTheModeConfig) {
  QPointer<QWidget> opened =
      OpenModeWindow({QStringLiteral("/pgmd:config")}, QStringLiteral("/opt/orvik"));
  auto* window = qobject_cast<frmConfig*>(opened.data());
  ASSERT_NE(window, nullptr);
  // Added by hand because the launcher made this window and not Open; IsClosed looks it up in this
  // list.
  windows.emplace_back(window);
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(window->MainPanel()->isHidden()) << "Init ran";
  EXPECT_TRUE(window->close());
  EXPECT_TRUE(IsClosed());
}

}  // namespace
}  // namespace OrvikMenu2
