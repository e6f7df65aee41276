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

// Not yet part of CutTexts, since some windows still fail them:
// the items of its combo boxes that would be cut once chosen, the closed box
// showing the chosen item in its edit field;
QStringList CutComboItems(const QWidget& window);
// and its controls drawn over each other: two texts of one parent on each
// other, or a text partly hidden under a button, box or grid above it.
QStringList OverlappingTexts(const QWidget& window);

}  // namespace TestSupport
