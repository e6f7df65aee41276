/*
 * Picks the button's caption from the connection status and turns a click into Connect or
 * Disconnect. Code that changes status_ has to call RefreshCaption itself, as the caption is
 * stored.
 */
#include "client/readers/CardReaderControl.h"

namespace OrvikClient2 {

void CardReaderControl::setConnectString(const QString& value) {
  connectString_ = value;
  RefreshCaption();
}

void CardReaderControl::setDisconnectString(const QString& value) {
  disconnectString_ = value;
  RefreshCaption();
}

void CardReaderControl::RefreshCaption() {
  buttonCaption_ = status_ == ocrsConnect ? disconnectString_ : connectString_;
}

void CardReaderControl::ClickButton() {
  if (status_ != ocrsDisconnect)
    Disconnect();
  else
    Connect();
}

}  // namespace OrvikClient2
