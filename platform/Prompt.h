#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace Platform {

// Message boxes, input boxes and file dialogs asked from code that is not a
// window. Programs answer them with Qt dialogs (QtPrompt); tests install a
// ScriptedPrompt so that nothing ever waits on a modal window.
class Prompt {
 public:
  // The design's message-box button sets, icons and answers.
  enum class Buttons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
  enum class Icon { None, Critical, Question, Exclamation, Information };
  enum class Answer { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };
  enum class FileDialog { Open, OpenMany, Save, Folder };

  struct Message {
    QString text;
    QString title;
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    int defaultButton = 1;  // 1-based position in the button set
  };
  struct Input {
    QString prompt;
    QString title;
    QString defaultText;
    bool secret = false;  // a password: what is typed (and the default) shows masked
  };
  struct FileRequest {
    FileDialog kind = FileDialog::Open;
    QString title;
    QString folder;    // where the dialog starts
    QString fileName;  // proposed name
    QString filter;    // Qt form: "Data (*.dat);;All files (*)"
    // Save: ask before an existing file is chosen.
    bool confirmOverwrite = true;
  };

  virtual ~Prompt() = default;

  virtual Answer ShowMessage(const Message& message) = 0;
  // The text typed, or nullopt when the user cancelled.
  virtual std::optional<QString> AskText(const Input& input) = 0;
  // The chosen paths (one unless OpenMany); empty when cancelled.
  virtual QStringList AskFiles(const FileRequest& request) = 0;

  // The answer of the box when the user closes it without choosing: Cancel
  // where the set has it, otherwise the answer a lone or negative button gives.
  static Answer DismissAnswer(Buttons buttons);
  // The buttons of a set in order.
  static QList<Answer> ButtonsOf(Buttons buttons);

  // The prompt of the program: Qt dialogs unless a test installed another.
  static Prompt& Current();
  // Installs `prompt` (nullptr: back to Qt dialogs). The caller keeps ownership.
  static void SetCurrent(Prompt* prompt);
};

// Installs a prompt for the lifetime of a scope, then restores the previous one.
class ScopedPrompt {
 public:
  explicit ScopedPrompt(Prompt& prompt);
  ~ScopedPrompt();
  ScopedPrompt(const ScopedPrompt&) = delete;
  ScopedPrompt& operator=(const ScopedPrompt&) = delete;

 private:
  Prompt* previous_;
};

}  // namespace Platform
