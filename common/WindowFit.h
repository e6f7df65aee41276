#pragma once

class QWidget;

// Every window of a widget program fits the work area of the monitor it
// stands on (the monitor without its panels), its frame and title bar
// included, from the moment the program starts: each window, dialog and tool
// window that shows is kept whole on that work area (WindowPlace), and one
// that needs more room than the area holds (a fixed size, the least size of
// its layout) shows its content in a scroll area instead, in a window of the
// size the area holds (one that could be resized still can, up to the whole
// content).
// Pop-ups and tool tips are left alone, and so is a window while it is
// maximised, full screen or minimised: the window manager places it then.
namespace Common::WindowFit {

// Fits `window` to the work area of its monitor now (the program does so at
// every show, move and resize of a window).
void Fit(QWidget* window);

// The width or height a window may take of what its content asks for (its
// flow, FlowDown): what the work area of its monitor holds inside the
// window's frame; once it shows, a window held below what it asked for
// scrolls a content of that size.
int BoundedWidth(QWidget& window, int wanted);
int BoundedHeight(QWidget& window, int wanted);

// The panel that holds the controls of a window whose content scrolls (a main
// window's central panel); nullptr for a window whose content shows whole.
QWidget* ScrolledContent(const QWidget& window);

}  // namespace Common::WindowFit
