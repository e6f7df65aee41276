#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "platform/QtKeychainKeyring.h"
#include "platform/ScriptedPrompt.h"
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

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// Without a keyring a secret is kept by this process alone: no file holds it,
// another process does not find it.
TEST(SecretStoreTest, WithoutAKeyringASecretIsKeptByThisProcessAloneAndNeverWritten) {
  TemporaryHome home;
  EXPECT_FALSE(QtKeychainKeyring::ServiceRuns());
  EXPECT_EQ(SecretKeyring::Desktop(), nullptr);
  SecretStore store;
  EXPECT_EQ(store.FilePath(), home.Config() + "/Orvik2/secrets.json");
  EXPECT_EQ(store.Get("CONNECT/PASSWORD"), std::nullopt);
  EXPECT_EQ(store.Keep("CONNECT/PASSWORD", QStringLiteral("s3cr\u00e9t")), SecretStore::Kept::UntilExit);
  ASSERT_TRUE(store.Set("CLOUD/PASSWORD", QStringLiteral("other")));
  EXPECT_FALSE(QFile::exists(store.FilePath()));
  EXPECT_FALSE(QFile::exists(home.Config() + "/Orvik2")) << "nothing written at all";

  SecretStore reopened;
  EXPECT_EQ(reopened.Get("CONNECT/PASSWORD"), QStringLiteral("s3cr\u00e9t"));
  auto child = StartChildTest(kChildRoleVariable, "look", "SecretStoreChildProcess.Run");
  ExpectChildFinishedWell(*child);

  ASSERT_TRUE(reopened.Remove("CONNECT/PASSWORD"));
  EXPECT_EQ(store.Get("CONNECT/PASSWORD"), std::nullopt);
  EXPECT_EQ(store.Get("CLOUD/PASSWORD"), QStringLiteral("other"));
  // A store of another folder is another store.
  QTemporaryDir other;
  EXPECT_EQ(SecretStore(other.path()).Get("CLOUD/PASSWORD"), std::nullopt);
}

// An earlier version's file in clear: its secrets are still found, and each
// leaves the file once kept anew, while two processes change it side by side.
TEST(SecretStoreTest, AnEarlierFileInClearGivesUpEachSecretKeptAnew) {
  TemporaryHome home;
  SecretStore store;
  QJsonObject earlier{{"KEEP/ME", "untouched"}};
  for (const char* writer : {"1", "2"})
    for (int i = 0; i < kSecretsPerWriter; ++i)
      earlier.insert(QStringLiteral("W%1/%2").arg(writer).arg(i), QStringLiteral("old %1").arg(i));
  ASSERT_TRUE(QDir().mkpath(QFileInfo(store.FilePath()).path()));
  WriteFile(store.FilePath(), QJsonDocument(earlier).toJson());
  EXPECT_EQ(store.Get("W1/3"), QStringLiteral("old 3"));

  auto first = StartChildTest(kChildRoleVariable, "1", "SecretStoreChildProcess.Run");
  auto second = StartChildTest(kChildRoleVariable, "2", "SecretStoreChildProcess.Run");
  ExpectChildFinishedWell(*first);
  ExpectChildFinishedWell(*second);
  const QJsonObject left = QJsonDocument::fromJson(FileBytes(store.FilePath())).object();
  EXPECT_EQ(left, (QJsonObject{{"KEEP/ME", "untouched"}}));
  EXPECT_EQ(ModeOf(store.FilePath()), 0600u);
  EXPECT_EQ(store.Get("W2/7"), std::nullopt) << "kept by the child alone";
}

// Work done in a child process started by the tests above; skipped otherwise.
TEST(SecretStoreChildProcess, Run) {
  const QString role = qEnvironmentVariable(kChildRoleVariable);
  if (role.isEmpty()) GTEST_SKIP() << "runs only as a child of the secret store tests";
  SecretStore store;
  if (role == QLatin1String("look")) {
    EXPECT_EQ(store.Get("CONNECT/PASSWORD"), std::nullopt);
    return;
  }
  for (int i = 0; i < kSecretsPerWriter; ++i)
    ASSERT_TRUE(store.Set(QStringLiteral("W%1/%2").arg(role).arg(i),
                          QStringLiteral("secret %1").arg(i)));
}

// A damaged file may still hold secrets someone can recover: it is moved
// aside untouched, and the secret is kept all the same.
TEST(SecretStoreTest, ADamagedFileIsSetAsideAndNeverWrittenOver) {
  QTemporaryDir dir;
  TestClock clock(QDateTime(QDate(2026, 5, 17), QTime(9, 41, 5)));
  ScopedClock useClock(clock);
  SecretStore store(dir.path());
  const QByteArray damaged = "{\"CONNECT/PASSWORD\": \"kept\", \"CLOUD:/ev";
  WriteFile(store.FilePath(), damaged);

  EXPECT_EQ(store.Get("CONNECT/PASSWORD"), std::nullopt);
  EXPECT_EQ(FileBytes(store.FilePath()), damaged) << "reading changes nothing";
  EXPECT_TRUE(store.Set("CLOUD/PASSWORD", "new"));
  EXPECT_EQ(FileBytes(store.FilePath() + ".damaged-20260517094105"), damaged);
  EXPECT_FALSE(QFile::exists(store.FilePath()));
  EXPECT_EQ(store.Get("CLOUD/PASSWORD"), QStringLiteral("new"));
}

TEST(SecretStoreTest, TheKeyringHoldsSecretsThatOutlastTheProcess) {
  QTemporaryDir dir;
  auto keyring = std::make_shared<FakeKeyring>();
  SecretStore store(dir.path(), keyring);

  // Kept while no keyring answered: this process holds it, no file does.
  keyring->available = false;
  EXPECT_EQ(store.Keep("CONNECT/PASSWORD", "until exit"), SecretStore::Kept::UntilExit);
  EXPECT_FALSE(QFile::exists(store.FilePath()));
  keyring->available = true;
  EXPECT_EQ(store.Get("CONNECT/PASSWORD"), QStringLiteral("until exit"));

  // Kept again with the keyring: the keyring holds it, and nothing else.
  EXPECT_EQ(store.Keep("CONNECT/PASSWORD", "in keyring"), SecretStore::Kept::Lasting);
  EXPECT_EQ(keyring->secrets.value("CONNECT/PASSWORD"), QStringLiteral("in keyring"));
  keyring->secrets.clear();
  EXPECT_EQ(store.Get("CONNECT/PASSWORD"), std::nullopt);
  ASSERT_TRUE(store.Set("CONNECT/PASSWORD", "in keyring"));

  ASSERT_TRUE(store.Remove("CONNECT/PASSWORD"));
  EXPECT_TRUE(keyring->secrets.isEmpty());
  EXPECT_EQ(store.Get("CONNECT/PASSWORD"), std::nullopt);
}

// The user hears once for each kind of secret that it will be asked again.
TEST(SecretStoreTest, TheUserIsToldOnceWhenASecretIsKeptUntilExit) {
  QTemporaryDir dir;
  const SecretStore store(dir.path());
  ScriptedPrompt prompt;
  ScopedPrompt usePrompt(prompt);
  store.TellWhenKeptUntilExit(SecretStore::Kept::Lasting, "The test secret");
  EXPECT_TRUE(prompt.Records().isEmpty());
  prompt.QueueAnswer(Prompt::Answer::Ok);
  store.TellWhenKeptUntilExit(SecretStore::Kept::UntilExit, "The test secret");
  SecretStore(dir.path()).TellWhenKeptUntilExit(SecretStore::Kept::UntilExit, "The test secret");
  ASSERT_EQ(prompt.MessageTexts().size(), 1);
  EXPECT_TRUE(prompt.MessageTexts().first().startsWith("The test secret is kept only until"));
  EXPECT_EQ(prompt.UnscriptedCount(), 0);
}

}  // namespace
}  // namespace Platform
