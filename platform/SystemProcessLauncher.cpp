#include "platform/SystemProcessLauncher.h"

#include <QFileInfo>
#include <QProcess>

namespace Platform {

bool SystemProcessLauncher::StartProgram(const QString& program, const QStringList& arguments,
                                         const QString& workingFolder) {
  return QProcess::startDetached(program, arguments, workingFolder);
}

bool SystemProcessLauncher::OpenDocument(const QString& path) {
  // The desktop's opener picks the program by the document's type and never
  // runs the document itself; an absolute path never reads as an option.
  return StartProgram(QStringLiteral("xdg-open"), {QFileInfo(path).absoluteFilePath()}, QString());
}

bool SystemProcessLauncher::PrintDocument(const QString& path) {
  // An absolute path never starts with "-", so lp cannot take it for an option.
  return StartProgram(QStringLiteral("lp"), {QFileInfo(path).absoluteFilePath()}, QString());
}

}  // namespace Platform
