#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <optional>

#include "screen/clsScreenStatus.h"

namespace OrvikClient2 {
class clsClientSystem;
}

namespace OrvikScreen2 {

// The controller's side of the screen requests: it announces the node as a
// screen controller, so that screens tell it of every settings change, and
// turns those notices into events. It answers a remote screen's page request
// with the empty text, the no-data page.
class clsScreenControlReply : public QObject {
  Q_OBJECT

 public:
  explicit clsScreenControlReply(QObject* parent = nullptr);
  ~clsScreenControlReply() override;

  void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);

 signals:
  // The older comma form; an empty class field is an empty list here.
  void ModeChangedReceived(const QString& RemoteNodeAddress, int mode,
                           const QString& ControlNodeAddress,
                           const std::optional<QStringList>& SelectedClassList);
  void ModeChangedReceived2(const QString& aRemoteNodeAddress,
                            const OrvikScreen2::clsScreenStatus& aScreenStatus);

 private:
  void OnDataRequested(const QString& target, const QString& option, const QString& fromNode,
                       QString& answer);

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QList<QMetaObject::Connection> linkConnections_;
};

}  // namespace OrvikScreen2
