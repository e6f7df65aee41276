#include "platform/SystemProcessLauncher.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace Platform {

bool SystemProcessLauncher::StartProgram(const QString& program, const QStringList& arguments,
                                         const QString& workingFolder) {
  return QProcess::startDetached(program, arguments, workingFolder);
}

bool SystemProcessLauncher::OpenDocument(const QString& path) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

bool SystemProcessLauncher::PrintDocument(const QString& path) {
  // An absolute path never starts with "-", so lp cannot take it for an option.
  return StartProgram(QStringLiteral("lp"), {QFileInfo(path).absoluteFilePath()}, QString());
}

}  // namespace Platform
