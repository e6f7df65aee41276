#pragma once

#include <QStringList>

class QWidget;

namespace TestSupport {

// The texts of a window that do not fit where they are drawn, measured in the
// font of the widget that draws them: the cells and header sections of its
// item views, its labels, its buttons and the items of its combo boxes, for
// every one that shows when the window shows, and its controls drawn over
// each other: two texts of one parent on each other, or a text partly hidden
// under a button, box or grid above it. Each entry names the widget, the
// text, and the room it needs against the room it has. Empty when a user can
// read everything.
QStringList CutTexts(const QWidget& window);

// The part of CutTexts for combo boxes alone: their items that would be cut
// once chosen, the closed box showing the chosen item in its edit field.
QStringList CutComboItems(const QWidget& window);

// The overlaps CutTexts reports, alone.
QStringList OverlappingTexts(const QWidget& window);

}  // namespace TestSupport
