#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <vector>

#include "client/network/LanInitialData.h"

namespace OrvikClient2 {

// The initial data of one client, taken when the client asks for it and
// handed out as wire bytes a bounded piece at a time, so that a large event's
// load never holds the node's event loop nor takes a second copy of the data:
// the messages share the data's text. Every message is checked whole before
// the first byte leaves, so a client never gets part of a load. What is sent
// to the client while its load is out waits here and follows the load in its
// order.
class LanLoadWriter {
 public:
  // Characters checked or encoded in one piece.
  static constexpr qsizetype kPieceChars = 64 * 1024;

  enum class Step {
    kMore,         // call again
    kDone,         // the load is out; the waiting frames follow it
    kCannotCarry,  // a message would cut or forge a frame; nothing was handed out
  };

  explicit LanLoadWriter(LanInitialData::Messages messages);

  // Does one piece of the work: checks the next piece of the messages, or
  // (once all passed) appends the next piece of their wire bytes to `bytes`.
  Step Next(QByteArray& bytes);
  // True while the messages are still being checked (nothing handed out yet).
  bool IsChecking() const { return checking_; }

  // A frame for the same client, already encoded, that must follow the load.
  void Hold(const QByteArray& wireBytes) { held_.append(wireBytes); }
  QList<QByteArray> TakeHeld();

 private:
  Step Check();

  LanInitialData::Messages messages_;
  // The texts of the frames in the order they travel; they share the
  // messages' texts.
  std::vector<QString> parts_;
  // Where the check stands: message, piece of its data, character of the piece.
  size_t checkMessage_ = 0;
  size_t checkPiece_ = 0;
  qsizetype checkOffset_ = 0;
  LanMessageFrame::CarryCheck dataCheck_;
  bool checking_ = true;
  size_t part_ = 0;
  qsizetype offset_ = 0;
  QList<QByteArray> held_;
};

}  // namespace OrvikClient2
