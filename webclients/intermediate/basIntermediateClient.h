#pragma once

#include <QPointer>
#include <QString>

namespace OrvikIntermediateClient2 {

class frmIntermediateClientMain;

namespace basIntermediateClient {

// The program's entry: the main window, shown and initialised with the
// client options of `commandLine`. Several may run side by side.
QPointer<frmIntermediateClientMain> Main(const QString& commandLine);

}  // namespace basIntermediateClient
}  // namespace OrvikIntermediateClient2
