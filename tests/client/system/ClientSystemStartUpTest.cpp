#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "client/system/clsClientSystem.h"
#include "common/basCommonFunctionDebugLog.h"
#include "platform/Clock.h"
#include "platform/TestClock.h"
#include "support/TemporaryHome.h"
#include "client/system/ClientSystemTestSupport.h"

namespace OrvikClient2 {
namespace {

using ClientSystemTest::RecordingClientWindows;
using ClientSystemTest::RecordingFactory;

const QDateTime kStart(QDate(2026, 5, 20), QTime(9, 30));

class ClientSystemStartUpTest : public ::testing::Test {
 protected:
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
  std::unique_ptr<clsClientSystem> owned;
};

TEST_F(ClientSystemStartUpTest, WithTheStartLogoInitializedWaitsOneSecondAfterTheLoadingWindow) {
  clsClientSystem* clientSystem = MakeClientSystem();
  clientSystem->Init(nullptr, QStringLiteral("Test"));

  EXPECT_TRUE(clientSystem->IsInitialized());
  EXPECT_EQ(log, (QStringList{"data debug off", "data init", "chat debug off", "chat init"}));
  EXPECT_EQ(windows.shown, QStringList{"loading shown"});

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

  clientSystem->setDebugMode(true);
  EXPECT_EQ(changes, QList<bool>{true});
  clientSystem->Init(nullptr, QStringLiteral("Test"), true, false, false, false, false, false,
                     false, false);
  EXPECT_EQ(log.mid(0, 4), (QStringList{"data debug on", "data init", "chat debug on", "chat init"}));

  log.clear();
  clientSystem->setDebugMode(false);
  EXPECT_EQ(log, (QStringList{"data debug off", "chat debug off"}));
  EXPECT_EQ(changes, (QList<bool>{true, false}));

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
  EXPECT_EQ(clientSystem->CheckInterceptObjectWindow(QStringLiteral("runner 1")), nullptr);

  QObject otherWindow;
  QObject::connect(clientSystem, &clsClientSystem::ShowObjectWindow,
                   [&otherWindow](const QVariant& objectValue, QObject*& useAnotherForm) {
                     if (objectValue == QStringLiteral("runner 1")) useAnotherForm = &otherWindow;
                   });
  EXPECT_EQ(clientSystem->CheckInterceptObjectWindow(QStringLiteral("runner 1")), &otherWindow);
  EXPECT_EQ(clientSystem->CheckInterceptObjectWindow(QStringLiteral("runner 2")), nullptr);
}

// The start logo clears what earlier runs left in the program's temporary
// folder: items of the day before yesterday or older.
TEST_F(ClientSystemStartUpTest, TheStartLogoClearsOldTemporaryFiles) {
  QTemporaryDir temp;
  const QByteArray savedTemp = qgetenv("TMPDIR");
  qputenv("TMPDIR", QFile::encodeName(temp.path()));
  const QString folder = temp.path() + QStringLiteral("/Orvik2");
  const QDateTime limit(kStart.date().addDays(-2), QTime(0, 0));
  const struct {
    QString name;
    bool isFolder;
    QDateTime changed;
    bool kept;
  } items[] = {
      {"old.tmp", false, limit, false},
      {"new.tmp", false, limit.addSecs(1), true},
      {"oldFolder", true, limit.addDays(-3), false},
      {"newFolder", true, kStart, true},
  };
  for (const auto& item : items) {
    const QString path = folder + u'/' + item.name;
    QString file = path;
    if (item.isFolder) {
      QDir().mkpath(path);
      file = path + QStringLiteral("/inner.txt");
    } else {
      QDir().mkpath(folder);
    }
    QFile handle(file);
    ASSERT_TRUE(handle.open(QIODevice::WriteOnly));
    handle.close();
    ASSERT_TRUE(handle.open(QIODevice::ReadWrite));
    handle.setFileTime(item.changed, QFileDevice::FileModificationTime);
    handle.close();
    if (item.isFolder) {
      // A folder's own time is what counts; set it after its content.
      const QByteArray native = QFile::encodeName(path);
      const qint64 seconds = item.changed.toSecsSinceEpoch();
      const struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
      ASSERT_EQ(utimensat(AT_FDCWD, native.constData(), times, 0), 0);
    }
  }

  MakeClientSystem()->Init(nullptr, QStringLiteral("Test"));
  for (const auto& item : items)
    EXPECT_EQ(QFileInfo::exists(folder + u'/' + item.name), item.kept) << item.name.toStdString();

  if (savedTemp.isEmpty())
    qunsetenv("TMPDIR");
  else
    qputenv("TMPDIR", savedTemp);
}

}  // namespace
}  // namespace OrvikClient2
