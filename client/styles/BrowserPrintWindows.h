#pragma once

#include <QString>
#include <functional>

// Where styles print web pages: the program installs the maker of its
// browser print window (the browser print library), which loads the page
// and prints it by itself. Kept apart so that the style engine does not
// link the web engine.
namespace OrvikClient2::BrowserPrintWindows {

// Opens a new window that prints `address`, asking with the print dialog
// when `showDialog` is set.
using Opener = std::function<void(const QString& address, bool showDialog)>;

// Installs the program's opener (an empty one removes it).
void SetOpener(Opener opener);
// False when the program has no browser print window.
bool Open(const QString& address, bool showDialog);

}  // namespace OrvikClient2::BrowserPrintWindows
