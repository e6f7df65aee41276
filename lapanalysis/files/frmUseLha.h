#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace Telvane2 {

// Asks which lap file of an unpacked archive to load: the lap files
// (*.lap, *.lxm) of the work folder, OK and Cancel.
class frmUseLha : public QDialog {
  Q_OBJECT

 public:
  explicit frmUseLha(QWidget* parent = nullptr);

  // Lists the lap files of the folder, sorted by name.
  void ShowFolder(const QString& folder);
  QStringList ListedFiles() const;
  // The file picked with OK; empty after Cancel or OK without a pick.
  QString ChosenName() const { return chosenName_; }

 private:
  void OnOk();

  QLabel* label1_;
  QListWidget* lstFile_;
  QPushButton* cmdOK_;
  QPushButton* cmdCancel_;
  QString chosenName_;
};

}  // namespace Telvane2
