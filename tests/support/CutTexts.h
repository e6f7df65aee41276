#pragma once

#include <QStringList>

class QWidget;

namespace TestSupport {

// The texts of a window that do not fit where they are drawn, measured in the
// font of the widget that draws them: the cells and header sections of its
// item views, its labels and its buttons, for every one that shows when the
// window shows. Each entry names the widget, the text, and the width it needs
// against the width it has. Empty when a user can read everything.
QStringList CutTexts(const QWidget& window);

}  // namespace TestSupport
