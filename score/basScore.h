#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>

class QWidget;

namespace OrvikClient2 {
class clsClientSystem;
class clsScoreSystem;
}  // namespace OrvikClient2

namespace OrvikScore2 {

class frmScoreMain;

namespace basScore {

// The program's entry on its arguments (those after its name): the main
// window, shown and initialised; none when another desk of this user runs
// already, in which case this one ends without a word.
QPointer<frmScoreMain> Main(const QStringList& arguments);

// Holds the user's desk lock for the life of the process; false while
// another process holds it (Platform::TakeSingleInstanceLock).
bool TakeSingleInstanceLock();

// The program's single windows: an open one is brought forward (restored
// when minimised), otherwise a new one gets the score system and is shown
// owned by the main window. The window that now shows.
QWidget* ShowScoreCardReaderWindow(OrvikClient2::clsScoreSystem* scoreSystem);
QWidget* ShowScoreCardListWindow(OrvikClient2::clsScoreSystem* scoreSystem);
QWidget* ShowScoreRecalcWindow(OrvikClient2::clsScoreSystem* scoreSystem);
// Its owner is the client system's main window.
QWidget* ShowScoreAutoPrintWindow(OrvikClient2::clsClientSystem* clientSystem);

// A new rules view of the class every time; the view itself closes an older
// one of the same class.
QWidget* ShowScoreClassInfoWindow(OrvikClient2::clsScoreSystem* scoreSystem,
                                  const QString& classObjectId);

}  // namespace basScore
}  // namespace OrvikScore2
