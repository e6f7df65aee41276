/*
 * Plays sounds through a replaceable player and settles which stored names may be played.
 * LocalSoundFile turns a stored value into a resolved path; PlayFile makes no check of its own, so
 * it relies on being given that result.
 */
#include "platform/SoundPlayer.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include "platform/ProcessLauncher.h"
#include "platform/SpecialFolders.h"

namespace Platform {

namespace {

// Beeps through the desktop and plays files with the first sound player
// program found on the path.
class SystemSoundPlayer : public SoundPlayer {
 public:
  void Beep(int /*beepType*/) override { QApplication::beep(); }

  void PlayFile(const QString& path) override {
    // Tried in this order; when none is installed the file is silently not played.
    for (const char* name : {"pw-play", "paplay", "aplay"}) {
      const QString program = QStandardPaths::findExecutable(QString::fromLatin1(name));
      if (program.isEmpty()) continue;
      ProcessLauncher::Current().StartProgram(program, {path}, QString());
      return;
    }
  }
};

SoundPlayer* installedPlayer = nullptr;

}  // namespace

QString SoundPlayer::SoundsFolder() {
  return SpecialFolders::SettingsFolder() + QStringLiteral("/Sounds");
}

QString SoundPlayer::LocalSoundFile(const QString& value) {
  const QString text = value.trimmed();
  if (text.isEmpty()) return QString();
  // Both sides of the prefix check below are resolved, so it also holds when the settings folder
  // is itself a link. A missing folder resolves to an empty string.
  const QString folder = QFileInfo(SoundsFolder()).canonicalFilePath();
  if (folder.isEmpty()) return QString();
  QString path = text;
  path.replace(QLatin1Char('\\'), QLatin1Char('/'));
  const QFileInfo info(QDir(folder).absoluteFilePath(path));
  const QString resolved = info.canonicalFilePath();
  if (resolved.isEmpty() || !QFileInfo(resolved).isFile()) return QString();
  // The added slash keeps out a sibling: "/x/Sounds2/a.wav" starts with "/x/Sounds" but not with
  // "/x/Sounds/".
  if (!resolved.startsWith(folder + QLatin1Char('/'))) return QString();
  return resolved;
}

SoundPlayer& SoundPlayer::Current() {
  if (installedPlayer) return *installedPlayer;
  static SystemSoundPlayer systemPlayer;
  return systemPlayer;
}

void SoundPlayer::SetCurrent(SoundPlayer* player) { installedPlayer = player; }

}  // namespace Platform
