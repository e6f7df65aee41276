#pragma once

#include <QDialog>
#include <QMetaObject>
#include <QPointer>

class QPushButton;

namespace OrvikClient2 {
class clsClientSystem;
}

namespace OrvikScreen2 {

class clsScreenReply;
class ctlScreenMode;

// The local screen-mode dialog of a screen's start window: the mode editor on
// this program's own screen node. It closes when the link drops.
class frmScreenMode : public QDialog {
  Q_OBJECT

 public:
  explicit frmScreenMode(QWidget* parent = nullptr);
  ~frmScreenMode() override;

  void DataSet(OrvikClient2::clsClientSystem* aClientSystemObject, clsScreenReply* aScreenReplyObject);

  ctlScreenMode* pnlMode;
  QPushButton* cmdClose;

 private:
  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QMetaObject::Connection disconnectedConnection_;
};

}  // namespace OrvikScreen2
