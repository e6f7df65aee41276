#pragma once

#include <QString>
#include <QStringList>

namespace OrvikMenu2 {

// The window the launcher opens: one mode a process.
enum class LauncherMode {
  Menu,
  OtherMenu,
  Server,
  Main,
  ExportTimer,
  Import,
  Reproduce,
  Transmitter,
  Config,
  Install,
};

// The launcher's own reading of its command line: the mode switch
// ("/pgmd:" or "-pgmd:" in lower case, then the mode; the last such piece
// counts) and the other pieces, which only the install mode reads. Windows
// read their options from the process's arguments through clsCommandLine, to
// which the switch means nothing.
struct LauncherCommandLine {
  // Upper-cased (ASCII letters only); empty without a switch.
  QString Mode;
  // The other pieces joined by single blanks, trimmed.
  QString ProgramArguments;

  // `pieces`: the process's arguments after the program name; empty pieces
  // count for nothing.
  static LauncherCommandLine Parse(const QStringList& pieces);
  // The window of the mode: the start menu for an empty or unknown mode.
  LauncherMode WindowMode() const;
};

}  // namespace OrvikMenu2
