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

// The program's entry on its arguments (those after the program's name): the
// screen controller for the mode "CONTROL", the screen start window for any
// other, shown and initialised.
QPointer<QWidget> Main(const QStringList& arguments);
// What follows "/pgmd:" or "-pgmd:" (the prefix in lower case) in the last
// argument that begins so, upper-cased; empty with none.
QString GetProgramMode(const QStringList& arguments);
// One line that describes a screen's settings.
QString GetScreenModeDescription(const OrvikClient2::clsClientSystem* clientSystem, int mode,
                                 float interval, int lineSize,
                                 const std::optional<QStringList>& classIds,
                                 const std::optional<QStringList>& pointIds,
                                 const QString& htmlFileName);

}  // namespace basScreen
}  // namespace OrvikScreen2
