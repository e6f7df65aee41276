#pragma once

#include <QString>
#include <QtGlobal>

// The operating-system services the rest of the system calls directly,
// carried over to this platform: the clock through Platform::Clock, folders
// through Platform::SpecialFolders, documents through Platform::ProcessLauncher
// and the registry as settings files.
namespace Common::CbasWinAPI {

// Where the registry values of a root key live: LocalMachine reads the
// read-only system settings folder, CurrentUser the user's settings folder,
// each as the file "Registry.ini" with the key path as its group.
enum class RootKey { LocalMachine, CurrentUser };

// Shell folder numbers the system uses.
inline constexpr int kDesktopFolder = 0;
inline constexpr int kDocumentsFolder = 5;
inline constexpr int kApplicationDataFolder = 26;

// Result codes of ShellOpen and ShellPrint.
inline constexpr int kShellSuccess = 0;
inline constexpr int kShellFileNotFound = 2;
inline constexpr int kShellPathNotFound = 3;
inline constexpr int kShellFailed = 4;

// Through Platform::SoundPlayer: a sound file plays only when it lies in the
// user's sounds folder; anything else plays nothing.
void PlaySoundFile(const QString& sound);
// 0 the default beep, 0x10 the error icon's, 0x20 the question icon's.
void Beep(int beepType);
// The default beep: a window's answer to a key or a click it refuses.
void DefaultBeep();
// Blocks for the time, rounded to whole milliseconds, through the clock.
void WaitSeconds(float seconds);
int GetMillisecondsOfDay();
// Local offset from UTC in hours, daylight saving included.
float GetTimeZoneHours();

// Vendor, model name and clock of the first processor ("GenuineIntel
// Intel(R) Core(TM) i5 CPU 2400MHz"), from /proc/cpuinfo.
QString GetProcessorName();
QString GetProcessorText();
// "x86 Family f Model m Stepping s" on x86 processors; empty on others.
QString GetProcessorTextNT();
// The class of an x86 processor family level: "386", "486", "Pentium / MMX Pentium", ...
QString GetProcessorClassText();
// The operating system's name and version: "<product> (Version 6.01 Build 0)".
QString GetOSVersionText();

// The temporary folder with a trailing separator.
QString GetTempFolder();
// The desktop (0), documents (5) or application data (26); empty for any other number.
QString GetSpecialFolder(qintptr owner, int folder);
// Opens the file with the desktop's associated program. A file is never run
// itself, even when it may be executed (a page or list written from event
// data could be made so), so the working folder and parameters, which only a
// started program would take, go unused.
int ShellOpen(qintptr owner, const QString& file, const QString& workingFolder,
              const QString& parameters);
// Prints the file on the default printer.
int ShellPrint(qintptr owner, const QString& file, const QString& workingFolder);

void CreateRegistryKey(RootKey root, const QString& keyPath);
void SetRegistryString(RootKey root, const QString& keyPath, const QString& valueName,
                       const QString& text);
// Empty when the key or value is missing or the value holds 1024 bytes or more.
QString GetRegistryString(RootKey root, const QString& keyPath, const QString& valueName);
// 0 when missing.
int GetRegistryDword(RootKey root, const QString& keyPath, const QString& valueName);

}  // namespace Common::CbasWinAPI
