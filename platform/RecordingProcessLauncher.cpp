#include "platform/RecordingProcessLauncher.h"

namespace Platform {

bool RecordingProcessLauncher::StartProgram(const QString& program, const QStringList& arguments,
                                            const QString& workingFolder) {
  launches_.append({Kind::Program, program, arguments, workingFolder});
  return result_;
}

bool RecordingProcessLauncher::OpenDocument(const QString& path) {
  launches_.append({Kind::Open, path, {}, {}});
  return result_;
}

bool RecordingProcessLauncher::PrintDocument(const QString& path) {
  launches_.append({Kind::Print, path, {}, {}});
  return result_;
}

}  // namespace Platform
