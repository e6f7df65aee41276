#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace OrvikClientCtrl2 {

// The small window in which the remote node monitor shows an important change
// of the node it watches. At most one is open at a time.
class frmRemoteMessage : public QDialog {
  Q_OBJECT

 public:
  explicit frmRemoteMessage(QWidget* parent = nullptr);

  void DataSet(const QString& title, const QString& message);
  QString MessageText() const;

  // Closes every open message window, then opens a new one with the text,
  // owned by `owner` (may be none). Returns the new window.
  static frmRemoteMessage* ShowOnly(QWidget* owner, const QString& title, const QString& message);

 private:
  QLabel* lblMessage_;
  QPushButton* cmdClose_;
};

}  // namespace OrvikClientCtrl2
