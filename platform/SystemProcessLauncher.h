#pragma once

#include "platform/ProcessLauncher.h"

namespace Platform {

// Starts processes with QProcess and opens documents with the desktop's
// opener, xdg-open.
class SystemProcessLauncher : public ProcessLauncher {
 public:
  bool StartProgram(const QString& program, const QStringList& arguments,
                    const QString& workingFolder) override;
  bool OpenDocument(const QString& path) override;
  bool PrintDocument(const QString& path) override;
};

}  // namespace Platform
