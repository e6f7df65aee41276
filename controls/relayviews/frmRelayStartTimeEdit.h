#pragma once

#include <QList>

#include "controls/edit/frmLockedEditWindow.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QModelIndex;

namespace OrvikClientCtrl2 {

class MergeGrid;
class MergeGridTable;
class RelayStartTimeGrid;

// The start of every relay class and the change-over limit and restart
// times of its later legs, edited under the one lock "RELAY_START_TIME":
// single cells, one time replaced everywhere (change), or one limit and
// restart for chosen classes and legs (set). Nothing is recorded before OK.
class frmRelayStartTimeEdit : public frmLockedEditWindow {
  Q_OBJECT

 public:
  enum Box { kChangeFrom, kChangeTo, kSetLimit, kSetRestart, kBoxCount };

  explicit frmRelayStartTimeEdit(QWidget* parent = nullptr);
  ~frmRelayStartTimeEdit() override;

  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem);

  MergeGrid* Grid() const { return grdMain_; }
  const MergeGridTable& Table() const { return *table_; }
  QLineEdit* DataBox(Box box) const { return txtData_.at(box); }
  QCheckBox* LimitCheck() const { return chkChangeOrverLimit_; }
  QCheckBox* RestartCheck() const { return chkRestart_; }
  QListWidget* ClassList() const { return lstRelayClass_; }
  QListWidget* LegList() const { return lstLegIndex_; }
  QPushButton* ChangeButton() const { return cmdChange_; }
  QPushButton* SetButton() const { return cmdSet_; }

  // The cell actions as the grid's keys and double-click run them.
  void EditCell(int row, int column);
  void DeleteCell(int row, int column);
  void RunChange();
  void RunSet();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool FindObject(OrvikClient2::clsClientSystem& clientSystem, const QString& objectId) override;
  void FillFields() override;
  void ClearFields() override {}
  QWidget* FirstInput() const override;
  bool ReadyToWrite() override;
  clsLockedEdit::Writer OkWriter() override;

 private:
  void BuildEditArea();
  bool OnGridKey(int key);
  bool OnBoxKey(int box, int key);
  bool LeaveBox(int box);
  // The box's time once normalised; 0 (with a beep and the focus there) when
  // it holds none.
  double BoxTime(int box);
  bool Confirm(const char* key);
  static QList<int> Ticked(const QListWidget& list);
  static void TickAll(QListWidget& list, bool ticked);

  OrvikClient2::clsClientSystem* clientSystem_ = nullptr;
  MergeGridTable* table_;
  std::unique_ptr<RelayStartTimeGrid> grid_;
  MergeGrid* grdMain_;
  QList<QLineEdit*> txtData_;
  QCheckBox* chkChangeOrverLimit_;
  QCheckBox* chkRestart_;
  QListWidget* lstRelayClass_;
  QListWidget* lstLegIndex_;
  QPushButton* cmdChange_;
  QPushButton* cmdSet_;
};

}  // namespace OrvikClientCtrl2
