#pragma once

#include <QPointer>
#include <QStringList>

namespace OrvikIntermediateClient2 {

class frmIntermediateClientMain;

namespace basIntermediateClient {

// The program's entry: the main window, shown and initialised with the
// client options among `arguments` (the program's own, after its name).
// Several may run side by side.
QPointer<frmIntermediateClientMain> Main(const QStringList& arguments);

}  // namespace basIntermediateClient
}  // namespace OrvikIntermediateClient2
