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

  // Opened by basClientControl::ShowObjectLogWindow, a new window for each call.
  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem, const QString& objectId);
  ctlOperationView* View() const { return viewLog_; }

 private:
  ctlOperationView* viewLog_;
};

}  // namespace OrvikClientCtrl2
