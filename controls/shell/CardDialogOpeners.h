#pragma once

#include <QString>

class QWidget;

namespace OrvikClient2 {
class clsClientSystem;
}

namespace OrvikClientCtrl2::CardDialogOpeners {

// The card selection window for a competitor being given a card: the open
// one brought forward (nullptr then: its first opener keeps its report), or
// a new one placed 1800 twips right of and 1650 twips below `opener`'s
// top-left corner and shown owned by it. The caller connects to the new
// window's Selected(QString).
QWidget* OpenCardSelectWindow(OrvikClient2::clsClientSystem* clientSystem, QWidget* opener);

// The card status window of the registry's card of that identity, shown
// owned by `owner` (by the client system's main window when that fails);
// nothing for a card the registry lacks.
QWidget* OpenCardModeChangeWindow(OrvikClient2::clsClientSystem* clientSystem,
                                  const QString& cardObjectId, QWidget* owner);

// The card support window of a competitor, which asks for the competitor's
// lock itself, shown owned by `owner` (by the client system's main window
// without one).
QWidget* OpenRunnerCardSupportWindow(OrvikClient2::clsClientSystem* clientSystem,
                                     const QString& runnerObjectId, QWidget* owner);

}  // namespace OrvikClientCtrl2::CardDialogOpeners
