#include "platform/SecretStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include "platform/SpecialFolders.h"

namespace Platform {

namespace {

QJsonObject ReadSecrets(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QJsonDocument::fromJson(file.readAll()).object();
}

bool WriteSecrets(const QString& path, const QJsonObject& secrets) {
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  // Restrict the new file before a single secret is written into it.
  if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) return false;
  const QByteArray bytes = QJsonDocument(secrets).toJson();
  if (file.write(bytes) != bytes.size()) return false;
  return file.commit();
}

}  // namespace

SecretStore::SecretStore(const QString& folder)
    : filePath_((folder.isEmpty() ? SpecialFolders::SettingsFolder() : folder) +
                QStringLiteral("/secrets.json")) {}

std::optional<QString> SecretStore::Get(const QString& name) const {
  const QJsonValue value = ReadSecrets(filePath_).value(name);
  if (!value.isString()) return std::nullopt;
  return value.toString();
}

bool SecretStore::Set(const QString& name, const QString& value) {
  QJsonObject secrets = ReadSecrets(filePath_);
  secrets.insert(name, value);
  return WriteSecrets(filePath_, secrets);
}

bool SecretStore::Remove(const QString& name) {
  QJsonObject secrets = ReadSecrets(filePath_);
  if (!secrets.contains(name)) return true;
  secrets.remove(name);
  return WriteSecrets(filePath_, secrets);
}

}  // namespace Platform
