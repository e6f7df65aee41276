/*
 * Checks the start and end of a client system: the order in which components are set up, when
 * Initialized is sent, how debug mode spreads, and what the start logo clears from the temporary
 * folder. Two recording components and the signal handlers append to one shared log, so a single
 * list comparison proves the order across them. Time comes from a test clock that stands still
 * until a test advances it, which makes delays and file ages exact.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "client/system/clsClientSystem.h"
#include "common/basCommonFunctionDebugLog.h"
#include "common/basCommonFunctionSettings.h"
#include "platform/Clock.h"
#include "platform/TestClock.h"
#include "support/TemporaryHome.h"
#include "support/TemporaryTempFolder.h"
#include "client/system/ClientSystemTestSupport.h"

namespace OrvikClient2 {
namespace {

using ClientSystemTest::RecordingClientWindows;
using ClientSystemTest::RecordingFactory;

const QDateTime kStart(QDate(2026, 5, 20), QTime(9, 30));

class ClientSystemStartUpTest : public ::testing::Test {
 protected:
  // The handler reads owned, so owned must be set before Init can send the signal. It logs a
  // different text if IsInitialized is still false at that moment, which makes a wrong order fail
  // the list comparisons.
  clsClientSystem* MakeClientSystem() {
    auto* clientSystem = new clsClientSystem(
        {RecordingFactory(QStringLiteral("data"), log), RecordingFactory(QStringLiteral("chat"), log)},
        nullptr);
    owned.reset(clientSystem);
    QObject::connect(clientSystem, &clsClientSystem::Initialized, [this] {
      log.append(owned->IsInitialized() ? QStringLiteral("Initialized")
                                        : QStringLiteral("Initialized too early"));
    });
    return clientSystem;
  }

  TemporaryHome home;
  Platform::TestClock clock{kStart};
  Platform::ScopedClock scopedClock{clock};
  RecordingClientWindows windows;
  QStringList log;
  // Declared last and so destroyed first, while the log, the windows and the clock it may still
  // use exist.
  std::unique_ptr<clsClientSystem> owned;
};

TEST_F(ClientSystemStartUpTest, WithTheStartLogoInitializedWaitsOneSecondAfterTheLoadingWindow) {
  clsClientSystem* clientSystem = MakeClientSystem();
  clientSystem->Init(nullptr, QStringLiteral("Test"));

  // IsInitialized is already true here although the signal is still held back; a listener that
  // needs the delay must wait for Initialized. Each component learns the debug mode before its own
  // init.
  EXPECT_TRUE(clientSystem->IsInitialized());
  EXPECT_EQ(log, (QStringList{"data debug off", "data init", "chat debug off", "chat init"}));
  EXPECT_EQ(windows.shown, QStringList{"loading shown"});

  // Both sides of the limit: nothing at 999 ms, the signal at 1000 ms.
  clock.Advance(999);
  EXPECT_FALSE(log.contains("Initialized"));
  clock.Advance(1);
  EXPECT_EQ(log.last(), QStringLiteral("Initialized"));
  EXPECT_EQ(windows.shown, (QStringList{"loading shown", "loading closed"}));

  clock.Advance(5000);
  EXPECT_EQ(log.count("Initialized"), 1);
}

TEST_F(ClientSystemStartUpTest, WithoutTheStartLogoInitializedComesBeforeInitReturns) {
  clsClientSystem* clientSystem = MakeClientSystem();
  clientSystem->Init(nullptr, QStringLiteral("Test"), true, false, false, false, false, false,
                     false, false);
  // This marker in the shared log shows that the signal came during Init and not after it.
  log.append(QStringLiteral("Init returned"));

  EXPECT_EQ(log, (QStringList{"data debug off", "data init", "chat debug off", "chat init",
                              "Initialized", "Init returned"}));
  EXPECT_TRUE(windows.shown.isEmpty());
  clock.Advance(5000);
  EXPECT_EQ(log.count("Initialized"), 1);
}

TEST_F(ClientSystemStartUpTest, DebugModeBeforeInitReachesEveryComponentAndTheLog) {
  clsClientSystem* clientSystem = MakeClientSystem();
  QList<bool> changes;
  QObject::connect(clientSystem, &clsClientSystem::DebugModeChanged,
                   [&changes](bool value) { changes.append(value); });

  // The signal goes out at once, but the components get the mode during Init. A later change
  // reaches them directly, in the order of their factories.
  clientSystem->setDebugMode(true);
  EXPECT_EQ(changes, QList<bool>{true});
  clientSystem->Init(nullptr, QStringLiteral("Test"), true, false, false, false, false, false,
                     false, false);
  EXPECT_EQ(log.mid(0, 4), (QStringList{"data debug on", "data init", "chat debug on", "chat init"}));

  log.clear();
  clientSystem->setDebugMode(false);
  EXPECT_EQ(log, (QStringList{"data debug off", "chat debug off"}));
  EXPECT_EQ(changes, (QList<bool>{true, false}));

  // The log file is named after the test clock's day, here 20260520.log. Debug mode was on
  // throughout Init, so both of its lines must be there even though the mode is off by now.
  QFile logFile(Common::basCommonFunction::DebugLogFolder() +
                kStart.toString(QStringLiteral("/yyyyMMdd.log")));
  ASSERT_TRUE(logFile.open(QIODevice::ReadOnly));
  const QString written = QString::fromUtf8(logFile.readAll());
  EXPECT_TRUE(written.contains(QStringLiteral("clsClientSystem.Init Started")));
  EXPECT_TRUE(written.contains(QStringLiteral("clsClientSystem.Init Finished")));
}

TEST_F(ClientSystemStartUpTest, PrepareTerminateEndsTheComponentsBeforeTerminating) {
  clsClientSystem* clientSystem = MakeClientSystem();
  clientSystem->Init(nullptr, QStringLiteral("Test"), true, false, false, false, false, false,
                     false, false);
  QObject::connect(clientSystem, &clsClientSystem::Terminating,
                   [this] { log.append(QStringLiteral("Terminating")); });
  log.clear();
  clientSystem->PrepareTerminate();
  EXPECT_EQ(log, (QStringList{"data terminate", "chat terminate", "Terminating"}));
}

TEST_F(ClientSystemStartUpTest, AListenerMayOfferAnotherWindowForAnObject) {
  clsClientSystem* clientSystem = MakeClientSystem();
  // Works without Init. With no listener, or one that leaves the reference alone, the answer is
  // null; a connection without a context object is direct, so the listener's choice is in place
  // when the call returns.
  EXPECT_EQ(clientSystem->CheckInterceptObjectWindow(QStringLiteral("runner 1")), nullptr);

  QObject otherWindow;
  QObject::connect(clientSystem, &clsClientSystem::ShowObjectWindow,
                   [&otherWindow](const QVariant& objectValue, QObject*& useAnotherForm) {
                     if (objectValue == QStringLiteral("runner 1")) useAnotherForm = &otherWindow;
                   });
  EXPECT_EQ(clientSystem->CheckInterceptObjectWindow(QStringLiteral("runner 1")), &otherWindow);
  EXPECT_EQ(clientSystem->CheckInterceptObjectWindow(QStringLiteral("runner 2")), nullptr);
}

// Sets the last change time of the entry itself, not of a link's target.
void SetOwnTime(const QString& path, const QDateTime& time) {
  const qint64 seconds = time.toSecsSinceEpoch();
  // The two entries are the access and the modification time. Without AT_SYMLINK_NOFOLLOW, the
  // call would change the target of a link.
  const struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW),
            0);
}

void MakeFile(const QString& path) {
  // QFile does not create missing folders, so the parent comes first. A failed ASSERT here leaves
  // this helper but not the calling test.
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile handle(path);
  ASSERT_TRUE(handle.open(QIODevice::WriteOnly));
}

// The start logo clears what earlier runs left in the program's temporary
// folder: items of the day before yesterday or older.
TEST_F(ClientSystemStartUpTest, TheStartLogoClearsOldTemporaryFiles) {
  TemporaryTempFolder temp;
  const QString folder = Common::basCommonFunction::GetAppTempFolder();
  ASSERT_FALSE(folder.isEmpty());
  // Midnight two calendar days back, 57.5 hours before kStart. An item changed exactly then goes,
  // one changed a second later stays.
  const QDateTime limit(kStart.date().addDays(-2), QTime(0, 0));
  const struct {
    QString name;
    bool isFolder;
    QDateTime changed;
    bool kept;
  } items[] = {
      {"old.tmp", false, limit, false},
      {"new.tmp", false, limit.addSecs(1), true},
      {".oldHidden", true, limit, false},
      {"oldFolder", true, limit.addDays(-3), false},
      {"newFolder", true, kStart, true},
  };
  for (const auto& item : items) {
    const QString path = folder + u'/' + item.name;
    MakeFile(item.isFolder ? path + QStringLiteral("/inner.txt") : path);
    // A folder's own time is what counts; set it after its content.
    SetOwnTime(path, item.changed);
  }

  // The files are checked without advancing the clock, so the clearing has to be done by the time
  // Init returns.
  MakeClientSystem()->Init(nullptr, QStringLiteral("Test"));
  for (const auto& item : items)
    EXPECT_EQ(QFileInfo::exists(folder + u'/' + item.name), item.kept) << item.name.toStdString();
}

// Links in the temporary folder are never followed: an old link goes, and
// what it points at stays, even a folder whose own date is old.
TEST_F(ClientSystemStartUpTest, ClearingTheTemporaryFolderNeverFollowsALink) {
  TemporaryTempFolder temp;
  QTemporaryDir outside;
  const QString folder = Common::basCommonFunction::GetAppTempFolder();
  ASSERT_FALSE(folder.isEmpty());
  const QDateTime old(kStart.date().addDays(-5), QTime(0, 0));
  MakeFile(outside.filePath("victims/victim.txt"));
  MakeFile(outside.filePath("victim.txt"));
  // The targets are made old too, so code that followed a link would find them due for deletion.
  SetOwnTime(outside.filePath("victims"), old);
  SetOwnTime(outside.filePath("victim.txt"), old);
  MakeFile(folder + QStringLiteral("/oldFolder/inner.txt"));
  // The link's own time decides: newLink stays although its target is old. The link inside
  // oldFolder covers the deletion of a whole folder, where descending through it would empty
  // victims.
  const struct {
    QString link;
    QString target;
    QDateTime changed;
    bool kept;
  } links[] = {
      {folder + QStringLiteral("/toFolder"), outside.filePath("victims"), old, false},
      {folder + QStringLiteral("/toFile"), outside.filePath("victim.txt"), old, false},
      {folder + QStringLiteral("/newLink"), outside.filePath("victims"), kStart, true},
      {folder + QStringLiteral("/oldFolder/inside"), outside.filePath("victims"), old, false},
  };
  for (const auto& link : links) {
    ASSERT_TRUE(QFile::link(link.target, link.link));
    SetOwnTime(link.link, link.changed);
  }
  // Adding the link inside changed the folder's time, so it is set back only now.
  SetOwnTime(folder + QStringLiteral("/oldFolder"), old);

  MakeClientSystem()->Init(nullptr, QStringLiteral("Test"));
  // isSymLink looks at the entry itself, whereas exists would answer for the target.
  for (const auto& link : links)
    EXPECT_EQ(QFileInfo(link.link).isSymLink(), link.kept) << link.link.toStdString();
  EXPECT_TRUE(QFileInfo::exists(outside.filePath("victims/victim.txt")));
  EXPECT_TRUE(QFileInfo::exists(outside.filePath("victim.txt")));
}

}  // namespace
}  // namespace OrvikClient2
