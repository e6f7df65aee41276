#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "support/EventLoopWait.h"

namespace TestSupport {

// A program installed beside the built programs, in the launcher's folder,
// that a client program starts once connected ("/c:NAME"): its name holds
// blanks and " - ", as a file name may, and each start notes its arguments.
// It leaves the folder when it goes.
class CompanionProgram {
 public:
  CompanionProgram()
      : name_(QStringLiteral("Finish Board - Hall %1").arg(QCoreApplication::applicationPid())),
        path_(qEnvironmentVariable("ORVIK_BUILD_DIR") + QStringLiteral("/launcher/") + name_) {
    QFile script(path_);
    if (!script.open(QIODevice::WriteOnly)) return;
    script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + RecordPath().toUtf8() + "'\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  ~CompanionProgram() { QFile::remove(path_); }
  CompanionProgram(const CompanionProgram&) = delete;
  CompanionProgram& operator=(const CompanionProgram&) = delete;

  // The option that names it to a client program.
  QString Option() const { return QStringLiteral("/c:") + name_; }
  // The arguments of every start so far, one a line; empty before the first.
  QStringList Started() const {
    QFile record(RecordPath());
    if (!record.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(record.readAll()).split(u'\n', Qt::SkipEmptyParts);
  }
  // True once it was started as a client program starts its companions:
  // once, told to join this computer.
  bool WaitForStart(int timeoutMs = 30000) const {
    return WaitFor([this] { return Started() == QStringList{QStringLiteral("/a:localhost")}; },
                   timeoutMs);
  }

 private:
  QString RecordPath() const { return record_.filePath(QStringLiteral("started")); }

  QTemporaryDir record_;
  QString name_;
  QString path_;
};

}  // namespace TestSupport
