#pragma once

class QLineEdit;

namespace OrvikClientCtrl2 {

// Makes the text box select its whole text whenever it gets the focus, ready
// to copy. The watcher lives and dies with the box.
void SelectTextOnFocus(QLineEdit* box);

}  // namespace OrvikClientCtrl2
