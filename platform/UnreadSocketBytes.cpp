/*
 * Adds the bytes the system still holds for a socket to those Qt has buffered: 300 waiting and 200
 * buffered give 500.
 */
#include "platform/UnreadSocketBytes.h"

#include <QAbstractSocket>

#ifdef Q_OS_WIN
#include <winsock2.h>
#else
#include <sys/ioctl.h>
#endif

namespace Platform {

qint64 UnreadSocketBytes(const QAbstractSocket& socket) {
  const qintptr descriptor = socket.socketDescriptor();
  // Qt gives -1 for a socket without a native descriptor, and there is nothing to query then.
  if (descriptor < 0) return 0;
#ifdef Q_OS_WIN
  u_long waiting = 0;
  if (ioctlsocket(static_cast<SOCKET>(descriptor), FIONREAD, &waiting) != 0) return 0;
#else
  int waiting = 0;
  if (::ioctl(static_cast<int>(descriptor), FIONREAD, &waiting) != 0) return 0;
#endif
  return static_cast<qint64>(waiting) + socket.bytesAvailable();
}

}  // namespace Platform
