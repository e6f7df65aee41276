#include "platform/SecretStore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QSaveFile>
#include <QSet>
#include <functional>

#include "platform/Clock.h"
#include "platform/FileLock.h"
#include "platform/Prompt.h"
#include "platform/SpecialFolders.h"

namespace Platform {

namespace {

// The secrets kept by this process while no keyring answers, by store file
// and name; they end with the process.
class ProcessSecrets {
 public:
  static ProcessSecrets& Instance() {
    static ProcessSecrets secrets;
    return secrets;
  }
  std::optional<QString> Get(const QString& file, const QString& name) {
    const QMutexLocker lock(&mutex_);
    const auto found = secrets_.constFind(Key(file, name));
    if (found == secrets_.constEnd()) return std::nullopt;
    return *found;
  }
  void Set(const QString& file, const QString& name, const QString& value) {
    const QMutexLocker lock(&mutex_);
    secrets_.insert(Key(file, name), value);
  }
  void Remove(const QString& file, const QString& name) {
    const QMutexLocker lock(&mutex_);
    secrets_.remove(Key(file, name));
  }
  // True the first time the user is told about `what` of this store.
  bool FirstTelling(const QString& file, const QString& what) {
    const QMutexLocker lock(&mutex_);
    const QString key = Key(file, what);
    if (told_.contains(key)) return false;
    told_.insert(key);
    return true;
  }

 private:
  static QString Key(const QString& file, const QString& name) {
    return file + QLatin1Char('\n') + name;
  }
  QMutex mutex_;
  QHash<QString, QString> secrets_;
  QSet<QString> told_;
};

// A secret is changed seldom and should not be lost to a busy moment, so a
// change waits longer for the lock than a settings write does.
constexpr int kLockWaitMilliseconds = 5000;

// The secrets of the file, or none when the file holds something that does
// not parse as them. A missing or empty file holds no secrets.
std::optional<QJsonObject> ReadSecrets(const QString& path) {
  QFile file(path);
  if (!file.exists()) return QJsonObject();
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.readAll();
  if (bytes.isEmpty()) return QJsonObject();
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
  return document.object();
}

bool WriteSecrets(const QString& path, const QJsonObject& secrets) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
  // Restrict the new file before a single secret is written into it.
  if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) return false;
  const QByteArray bytes = QJsonDocument(secrets).toJson();
  if (file.write(bytes) != bytes.size()) return false;
  return file.commit();
}

// Moves a damaged file out of the way, under a name no other file has.
void SetAside(const QString& path) {
  const QString stamp =
      Clock::Current().CurrentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"));
  QString aside = path + QStringLiteral(".damaged-") + stamp;
  for (int n = 2; QFileInfo::exists(aside); ++n)
    aside = path + QStringLiteral(".damaged-") + stamp + QLatin1Char('-') + QString::number(n);
  QFile::rename(path, aside);
}

// Reads, changes and writes the file as one step against other processes.
bool ChangeSecrets(const QString& path, const std::function<bool(QJsonObject&)>& change) {
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
  const FileLock lock(path, FileLock::Mode::Exclusive, kLockWaitMilliseconds);
  if (!lock.CanProceed()) return false;
  std::optional<QJsonObject> secrets = ReadSecrets(path);
  if (!secrets) {
    SetAside(path);
    return false;
  }
  if (!change(*secrets)) return true;
  return WriteSecrets(path, *secrets);
}

bool RemoveFromFile(const QString& path, const QString& name) {
  if (!QFileInfo::exists(path)) return true;
  return ChangeSecrets(path, [&name](QJsonObject& secrets) {
    if (!secrets.contains(name)) return false;
    secrets.remove(name);
    return true;
  });
}

}  // namespace

SecretStore::SecretStore(const QString& folder)
    : SecretStore(folder, folder.isEmpty() ? SecretKeyring::Desktop() : nullptr) {}

SecretStore::SecretStore(const QString& folder, std::shared_ptr<SecretKeyring> keyring)
    : filePath_((folder.isEmpty() ? SpecialFolders::SettingsFolder() : folder) +
                QStringLiteral("/secrets.json")),
      keyring_(std::move(keyring)) {}

std::optional<QString> SecretStore::Get(const QString& name) const {
  if (keyring_) {
    QString value;
    if (keyring_->Read(name, value) == SecretKeyring::Result::Done) return value;
  }
  if (std::optional<QString> value = ProcessSecrets::Instance().Get(filePath_, name)) return value;
  // The file is only ever replaced whole, so a reader needs no lock.
  const QJsonValue value = ReadSecrets(filePath_).value_or(QJsonObject()).value(name);
  if (!value.isString()) return std::nullopt;
  return value.toString();
}

SecretStore::Kept SecretStore::Keep(const QString& name, const QString& value) {
  if (keyring_ && keyring_->Write(name, value) == SecretKeyring::Result::Done) {
    ProcessSecrets::Instance().Remove(filePath_, name);
    // No copy of the secret stays behind in the file.
    RemoveFromFile(filePath_, name);
    return Kept::Lasting;
  }
  ProcessSecrets::Instance().Set(filePath_, name, value);
  // An older value in clear goes; the file is only an earlier version's.
  RemoveFromFile(filePath_, name);
  return Kept::UntilExit;
}

bool SecretStore::Remove(const QString& name) {
  const bool leftKeyring =
      !keyring_ || keyring_->Remove(name) != SecretKeyring::Result::Unavailable;
  ProcessSecrets::Instance().Remove(filePath_, name);
  return RemoveFromFile(filePath_, name) && leftKeyring;
}

void SecretStore::TellWhenKeptUntilExit(Kept kept, const QString& what) const {
  if (kept != Kept::UntilExit || !ProcessSecrets::Instance().FirstTelling(filePath_, what)) return;
  Prompt::Current().ShowMessage(
      {what + QStringLiteral(" is kept only until this program ends: no keyring of the desktop "
                             "answers, and it is never written to a file in clear. You will be "
                             "asked for it again at the next start."),
       QString(), Prompt::Buttons::Ok, Prompt::Icon::Information});
}

}  // namespace Platform
