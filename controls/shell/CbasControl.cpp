/*
 * Runs the open and save dialogs from what the caller keeps in a FileDialogObject, and sets label
 * captions. A cancelled dialog returns an empty string but leaves FileName as it was, so the next
 * dialog is again given the last chosen name.
 */
#include "controls/shell/CbasControl.h"

#include <QLabel>

#include "client/network/basClient.h"
#include "common/ContentWidth.h"

namespace OrvikClientCtrl2::CbasControl {

QString ShowFileDialog(FileDialogObject& dialog, int mode, const QString& DialogTitle,
                       const QString& Filter) {
  dialog.DialogTitle = DialogTitle;
  dialog.Filter = Filter;
  QString chosen;
  switch (mode) {
    case kOpenFile:
      chosen = OrvikClient2::basClient::ShowOpenDialog(DialogTitle, Filter, dialog.FileName,
                                                       dialog.InitDir);
      break;
    case kSaveFileAsking:
    case kSaveFile:
      // The two save modes differ only in the last argument, which is true for kSaveFile.
      chosen = OrvikClient2::basClient::ShowSaveDialog(DialogTitle, Filter, dialog.FileName,
                                                       dialog.InitDir, mode == kSaveFile);
      break;
    default:
      return dialog.FileName;
  }
  if (!chosen.isEmpty()) dialog.FileName = chosen;
  return chosen;
}

void SetLabelCaption(QLabel* label, const QString& text) {
  if (label == nullptr || label->text() == text) return;
  label->setText(text);
  // The early return above also skips the tooltip, so one set elsewhere survives a call with an
  // unchanged text.
  label->setToolTip(text);
  // A fitted label grows with a longer text (a folder path, say) so it is never cut.
  Common::ContentWidth::Refit(label);
}

}  // namespace OrvikClientCtrl2::CbasControl
