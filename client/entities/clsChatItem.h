#pragma once

#include <QString>
#include <QtGlobal>

namespace OrvikClient2 {

// One chat message as every node keeps it.
struct clsChatItem {
  QString Message;
  // When the sender sent it, as a date value.
  double SendDate = 0.0;
  QString FromNodeAddress;
  // Empty: the message is for everybody.
  QString ToNodeAddress;
  QString AuthorName;
  // The colour the message is shown in.
  qint32 FontColor = 0;
};

}  // namespace OrvikClient2
