#include "platform/Prompt.h"

#include "platform/QtPrompt.h"

namespace Platform {

namespace {
Prompt* installedPrompt = nullptr;
}  // namespace

QList<Prompt::Answer> Prompt::ButtonsOf(Buttons buttons) {
  switch (buttons) {
    case Buttons::Ok:
      return {Answer::Ok};
    case Buttons::OkCancel:
      return {Answer::Ok, Answer::Cancel};
    case Buttons::AbortRetryIgnore:
      return {Answer::Abort, Answer::Retry, Answer::Ignore};
    case Buttons::YesNoCancel:
      return {Answer::Yes, Answer::No, Answer::Cancel};
    case Buttons::YesNo:
      return {Answer::Yes, Answer::No};
    case Buttons::RetryCancel:
      return {Answer::Retry, Answer::Cancel};
  }
  return {Answer::Ok};
}

Prompt::Answer Prompt::DismissAnswer(Buttons buttons) {
  const QList<Answer> answers = ButtonsOf(buttons);
  if (answers.contains(Answer::Cancel)) return Answer::Cancel;
  if (answers.contains(Answer::No)) return Answer::No;
  if (answers.contains(Answer::Abort)) return Answer::Abort;
  return Answer::Ok;
}

Prompt& Prompt::Current() {
  if (installedPrompt) return *installedPrompt;
  static QtPrompt qtPrompt;
  return qtPrompt;
}

void Prompt::SetCurrent(Prompt* prompt) {
  installedPrompt = prompt;
}

ScopedPrompt::ScopedPrompt(Prompt& prompt) : previous_(installedPrompt) {
  Prompt::SetCurrent(&prompt);
}

ScopedPrompt::~ScopedPrompt() {
  Prompt::SetCurrent(previous_);
}

}  // namespace Platform
