#pragma once

#include <QDialog>
#include <QPointer>

class QComboBox;
class QLabel;
class QPushButton;

namespace OrvikClient2 {
class clsClientSystem;
}

namespace OrvikClientCtrl2 {

// Throws away the times one online source delivered, on every node: an
// intermediate point of the event or one of the four online timings. The
// operator confirms; one change record and one log line go out, and each
// node removes the times when it replays the record.
class frmClearOnlineData : public QDialog {
  Q_OBJECT

 public:
  explicit frmClearOnlineData(QWidget* parent = nullptr);

  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem);

  QComboBox* PointList() const { return cboPoint_; }
  QPushButton* OkButton() const { return cmdOK_; }
  QPushButton* CancelButton() const { return cmdCancel_; }

 private:
  void FillPoints();
  void OnOk();
  void Clear();

  QPointer<OrvikClient2::clsClientSystem> mClientSystem;

  QLabel* lblPointStatic_;
  QComboBox* cboPoint_;
  QLabel* lblMessage_;
  QPushButton* cmdOK_;
  QPushButton* cmdCancel_;
};

}  // namespace OrvikClientCtrl2
