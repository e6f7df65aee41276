#pragma once

#include <QString>

// The path the system reaches through a path: links are resolved one part at
// a time, each before any ".." after it is applied, as the system resolves
// "link/.." through the link's target rather than taking "link/.." away as
// text. A check that judges where a path leads must resolve it so, or a link
// to a folder elsewhere leads a path judged inside to a file outside.
namespace Common::RealPath {

// More links than this in one path are taken for a loop.
inline constexpr int kMostLinksFollowed = 40;

// The absolute path (separators of either kind; relative to the current
// folder) with every link of the part that exists resolved, a dangling link
// too (its target is what a write would create), and "." and ".." applied
// where they stand; the part below the first missing folder is taken as it
// reads. Empty for an empty path and for a loop of links.
QString Resolved(const QString& path);

}  // namespace Common::RealPath
