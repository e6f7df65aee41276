#pragma once

#include <QObject>
#include <QString>

namespace OrvikClient2 {

// The event settings as the change journal watches them: the event's id,
// and the notices after which it may be another. The event data gives them.
class ChangesEventSource : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  virtual QString EventId() const = 0;

 signals:
  // A renewal of the event settings ends.
  void RenewFinished();
  // The event settings have been read again.
  void Refreshed();
};

}  // namespace OrvikClient2
