/*
 * Keeps a socat child process running for as long as the object lives, so that a test can exercise
 * serial code without hardware. A test checks IsReady() before either side opens its path.
 */
#pragma once

#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include "support/EventLoopWait.h"

namespace TestSupport {

// Two pseudo-terminals joined by socat, standing in for a serial cable: the
// program opens DevicePath(), a scripted fake device opens PeerPath().
class PseudoTerminalPair {
 public:
  PseudoTerminalPair() {
    socat_.setProgram(QStringLiteral("socat"));
    socat_.setArguments({QStringLiteral("pty,raw,echo=0,link=") + DevicePath(),
                         QStringLiteral("pty,raw,echo=0,link=") + PeerPath()});
    socat_.start();
    // socat counts as started before it has made its two links, so both paths are awaited as well.
    ready_ = socat_.waitForStarted(5000) && WaitFor([this] {
               return QFileInfo::exists(DevicePath()) && QFileInfo::exists(PeerPath());
             });
  }
  ~PseudoTerminalPair() {
    socat_.terminate();
    if (!socat_.waitForFinished(2000)) socat_.kill();
    socat_.waitForFinished(2000);
  }
  PseudoTerminalPair(const PseudoTerminalPair&) = delete;
  PseudoTerminalPair& operator=(const PseudoTerminalPair&) = delete;

  bool IsReady() const { return ready_; }
  QString DevicePath() const { return folder_.filePath(QStringLiteral("device")); }
  QString PeerPath() const { return folder_.filePath(QStringLiteral("peer")); }

 private:
  // Declared before socat_ and so destroyed after it: the folder with the links outlives the
  // process.
  QTemporaryDir folder_;
  QProcess socat_;
  bool ready_ = false;
};

}  // namespace TestSupport
