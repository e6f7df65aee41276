/*
 * Answers prompts without waiting for anyone, and installs that behaviour when no window can be
 * seen.
 */
#include "platform/StandardErrorPrompt.h"

#include <cstdio>

namespace Platform {

Prompt::Answer StandardErrorPrompt::ShowMessage(const Message& message) {
  const QString line = message.title.isEmpty() ? message.text : message.title + QStringLiteral(": ") + message.text;
  std::fputs(line.toLocal8Bit().constData(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
  return DismissAnswer(message.buttons);
}

std::optional<QString> StandardErrorPrompt::AskText(const Input& /*input*/) { return std::nullopt; }

QStringList StandardErrorPrompt::AskFiles(const FileRequest& /*request*/) { return {}; }

bool StandardErrorPrompt::NoOneSeesWindows() {
  const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
  // A named platform decides alone: with "xcb" the answer is false even without a display.
  if (!platform.isEmpty())
    return platform.startsWith(QLatin1String("offscreen")) || platform.startsWith(QLatin1String("minimal"));
  return qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

StandardErrorPromptWhereUnseen::StandardErrorPromptWhereUnseen() {
  if (!StandardErrorPrompt::NoOneSeesWindows()) return;
  // Qt picks its platform from this variable while the QApplication is constructed; set later, it
  // would have no effect.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // installed_ is declared after terminal_ and so destroyed first, which keeps the prompt alive
  // for as long as it is installed.
  installed_.emplace(terminal_);
}

}  // namespace Platform
