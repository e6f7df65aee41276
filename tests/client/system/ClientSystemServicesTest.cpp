/*
 * Checks services of the client system that need no event: the test for a due set-up, unpacking
 * the default styles, the version window, the manual and the file dialogs. The fixture builds a
 * client system with an empty component list and sends messages and file choices to a scripted
 * prompt. Where a test needs more control, it makes a substitute for the set-up window, the clock
 * or the process launcher current before the call it checks.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>

#include "client/system/ClientSystemWindows.h"
#include "client/system/LocalFolderSettings.h"
#include "client/system/clsClientSystem.h"
#include "client/system/frmSetupEnv.h"
#include "client/system/frmVersion.h"
#include "common/CbasCabinet.h"
#include "common/CbasGeneralFiles.h"
#include "common/basCommonFunctionSettings.h"
#include "common/basCommonFunctionTextForms.h"
#include "platform/RecordingProcessLauncher.h"
#include "platform/ScriptedPrompt.h"
#include "platform/TestClock.h"
#include "support/InstalledTexts.h"
#include "support/OpenWindows.h"
#include "support/TemporaryHome.h"

namespace OrvikClient2 {
namespace {

const QString kMenu = QStringLiteral("MENU");

// Takes the place of the real set-up window while it lives. The destructor clears the current
// object and restores no earlier one, so two of these must not overlap. Without one,
// CheckVersionUp opens a real frmSetupEnv.
class SetupRecordingWindows : public ClientSystemWindows {
 public:
  SetupRecordingWindows() { SetCurrent(this); }
  ~SetupRecordingWindows() override { SetCurrent(nullptr); }
  void ShowSetupWindow(QWidget*, const QString& programFolder) override {
    setupFolders << programFolder;
  }
  QStringList setupFolders;
};

class ClientSystemServicesTest : public ::testing::Test {
 protected:
  // The members are built before this body runs, so the home, the texts and the prompt are in
  // place when Init is called.
  ClientSystemServicesTest() {
    clientSystem.Init(nullptr, QStringLiteral("Menu"), true, false, false, false, false, false,
                      false, false);
  }
  // No event loop runs between tests, so objects waiting for deleteLater are destroyed by sending
  // their events by hand.
  void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
  // Makes each of the three conditions hold or fail on its own. The failing values work as long as
  // the running version is not Ver.1.00 and the current language is not ja.
  void SetUpToDate(bool version, bool language, bool printStyles) {
    clsConfigData& settings = *clientSystem.ConfigDataObject();
    settings.setValue(
        kMenu, QStringLiteral("VERSION"),
        version ? Common::basCommonFunction::GetVersionText() : QStringLiteral("Ver.1.00"));
    settings.setValue(kMenu, QStringLiteral("LANGUAGE"),
                      language ? Common::basCommonFunction::GetLanguage() : QStringLiteral("ja"));
    const QString print = LocalFolderSettings().DefaultStyleFolder() + QStringLiteral("/Print");
    if (printStyles)
      QDir().mkpath(print);
    else
      QDir(print).removeRecursively();
  }

  TemporaryHome home;
  InstalledTexts texts;
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt promptScope{prompt};
  clsClientSystem clientSystem{{}, nullptr};
};

TEST_F(ClientSystemServicesTest, VersionUpIsNeededUntilVersionLanguageAndPrintStylesFit) {
  // The first three cases break one condition each, so a check that ignored one of them would be
  // noticed. The last case fits and must open nothing.
  const struct {
    bool version;
    bool language;
    bool printStyles;
  } cases[] = {{false, true, true}, {true, false, true}, {true, true, false}, {true, true, true}};
  SetupRecordingWindows windows;
  for (const auto& c : cases) {
    SetUpToDate(c.version, c.language, c.printStyles);
    windows.setupFolders.clear();
    clientSystem.CheckVersionUp();
    const bool fits = c.version && c.language && c.printStyles;
    EXPECT_EQ(clientSystem.NeedsVersionUp(), !fits);
    EXPECT_EQ(windows.setupFolders.size(), fits ? 0 : 1);
  }
  EXPECT_TRUE(windows.setupFolders.isEmpty());
}

TEST_F(ClientSystemServicesTest, TheSetUpWindowRunsOnTheClientSystemAndRecordsTheVersion) {
  Platform::TestClock clock;
  Platform::ScopedClock clockScope(clock);
  ASSERT_TRUE(texts.InstallStylePackage());
  clientSystem.CheckVersionUp();
  const QList<frmSetupEnv*> windows = TestSupport::OpenWindows<frmSetupEnv>();
  ASSERT_EQ(windows.size(), 1);
  QPointer<frmSetupEnv> window = windows.first();
  // The set-up moves on with the test clock. After two steps it is done and its deletion is
  // pending; the event call below carries that out, which turns the QPointer null.
  clock.Advance(frmSetupEnv::kStepMs);
  clock.Advance(frmSetupEnv::kStepMs);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(clientSystem.ConfigDataObject()->Value(kMenu, QStringLiteral("VERSION")),
            Common::basCommonFunction::GetVersionText());
  EXPECT_TRUE(Common::CbasGeneral::FileExists(LocalFolderSettings().DefaultStyleFolder() +
                                              QStringLiteral("/StartList.xml")))
      << "the default styles were unpacked";
}

TEST_F(ClientSystemServicesTest, UnpackingTheDefaultStylesReplacesTheFolder) {
  const QString folder = LocalFolderSettings().DefaultStyleFolder();
  // QFile::open creates no folders, so the style folder must already exist here. The leftover file
  // tells replacing the folder apart from merging into it.
  QFile stale(folder + QStringLiteral("/stale.xsl"));
  ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
  stale.close();
  ASSERT_TRUE(texts.InstallStylePackage());
  clientSystem.UnpackDefaultStyle();
  EXPECT_FALSE(Common::CbasGeneral::FileExists(folder + QStringLiteral("/stale.xsl")));
  EXPECT_TRUE(Common::CbasGeneral::FileExists(folder + QStringLiteral("/StartList.xml")));
}

TEST_F(ClientSystemServicesTest, OneVersionWindowAtATimeAndTheManualOpensOrSaysWhereItIsExpected) {
  clientSystem.ShowVersionDialog();
  clientSystem.ShowVersionDialog();
  ASSERT_EQ(TestSupport::OpenWindows<frmVersion>().size(), 1);
  EXPECT_EQ(TestSupport::OpenWindows<frmVersion>()[0]->windowTitle(), QStringLiteral("Orvik 2"))
      << "the product, not the program file";
  for (frmVersion* window : TestSupport::OpenWindows<frmVersion>()) window->close();

  Platform::RecordingProcessLauncher launcher;
  Platform::ProcessLauncher::SetCurrent(&launcher);
  // Without the manual a message says where its start page is expected.
  clientSystem.ShowManual();
  EXPECT_TRUE(launcher.Launches().isEmpty());
  ASSERT_EQ(prompt.MessageTexts().size(), 1);
  // Folder() is joined without a slash, so it has to end in a separator. Comparing just the end
  // leaves the wording before the path free.
  EXPECT_TRUE(prompt.MessageTexts()[0].endsWith(texts.Folder() + QStringLiteral("Manual/index.htm")))
      << prompt.MessageTexts()[0].toStdString();
  QDir().mkpath(texts.Folder() + QStringLiteral("Manual"));
  QFile manual(texts.Folder() + QStringLiteral("Manual/index.htm"));
  ASSERT_TRUE(manual.open(QIODevice::WriteOnly));
  manual.close();
  clientSystem.ShowManual();
  Platform::ProcessLauncher::SetCurrent(nullptr);
  EXPECT_EQ(prompt.MessageTexts().size(), 1) << "no message when it opens";
  ASSERT_EQ(launcher.Launches().size(), 1);
  EXPECT_EQ(launcher.Launches()[0].kind, Platform::RecordingProcessLauncher::Kind::Open);
  EXPECT_TRUE(launcher.Launches()[0].target.endsWith(QStringLiteral("Manual/index.htm")));
}

TEST_F(ClientSystemServicesTest, FileDialogsGoThroughThePromptLayer) {
  prompt.QueueFiles({QStringLiteral("/in/start.csv")});
  EXPECT_EQ(clientSystem.ShowOpenDialog(QStringLiteral("Import"), QStringLiteral("CSV|*.csv")),
            QStringLiteral("/in/start.csv"));
  prompt.QueueFiles({QStringLiteral("/out/result.csv")});
  EXPECT_EQ(clientSystem.ShowSaveDialog(QStringLiteral("Export"), QStringLiteral("CSV|*.csv"),
                                        QString(), QString(), true),
            QStringLiteral("/out/result.csv"));
  // The final true passed to ShowSaveDialog switches the overwrite question off, so the recorded
  // flag is its opposite.
  EXPECT_FALSE(prompt.Records().last().files.confirmOverwrite);
}

}  // namespace
}  // namespace OrvikClient2
