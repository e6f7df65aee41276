#pragma once

#include <QStringList>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace OrvikClientCtrl2 {

// Shows the errors found in a start-list file instead of replacing the start
// list: the first 20 of them, one a line, under a notice that asks the user
// to check the file.
class frmErrorList : public QWidget {
  Q_OBJECT

 public:
  explicit frmErrorList(QWidget* parent = nullptr);

  // For the start-list replacement: the errors in their order, a line
  // "..." in place of any beyond the first 20.
  void ShowErrorList(const QStringList& errors);

  QLabel* Notice() const { return lblNeedRestart_; }
  QPlainTextEdit* ErrorBox() const { return txtDataError_; }
  QPushButton* CloseButton() const { return cmdClose_; }

 private:
  QLabel* lblNeedRestart_;
  QPlainTextEdit* txtDataError_;
  QPushButton* cmdClose_;
};

}  // namespace OrvikClientCtrl2
