#pragma once

#include "platform/SecretKeyring.h"

namespace QKeychain {
class Job;
}

namespace Platform {

// The desktop keyring (Secret Service or KWallet) through QtKeychain, under
// the service name "Orvik2". The keyring answers asynchronously; each call
// waits for its answer in a local event loop that leaves user input queued,
// since a keyring may first ask the user to unlock it.
class QtKeychainKeyring : public SecretKeyring {
 public:
  Result Read(const QString& name, QString& value) override;
  Result Write(const QString& name, const QString& value) override;
  Result Remove(const QString& name) override;

  // True when the session bus offers a keyring service, running or startable.
  static bool ServiceRuns();

 private:
  static Result Run(QKeychain::Job& job);
};

}  // namespace Platform
