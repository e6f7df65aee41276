#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

namespace OrvikClient2 {
class clsClientSystem;
}

namespace OrvikClientCtrl2 {

class ctlClassCheckList;
class ctlRelayClassCheckList;

// Chooses the classes and relay classes a report is limited to. OK hands
// both choices back through Selected and closes; Cancel closes only.
class frmClassFilterSetting : public QWidget {
  Q_OBJECT

 public:
  explicit frmClassFilterSetting(QWidget* parent = nullptr);

  // Shows every class and relay class of the event, the given ones ticked.
  void DataSet(OrvikClient2::clsClientSystem* ClientSyetemObject,
               const QStringList& ClassSelectionObjectIdList,
               const QStringList& RelayClassSelectionObjectIdList);

  ctlClassCheckList* ClassList() const { return lstClass_; }
  ctlRelayClassCheckList* RelayClassList() const { return lstRelayClass_; }

 signals:
  void Selected(const QStringList& classObjectIds, const QStringList& relayClassObjectIds);

 private:
  void Ok();

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  ctlClassCheckList* lstClass_;
  ctlRelayClassCheckList* lstRelayClass_;
};

}  // namespace OrvikClientCtrl2
