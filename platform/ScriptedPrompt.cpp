#include "platform/ScriptedPrompt.h"

namespace Platform {

namespace {

template <class T>
std::optional<T> TakeFront(std::deque<T>& queue) {
  std::optional<T> front;
  if (!queue.empty()) {
    front.emplace(std::move(queue.front()));
    queue.pop_front();
  }
  return front;
}

}  // namespace

Prompt::Answer ScriptedPrompt::ShowMessage(const Message& message) {
  const std::optional<Answer> answer = TakeFront(answers_);
  records_.append({Kind::Message, message, {}, {}, answer.has_value()});
  return answer.value_or(DismissAnswer(message.buttons));
}

std::optional<QString> ScriptedPrompt::AskText(const Input& input) {
  std::optional<std::optional<QString>> text = TakeFront(texts_);
  records_.append({Kind::Input, {}, input, {}, text.has_value()});
  return text.value_or(std::nullopt);
}

QStringList ScriptedPrompt::AskFiles(const FileRequest& request) {
  const std::optional<QStringList> paths = TakeFront(files_);
  records_.append({Kind::Files, {}, {}, request, paths.has_value()});
  return paths.value_or(QStringList());
}

QStringList ScriptedPrompt::MessageTexts() const {
  QStringList texts;
  for (const Record& record : records_)
    if (record.kind == Kind::Message) texts << record.message.text;
  return texts;
}

int ScriptedPrompt::UnscriptedCount() const {
  return static_cast<int>(
      std::count_if(records_.begin(), records_.end(), [](const Record& r) { return !r.scripted; }));
}

}  // namespace Platform
