#pragma once

#include <QByteArray>
#include <QString>

#include "client/styles/EventXmlSections.h"

namespace OrvikClient2::RacePointFile {

// The race points a points-calculation style exported: the "competitor"
// children of a "race-point" root, each with "object-id" and "point" (the
// leading number of the text, 0 without one). A runner listed twice keeps
// its first points. Anything else gives an empty table.
RacePointTable Parse(const QByteArray& text);

// Reads the file and deletes it, whatever it held.
RacePointTable ReadAndDelete(const QString& path);

}  // namespace OrvikClient2::RacePointFile
