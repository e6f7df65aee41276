#include "platform/QtKeychainKeyring.h"

#include <qt6keychain/keychain.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QEventLoop>

namespace Platform {

namespace {

const QString kService = QStringLiteral("Orvik2");

}  // namespace

std::shared_ptr<SecretKeyring> SecretKeyring::Desktop() {
  if (!QtKeychainKeyring::ServiceRuns()) return nullptr;
  return std::make_shared<QtKeychainKeyring>();
}

bool QtKeychainKeyring::ServiceRuns() {
  // Without a session bus address there is no desktop session to ask.
  if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return false;
  const QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
  if (bus == nullptr) return false;
  const QStringList registered = bus->registeredServiceNames().value();
  const QStringList startable = bus->activatableServiceNames().value();
  for (const char* service :
       {"org.freedesktop.secrets", "org.kde.kwalletd6", "org.kde.kwalletd5", "org.kde.kwalletd"}) {
    const QString name = QString::fromLatin1(service);
    if (registered.contains(name) || startable.contains(name)) return true;
  }
  return false;
}

SecretKeyring::Result QtKeychainKeyring::Run(QKeychain::Job& job) {
  job.setAutoDelete(false);
  job.setInsecureFallback(false);
  QEventLoop loop;
  bool finished = false;
  QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
    finished = true;
    loop.quit();
  });
  job.start();
  if (!finished) loop.exec(QEventLoop::ExcludeUserInputEvents);
  switch (job.error()) {
    case QKeychain::NoError:
      return Result::Done;
    case QKeychain::EntryNotFound:
      return Result::NotFound;
    default:
      return Result::Unavailable;
  }
}

SecretKeyring::Result QtKeychainKeyring::Read(const QString& name, QString& value) {
  QKeychain::ReadPasswordJob job(kService);
  job.setKey(name);
  const Result result = Run(job);
  if (result == Result::Done) value = job.textData();
  return result;
}

SecretKeyring::Result QtKeychainKeyring::Write(const QString& name, const QString& value) {
  QKeychain::WritePasswordJob job(kService);
  job.setKey(name);
  job.setTextData(value);
  return Run(job);
}

SecretKeyring::Result QtKeychainKeyring::Remove(const QString& name) {
  QKeychain::DeletePasswordJob job(kService);
  job.setKey(name);
  return Run(job);
}

}  // namespace Platform
