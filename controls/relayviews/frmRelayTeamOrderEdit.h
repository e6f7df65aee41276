#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

namespace OrvikClient2 {
class clsClientSystem;
}

namespace OrvikClientCtrl2 {

class ctlRelayOrderEdit;

// The relay order editor alone in a window, for correcting one team; the
// window lives as long as the editor works on the team.
class frmRelayTeamOrderEdit : public QDialog {
  Q_OBJECT

 public:
  explicit frmRelayTeamOrderEdit(QWidget* parent = nullptr);

  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem, const QString& objectId);
  ctlRelayOrderEdit* Editor() const { return pnlEdit_; }

 private:
  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  ctlRelayOrderEdit* pnlEdit_;
};

}  // namespace OrvikClientCtrl2
