#pragma once

#include <QString>
#include <memory>

namespace Platform {

// A keyring of the desktop that keeps the user's secrets by name.
class SecretKeyring {
 public:
  enum class Result {
    Done,
    NotFound,
    // No keyring answered, or it refused: the secret store falls back to its file.
    Unavailable,
  };

  virtual ~SecretKeyring() = default;
  virtual Result Read(const QString& name, QString& value) = 0;
  virtual Result Write(const QString& name, const QString& value) = 0;
  virtual Result Remove(const QString& name) = 0;

  // The keyring of the user's desktop session (through QtKeychain); none when
  // no keyring service runs on the session bus.
  static std::shared_ptr<SecretKeyring> Desktop();
};

}  // namespace Platform
