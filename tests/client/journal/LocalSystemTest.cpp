/*
 * Checks how the local system sets up its log folder, its name database and its start-up. The name
 * database is made at its first use or reload, and an Init option decides whether that first use
 * also searches the folder. At start-up, Init, the other components and, with the logo, the
 * loading window report in turn, and Initialized is raised once those needed have done so. The
 * start-up tests replace the parts above with recording ones, so calls and events land in one log
 * whose order is compared.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QWidget>

#include "NameDatabaseTestSupport.h"
#include "client/journal/LocalSystemParts.h"
#include "client/journal/clsLocalNameData.h"
#include "client/journal/clsLocalSystem.h"
#include "support/TemporaryHome.h"

namespace OrvikClient2 {
namespace {

TEST(LocalSystem, TheLogFolderIsTheSettingWithoutItsLastSeparatorOrTheDocumentsDefault) {
  // Made before the local system, because the default log folder lies in this home's documents
  // folder.
  TemporaryHome home;
  clsLocalSystem local;
  const QString defaultFolder = home.Documents() + QStringLiteral("/Orvik2/Local");
  EXPECT_EQ(local.LocalLogFolder(), defaultFolder);
  // The default folder comes with its Emit subfolder, and both exist once the folder has been
  // asked for.
  EXPECT_TRUE(QDir(defaultFolder + QStringLiteral("/Emit")).exists());

  QTemporaryDir other;
  // Either kind of last separator is cut, and the answer is written with forward slashes.
  for (const QString& setting : {other.path() + QStringLiteral("/logs/"),
                                 other.path() + QStringLiteral("\\logs\\")}) {
    local.setLocalLogFolder(setting);
    EXPECT_EQ(local.LocalLogFolder(), other.path() + QStringLiteral("/logs"));
    EXPECT_TRUE(QDir(other.path() + QStringLiteral("/logs")).exists());
  }
  // An empty setting means the default folder again, not an empty path.
  local.setLocalLogFolder(QString());
  EXPECT_EQ(local.LocalLogFolder(), defaultFolder);
}

class LocalSystemNameDataTest : public NameDatabaseTest::NameDatabaseFixture {
 protected:
  // The file is in place before a test body starts, so an empty answer below means that the folder
  // was not searched, not that it held nothing.
  LocalSystemNameDataTest() {
    WriteCsv(QStringLiteral("club.csv"), QStringLiteral("Name,Club\r\nAnna Berg,North OK\r\n"));
  }
};

TEST_F(LocalSystemNameDataTest, WithoutTheOptionTheFirstUseGivesAnEmptyDatabase) {
  // The second argument is the option: with false the first use makes the database without
  // searching the folder.
  local.Init(nullptr, false, false, false);
  EXPECT_FALSE(local.IsLocalNameDataLoaded());
  clsLocalNameData* database = local.LocalNameDataObject();
  // Loaded means that the database object exists; here it is still empty.
  EXPECT_TRUE(local.IsLocalNameDataLoaded());
  EXPECT_EQ(local.LocalNameDataObject(), database);
  EXPECT_EQ(database->GetRunner1KeyListFromRunnerName1(QStringLiteral("anna")), QStringList());

  // Attached before the reload so that its events are caught. The reload fills the same object, so
  // the pointer taken above stays usable.
  Record(*database);
  local.ReloadLocalNameData();
  EXPECT_EQ(events.first(), QStringLiteral("StartSearch"));
  EXPECT_EQ(database->GetRunner1KeyListFromRunnerName1(QStringLiteral("anna")),
            QStringList{"ANNABERG"});
}

TEST_F(LocalSystemNameDataTest, WithTheOptionTheFirstUseSearchesTheDatabaseOnce) {
  local.Init(nullptr, true, false, false);
  EXPECT_FALSE(local.IsLocalNameDataLoaded()) << "nothing is loaded at start";
  clsLocalNameData* database = local.LocalNameDataObject();
  EXPECT_EQ(database->GetRunner1KeyListFromRunnerName1(QStringLiteral("anna")),
            QStringList{"ANNABERG"});
  // Listening starts after the first search, so an event here could come only from a second one.
  Record(*database);
  EXPECT_EQ(local.LocalNameDataObject(), database);
  EXPECT_TRUE(events.isEmpty()) << "later uses do not search again";
}

TEST_F(LocalSystemNameDataTest, AReloadBeforeAnyUseMakesAndSearchesTheDatabase) {
  local.Init(nullptr, false, false, false);
  // The reload searches even though the option is off, and makes the database itself when there is
  // none yet.
  local.ReloadLocalNameData();
  EXPECT_TRUE(local.IsLocalNameDataLoaded());
  EXPECT_EQ(local.LocalNameDataObject()->GetClub1KeyListFromClubName1(QStringLiteral("n")),
            QStringList{"NORTHOK"});
}

// Stands for the parts above the journal (loading window, print manager,
// style table) and writes each call into the test's log.
class RecordingParts : public LocalSystemParts {
 public:
  // Keeps a reference, so the log must outlive the local system that owns these parts.
  explicit RecordingParts(QStringList& log) : log_(log) {}

  clsStyleData* StyleDataObject() const override { return nullptr; }
  clsPrintManager* PrintManagerObject() const override { return nullptr; }
  void setPrintManagerDebugMode(bool debugMode) override {
    log_ << (debugMode ? QStringLiteral("print manager debug on")
                       : QStringLiteral("print manager debug off"));
  }
  void SearchStyles() override { log_ << QStringLiteral("styles searched"); }
  void ShowStartLogo(QWidget* owner) override {
    log_ << QStringLiteral("logo shown over ") +
                (owner ? owner->objectName() : QStringLiteral("none"));
  }
  void CloseStartLogo() override { log_ << QStringLiteral("logo closed"); }

 private:
  QStringList& log_;
};

class LocalSystemStartUpTest : public ::testing::Test {
 protected:
  LocalSystemStartUpTest() {
    mainWindow.setObjectName(QStringLiteral("main"));
    otherWindow.setObjectName(QStringLiteral("other"));
    Watch(local);
  }

  // Gives `system` the recording parts and logs its two events.
  void Watch(clsLocalSystem& system) {
    // The local system takes ownership of the parts. They must be set before Init, which calls
    // them.
    system.SetParts(std::make_unique<RecordingParts>(log));
    QObject::connect(&system, &clsLocalSystem::QueryInitialize,
                     [this] { log << QStringLiteral("QueryInitialize"); });
    QObject::connect(&system, &clsLocalSystem::Initialized,
                     [this] { log << QStringLiteral("Initialized"); });
    // Cleared last, so that whatever the wiring itself logs does not count in a test.
    log.clear();
  }

  TemporaryHome home;
  QWidget mainWindow;
  QWidget otherWindow;
  // Declared before `local` and therefore destroyed after it, since the parts held by `local`
  // write into this list.
  QStringList log;
  clsLocalSystem local;
};

// The "returned" entries show inside which call Initialized is raised: in the first case within
// OtherComponentsInitialized(), in the second within Init(), after the style search.
// QueryInitialize does not appear without the logo.
TEST_F(LocalSystemStartUpTest, WithoutTheLogoInitializedComesWithTheLaterOfInitAndTheOthers) {
  struct Case {
    const char* name;
    bool othersFirst;
    QStringList expected;
  };
  for (const Case& c :
       {Case{"others after Init",
             false,
             {"print manager debug off", "styles searched", "Init returned", "Initialized",
              "others returned"}},
        Case{"others before Init",
             true,
             {"others returned", "print manager debug off", "styles searched", "Initialized",
              "Init returned"}}}) {
    SCOPED_TRACE(c.name);
    // Each case needs a new object, because a finished Init or report from the others is
    // remembered.
    clsLocalSystem fresh;
    Watch(fresh);
    const auto others = [&] {
      fresh.OtherComponentsInitialized();
      log << QStringLiteral("others returned");
    };
    if (c.othersFirst) others();
    fresh.Init(nullptr, false, false, false);
    log << QStringLiteral("Init returned");
    if (!c.othersFirst) others();
    EXPECT_EQ(log, c.expected);
  }
}

TEST_F(LocalSystemStartUpTest, WithTheLogoInitializedWaitsForTheLoadingWindowAndComesAgainLater) {
  // The logo goes up before the other work of Init, and QueryInitialize is raised before Init
  // returns.
  local.Init(&mainWindow, false, false, true);
  log << QStringLiteral("Init returned");
  EXPECT_EQ(log, (QStringList{"logo shown over main", "print manager debug off", "styles searched",
                              "QueryInitialize", "Init returned"}));

  log.clear();
  local.OtherComponentsInitialized();
  EXPECT_TRUE(log.isEmpty()) << "the loading window has not ended the logo yet";
  // This was the last report still awaited. The logo is closed first, so handlers of Initialized
  // run without it.
  local.LocalLoadFinished();
  EXPECT_EQ(log, (QStringList{"logo closed", "Initialized"}));

  // The reports are not forgotten after the first round, so each further call raises Initialized
  // again, and the loading window's call also closes the logo again.
  log.clear();
  local.OtherComponentsInitialized();
  local.LocalLoadFinished();
  EXPECT_EQ(log, (QStringList{"Initialized", "logo closed", "Initialized"}));
}

TEST_F(LocalSystemStartUpTest, DebugModeReachesThePrintManagerAtOnce) {
  local.setDebugMode(true);
  EXPECT_TRUE(local.DebugMode());
  EXPECT_EQ(log, QStringList{"print manager debug on"});
  local.Init(nullptr, false, false, false);
  // Entry 0 comes from the setter and entry 1 from Init, which shows no logo here. Taking a part
  // of the list gives an empty list, not an error, if the entry is absent.
  EXPECT_EQ(log.mid(1, 1), QStringList{"print manager debug on"}) << "Init hands it on again";
  log.clear();
  local.setDebugMode(false);
  EXPECT_EQ(log, QStringList{"print manager debug off"});
}

TEST_F(LocalSystemStartUpTest, OnlyAWindowBecomesTheOwner) {
  QObject notAWindow;
  // Init takes a plain object, which is not a widget, so the logo gets no owner and the main form
  // stays null.
  local.Init(&notAWindow, false, false, true);
  EXPECT_EQ(log.first(), QStringLiteral("logo shown over none"));
  EXPECT_EQ(local.MainFormObject(), nullptr);

  local.ChangeMainForm(&mainWindow);
  EXPECT_EQ(local.MainFormObject(), &mainWindow);
  // Neither a plain object nor null may replace a valid owner; another window does so below.
  local.ChangeMainForm(&notAWindow);
  local.ChangeMainForm(nullptr);
  EXPECT_EQ(local.MainFormObject(), &mainWindow) << "not a window: the owner stays";
  local.ChangeMainForm(&otherWindow);
  EXPECT_EQ(local.MainFormObject(), &otherWindow);
}

}  // namespace
}  // namespace OrvikClient2
