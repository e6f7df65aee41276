#pragma once

#include <QtGlobal>

class QAbstractSocket;

namespace Platform {

// Bytes that came in on the connected socket and wait in the system's buffer
// for the program to read them, beside those the socket read already; 0
// where the system does not tell.
qint64 UnreadSocketBytes(const QAbstractSocket& socket);

}  // namespace Platform
