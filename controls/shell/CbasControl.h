#pragma once

#include <QString>

class QLabel;

// Dialog and label chores of the control library.
namespace OrvikClientCtrl2::CbasControl {

// What a window keeps of its file dialog between two uses.
struct FileDialogObject {
  QString DialogTitle;
  // Description and pattern pairs joined by "|" ("Data|*.dat|All|*.*").
  QString Filter;
  QString InitDir;
  QString FileName;
};

enum FileDialogMode {
  kOpenFile = 0,
  // Asks before an existing file is overwritten.
  kSaveFileAsking = 1,
  kSaveFile = 2,
};

// Mode 0 asks for a file to open, 1 and 2 for a file to save. The chosen
// name, also kept as the dialog's FileName; empty when cancelled. Any other
// mode shows nothing and gives the name the dialog already holds.
QString ShowFileDialog(FileDialogObject& dialog, int mode, const QString& DialogTitle,
                       const QString& Filter);

// Sets text and tooltip, only when the text changed (so the label is not redrawn);
// a label fitted to its text grows with it.
void SetLabelCaption(QLabel* label, const QString& text);

}  // namespace OrvikClientCtrl2::CbasControl
