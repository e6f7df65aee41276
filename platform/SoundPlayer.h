#pragma once

#include <QString>

namespace Platform {

// The computer's sounds: the desktop's beeps and sound files played without
// waiting. Only files of the user's own sounds folder are ever played, and a
// file goes to the player program as an argument, never through a shell, so
// a name that another computer stored cannot make this one run or open
// anything else. Tests install a recording player instead.
class SoundPlayer {
 public:
  // The beeps the system gives: the default one and the message beeps of the
  // error icon (0x10) and of the question icon (0x20).
  static constexpr int kDefaultBeep = 0;
  static constexpr int kErrorBeep = 0x10;
  static constexpr int kQuestionBeep = 0x20;

  virtual ~SoundPlayer() = default;
  virtual void Beep(int beepType) = 0;
  // Starts playing a file that LocalSoundFile accepted; failures are ignored.
  virtual void PlayFile(const QString& path) = 0;

  // The user's sounds folder: "Sounds" in the program's settings folder.
  static QString SoundsFolder();
  // The file a stored sound value names, as a resolved path inside the
  // sounds folder: a bare name is looked up there, a path must lead there
  // once links and ".." are resolved. Empty when it names no file there.
  static QString LocalSoundFile(const QString& value);

  // The player of the program: the system's unless a test installed another.
  static SoundPlayer& Current();
  // Installs `player` (nullptr: back to the system's). The caller keeps ownership.
  static void SetCurrent(SoundPlayer* player);
};

}  // namespace Platform
