#pragma once

#include <QString>
#include <optional>

namespace OrvikClient2 {

// The picture file of an image item: the element's text taken relative to
// the folder of the style (or of the print document). Only a path that stays
// inside that folder is taken, links followed, so a print document can never
// read another file into a printout; nullopt refuses the path. An empty
// text gives an empty path (no picture).
std::optional<QString> ResolvePrintImagePath(const QString& text, const QString& baseFolder);

}  // namespace OrvikClient2
