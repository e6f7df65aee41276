#pragma once

#include <QString>

#include "client/network/LanClientChecks.h"

namespace OrvikClient2 {

class frmWinsock;

// The listening side of the LAN protocol: answers a client's handshake and
// initial load, keeps every slot without a granted node address out of the
// data, and hands changes, requests and keep-alives of the granted ones to
// the socket form.
class LanListenerCommands {
 public:
  explicit LanListenerCommands(frmWinsock& form) : form_(form) {}

  void CommandArrivalFromClient(qint16 socketIndex, const QString& command, const QString& option,
                                const QString& data);
  // Ends a connection that the handshake cannot go on with: the client gets
  // the notice, this node an error entry with the text that says why.
  void RefuseClient(qint16 socketIndex, const LanClientChecks::HandshakeRefusal& refusal);
  // True for a message that neither reads nor changes the synchronised data,
  // so it need not wait for the additions before it to be stored: a
  // keep-alive or a question about the node itself.
  static bool LeavesDataAlone(const QString& command);

 private:
  void Dispatch(qint16 socketIndex, const QString& command, const QString& option,
                const QString& data);
  // True when the message was one of the handshake's first steps.
  bool HandleHandshake(qint16 socketIndex, const QString& command, const QString& option,
                       const QString& data);
  void AnswerRemoteInfo(qint16 socketIndex, const QString& item);
  void GrantNodeAddress(qint16 socketIndex, const QString& command, const QString& password);
  // Stores a computer name or description the client gives, or refuses the
  // client when the text could not stand in addresses and node-log lines.
  void TakeClientInfo(qint16 socketIndex, const QString& item, const QString& value);
  void SendInitialData(qint16 socketIndex, bool incremental, const QString& dataList);
  void RouteRequest(qint16 socketIndex, const QString& option, const QString& data);
  void RouteAnswer(qint16 socketIndex, const QString& option, const QString& data);
  void Send(qint16 socketIndex, const QString& command, const QString& option, const QString& data);

  frmWinsock& form_;
};

}  // namespace OrvikClient2
