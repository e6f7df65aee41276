#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>

#include "controls/liveviews/ViewWindow.h"
#include "controls/liveviews/ctlSuspiciousListView.h"

class QLabel;
class QPushButton;

namespace OrvikClient2 {
class clsLockData;
}

namespace OrvikClientCtrl2 {

// The suspicious results list in a window of its own, one window brought
// forward when opened again. Under the list: a note and a button that opens
// the event settings (hidden while the node is not connected, disabled while
// any node holds the event's lock), and a close button.
class frmSuspiciousResultList : public ViewWindowOf<ctlSuspiciousListView> {
  Q_OBJECT

 public:
  explicit frmSuspiciousResultList(QWidget* parent = nullptr);
  ~frmSuspiciousResultList() override;

  QPushButton* ChangeButton() const { return cmdChange_; }
  QPushButton* CloseButton() const { return cmdClose_; }

 protected:
  void BindView(OrvikClient2::clsClientSystem* clientSystem) override;
  void LayoutWindow() override;

 private:
  void RefreshChangeButton();

  QLabel* lblMessage_;
  QPushButton* cmdChange_;
  QPushButton* cmdClose_;
  QPointer<OrvikClient2::clsLockData> lockData_;
  QList<QMetaObject::Connection> connections_;
};

}  // namespace OrvikClientCtrl2
