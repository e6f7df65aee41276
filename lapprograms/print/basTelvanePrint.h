#pragma once

#include <QStringList>
#include <memory>
#include <optional>

namespace Telvane2 {
class clsTelvane2;
}

namespace TelvanePrint {

class frmPrint;

// The start of the print program: the command line, the library's root
// object and the print dialog.
namespace basTelvanePrint {

struct CommandLine {
  int contentNumber = 0;
  QString lapFile;
};

// A switch counts only as an argument of its own: "/a" (content 0), "/l"
// (1) or "/s" (2), the first of them found in that order, case significant;
// every other argument, a second switch included, belongs to the path. The
// remaining arguments joined by single spaces, stripped of one pair of
// enclosing quotes, are the lap file. Empty when no path is left.
std::optional<CommandLine> ParseCommandLine(const QStringList& arguments);

// The library's root object of the program.
std::shared_ptr<Telvane2::clsTelvane2> LapRoot();

// Loads the lap file and opens the print dialog on its content without
// blocking; nullptr, with no window, when the command line names no file or
// the file does not load. The dialog deletes itself when it closes.
frmPrint* Main(const QStringList& arguments);

}  // namespace basTelvanePrint

}  // namespace TelvanePrint
