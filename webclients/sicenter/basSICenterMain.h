#pragma once

#include <QPointer>
#include <QStringList>

namespace OrvikSICenter2 {

class frmUpload;

namespace basSICenter2 {

// The program's entry: the upload window, shown and initialised with the
// program's `arguments`, each as it received it; none when the program runs
// already for this user (this start ends without a word) or when the window
// closed at once over wrong arguments.
QPointer<frmUpload> Main(const QStringList& arguments);

}  // namespace basSICenter2
}  // namespace OrvikSICenter2
