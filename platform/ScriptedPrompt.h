#pragma once

#include <QList>
#include <deque>

#include "platform/Prompt.h"

namespace Platform {

// Answers prompts from queues that a test fills, and records every prompt.
// A prompt with no queued answer is dismissed (see Prompt::DismissAnswer; no
// text, no files) and marked as unscripted, so a test can fail on it.
class ScriptedPrompt : public Prompt {
 public:
  enum class Kind { Message, Input, Files };
  struct Record {
    Kind kind;
    Message message;
    Input input;
    FileRequest files;
    bool scripted;
  };

  void QueueAnswer(Answer answer) { answers_.push_back(answer); }
  void QueueText(std::optional<QString> text) { texts_.push_back(std::move(text)); }
  void QueueFiles(QStringList paths) { files_.push_back(std::move(paths)); }

  Answer ShowMessage(const Message& message) override;
  std::optional<QString> AskText(const Input& input) override;
  QStringList AskFiles(const FileRequest& request) override;

  const QList<Record>& Records() const { return records_; }
  // The texts of the message boxes shown, in order.
  QStringList MessageTexts() const;
  int UnscriptedCount() const;

 private:
  std::deque<Answer> answers_;
  std::deque<std::optional<QString>> texts_;
  std::deque<QStringList> files_;
  QList<Record> records_;
};

}  // namespace Platform
