#pragma once

#include <optional>

#include "platform/Prompt.h"

namespace Platform {

// Prompts of a program that runs where no one sees its windows (no display,
// or Qt's offscreen platform), where a modal box would wait for ever: each
// message is written to standard error, title first, and answered as if it
// were dismissed; texts and files are never given.
class StandardErrorPrompt : public Prompt {
 public:
  Answer ShowMessage(const Message& message) override;
  std::optional<QString> AskText(const Input& input) override;
  QStringList AskFiles(const FileRequest& request) override;

  // True when this process shows no window to anyone: Qt's platform is
  // offscreen or minimal, or none is named and there is no display.
  static bool NoOneSeesWindows();
};

// The prompts of a program started from a shell: where no one sees its
// windows, Qt runs offscreen (unless a platform is named) and every prompt
// goes to standard error instead of waiting in a modal box. Made at the start
// of main, before the QApplication, and kept until main ends.
class StandardErrorPromptWhereUnseen {
 public:
  StandardErrorPromptWhereUnseen();
  StandardErrorPromptWhereUnseen(const StandardErrorPromptWhereUnseen&) = delete;
  StandardErrorPromptWhereUnseen& operator=(const StandardErrorPromptWhereUnseen&) = delete;

 private:
  StandardErrorPrompt terminal_;
  std::optional<ScopedPrompt> installed_;
};

}  // namespace Platform
