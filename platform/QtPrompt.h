#pragma once

#include <QDialog>
#include <QPointer>
#include <QWidget>

#include "platform/Prompt.h"

namespace Platform {

// Prompts as Qt's modal dialogs, owned by the window set as their owner, or
// else by the window they are raised from (the active one), so that the
// window manager keeps them over it, on its monitor.
class QtPrompt : public Prompt {
 public:
  void SetOwner(QWidget* owner) { owner_ = owner; }

  Answer ShowMessage(const Message& message) override;
  std::optional<QString> AskText(const Input& input) override;
  QStringList AskFiles(const FileRequest& request) override;

 private:
  QString AskFileToSave(const FileRequest& request, const QString& start);
  // The dialogs Qt makes for it (input, open, folder) are its children, and
  // go with it should it close.
  QWidget* Owner() const;
  void StandOverOwner(QDialog& dialog) const;

  QPointer<QWidget> owner_;
};

}  // namespace Platform
