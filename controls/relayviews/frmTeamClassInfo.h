#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QCloseEvent;
class QLabel;
class QPushButton;

namespace OrvikClient2 {
class clsClientSystem;
}

namespace OrvikClientCtrl2 {

class MergeGrid;
class MergeGridTable;

// The rules of one team class: how its teams are ranked, how many members a
// team may have and every parameter of its restrictions, one row each. A
// second window for the same class replaces the first; windows of other
// classes cascade.
class frmTeamClassInfo : public QWidget {
  Q_OBJECT

 public:
  explicit frmTeamClassInfo(QWidget* parent = nullptr);

  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem, const QString& objectId);
  QString ObjectId() const { return objectId_; }

  QWidget* ObjectPanel() const { return picObject_; }
  QLabel* ClassNameLabel() const { return lblClassName_; }
  const MergeGridTable& Table() const { return *table_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Load();
  void RefreshClassInfo();

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QString objectId_;
  bool loaded_ = false;
  QWidget* picObject_;
  QLabel* lblClassName_;
  MergeGridTable* table_;
  MergeGrid* grdMain_;
  QPushButton* cmdClose_;
};

}  // namespace OrvikClientCtrl2
