#pragma once

class QWidget;

namespace OrvikClientCtrl2 {
class ctlFloatButton;
}
namespace Platform {
class Timer;
}

// What the event's edit window and a stage's window share: the look of their
// page buttons and the question before closing with unsaved changes.
namespace OrvikEventManager2::basEditWindow {

// Dark with white text for the page shown, light grey for the others.
void PaintPageButton(OrvikClientCtrl2::ctlFloatButton* button, bool active);

// Asks whether to save the changes before `window` closes. Yes starts
// `saveTimer`, whose save closes the window again; the answer is then false
// like Cancel's. True when the window may close now (No).
bool AskToSaveBeforeClosing(QWidget* window, Platform::Timer* saveTimer);

}  // namespace OrvikEventManager2::basEditWindow
