/*
 * Checks the lap texts that change under Japanese settings. The first test runs twice: the parent
 * starts the test program again under a Japanese locale and waits, and the child, known by an
 * environment variable, makes the real checks. The second test runs in the ordinary process and
 * shows that the language setting is not enough by itself.
 */
#include <gtest/gtest.h>

#include "common/basCommonFunctionSettings.h"
#include "lapanalysis/LapAnalysisTestSupport.h"
#include "lapanalysis/common/basTelvaneCommonFormat.h"
#include "support/ChildTestProcess.h"

namespace {

namespace tc = Telvane2::basTelvaneCommon;

// The parent sets this variable for the child and the child looks for it, so it decides which half
// of the test runs.
constexpr char kJapaneseRole[] = "ORVIK_TELVANE_JAPANESE_ROLE";

// The Japanese outputs follow IsJapanese: a Japanese user locale and
// LANGUAGE=ja. The user locale is read once per process, so a child runs
// under the Japanese one.
TEST(TelvaneJapaneseTest, LegLabelsAndStatusWordsFollowTheJapaneseSettings) {
  if (qEnvironmentVariable(kJapaneseRole) == QLatin1String("japanese")) {
    TelvaneTest::LibraryFolder folder(QByteArray("LANGUAGE=ja\r\n"));
    ASSERT_FALSE(tc::IsJapanese());  // nothing is loaded yet
    tc::LoadCommonSettings();
    // 1041 is the Windows locale number for Japanese in Japan.
    ASSERT_EQ(Common::basCommonFunction::GetUserLcid(), 1041);
    ASSERT_TRUE(tc::IsJapanese());
    const QString arrow = QStringLiteral("\u2192");
    // Leg 9 runs from control 8 to control 9. Single digits and the start letter become
    // full-width, while numbers from 10 on keep ordinary digits, so leg 10 mixes both.
    EXPECT_EQ(tc::FormatLegName(12, true, 9), QStringLiteral("\uFF18") + arrow + QStringLiteral("\uFF19"));
    EXPECT_EQ(tc::FormatLegName(12, true, 10), QStringLiteral("\uFF19") + arrow + QStringLiteral("10"));
    EXPECT_EQ(tc::FormatLegName(12, true, 11), QStringLiteral("10") + arrow + QStringLiteral("11"));
    EXPECT_EQ(tc::FormatLegName(12, true, 1), QStringLiteral("\uFF33") + arrow + QStringLiteral("\uFF11"));
    EXPECT_EQ(tc::StatusTextToCode(QStringLiteral("\uFF24\uFF2E\uFF26")), 90);
    // Full-width small letters are recognised as well as capitals.
    EXPECT_EQ(tc::StatusTextToCode(QStringLiteral("\uFF44\uFF4E\uFF53")), 99);
    return;
  }
  // A role other than the one handled above belongs to another child run; going on would start
  // children from a child.
  if (!qEnvironmentVariableIsEmpty(kJapaneseRole)) GTEST_SKIP();
  const QByteArray locale = qgetenv("LC_ALL");
  // The child inherits the environment at its start, so the locale has to be changed before that
  // and put back afterwards for the tests that follow in this process.
  qputenv("LC_ALL", "ja_JP.UTF-8");
  // The last argument names this very test; renaming the test means changing the text too.
  auto child = StartChildTest(kJapaneseRole, QStringLiteral("japanese"),
                              QStringLiteral("TelvaneJapaneseTest.LegLabelsAndStatusWordsFollowTheJapaneseSettings"));
  // A null value means that the variable was not set at all, which differs from set but empty, so
  // it is removed again.
  if (locale.isNull())
    qunsetenv("LC_ALL");
  else
    qputenv("LC_ALL", locale);
  ExpectChildFinishedWell(*child);
}

// The same settings under another user locale: no Japanese output.
TEST(TelvaneJapaneseTest, LanguageJaAloneIsNotJapanese) {
  // Under a Japanese locale the expectation would be reversed, so the test steps aside.
  if (Common::basCommonFunction::GetUserLcid() == 1041) GTEST_SKIP();
  TelvaneTest::LibraryFolder folder(QByteArray("LANGUAGE=ja\r\n"));
  tc::LoadCommonSettings();
  EXPECT_FALSE(tc::IsJapanese());
  // The full-width letters are not recognised here and get 98, the code for unknown text.
  EXPECT_EQ(tc::StatusTextToCode(QStringLiteral("\uFF24\uFF2E\uFF26")), 98);
}

}  // namespace
