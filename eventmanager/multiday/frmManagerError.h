#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QPlainTextEdit;
class QPushButton;

namespace OrvikEventManager2 {

// Shows the problems found while the event manager read its data files,
// one a line; changes nothing. Deletes itself when closed.
class frmManagerError : public QDialog {
  Q_OBJECT

 public:
  explicit frmManagerError(QWidget* parent = nullptr);

  // Fills the box: the first 20 texts, each ended by CR LF, then "..." and
  // CR LF when there are more.
  void ShowErrorList(const QStringList& errorLines);
  // The text of the last ShowErrorList.
  QString ErrorText() const { return errorText_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QPlainTextEdit* txtDataError_;
  QPushButton* cmdClose_;
  QString errorText_;
};

}  // namespace OrvikEventManager2
