#include "platform/SecretStore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <functional>

#include "platform/Clock.h"
#include "platform/FileLock.h"
#include "platform/SpecialFolders.h"

namespace Platform {

namespace {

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
  // The file is only ever replaced whole, so a reader needs no lock.
  const QJsonValue value = ReadSecrets(filePath_).value_or(QJsonObject()).value(name);
  if (!value.isString()) return std::nullopt;
  return value.toString();
}

bool SecretStore::Set(const QString& name, const QString& value) {
  if (keyring_ && keyring_->Write(name, value) == SecretKeyring::Result::Done) {
    // No copy of the secret stays behind in the file.
    RemoveFromFile(filePath_, name);
    return true;
  }
  return ChangeSecrets(filePath_, [&](QJsonObject& secrets) {
    secrets.insert(name, value);
    return true;
  });
}

bool SecretStore::Remove(const QString& name) {
  const bool leftKeyring =
      !keyring_ || keyring_->Remove(name) != SecretKeyring::Result::Unavailable;
  return RemoveFromFile(filePath_, name) && leftKeyring;
}

}  // namespace Platform
