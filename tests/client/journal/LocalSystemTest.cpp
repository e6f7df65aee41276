#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "NameDatabaseTestSupport.h"
#include "client/journal/clsLocalNameData.h"
#include "client/journal/clsLocalSystem.h"
#include "support/TemporaryHome.h"

namespace OrvikClient2 {
namespace {

TEST(LocalSystem, TheLogFolderIsTheSettingWithoutItsLastSeparatorOrTheDocumentsDefault) {
  TemporaryHome home;
  clsLocalSystem local;
  const QString defaultFolder = home.Documents() + QStringLiteral("/Orvik2/Local");
  EXPECT_EQ(local.LocalLogFolder(), defaultFolder);
  EXPECT_TRUE(QDir(defaultFolder + QStringLiteral("/Emit")).exists());

  QTemporaryDir other;
  for (const QString& setting : {other.path() + QStringLiteral("/logs/"),
                                 other.path() + QStringLiteral("\\logs\\")}) {
    local.setLocalLogFolder(setting);
    EXPECT_EQ(local.LocalLogFolder(), other.path() + QStringLiteral("/logs"));
    EXPECT_TRUE(QDir(other.path() + QStringLiteral("/logs")).exists());
  }
  local.setLocalLogFolder(QString());
  EXPECT_EQ(local.LocalLogFolder(), defaultFolder);
}

class LocalSystemNameDataTest : public NameDatabaseTest::NameDatabaseFixture {
 protected:
  LocalSystemNameDataTest() {
    WriteCsv(QStringLiteral("club.csv"), QStringLiteral("Name,Club\r\nAnna Berg,North OK\r\n"));
  }
};

TEST_F(LocalSystemNameDataTest, WithoutTheOptionTheFirstUseGivesAnEmptyDatabase) {
  local.Init(false, false);
  EXPECT_FALSE(local.IsLocalNameDataLoaded());
  clsLocalNameData* database = local.LocalNameDataObject();
  EXPECT_TRUE(local.IsLocalNameDataLoaded());
  EXPECT_EQ(local.LocalNameDataObject(), database);
  EXPECT_EQ(database->GetRunner1KeyListFromRunnerName1(QStringLiteral("anna")), QStringList());

  Record(*database);
  local.ReloadLocalNameData();
  EXPECT_EQ(events.first(), QStringLiteral("StartSearch"));
  EXPECT_EQ(database->GetRunner1KeyListFromRunnerName1(QStringLiteral("anna")),
            QStringList{"ANNABERG"});
}

TEST_F(LocalSystemNameDataTest, WithTheOptionTheFirstUseSearchesTheDatabaseOnce) {
  local.Init(true, false);
  EXPECT_FALSE(local.IsLocalNameDataLoaded()) << "nothing is loaded at start";
  clsLocalNameData* database = local.LocalNameDataObject();
  EXPECT_EQ(database->GetRunner1KeyListFromRunnerName1(QStringLiteral("anna")),
            QStringList{"ANNABERG"});
  Record(*database);
  EXPECT_EQ(local.LocalNameDataObject(), database);
  EXPECT_TRUE(events.isEmpty()) << "later uses do not search again";
}

TEST_F(LocalSystemNameDataTest, AReloadBeforeAnyUseMakesAndSearchesTheDatabase) {
  local.Init(false, false);
  local.ReloadLocalNameData();
  EXPECT_TRUE(local.IsLocalNameDataLoaded());
  EXPECT_EQ(local.LocalNameDataObject()->GetClub1KeyListFromClubName1(QStringLiteral("n")),
            QStringList{"NORTHOK"});
}

}  // namespace
}  // namespace OrvikClient2
