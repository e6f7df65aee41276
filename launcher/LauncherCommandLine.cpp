/*
 * Splits the launcher's arguments into a mode and the remaining text, and looks the mode up in a
 * fixed table.
 */
#include "launcher/LauncherCommandLine.h"

#include "common/CbasGeneralText.h"

namespace OrvikMenu2 {

namespace {

// The length of both spellings of the switch, which must stay equal: from "/pgmd:server" Parse
// cuts 6 characters and stores "SERVER".
constexpr int kSwitchLength = 6;

bool IsModeSwitch(const QString& piece) {
  return piece.startsWith(QStringLiteral("/pgmd:")) || piece.startsWith(QStringLiteral("-pgmd:"));
}

}  // namespace

LauncherCommandLine LauncherCommandLine::Parse(const QStringList& pieces) {
  LauncherCommandLine commandLine;
  QStringList others;
  for (const QString& piece : pieces) {
    if (piece.isEmpty()) continue;
    // A bare "/pgmd:" also counts and resets Mode to empty.
    if (IsModeSwitch(piece))
      commandLine.Mode = Common::CbasGeneral::UpperCaseAscii(piece.mid(kSwitchLength));
    else
      others << piece;
  }
  commandLine.ProgramArguments = others.join(QLatin1Char(' ')).trimmed();
  return commandLine;
}

LauncherMode LauncherCommandLine::WindowMode() const {
  // The names are in capitals because Mode is upper-cased and the comparison is exact.
  static const struct {
    const char* name;
    LauncherMode mode;
  } kModes[] = {
      {"OTHERMENU", LauncherMode::OtherMenu},
      {"SERVER", LauncherMode::Server},
      {"MAIN", LauncherMode::Main},
      {"EXPORTTIMER", LauncherMode::ExportTimer},
      {"IMPORT", LauncherMode::Import},
      {"REPRODUCE", LauncherMode::Reproduce},
      {"TRANSMITTER", LauncherMode::Transmitter},
      {"CONFIG", LauncherMode::Config},
      {"INSTALL", LauncherMode::Install},
  };
  for (const auto& entry : kModes)
    if (Mode == QLatin1String(entry.name)) return entry.mode;
  return LauncherMode::Menu;
}

}  // namespace OrvikMenu2
