#pragma once

#include <QRect>
#include <QSize>
#include <QString>

namespace OrvikScore2::ScoreWindowPlacement {

// Where the desk's main window opens, in twips: the saved place when the
// screen is large enough to have kept one (a work area taller than 768
// pixels) and the saved value is four numbers whose width and height stay
// strictly inside the work area; otherwise the whole work area from the
// top-left corner.
QRect Choose(const QSize& workAreaPixels, const QString& savedValue);

// The saved form of a place in twips: left, top, width and height joined by ",".
QString ToText(const QRect& twips);

}  // namespace OrvikScore2::ScoreWindowPlacement
