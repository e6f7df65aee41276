#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>


namespace OrvikClient2 {
class clsClientSystem;
}

namespace OrvikScreen2 {

namespace basScreen {

// The program's entry: the screen controller for the mode "CONTROL", the
// screen start window for any other, shown and initialised.
QPointer<QWidget> Main();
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
