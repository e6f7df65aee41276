/*
 * One test body serves two processes. The parent finds its role variable empty, sets LC_ALL to a
 * Japanese locale and starts a child for the same test; the child finds the role and does the real
 * checks on the leg data page and the exported site. The child's outcome is then checked in the
 * parent.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "common/basCommonFunctionSettings.h"
#include "lapanalysis/analysis/AnalyzerTestSupport.h"
#include "lapanalysis/analysis/clsAnalyzer.h"
#include "lapanalysis/files/clsFileControl.h"
#include "lapanalysis/html/clsHtmlControl.h"
#include "platform/CodePage.h"
#include "support/ChildTestProcess.h"

namespace {

using namespace Telvane2;

// Empty in the parent, "japanese" in the child; another value makes the test skip itself.
constexpr char kJapaneseSiteRole[] = "ORVIK_TELVANE_JAPANESE_SITE_ROLE";

// In Japanese mode the leg data page takes the caller's character set and
// full-width names, and the site export writes the viewer page and its link;
// the heads declare x-sjis, the bytes' code page. The user locale is read
// once per process, so a child runs under the Japanese one.
TEST(TelvaneJapaneseSiteTest, JapanesePagesAndTheViewerPage) {
  if (qEnvironmentVariable(kJapaneseSiteRole) == QLatin1String("japanese")) {
    TelvaneTest::LibraryFolder folder(QByteArray("LANGUAGE=ja\r\n"));
    auto root = clsTelvane2::Create();
    ASSERT_EQ(Common::basCommonFunction::GetUserLcid(), 1041);
    // Set ahead of the export, because index.html is decoded as CP932 further down.
    ASSERT_TRUE(Platform::CodePage::SetSystemCodePage("CP932"));
    auto classData = root->AddClass(QStringLiteral("M21"));
    classData->ControlCount = 2;
    TelvaneTest::AddRunner(*classData, QStringLiteral("山田 太郎"), {60, 70, 80}, QStringLiteral("3:30"));
    auto analyzer = root->NewAnalyzer();
    analyzer->AddClass(QVariant(QStringLiteral("M21")));
    analyzer->Execute();
    analyzer->ExtraAnalyze();
    const QString leg = root->HtmlControl().OutputLegData(*analyzer, QString(), QStringLiteral("x-sjis"));
    EXPECT_TRUE(leg.contains(QStringLiteral("charset=x-sjis")));
    // The three escapes are full-width M, 2 and 1, so the half-width class name M21 was widened.
    EXPECT_TRUE(leg.contains(QStringLiteral("<b>\uFF2D\uFF12\uFF11</b>")));
    // Blanks removed, fitted to six columns (a kanji takes two).
    EXPECT_TRUE(leg.contains(QStringLiteral("\u5C71\u7530\u592A&nbsp;&nbsp;")));
    // Four kanji would need eight columns. Six hold the first three, so the last one, U+90CE, must
    // be gone.
    EXPECT_FALSE(leg.contains(QStringLiteral("\u90CE")));

    QTemporaryDir site;
    ASSERT_TRUE(root->FileControl().OutputHtml(site.path(), QStringLiteral("index.html"), QStringLiteral("lap_*.html"),
                                               QString(), QString(), QString(), false, false,
                                               QStringLiteral("viewer.html"), QStringLiteral("http://x/a.lxm"), false,
                                               false, QString(), false, QString(), false, QString(), QString()));
    QFile viewer(site.filePath(QStringLiteral("viewer.html")));
    ASSERT_TRUE(viewer.open(QIODevice::ReadOnly));
    EXPECT_TRUE(viewer.readAll().contains("<PARAM NAME=\"FileName\" VALUE=\"http://x/a.lxm\">"));
    QFile index(site.filePath(QStringLiteral("index.html")));
    ASSERT_TRUE(index.open(QIODevice::ReadOnly));
    const QString text = Platform::CodePage::Decode(index.readAll(), "CP932");
    EXPECT_TRUE(text.contains(QStringLiteral("charset=x-sjis")));
    EXPECT_TRUE(text.contains(QStringLiteral("<a href=\"viewer.html\" target = \"_blank\">")));
    EXPECT_TRUE(text.contains(QStringLiteral("&nbsp;\uFF2D\uFF12\uFF11&nbsp;")));
    return;
  }
  if (!qEnvironmentVariableIsEmpty(kJapaneseSiteRole)) GTEST_SKIP();
  // A null value means the variable was not set at all, which is restored by unsetting it and not
  // by storing an empty string.
  const QByteArray locale = qgetenv("LC_ALL");
  qputenv("LC_ALL", "ja_JP.UTF-8");
  // The child takes its environment when it starts, so LC_ALL has to be Japanese before this call
  // and can be put back right after it.
  auto child = StartChildTest(kJapaneseSiteRole, QStringLiteral("japanese"),
                              QStringLiteral("TelvaneJapaneseSiteTest.JapanesePagesAndTheViewerPage"));
  if (locale.isNull())
    qunsetenv("LC_ALL");
  else
    qputenv("LC_ALL", locale);
  ExpectChildFinishedWell(*child);
}

}  // namespace
