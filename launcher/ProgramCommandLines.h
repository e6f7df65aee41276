#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace OrvikMenu2 {

// A program to start: its full path and its arguments, each one argument of
// its own (never one text through a shell).
struct ProgramStart {
  QString program;
  QStringList arguments;

  bool operator==(const ProgramStart&) const = default;
};

// The program file of a program of the system in the program folder
// ("OrvikScreen2"; with ".exe" where the platform needs it).
QString ProgramPath(const QString& programFolder, const QString& programName);

// The start menu's six entries, top to bottom.
struct MenuEntry {
  const char* titleKey;
  const char* descriptionKey;
  const char* programName;
  const char* modeSwitch;  // empty for none
  bool closesMenu;
};
inline constexpr int kMenuEntryCount = 6;
const MenuEntry& MenuEntryAt(int index);

// The command line of start menu entry `index` (0 to 5): its program, its
// switch, then the launcher's own arguments unchanged. Nothing for another index.
std::optional<ProgramStart> MenuCommandLine(int index, const QString& programFolder,
                                            const QStringList& launcherArguments);

// The other-programs list's entries in list order.
struct OtherProgramEntry {
  const char* textKey;
  const char* programName;
  const char* modeSwitch;
};
const QList<OtherProgramEntry>& OtherProgramEntries();

// The command line of an entry: its program, its switch, and "/a:" with the
// host the list itself was told to connect to (`autoConnectHost`, empty for none).
ProgramStart OtherProgramCommandLine(const OtherProgramEntry& entry, const QString& programFolder,
                                     const QString& autoConnectHost);

// The server console's launch buttons (0: operator main window, 2: other
// programs): the launcher in that mode, " /d" in debug mode, and while the
// console is connected the switch that joins it here: "/a:localhost", with
// ":" and the listener port when that is not the default port.
std::optional<ProgramStart> ServerLaunchCommandLine(int index, const QString& programFolder,
                                                    bool debugMode, bool connected,
                                                    qint32 listenerPort, qint32 defaultPort);

// Starts the program in its own folder with a normal window, without
// waiting for it; false when it could not be started.
bool StartProgram(const ProgramStart& start);

}  // namespace OrvikMenu2
