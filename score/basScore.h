#pragma once

#include <QPointer>
#include <QString>

class QWidget;

namespace OrvikClient2 {
class clsScoreSystem;
}

namespace OrvikScore2 {

class frmScoreMain;

namespace basScore {

// The program's entry: the main window, shown and initialised; none when
// another desk of this user runs already, in which case this one ends
// without a word.
QPointer<frmScoreMain> Main();

// Holds the user's desk lock for the life of the process; false while
// another process holds it (Platform::TakeSingleInstanceLock).
bool TakeSingleInstanceLock();

// The program's single windows: an open one is brought forward (restored
// when minimised), otherwise a new one gets the score system and is shown
// owned by the main window. The window that now shows.
QWidget* ShowScoreCardReaderWindow(OrvikClient2::clsScoreSystem* scoreSystem);
QWidget* ShowScoreCardListWindow(OrvikClient2::clsScoreSystem* scoreSystem);

}  // namespace basScore
}  // namespace OrvikScore2
