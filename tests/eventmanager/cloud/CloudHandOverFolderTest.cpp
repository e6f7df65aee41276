/*
 * Runs the hand-over on a copy of a sample event folder and checks which files move into Old and
 * which stay where they are. Both tests provoke a failure by putting a directory where a file has
 * to be written, once at a backup's name and once at the name of the hand-over file. A failed
 * backup is reported for that file while the hand-over still counts as written, whereas a
 * hand-over file that cannot be written stops the run before anything moves.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "eventmanager/EventManagerTestSupport.h"
#include "eventmanager/cloud/CloudHandOverFolder.h"

namespace OrvikEventManager2 {
namespace {

class CloudHandOverFolderTest : public EventManagerTest::EventManagerFixture {
 protected:
  void SetUp() override {
    folder = CopySampleEvent(QStringLiteral("Kitayama"));
    info.ServerDomain = QStringLiteral("cloud.example.org");
    info.UserId = QStringLiteral("org42");
    info.Password = QStringLiteral("333");
    info.WorkingHour = QStringLiteral("48");
    info.DataKey = QStringLiteral("df1");
  }
  QStringList Files() const { return QDir(folder).entryList(QDir::Files, QDir::Name); }

  // A fixed time makes the backup names predictable: 9 May 2026, 14:30:05 becomes the stamp
  // 20260509-143005 between the file name and .bak.
  const QDateTime now{QDate(2026, 5, 9), QTime(14, 30, 5)};
  QString folder;
  OrvikClient2::CloudSavedInfo info;
};

TEST_F(CloudHandOverFolderTest, AFileWhoseBackupFailsStaysAndIsReported) {
  const QStringList before = Files();
  ASSERT_TRUE(before.contains(QStringLiteral("Class.dat")));
  // A folder already holds the backup's name: the copy cannot be made.
  const QString blocked = folder + QStringLiteral("/Old/Class.dat-20260509-143005.bak");
  // The inner folder keeps the blocking one from being empty, so a plain rmdir could not clear it
  // away.
  ASSERT_TRUE(QDir().mkpath(blocked + QStringLiteral("/inside")));
  const CloudHandOverFolder::Result result = CloudHandOverFolder(folder).HandOver(info, now);
  EXPECT_TRUE(result.written);
  EXPECT_EQ(result.keptFiles, QStringList{QStringLiteral("Class.dat")});
  EXPECT_EQ(Files(), (QStringList{QStringLiteral("Class.dat"), QStringLiteral("CloudSavedInfo.ini"),
                                  QStringLiteral("Event.dat")}));
  for (const QString& name : before) {
    if (name == u"Class.dat") continue;
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/Old/") + name +
                              QStringLiteral("-20260509-143005.bak")))
        << name.toStdString();
  }
}

TEST_F(CloudHandOverFolderTest, WithoutTheHandOverFileNothingMoves) {
  ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("CloudSavedInfo.ini")));
  // Files() leaves directories out, so the blocking folder is not in this list although it bears
  // the hand-over file's name.
  const QStringList before = Files();
  const CloudHandOverFolder::Result result = CloudHandOverFolder(folder).HandOver(info, now);
  EXPECT_FALSE(result.written);
  EXPECT_EQ(Files(), before);
  EXPECT_FALSE(QDir(folder + QStringLiteral("/Old")).exists());
}

}  // namespace
}  // namespace OrvikEventManager2
