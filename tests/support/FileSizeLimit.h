#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "platform/RuntimeError.h"

namespace TestSupport {

// Runs `write` in a child process that may write no file past `limitBytes`,
// as on a full disk. True when the write failed loudly there, with
// Platform::RuntimeError(FileError).
inline bool FailsAsFileErrorUnderSizeLimit(rlim_t limitBytes, const std::function<void()>& write) {
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{limitBytes, limitBytes};
    setrlimit(RLIMIT_FSIZE, &limit);
    int exitCode = 1;
    try {
      write();
    } catch (const Platform::RuntimeError& error) {
      exitCode = error.code() == Platform::ErrorCode::FileError ? 0 : 2;
    }
    _exit(exitCode);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace TestSupport
