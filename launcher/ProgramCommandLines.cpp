/*
 * Turns menu choices into a program path with arguments, and starts the result. Two tables link
 * caption keys to programs and mode switches, and three functions build a ProgramStart from an
 * entry or index plus the caller's extra arguments. Building is separate from starting: nothing
 * runs until a ProgramStart is passed to StartProgram.
 */
#include "launcher/ProgramCommandLines.h"

#include <QFileInfo>

#include "common/CbasGeneralFiles.h"
#include "platform/ProcessLauncher.h"

namespace OrvikMenu2 {

namespace {

// The position in this table is the index that MenuEntryAt and MenuCommandLine take, so reordering
// rows changes what an index starts. An empty mode switch means that the program is started
// without one.
constexpr MenuEntry kMenuEntries[kMenuEntryCount] = {
    {"RES_MENU_SERVER", "RES_MENU_MESSAGE_NETWORK_MANAGER", "OrvikMenu2", "/pgmd:server", true},
    {"RES_MENU_MAIN_WINDOW", "RES_MENU_MESSAGE_MAIN_WINDOW", "OrvikMenu2", "/pgmd:main", true},
    {"RES_MENU_OTHER", "RES_MENU_MESSAGE_OTHER", "OrvikMenu2", "/pgmd:othermenu", false},
    {"RES_MENU_EVENT_MANAGER", "RES_MENU_MESSAGE_EVENT_MANAGER", "OrvikEventManager2", "", false},
    {"RES_MENU_CONFIGURATION", "RES_MENU_MESSAGE_CONFIG", "OrvikMenu2", "/pgmd:config", false},
    {"RES_MENU_OPTION", "RES_MENU_MESSAGE_OPTION", "OrvikMenu2", "/pgmd:install", false},
};

}  // namespace

QString ProgramPath(const QString& programFolder, const QString& programName) {
#ifdef Q_OS_WIN
  return Common::CbasGeneral::AddPathSeparator(programFolder) + programName +
         QStringLiteral(".exe");
#else
  return Common::CbasGeneral::AddPathSeparator(programFolder) + programName;
#endif
}

// The index is not checked here, unlike in MenuCommandLine; the caller must pass 0 to
// kMenuEntryCount - 1.
const MenuEntry& MenuEntryAt(int index) {
  return kMenuEntries[index];
}

std::optional<ProgramStart> MenuCommandLine(int index, const QString& programFolder,
                                            const QStringList& launcherArguments) {
  if (index < 0 || index >= kMenuEntryCount) return std::nullopt;
  const MenuEntry& entry = kMenuEntries[index];
  ProgramStart start{ProgramPath(programFolder, QString::fromLatin1(entry.programName)), {}};
  // An empty switch is left out rather than passed as an empty argument. Index 0 with the launcher
  // argument "/d" gives "/pgmd:server" "/d", while index 3 gives "/d" alone.
  if (*entry.modeSwitch != '\0') start.arguments << QString::fromLatin1(entry.modeSwitch);
  start.arguments << launcherArguments;
  return start;
}

const QList<OtherProgramEntry>& OtherProgramEntries() {
  // Built on the first call and kept for the program's life, so the returned reference stays
  // valid.
  static const QList<OtherProgramEntry> kEntries = {
      {"RES_MENU_TRANSMITTER", "OrvikMenu2", "/pgmd:transmitter"},
      {"RES_MENU_ONLINE_BRIDGE_CLIENT", "OrvikOnlineBridgeClient2", ""},
      {"RES_MENU_MANUAL_INTERMEDIATE_CLIENT", "OrvikIntermediateClient2", ""},
      {"RES_MENU_EXPORT_TIMER", "OrvikMenu2", "/pgmd:exporttimer"},
      {"RES_MENU_REPRODUCE", "OrvikMenu2", "/pgmd:reproduce"},
      {"RES_MENU_SCREEN", "OrvikScreen2", "/pgmd:screen"},
      {"RES_MENU_SCREEN_CONTROLLER", "OrvikScreen2", "/pgmd:control"},
      {"RES_MENU_LAP_FILE_IMPORT", "OrvikMenu2", "/pgmd:import"},
      {"RES_MENU_FORK_RELAY_VIEWER", "OrvikForkRelay2", ""},
      {"RES_MENU_SCORE_VIEWER", "OrvikScore2", ""},
      {"RES_MENU_IC_RELAY_ORDER", "OrvikICMiddleRelay2", "/pgmd:relayorder"},
  };
  return kEntries;
}

ProgramStart OtherProgramCommandLine(const OtherProgramEntry& entry, const QString& programFolder,
                                     const QString& autoConnectHost) {
  ProgramStart start{ProgramPath(programFolder, QString::fromLatin1(entry.programName)), {}};
  if (*entry.modeSwitch != '\0') start.arguments << QString::fromLatin1(entry.modeSwitch);
  // Host "pc1" becomes "/a:pc1"; with an empty host the argument is omitted.
  if (!autoConnectHost.isEmpty()) start.arguments << QStringLiteral("/a:") + autoConnectHost;
  return start;
}

std::optional<ProgramStart> ServerLaunchCommandLine(int index, const QString& programFolder,
                                                    bool debugMode, bool connected,
                                                    qint32 listenerPort, qint32 defaultPort) {
  // These indexes are not those of kMenuEntries throughout: 0 starts the main window here, but the
  // server there. 2 is the other menu in both, and any other index gives no command.
  if (index != 0 && index != 2) return std::nullopt;
  ProgramStart start{
      ProgramPath(programFolder, QStringLiteral("OrvikMenu2")),
      {index == 0 ? QStringLiteral("/pgmd:main") : QStringLiteral("/pgmd:othermenu")}};
  if (debugMode) start.arguments << QStringLiteral("/d");
  if (connected) {
    // The port is added only when it differs from the default. With a default of 5000, listening
    // on 5000 gives "/a:localhost" and on 5001 gives "/a:localhost:5001". Without a connection no
    // address is passed at all.
    start.arguments << (listenerPort == defaultPort
                            ? QStringLiteral("/a:localhost")
                            : QStringLiteral("/a:localhost:") + QString::number(listenerPort));
  }
  return start;
}

bool StartProgram(const ProgramStart& start) {
  // The third argument is the folder part of the program's own path.
  return Platform::ProcessLauncher::Current().StartProgram(start.program, start.arguments,
                                                           QFileInfo(start.program).path());
}

}  // namespace OrvikMenu2
