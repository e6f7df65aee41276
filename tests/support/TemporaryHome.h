#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QTemporaryDir>
#include <optional>

// Points HOME and the XDG folders at a fresh temporary folder for the life of
// a test, and hides the desktop session bus, so documents, settings and
// secrets never touch the real user's folders or keyring; then puts the
// environment back.
class TemporaryHome {
 public:
  TemporaryHome();
  ~TemporaryHome();
  TemporaryHome(const TemporaryHome&) = delete;
  TemporaryHome& operator=(const TemporaryHome&) = delete;

  QString Path() const { return dir_.path(); }
  QString Documents() const { return Path() + QStringLiteral("/Documents"); }
  QString Config() const { return Path() + QStringLiteral("/.config"); }

 private:
  QTemporaryDir dir_;
  QHash<QByteArray, std::optional<QByteArray>> saved_;
};
