/*
 * Tests how the network settings turn stored folder names into the paths they return. The settings
 * object reads and writes through a key store attached to it, and a temporary home keeps the
 * default folders away from the real ones. Values are stored as given; the trailing slash, the
 * default and the creation of the folder are all matters of reading.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "client/network/clsConfigData.h"
#include "client/network/clsNetworkConfig.h"
#include "support/TemporaryHome.h"

using OrvikClient2::clsConfigData;
using OrvikClient2::clsNetworkConfig;

namespace {

class NetworkConfigTest : public ::testing::Test {
 protected:
  // The store needs its key name and the settings object its store before a test reads or writes a
  // folder.
  void SetUp() override {
    store_.setKeyName(QStringLiteral("Orvik\\2.0\\Network"));
    config_.DataSet(&store_);
  }

  QString UnderDocuments(const QString& relative) const {
    return home_.Documents() + QStringLiteral("/Orvik2/") + relative;
  }

  // Declared first, so it is in place before the store and the settings object are built and goes
  // after them.
  TemporaryHome home_;
  clsConfigData store_;
  clsNetworkConfig config_;
};

TEST_F(NetworkConfigTest, DefaultsBelowTheDocumentsFolder) {
  EXPECT_EQ(config_.DefaultDataFolder(), UnderDocuments(QStringLiteral("Data/")));
  EXPECT_EQ(config_.BackupDataFolder(), UnderDocuments(QStringLiteral("AutoBackup/")));
  EXPECT_EQ(config_.NetTimeLogFolder(), UnderDocuments(QStringLiteral("Local/NetTime")));
  // The folders exist because the three getters above have run.
  for (const char* created : {"Data", "AutoBackup", "Local/NetTime"})
    EXPECT_TRUE(QFileInfo(UnderDocuments(QString::fromLatin1(created))).isDir()) << created;

  // This default is only named; unlike the other three, reading it creates nothing.
  EXPECT_EQ(config_.LastDataFolder(), UnderDocuments(QStringLiteral("Data/Sample")));
  EXPECT_FALSE(QFileInfo::exists(UnderDocuments(QStringLiteral("Data/Sample"))));
}

TEST_F(NetworkConfigTest, StoredFoldersTakeTheFormOfTheirProperty) {
  const QString events = home_.Path() + QStringLiteral("/events");
  config_.setDefaultDataFolder(events);
  config_.setBackupDataFolder(events + QStringLiteral("/backup/"));
  config_.setNetTimeLogFolder(events + QStringLiteral("/nettime/"));

  // The first two end in one slash, added only where it is missing; the log folder loses its own.
  EXPECT_EQ(config_.DefaultDataFolder(), events + QLatin1Char('/'));
  EXPECT_EQ(config_.BackupDataFolder(), events + QStringLiteral("/backup/"));
  EXPECT_EQ(config_.NetTimeLogFolder(), events + QStringLiteral("/nettime"));
  EXPECT_TRUE(QFileInfo(events + QStringLiteral("/nettime")).isDir());
  // Stored as given: nothing added or removed on writing.
  EXPECT_EQ(store_.Value(QStringLiteral("CONNECT"), QStringLiteral("DEFAULT_FOLDER")), events);
  EXPECT_EQ(store_.Value(QStringLiteral("NETTIME"), QStringLiteral("FOLDER")),
            events + QStringLiteral("/nettime/"));
}

TEST_F(NetworkConfigTest, LastDataFolderOnlyWhileItExists) {
  const QString event = home_.Path() + QStringLiteral("/event");
  config_.setLastDataFolder(event + QLatin1Char('/'));
  EXPECT_EQ(config_.LastDataFolder(), UnderDocuments(QStringLiteral("Data/Sample")));
  // Existence is checked at each reading, so the stored folder counts as soon as it is there.
  QDir().mkpath(event);
  EXPECT_EQ(config_.LastDataFolder(), event);
}

TEST_F(NetworkConfigTest, AnEmptyFolderBringsBackTheDefault) {
  config_.setBackupDataFolder(home_.Path() + QStringLiteral("/elsewhere"));
  config_.setBackupDataFolder(QString());
  EXPECT_EQ(config_.BackupDataFolder(), UnderDocuments(QStringLiteral("AutoBackup/")));
}

// /dev/null is no directory, so nothing can be created below it, whatever rights the test runs
// with.
TEST_F(NetworkConfigTest, AFolderThatCannotBeCreatedIsReturnedAllTheSame) {
  const QString underAFile = QStringLiteral("/dev/null/data");
  config_.setDefaultDataFolder(underAFile);
  EXPECT_EQ(config_.DefaultDataFolder(), underAFile + QLatin1Char('/'));
}

}  // namespace
