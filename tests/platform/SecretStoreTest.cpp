#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include "platform/QtKeychainKeyring.h"
#include "platform/SecretStore.h"
#include "platform/TestClock.h"
#include "support/ChildTestProcess.h"
#include "support/TemporaryHome.h"

namespace Platform {
namespace {

const char kChildRoleVariable[] = "ORVIK_SECRET_STORE_CHILD";
constexpr int kSecretsPerWriter = 40;

mode_t ModeOf(const QString& path) {
  struct stat info {};
  return stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 0777 : 0;
}

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A keyring that holds its secrets in memory, or answers that it is unavailable.
class FakeKeyring : public SecretKeyring {
 public:
  Result Read(const QString& name, QString& value) override {
    if (!available) return Result::Unavailable;
    if (!secrets.contains(name)) return Result::NotFound;
    value = secrets.value(name);
    return Result::Done;
  }
  Result Write(const QString& name, const QString& value) override {
    if (!available) return Result::Unavailable;
    secrets.insert(name, value);
    return Result::Done;
  }
  Result Remove(const QString& name) override {
    if (!available) return Result::Unavailable;
    return secrets.remove(name) ? Result::Done : Result::NotFound;
  }

  bool available = true;
  QHash<QString, QString> secrets;
};

TEST(SecretStoreTest, KeepsSecretsInAFileOnlyTheUserCanReadWhenNoKeyringRuns) {
  TemporaryHome home;
  EXPECT_FALSE(QtKeychainKeyring::ServiceRuns());
  EXPECT_EQ(SecretKeyring::Desktop(), nullptr);
  SecretStore store;
  EXPECT_EQ(store.FilePath(), home.Config() + "/Orvik2/secrets.json");
  EXPECT_EQ(store.Get("CONNECT/PASSWORD"), std::nullopt);
  ASSERT_TRUE(store.Set("CONNECT/PASSWORD", QStringLiteral("s3cr\u00e9t")));
  ASSERT_TRUE(store.Set("CLOUD/PASSWORD", QStringLiteral("other")));
  EXPECT_EQ(ModeOf(store.FilePath()), 0600u);

  SecretStore reopened;
  EXPECT_EQ(reopened.Get("CONNECT/PASSWORD"), QStringLiteral("s3cr\u00e9t"));
  ASSERT_TRUE(reopened.Remove("CONNECT/PASSWORD"));
  EXPECT_EQ(store.Get("CONNECT/PASSWORD"), std::nullopt);
  EXPECT_EQ(store.Get("CLOUD/PASSWORD"), QStringLiteral("other"));
  EXPECT_EQ(ModeOf(store.FilePath()), 0600u);
}

TEST(SecretStoreTest, AFolderThatCannotBeMadeFailsTheWrite) {
  QTemporaryDir dir;
  QFile blocker(dir.filePath("blocked"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  SecretStore store(dir.filePath("blocked/Orvik2"));
  EXPECT_FALSE(store.Set("A", "1"));
  EXPECT_EQ(store.Get("A"), std::nullopt);
}

// A damaged file may still hold secrets someone can recover: it is moved
// aside untouched, the change that met it fails, and the next one starts anew.
TEST(SecretStoreTest, ADamagedFileIsSetAsideAndNeverWrittenOver) {
  QTemporaryDir dir;
  TestClock clock(QDateTime(QDate(2026, 5, 17), QTime(9, 41, 5)));
  ScopedClock useClock(clock);
  SecretStore store(dir.path());
  const QByteArray damaged = "{\"CONNECT/PASSWORD\": \"kept\", \"CLOUD:/ev";
  QFile file(store.FilePath());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(damaged);
  file.close();

  EXPECT_EQ(store.Get("CONNECT/PASSWORD"), std::nullopt);
  EXPECT_EQ(FileBytes(store.FilePath()), damaged) << "reading changes nothing";
  EXPECT_FALSE(store.Set("CLOUD/PASSWORD", "new"));
  const QString aside = store.FilePath() + ".damaged-20260517094105";
  EXPECT_EQ(FileBytes(aside), damaged);
  EXPECT_FALSE(QFile::exists(store.FilePath()));

  EXPECT_TRUE(store.Set("CLOUD/PASSWORD", "new"));
  EXPECT_EQ(store.Get("CLOUD/PASSWORD"), QStringLiteral("new"));
  EXPECT_EQ(FileBytes(aside), damaged);
}

TEST(SecretStoreTest, TwoProcessesChangingTheFileAtOnceKeepEverySecret) {
  TemporaryHome home;
  auto first = StartChildTest(kChildRoleVariable, "1", "SecretStoreChildProcess.Run");
  auto second = StartChildTest(kChildRoleVariable, "2", "SecretStoreChildProcess.Run");
  ExpectChildFinishedWell(*first);
  ExpectChildFinishedWell(*second);
  SecretStore store;
  for (const char* writer : {"1", "2"}) {
    for (int i = 0; i < kSecretsPerWriter; ++i)
      EXPECT_EQ(store.Get(QStringLiteral("W%1/%2").arg(writer).arg(i)),
                QStringLiteral("secret %1").arg(i));
  }
}

// Work done in a child process started by the test above; skipped otherwise.
TEST(SecretStoreChildProcess, Run) {
  const QString role = qEnvironmentVariable(kChildRoleVariable);
  if (role.isEmpty()) GTEST_SKIP() << "runs only as a child of the secret store tests";
  SecretStore store;
  for (int i = 0; i < kSecretsPerWriter; ++i)
    ASSERT_TRUE(store.Set(QStringLiteral("W%1/%2").arg(role).arg(i),
                          QStringLiteral("secret %1").arg(i)));
}

TEST(SecretStoreTest, TheKeyringHoldsSecretsAndTheFileIsTheFallback) {
  QTemporaryDir dir;
  auto keyring = std::make_shared<FakeKeyring>();
  SecretStore store(dir.path(), keyring);
  const SecretStore fileAlone(dir.path());

  // Saved while no keyring answered: the file holds it, and it is found.
  keyring->available = false;
  ASSERT_TRUE(store.Set("CONNECT/PASSWORD", "from file"));
  EXPECT_EQ(fileAlone.Get("CONNECT/PASSWORD"), QStringLiteral("from file"));
  keyring->available = true;
  EXPECT_EQ(store.Get("CONNECT/PASSWORD"), QStringLiteral("from file"));

  // Saved again with the keyring: the keyring holds it, the file no copy.
  ASSERT_TRUE(store.Set("CONNECT/PASSWORD", "in keyring"));
  EXPECT_EQ(keyring->secrets.value("CONNECT/PASSWORD"), QStringLiteral("in keyring"));
  EXPECT_EQ(fileAlone.Get("CONNECT/PASSWORD"), std::nullopt);
  EXPECT_FALSE(FileBytes(store.FilePath()).contains("from file"));
  EXPECT_EQ(store.Get("CONNECT/PASSWORD"), QStringLiteral("in keyring"));

  ASSERT_TRUE(store.Remove("CONNECT/PASSWORD"));
  EXPECT_TRUE(keyring->secrets.isEmpty());
  EXPECT_EQ(store.Get("CONNECT/PASSWORD"), std::nullopt);
}

}  // namespace
}  // namespace Platform
