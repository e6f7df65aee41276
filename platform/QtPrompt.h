#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/Prompt.h"

namespace Platform {

// Prompts as Qt's modal dialogs, owned by the program's main window when one is set.
class QtPrompt : public Prompt {
 public:
  void SetOwner(QWidget* owner) { owner_ = owner; }

  Answer ShowMessage(const Message& message) override;
  std::optional<QString> AskText(const Input& input) override;
  QStringList AskFiles(const FileRequest& request) override;

 private:
  QString AskFileToSave(const FileRequest& request, const QString& start);

  QPointer<QWidget> owner_;
};

}  // namespace Platform
