/*
 * Checks which folder the multi-day settings give for the series data: a stored folder is used
 * with a closing separator, while an empty setting leads to a folder under the documents, which
 * receives the sample series. SetUp lays a sample beside the programs before Init tells the config
 * where they are.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "client/multiday/clsMultiDayConfig.h"
#include "support/TemporaryHome.h"

namespace OrvikClient2 {
namespace {

// A program folder with the sample series beside the programs.
class MultiDayConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QDir().mkpath(program.filePath(QStringLiteral("MultiDayData/Sample"))));
    QFile sample(program.filePath(QStringLiteral("MultiDayData/Sample/MultiDayEvent.dat")));
    ASSERT_TRUE(sample.open(QIODevice::WriteOnly));
    sample.write("NAME=Sample\r\n");
    // Closing writes out the buffered bytes, so a later copy finds the whole file.
    sample.close();
    config.Init(program.path());
  }
  QString DocumentsFolder() const {
    return home.Documents() + QStringLiteral("/Orvik2/MultiDayData/");
  }

  // Members are built in this order and destroyed in reverse, so the temporary home is there
  // before the config is built and outlasts it.
  TemporaryHome home;
  QTemporaryDir program;
  clsMultiDayConfig config;
};

TEST_F(MultiDayConfigTest, AStoredFolderEndsWithASeparatorAndIsMadeWhenMissing) {
  EXPECT_TRUE(config.LastFolder().isEmpty());
  const QString series = home.Path() + QStringLiteral("/Series");
  config.setDefaultDataFolder(series);
  EXPECT_EQ(config.DefaultDataFolder(), series + QLatin1Char('/'));
  EXPECT_TRUE(QDir(series).exists());
  config.setDefaultDataFolder(series + QLatin1Char('/'));
  // The separator is added only where it is missing, not doubled.
  EXPECT_EQ(config.DefaultDataFolder(), series + QLatin1Char('/'));
  EXPECT_FALSE(QDir(DocumentsFolder()).exists()) << "no sample where a folder is set";

  config.setLastFolder(series + QStringLiteral("/Spring"));
  // A second object shares no memory with the first, so it can know the folder only from what was
  // stored.
  clsMultiDayConfig other;
  other.Init(program.path());
  EXPECT_EQ(other.LastFolder(), series + QStringLiteral("/Spring")) << "kept in the settings file";
}

TEST_F(MultiDayConfigTest, WithoutAFolderTheSampleSeriesIsLaidOutOnFirstUseOnly) {
  const QString sampleFile = DocumentsFolder() + QStringLiteral("Sample/MultiDayEvent.dat");
  EXPECT_EQ(config.DefaultDataFolder(), DocumentsFolder());
  EXPECT_TRUE(QFile::exists(sampleFile));

  // The folder's contents gone, the folder itself kept: nothing is copied again.
  ASSERT_TRUE(QFile::remove(sampleFile));
  EXPECT_EQ(config.DefaultDataFolder(), DocumentsFolder());
  EXPECT_FALSE(QFile::exists(sampleFile));

  // An emptied setting falls back to the default folder.
  config.setDefaultDataFolder(home.Path() + QStringLiteral("/Other"));
  config.setDefaultDataFolder(QString());
  EXPECT_EQ(config.DefaultDataFolder(), DocumentsFolder());
}

}  // namespace
}  // namespace OrvikClient2
