/*
 * Checks the folder path that BackupFolderName builds from a base folder, a connection time, a
 * node name and the root's folder path. A table covers how the names are joined and cleaned; the
 * other tests cover the length limit, which counts the base too.
 */
#include <gtest/gtest.h>

#include "client/network/BackupFolderName.h"

namespace OrvikClient2 {
namespace {

const QDateTime kConnectedAt(QDate(2026, 5, 20), QTime(9, 30, 5));

TEST(BackupFolderNameTest, TimeRootNameAndTheLastComponentOfTheRootsFolder) {
  const struct {
    const char* topNodeName;
    // A path of one component, such as Day1, adds no last part, and a trailing slash does not hide
    // the component before it.
    const char* connectFolderName;
    const char* expected;
  } cases[] = {
      {"server1", "D:\\Events\\Day1", "/backup/20260520093005 [server1] Day1"},
      {"server1", "/srv/events/Day2/", "/backup/20260520093005 [server1] Day2"},
      {"server1", "Day1", "/backup/20260520093005 [server1]"},
      {"server1", "", "/backup/20260520093005 [server1]"},
      // Names from the parent never lead out of the backup folder.
      {"../../etc", "C:\\x\\..", "/backup/20260520093005 [.._.._etc] __"},
      {"a/b\\c", "/srv/x", "/backup/20260520093005 [a_b_c] x"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(BackupFolderName(QStringLiteral("/backup/"), kConnectedAt,
                               QString::fromLatin1(c.topNodeName),
                               QString::fromLatin1(c.connectFolderName)),
              QString::fromLatin1(c.expected))
        << c.topNodeName << " " << c.connectFolderName;
}

TEST(BackupFolderNameTest, ALongNameIsCutToTwoHundredColumns) {
  const QString name = BackupFolderName(QStringLiteral("/backup/"), kConnectedAt,
                                        QString(300, u'n'), QStringLiteral("/srv/Day1"));
  // The 24 is 8 characters of the base plus 16 of stamp, blank and bracket, so 176 letters remain
  // and the closing bracket and Day1 are cut off.
  EXPECT_EQ(name, QStringLiteral("/backup/20260520093005 [") + QString(200 - 24, u'n'));
}

TEST(BackupFolderNameTest, ACutThatLeavesOnlyTheBaseGivesNoFolder) {
  // The base alone is 207 characters, more than the 200 a cut keeps.
  const QString base = u'/' + QString(205, u'b') + u'/';
  EXPECT_EQ(BackupFolderName(base, kConnectedAt, QStringLiteral("server1"), QString()), QString());
}

}  // namespace
}  // namespace OrvikClient2
