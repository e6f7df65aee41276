#pragma once

#include <QPointer>
#include <QString>

namespace OrvikTimeSync2 {

class frmNetworkTimeAdmin;

// The program's start-up module.
namespace frmNetworkTimeMain {

// The window, shown and initialised, connecting with `commandLine` (a
// computer name, or a host and port; empty opens the connect dialog); none
// when the program runs already for this user, in which case this start
// ends without a word.
QPointer<frmNetworkTimeAdmin> Main(const QString& commandLine);

}  // namespace frmNetworkTimeMain
}  // namespace OrvikTimeSync2
