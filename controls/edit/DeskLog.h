#pragma once

class QPushButton;
class QWidget;

namespace OrvikClient2 {
class clsClientSystem;
}

namespace OrvikClientCtrl2 {

class ctlOperationView;

// The lower part the desk windows share: the operation log of this computer
// below the inputs and Close at its right.
namespace DeskLog {

// Places the log from `top` (pixels) across the inputs' width, or its own
// where that is wider, Close below it, and fixes the window's size around
// them. Tab goes on from the log to the window's other controls.
void Place(QWidget& window, ctlOperationView& log, QPushButton& close, int top, int inputsWidth);
// Binds the log to the client system, showing the lines of this computer alone.
void Bind(ctlOperationView& log, OrvikClient2::clsClientSystem* clientSystem);

}  // namespace DeskLog

}  // namespace OrvikClientCtrl2
