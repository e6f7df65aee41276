#pragma once

#include <QList>
#include <QStringList>

#include "controls/edit/frmLockedEditWindow.h"

class QListWidget;
class QPushButton;

namespace OrvikClientCtrl2 {

// The event-wide lists of relay team attributes (the not-compete ones and
// the memo ones), edited under the lock "RELAY_TEAM_ATTRIBUTE" so that one
// node edits them at a time. OK writes both lists whole.
class frmRelayTeamAttrEdit : public frmLockedEditWindow {
  Q_OBJECT

 public:
  enum List { kNotCompete, kMemo };

  explicit frmRelayTeamAttrEdit(QWidget* parent = nullptr);

  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem);

  QListWidget* AttributeList(List list) const { return lstAttribute_.at(list); }
  QPushButton* AddButton(List list) const { return cmdAdd_.at(list); }
  QPushButton* DeleteButton(List list) const { return cmdDelete_.at(list); }
  QStringList Names(List list) const;

 protected:
  bool FindObject(OrvikClient2::clsClientSystem& clientSystem, const QString& objectId) override;
  void FillFields() override;
  void ClearFields() override {}
  QWidget* FirstInput() const override;
  bool ReadyToWrite() override;
  clsLockedEdit::Writer OkWriter() override;

 private:
  void Add(List list);
  void Delete(List list);

  OrvikClient2::clsClientSystem* clientSystem_ = nullptr;
  QList<QListWidget*> lstAttribute_;
  QList<QPushButton*> cmdAdd_;
  QList<QPushButton*> cmdDelete_;
};

}  // namespace OrvikClientCtrl2
