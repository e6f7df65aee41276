#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "support/ProgramProcess.h"

namespace OrvikSICenter2 {
namespace {

using TestSupport::ProgramProcess;

// The built program from the launcher's folder waits for its operator; a
// second start by the same user ends at once without a word.
TEST(SICenterProgramTest, TheBuiltProgramRunsOnceForItsUser) {
  QTemporaryDir home;
  const QStringList arguments{QStringLiteral("results.xml"), QStringLiteral("4711"),
                              QStringLiteral("check")};
  ProgramProcess first(QStringLiteral("OrvikSICenter2"), home.path(), QStringLiteral("desk1"), arguments);
  ASSERT_TRUE(first.process.waitForStarted(10000));
  ASSERT_FALSE(first.process.waitForFinished(2000)) << first.process.readAllStandardError().toStdString();

  ProgramProcess second(QStringLiteral("OrvikSICenter2"), home.path(), QStringLiteral("desk1"), arguments);
  ASSERT_TRUE(second.process.waitForFinished(30000));
  EXPECT_EQ(second.process.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.process.exitCode(), 0);
  EXPECT_TRUE(second.process.readAllStandardOutput().isEmpty());
  EXPECT_EQ(first.process.state(), QProcess::Running);
}

}  // namespace
}  // namespace OrvikSICenter2
