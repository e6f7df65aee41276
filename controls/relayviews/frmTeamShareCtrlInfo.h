#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

namespace OrvikClient2 {
class clsClientSystem;
class clsDataSystem;
class clsTeamSystem;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class MergeGrid;
class MergeGridTable;

// Which member of a team punched the control of each shared-control rule of
// its class: one column a member slot, one row a rule, "O" for a read card
// holding the control. Rebuilt once at the end of each refresh in which the
// teams were recomputed.
class frmTeamShareCtrlInfo : public QWidget {
  Q_OBJECT

 public:
  explicit frmTeamShareCtrlInfo(QWidget* parent = nullptr);

  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem, const QString& objectId);

  MergeGrid* Grid() const { return grdMain_; }
  const MergeGridTable& Table() const { return *table_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void RefreshShareControlGrid();

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsDataSystem> dataSystem_;
  QPointer<OrvikClient2::clsTeamSystem> teamSystem_;
  QString objectId_;
  bool refreshPending_ = false;
  MergeGridTable* table_;
  MergeGrid* grdMain_;
};

}  // namespace OrvikClientCtrl2
