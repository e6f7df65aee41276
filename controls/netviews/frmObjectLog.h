#pragma once

#include <QDialog>

namespace OrvikClient2 {
class clsClientSystem;
}

namespace OrvikClientCtrl2 {

class ctlOperationView;

// A small window with the operation log records of one object.
class frmObjectLog : public QDialog {
  Q_OBJECT

 public:
  explicit frmObjectLog(QWidget* parent = nullptr);

  void DataSet(OrvikClient2::clsClientSystem* clientSystem, const QString& objectId);
  ctlOperationView* View() const { return viewLog_; }

  // A new window for each call, shown modeless over `owner` (may be none).
  static frmObjectLog* Open(QWidget* owner, OrvikClient2::clsClientSystem* clientSystem,
                            const QString& objectId);

 private:
  ctlOperationView* viewLog_;
};

}  // namespace OrvikClientCtrl2
