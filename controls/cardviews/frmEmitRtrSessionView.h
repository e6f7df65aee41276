#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include "platform/KeyedCollection.h"

namespace OrvikClient2 {
class clsClientSystem;
}

namespace OrvikClientCtrl2 {

class ctlEmitRtrSessionView;

// One radio recorder session in a window of its own, titled with the
// session's name and recorder program. It catches up on every connection,
// since the view passes over what arrives while the node is not connected.
class frmEmitRtrSessionView : public QWidget {
  Q_OBJECT

 public:
  explicit frmEmitRtrSessionView(QWidget* parent = nullptr);

  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem, const QString& objectId);

  ctlEmitRtrSessionView* SessionView() const { return pnlSession_; }

 private:
  void SetTitle();

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QString objectId_;
  Platform::KeyedCollection<QString> programCaptions_;
  ctlEmitRtrSessionView* pnlSession_;
};

}  // namespace OrvikClientCtrl2
