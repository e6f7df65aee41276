#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <optional>

namespace OrvikClient2 {
class clsClientSystem;
}

namespace OrvikScreen2 {

class frmScreenMenu;

namespace basScreen {

// The program's entry: the screen start window, shown and initialised; none
// when the command line asks for a role this program cannot take, which is
// then told on standard error.
QPointer<frmScreenMenu> Main();
// The upper-cased word of the last "/pgmd:" or "-pgmd:" piece (the prefix
// in lower case); empty with none.
QString GetProgramMode(const QString& commandLine);
QString GetProgramMode();
// One line that describes a screen's settings.
QString GetScreenModeDescription(const OrvikClient2::clsClientSystem* clientSystem, int mode,
                                 float interval, int lineSize,
                                 const std::optional<QStringList>& classIds,
                                 const std::optional<QStringList>& pointIds,
                                 const QString& htmlFileName);

}  // namespace basScreen
}  // namespace OrvikScreen2
