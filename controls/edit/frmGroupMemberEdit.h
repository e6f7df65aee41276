#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QLineEdit;
class QPushButton;

namespace OrvikClientCtrl2 {

// A runner's name and the names of up to ten persons who go round the
// course with the runner. OK hands the names back through Selected, member
// boxes left empty closed up, and unloads the window; Cancel and the close
// box unload it without an answer. The window writes nothing itself.
class frmGroupMemberEdit : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kMemberBoxes = 10;

  explicit frmGroupMemberEdit(QWidget* parent = nullptr);

  // A list of more than ten members shows its first ten.
  Q_INVOKABLE void DataSet(const QString& runnerName, const QStringList& memberList);

  // Box 0 holds the runner's name, boxes 1 to 10 the members.
  QLineEdit* Box(int index) const { return txtData_.at(index); }
  QPushButton* OkButton() const { return cmdOK_; }
  QPushButton* CancelButton() const { return cmdCancel_; }

 signals:
  void Selected(const QString& runnerName, const QStringList& memberList);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OnOk();

  QList<QLineEdit*> txtData_;
  QPushButton* cmdOK_;
  QPushButton* cmdCancel_;
};

}  // namespace OrvikClientCtrl2
