/*
 * Collects message texts and shows them one by one from a single queued call.
 */
#include "client/network/QueuedMessages.h"

#include <QMetaObject>

#include "platform/Prompt.h"

namespace OrvikClient2 {

void QueuedMessages::Show(const QString& text) {
  waiting_.append(text);
  // showing_ is true from the moment ShowNext is scheduled, so a text added while a box is open is
  // picked up by the running loop.
  if (showing_) return;
  showing_ = true;
  QMetaObject::invokeMethod(this, &QueuedMessages::ShowNext, Qt::QueuedConnection);
}

void QueuedMessages::ShowNext() {
  while (!waiting_.isEmpty()) {
    const QString text = waiting_.takeFirst();
    Platform::Prompt::Current().ShowMessage({text, QStringLiteral("Orvik 2"),
                                             Platform::Prompt::Buttons::Ok,
                                             Platform::Prompt::Icon::Exclamation, 1});
  }
  showing_ = false;
}

}  // namespace OrvikClient2
