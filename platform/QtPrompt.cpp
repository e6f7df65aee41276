#include "platform/QtPrompt.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QInputDialog>
#include <QMessageBox>
#include <QRegularExpression>
#include <QWindow>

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

// The extension a name filter stands for ("xml" of "XML (*.xml)"); empty for
// one that takes every name ("*", "*.*").
QString FilterExtension(const QString& nameFilter) {
  static const QRegularExpression patterns(QStringLiteral("\\(([^()]*)\\)\\s*$"));
  const QRegularExpressionMatch match = patterns.match(nameFilter);
  const QString list = match.hasMatch() ? match.captured(1) : nameFilter;
  static const QRegularExpression oneExtension(QStringLiteral("^\\*\\.([^*?\\[\\]]+)$"));
  for (const QString& pattern : list.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const QRegularExpressionMatch extension = oneExtension.match(pattern);
    if (extension.hasMatch()) return extension.captured(1);
  }
  return QString();
}

// The folder a dialog opens in: the one asked for, or the nearest folder
// above it that exists (a new user's home has no desktop folder yet).
QString ExistingFolder(const QString& folder) {
  if (folder.isEmpty()) return folder;
  QString path = QDir::cleanPath(QDir(folder).absolutePath());
  while (!QFileInfo(path).isDir()) {
    const QString above = QFileInfo(path).path();
    if (above == path) return QString();
    path = above;
  }
  return path;
}

}  // namespace

QWidget* QtPrompt::Owner() const {
  return owner_ ? owner_.data() : QApplication::activeWindow();
}

// A dialog of the prompt's own stands over its owner for the window manager
// without being its child: the owner may close, and take its children, while
// the dialog waits.
void QtPrompt::StandOverOwner(QDialog& dialog) const {
  const QWidget* owner = Owner();
  if (owner == nullptr || owner->window()->windowHandle() == nullptr) return;
  dialog.winId();
  dialog.windowHandle()->setTransientParent(owner->window()->windowHandle());
}

Prompt::Answer QtPrompt::ShowMessage(const Message& message) {
  QMessageBox box(ToQtIcon(message.icon), message.title, message.text, QMessageBox::NoButton);
  StandOverOwner(box);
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
  const QString text = QInputDialog::getText(Owner(), input.title, input.prompt,
                                             input.secret ? QLineEdit::Password : QLineEdit::Normal,
                                             input.defaultText, &accepted);
  if (!accepted) return std::nullopt;
  return text;
}

QStringList QtPrompt::AskFiles(const FileRequest& request) {
  const QString folder = ExistingFolder(request.folder);
  const QString start =
      request.fileName.isEmpty() ? folder : QDir(folder).filePath(request.fileName);
  QString chosen;
  switch (request.kind) {
    case FileDialog::Open:
      chosen = QFileDialog::getOpenFileName(Owner(), request.title, start, request.filter);
      break;
    case FileDialog::OpenMany:
      return QFileDialog::getOpenFileNames(Owner(), request.title, start, request.filter);
    case FileDialog::Save:
      chosen = AskFileToSave(request, start);
      break;
    case FileDialog::Folder:
      chosen = QFileDialog::getExistingDirectory(Owner(), request.title, folder);
      break;
  }
  if (chosen.isEmpty()) return {};
  return {chosen};
}

// A name typed without an extension gets that of the filter chosen, so that a
// file saved under "XML (*.xml)" is an ".xml" file (and a file of that name
// already there is asked about).
QString QtPrompt::AskFileToSave(const FileRequest& request, const QString& start) {
  QFileDialog dialog(nullptr, request.title, start, request.filter);
  StandOverOwner(dialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
  dialog.setDefaultSuffix(FilterExtension(dialog.selectedNameFilter()));
  QObject::connect(
      &dialog, &QFileDialog::filterSelected, &dialog,
      [&dialog](const QString& filter) { dialog.setDefaultSuffix(FilterExtension(filter)); });
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().first();
}

}  // namespace Platform
