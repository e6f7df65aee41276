#pragma once

#include <QStringList>

class QWidget;

namespace TestSupport {

// The texts of a window that do not fit where they are drawn, measured in the
// font of the widget that draws them: the cells and header sections of its
// item views, its labels, its buttons and the items of its combo boxes, for
// every one that shows when the window shows, the menu titles its menu bars
// fold into their extension, the lines that pass the top
// or bottom of what shows of them, the push buttons a parent or the window
// shows only in part, and its controls drawn over each other: two texts of
// one parent on each other, or a text partly hidden under a button, box or
// grid above it. Each entry names the widget, the
// text, and the room it needs against the room it has. Empty when a user can
// read everything.
QStringList CutTexts(const QWidget& window);

// The part of CutTexts for combo boxes alone: their items that would be cut
// once chosen, the closed box showing the chosen item in its edit field.
QStringList CutComboItems(const QWidget& window);

// The overlaps CutTexts reports, alone.
QStringList OverlappingTexts(const QWidget& window);

// The texts cut in height that CutTexts reports, alone: the labels, buttons,
// check boxes, options and line edits whose lines pass the top or bottom of
// the part of them that shows (their own edges, a parent too low, the
// window), each named with the widget whose edge cuts it. A text a scroll
// area scrolls partly out of view is not cut.
QStringList VerticallyCutTexts(const QWidget& window);

// True when a scroll area's viewport stands between the widget and
// `window`: the user scrolls to what it hides.
bool InScrollArea(const QWidget& widget, const QWidget& window);

}  // namespace TestSupport
