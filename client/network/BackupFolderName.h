#pragma once

#include <QDateTime>
#include <QString>

namespace OrvikClient2 {

// The folder a LAN client backs the event up into: `base` (ending with a
// separator), the connection time as yyyymmddhhnnss, the root's name in
// square brackets and, when the root's folder has path components, the last
// of them. Both names come from the parent node, so each is made one path
// component first. A name longer than 200 bytes in the system code page is
// cut to 200 display columns; empty when what is left does not lie inside
// `base`.
QString BackupFolderName(const QString& base, const QDateTime& connectedAt,
                         const QString& topNodeName, const QString& connectFolderName);

}  // namespace OrvikClient2
