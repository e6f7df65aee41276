/*
 * Looks the name up anew on each call; nothing is cached here.
 */
#include "platform/ComputerName.h"

#include <QHostInfo>

namespace Platform {

QString ComputerName() {
  const QString overridden = qEnvironmentVariable("ORVIK_COMPUTER_NAME");
  if (!overridden.isEmpty()) return overridden;
  return QHostInfo::localHostName();
}

}  // namespace Platform
