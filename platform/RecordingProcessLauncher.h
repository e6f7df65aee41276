#pragma once

#include <QList>

#include "platform/ProcessLauncher.h"

namespace Platform {

// Records what would have been started and answers with a set result.
class RecordingProcessLauncher : public ProcessLauncher {
 public:
  enum class Kind { Program, Open, Print };
  struct Launch {
    Kind kind;
    QString target;  // the program or document
    QStringList arguments;
    QString workingFolder;
  };

  void SetResult(bool result) { result_ = result; }
  const QList<Launch>& Launches() const { return launches_; }

  bool StartProgram(const QString& program, const QStringList& arguments,
                    const QString& workingFolder) override;
  bool OpenDocument(const QString& path) override;
  bool PrintDocument(const QString& path) override;

 private:
  bool result_ = true;
  QList<Launch> launches_;
};

}  // namespace Platform
