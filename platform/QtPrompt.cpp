#include "platform/QtPrompt.h"

#include <QFileDialog>
#include <QHash>
#include <QInputDialog>
#include <QMessageBox>

namespace Platform {

namespace {

QMessageBox::StandardButton ToStandardButton(Prompt::Answer answer) {
  static const QHash<Prompt::Answer, QMessageBox::StandardButton> buttons = {
      {Prompt::Answer::Ok, QMessageBox::Ok},         {Prompt::Answer::Cancel, QMessageBox::Cancel},
      {Prompt::Answer::Abort, QMessageBox::Abort},   {Prompt::Answer::Retry, QMessageBox::Retry},
      {Prompt::Answer::Ignore, QMessageBox::Ignore}, {Prompt::Answer::Yes, QMessageBox::Yes},
      {Prompt::Answer::No, QMessageBox::No}};
  return buttons.value(answer);
}

QMessageBox::Icon ToQtIcon(Prompt::Icon icon) {
  switch (icon) {
    case Prompt::Icon::Critical:
      return QMessageBox::Critical;
    case Prompt::Icon::Question:
      return QMessageBox::Question;
    case Prompt::Icon::Exclamation:
      return QMessageBox::Warning;
    case Prompt::Icon::Information:
      return QMessageBox::Information;
    case Prompt::Icon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

Prompt::Answer QtPrompt::ShowMessage(const Message& message) {
  QMessageBox box(ToQtIcon(message.icon), message.title, message.text, QMessageBox::NoButton,
                  owner_);
  // Texts of these boxes may come from outside (error texts, names).
  box.setTextFormat(Qt::PlainText);
  const QList<Answer> answers = ButtonsOf(message.buttons);
  for (const Answer answer : answers) box.addButton(ToStandardButton(answer));
  const int defaultIndex = qBound(1, message.defaultButton, static_cast<int>(answers.size())) - 1;
  box.setDefaultButton(ToStandardButton(answers[defaultIndex]));
  box.exec();
  QAbstractButton* clicked = box.clickedButton();
  for (const Answer answer : answers)
    if (clicked && clicked == box.button(ToStandardButton(answer))) return answer;
  return DismissAnswer(message.buttons);
}

std::optional<QString> QtPrompt::AskText(const Input& input) {
  bool accepted = false;
  const QString text = QInputDialog::getText(owner_, input.title, input.prompt,
                                             input.secret ? QLineEdit::Password : QLineEdit::Normal,
                                             input.defaultText, &accepted);
  if (!accepted) return std::nullopt;
  return text;
}

QStringList QtPrompt::AskFiles(const FileRequest& request) {
  const QString start =
      request.fileName.isEmpty() ? request.folder : QDir(request.folder).filePath(request.fileName);
  QString chosen;
  switch (request.kind) {
    case FileDialog::Open:
      chosen = QFileDialog::getOpenFileName(owner_, request.title, start, request.filter);
      break;
    case FileDialog::OpenMany:
      return QFileDialog::getOpenFileNames(owner_, request.title, start, request.filter);
    case FileDialog::Save:
      chosen = QFileDialog::getSaveFileName(
          owner_, request.title, start, request.filter, nullptr,
          request.confirmOverwrite ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite);
      break;
    case FileDialog::Folder:
      chosen = QFileDialog::getExistingDirectory(owner_, request.title, request.folder);
      break;
  }
  if (chosen.isEmpty()) return {};
  return {chosen};
}

}  // namespace Platform
