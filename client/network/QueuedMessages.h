#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace OrvikClient2 {

// Messages for the operator that something found inside a socket's handler,
// a timer or a refusal: each is shown from the event loop, once what found
// it has finished, and one at a time, a message told while another is open
// waiting for it to close.
class QueuedMessages : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  void Show(const QString& text);

 private:
  void ShowNext();

  QStringList waiting_;
  bool showing_ = false;
};

}  // namespace OrvikClient2
