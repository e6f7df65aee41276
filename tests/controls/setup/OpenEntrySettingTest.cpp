/*
 * Tests the window whose tick boxes choose the entry fields: how the boxes follow a stored text or
 * the language's defaults, and when and where OK stores the choice. The stored text is a comma
 * list, a version tag followed by field names, kept under the two keys defined below. The
 * fixture's tests run on one client system, connected only where a test needs it. The last test
 * joins a desk to a root and follows the stored item into the root's Personal.dat.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include "client/network/clsConfigData.h"
#include "client/system/ClientSystemTestSupport.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasGeneralFiles.h"
#include "common/basCommonFunctionSettings.h"
#include "controls/netviews/NetViewsTestSupport.h"
#include "controls/setup/frmOpenEntrySetting.h"
#include "controls/shell/ControlFactory.h"
#include "platform/CodePage.h"
#include "support/DemoEventCopy.h"
#include "support/InstalledTexts.h"
#include "support/OpenWindows.h"
#include "support/TemporaryHome.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

using OrvikClient2::clsClientSystem;
using OrvikClient2::ClientSystemTest::WaitFor;
using Field = frmOpenEntrySetting::Field;

const QString kMainWindow = QStringLiteral("MAIN_WINDOW");
const QString kDirectEntryField = QStringLiteral("DIRECT_ENTRY_FIELD");

// The window is made by its registered name; the cast gives null if no window of this type comes
// back, so callers check before use.
frmOpenEntrySetting* NewWindow() {
  return qobject_cast<frmOpenEntrySetting*>(
      ControlFactory::Create(QStringLiteral("OrvikControl2.frmOpenEntrySetting")));
}

// The fields whose boxes are ticked, in the window's order.
QList<Field> Ticked(const frmOpenEntrySetting& window) {
  QList<Field> ticked;
  for (int field = 0; field < frmOpenEntrySetting::kFieldCount; ++field)
    if (window.FieldBox(static_cast<Field>(field))->isChecked())
      ticked << static_cast<Field>(field);
  return ticked;
}

// Sets every box, so fields missing from the list are unticked and earlier defaults cannot linger.
void Tick(frmOpenEntrySetting& window, const QList<Field>& fields) {
  for (int field = 0; field < frmOpenEntrySetting::kFieldCount; ++field)
    window.FieldBox(static_cast<Field>(field))
        ->setChecked(fields.contains(static_cast<Field>(field)));
}

// A client system on the sample event that is not connected until a test connects it.
class OpenEntrySettingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(TestSupport::CopyDemoEvent(folder.path()).isEmpty());
    clientSystem.Init(nullptr, QStringLiteral("Main"), true, true, false, false, false, false,
                      false, false);
  }
  QString Stored() {
    return clientSystem.ConfigDataObject()->Value(kMainWindow, kDirectEntryField);
  }
  // The data is set before the window is shown, and a null window is passed on for the test to
  // assert.
  frmOpenEntrySetting* Open() {
    frmOpenEntrySetting* window = NewWindow();
    if (window) {
      window->DataSet(&clientSystem);
      window->show();
    }
    return window;
  }

  // Members are destroyed in reverse order, so the client system goes first, while its folder,
  // texts and home still exist.
  TemporaryHome home;
  InstalledTexts texts;
  QTemporaryDir folder;
  OrvikClient2::ClientSystemTest::RecordingClientWindows windows;
  clsClientSystem clientSystem;
};

TEST_F(OpenEntrySettingTest, NothingStoredTicksTheDefaultsOfTheLanguage) {
  // Japanese ticks runner name 2 in addition to the club, age and sex that English ticks.
  const struct {
    const char* settings;
    QList<Field> ticked;
  } cases[] = {
      {"LANGUAGE=en\r\n", {Field::kClubName1, Field::kAge, Field::kSex}},
      {"LANGUAGE=ja\r\n", {Field::kRunnerName2, Field::kClubName1, Field::kAge, Field::kSex}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.settings);
    QFile ini(texts.Folder() + QStringLiteral("Orvik2.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(c.settings);
    ini.close();
    // The program folder is set once the file is written and closed, so that the language of this
    // case can be read from it.
    Common::basCommonFunction::SetProgramFolder(texts.Folder());
    frmOpenEntrySetting* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Ticked(*window), c.ticked);
    // Runner name 1 has a box of its own outside the field list, ticked and locked, so it appears
    // in none of the expected lists.
    EXPECT_TRUE(window->RunnerName1Box()->isChecked());
    EXPECT_FALSE(window->RunnerName1Box()->isEnabled());
    window->close();
  }
  // The code page is process-wide, so it is set to a fixed value for the tests that run after the
  // Japanese case.
  Platform::CodePage::SetSystemCodePage("CP1252");
}

TEST_F(OpenEntrySettingTest, AStoredListTicksTheFieldsItNamesAfterItsVersionTag) {
  // In AGE,SEX the first token is skipped, which leaves only the sex. Names must match in upper
  // case and unknown ones are ignored, so age, Club1 and PHONE tick nothing. A bare V1 ticks no
  // box at all, unlike an empty setting, which brings the defaults.
  const struct {
    const char* stored;
    QList<Field> ticked;
  } cases[] = {
      {"V1,RUNNER2,CLUB2,COMPETITOR_ID",
       {Field::kRunnerName2, Field::kClubName2, Field::kCompetitorId}},
      // The first token is the version tag, whatever it names.
      {"AGE,SEX", {Field::kSex}},
      {"V1,age,Club1,SEX,PHONE", {Field::kSex}},
      {"V1", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    clientSystem.ConfigDataObject()->setValue(kMainWindow, kDirectEntryField,
                                              QString::fromLatin1(c.stored));
    frmOpenEntrySetting* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Ticked(*window), c.ticked);
    window->close();
  }
}

TEST_F(OpenEntrySettingTest, OkIsOfferedOnlyWhileConnectedAndCancelClosesWithoutStoring) {
  frmOpenEntrySetting* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->OkButton()->isEnabled());
  // The window is already open, so the button has to follow the connection; after the disconnect
  // the change may come late and is waited for.
  ASSERT_TRUE(OrvikClient2::ClientSystemTest::ConnectToFolder(clientSystem, folder.path()));
  EXPECT_TRUE(window->OkButton()->isEnabled());
  clientSystem.Disconnect();
  ASSERT_TRUE(WaitFor([&] { return !window->OkButton()->isEnabled(); }));

  Tick(*window, {Field::kAge});
  // A disabled Qt button ignores click(), so the window must still be open and nothing stored.
  window->OkButton()->click();
  EXPECT_EQ(TestSupport::OpenWindows<frmOpenEntrySetting>().size(), 1) << "OK does nothing";
  window->CancelButton()->click();
  EXPECT_TRUE(TestSupport::OpenWindows<frmOpenEntrySetting>().isEmpty());
  EXPECT_EQ(Stored(), QString());
}

// The window on the client "desk2" of the root "hq", both on loopback.
TEST(OpenEntrySettingNetworkTest, OkStoresTheTickedFieldsAsThisComputersItemOnEveryNode) {
  TemporaryHome home;
  InstalledTexts texts;
  QTemporaryDir folder;
  ASSERT_FALSE(TestSupport::CopyDemoEvent(folder.path()).isEmpty());
  OrvikClient2::ClientSystemTest::RecordingClientWindows windows;
  NetViewsTest::Program root(QStringLiteral("hq"), true);
  NetViewsTest::Program desk(QStringLiteral("desk2"), false);
  const qint32 port = NetViewsTest::FreePort();
  // The root has to be listening on the port before the desk can join it.
  ASSERT_TRUE(root.OpenRoot(folder.path(), port));
  ASSERT_TRUE(desk.Join(port));

  auto* window = NewWindow();
  ASSERT_NE(window, nullptr);
  window->DataSet(&desk.clientSystem);
  window->show();
  EXPECT_TRUE(window->OkButton()->isEnabled());
  Tick(*window, {Field::kAge, Field::kCompetitorId});
  SaveWindowScreenshot(*window, QStringLiteral("frmOpenEntrySetting"));
  window->OkButton()->click();
  EXPECT_TRUE(TestSupport::OpenWindows<frmOpenEntrySetting>().isEmpty());

  // The tag comes first, then the names of the ticked fields.
  const QString stored = QStringLiteral("V1,AGE,COMPETITOR_ID");
  EXPECT_EQ(desk.clientSystem.ConfigDataObject()->Value(kMainWindow, kDirectEntryField), stored);
  // A file that cannot be read yet counts as an empty list, so the wait simply tries again. The
  // item carries the client's name in upper case, DESK2, ahead of the key.
  ASSERT_TRUE(WaitFor([&] {
    return Common::CbasGeneral::ReadTextLines(folder.filePath(QStringLiteral("Personal.dat")))
        .value_or(QStringList())
        .contains(QStringLiteral("DESK2::DIRECT_ENTRY_FIELD = ") + stored);
  })) << "the root stores the client's item";

  // Without the user's setting the client's own item ticks the boxes again.
  desk.clientSystem.ConfigDataObject()->setValue(kMainWindow, kDirectEntryField, QString());
  auto* again = NewWindow();
  again->DataSet(&desk.clientSystem);
  EXPECT_EQ(Ticked(*again), (QList<Field>{Field::kAge, Field::kCompetitorId}));
  // This window was never shown or closed, so the test deletes it itself while the desk it reads
  // from still exists.
  delete again;
}

}  // namespace
}  // namespace OrvikClientCtrl2
