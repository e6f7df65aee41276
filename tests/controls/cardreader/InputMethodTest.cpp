/*
 * Runs one test in two processes: the parent starts the same test again as a child, and the child,
 * recognised by its role variable, builds the card reader and card management windows and checks
 * their input method attribute. The parent makes no widget checks itself and only judges how the
 * child ended.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>

#include "client/cards/frmCardManagement.h"
#include "client/cards/frmEmitSearchStartNumber.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "controls/cardreader/ctlCardUserInput.h"
#include "controls/cardreader/frmRunnerCardSelect.h"
#include "support/ChildTestProcess.h"
#include "support/InstalledTexts.h"

namespace OrvikClientCtrl2::CardReaderTest {
namespace {

constexpr char kRole[] = "ORVIK_CARD_READER_IME_ROLE";

// Under Japanese settings the start-number box takes digits only, with the
// input method off, and the search keyword box keeps it on for names. The
// user locale is read once per process, so a child runs under the Japanese one.
TEST(CardReaderInputMethodTest, NumberBoxesTurnTheInputMethodOffUnderJapaneseSettings) {
  if (qEnvironmentVariable(kRole) == QLatin1String("japanese")) {
    InstalledTexts texts;
    QFile ini(texts.Folder() + QStringLiteral("Orvik2.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("LANGUAGE=ja\r\n");
    // Closing flushes the line to disk before the program folder is pointed at it.
    ini.close();
    Common::basCommonFunction::SetProgramFolder(texts.Folder());
    Common::basCommonFunction::ResetResourceTexts();
    // Asserted before any widget is built, since the checks below mean nothing under another
    // locale.
    ASSERT_EQ(Common::basCommonFunction::GetUserLcid(), 1041);
    ASSERT_TRUE(Common::basCommonFunction::IsJapanese());
    ctlCardUserInput panel;
    OrvikClient2::frmEmitSearchStartNumber search;
    EXPECT_FALSE(panel.findChild<QLineEdit*>(QStringLiteral("txtStartNumber"))
                     ->testAttribute(Qt::WA_InputMethodEnabled));
    // The counter-check: turning the input method off everywhere would fail here.
    EXPECT_TRUE(search.KeywordText()->testAttribute(Qt::WA_InputMethodEnabled));
    OrvikClient2::frmCardManagement management;
    EXPECT_FALSE(management.txtEnterStno()->testAttribute(Qt::WA_InputMethodEnabled));
    EXPECT_FALSE(management.txtNewStartNumber()->testAttribute(Qt::WA_InputMethodEnabled));
    frmRunnerCardSelect cardSelect;
    EXPECT_FALSE(cardSelect.CardNumberText()->testAttribute(Qt::WA_InputMethodEnabled));
    // Keeps the child from reaching the skip below.
    return;
  }
  if (!qEnvironmentVariableIsEmpty(kRole)) GTEST_SKIP();
  const QByteArray locale = qgetenv("LC_ALL");
  qputenv("LC_ALL", "ja_JP.UTF-8");
  // The child inherits LC_ALL as set above; the name must match this test's suite and name
  // exactly.
  auto child = StartChildTest(
      kRole, QStringLiteral("japanese"),
      QStringLiteral("CardReaderInputMethodTest.NumberBoxesTurnTheInputMethodOffUnderJapaneseSettings"));
  // Null means LC_ALL was unset, so it is removed, not left empty.
  if (locale.isNull())
    qunsetenv("LC_ALL");
  else
    qputenv("LC_ALL", locale);
  ExpectChildFinishedWell(*child);
}

}  // namespace
}  // namespace OrvikClientCtrl2::CardReaderTest
