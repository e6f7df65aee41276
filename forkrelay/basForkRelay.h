#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>

namespace OrvikForkRelay2 {

class clsForkRelaySystem;
class frmForkRelayMain;
class frmForkRelayStageAutoPrint;
class frmForkRelayTeamInfo;

namespace basForkRelay {

// The program's entry on its arguments (those after its name): the main
// window, shown and initialised; none when another viewer of this user runs
// already, in which case this one ends without a word.
QPointer<frmForkRelayMain> Main(const QStringList& arguments);
bool TakeSingleInstanceLock();

// A stage's label: 1st, 2nd ... or, under a Japanese locale, the stage word
// around the number.
QString FormatStageOrdinal(int stageIndex);

// Opens a further team window for a team identity ("FORK_RELAY_TEAM_..."),
// owned by the main window; nothing for any other identity.
frmForkRelayTeamInfo* ShowForkRelayTeamInfo(clsForkRelaySystem* system, const QString& objectId);

// The one stage auto-print window: an open one is brought forward, else a
// new one is set up and shown owned by the main form. The window either way.
frmForkRelayStageAutoPrint* ShowStageAutoPrintWindow(clsForkRelaySystem* system);

}  // namespace basForkRelay
}  // namespace OrvikForkRelay2
