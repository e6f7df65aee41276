#pragma once

#include <QString>

#include "client/network/NodeAddressBounds.h"

// What a listening node checks in what its clients send before it stores,
// passes on or uses any of it: the computer name and description a client
// gives in the handshake, and every change of the synchronised data. A client
// may add lines to the data of the event, and to the node log only about
// itself and the nodes below it; the lock table and the node log are the
// root's to write, and only the root renews the journal, the lock table and
// the node log.
namespace OrvikClient2::LanClientChecks {

inline constexpr qsizetype kMaxNodeTextLength = NodeAddressBounds::kMaxNodeTextLength;

// True when the computer name can stand in node addresses, which the lock and
// node-log lines carry as one field: no delimiter token, no control
// character, no comma, not too long.
bool IsAcceptableComputerName(const QString& computerName);
// True when the node description holds no delimiter token or control
// character and is not too long.
bool IsAcceptableDescription(const QString& description);

// A connection the listener ends during the handshake: the notice it sends
// the client first, and the text both nodes record.
struct HandshakeRefusal {
  const char* notice;
  const char* resourceKey;
};
// The client's computer name or description cannot be used.
inline constexpr HandshakeRefusal kNodeTextRefused{"ClientInfoRefused",
                                                   "RES_NETWORK_NODE_NAME_REFUSED"};
// The initial data holds a message that cannot travel.
inline constexpr HandshakeRefusal kInitDataRefused{"InitDataRefused",
                                                   "RES_NETWORK_INIT_DATA_REFUSED"};
// The client's password was not compared: its computer gave too many wrong
// ones, or many computers did. The notice carries the seconds it waits,
// which the text shows. ("PasswordRequired" answers a password compared.)
inline constexpr HandshakeRefusal kPasswordWait{"PasswordWait", "RES_NETWORK_PASSWORD_WAIT_LEFT"};
// The client's password waits in line for the listener's next try; the
// notice carries how many passwords wait before it.
inline constexpr const char* kPasswordInLineNotice = "PasswordInLine";
// The longest line a notice may tell: a listener holds no more connections.
inline constexpr qint32 kMaxPasswordsInLine = 1000;
// The longest wait a notice may tell.
inline constexpr qint32 kMaxPasswordWaitSeconds = 24 * 60 * 60;

// Why a change of the synchronised data is refused.
enum class Refusal {
  kNone,
  // A line holds a delimiter token: it could never be relayed whole.
  kDelimiter,
  // A field is longer than its place may hold: a text longer than a window, a
  // print or a screen shows, encoded data longer than its form holds.
  kTooLong,
  // A text holds a control character or a line separator, which no line shows.
  kUnshowable,
  // Only the root writes that data (or renews it).
  kRootOnly,
  // A node-log line names a node outside the sender's branch of the tree.
  kOtherNode,
  // The data's own rules: a line speaks for a computer other than the sender
  // (a chat line, a per-computer item).
  kOtherSender,
  // The root has the event folder open read-only.
  kReadOnly,
  // The root could not store the change.
  kStoreFailed,
  // The data would hold more than one computer may make every node keep: the
  // items of a computer's personal settings, the size of the multi-day document.
  kOverBound,
  // No program of the event reads that data.
  kNoReader,
};

// What the listening node knows of the client slot a change came through.
struct ChangeSource {
  // The start of every node address below the slot: this node's address,
  // "(", the slot, ")".
  QString branchPrefix;
  bool isRoot = false;
  bool isReadOnly = false;
};

// The refusal of an "AddSyncData" or "RenewSyncData" that arrived from a
// client, before anything of it is stored or passed on; kNone when it may go on.
Refusal CheckChange(const QString& command, const QString& dataName, const QString& lines,
                    const ChangeSource& source);
// What the data's line rule says of the lines: the part of the check that
// every change passes, the root's own too.
Refusal LineRefusal(const QString& dataName, const QString& lines);

// The refusal as the word the refusal notice carries, and back; a word this
// node does not know reads as kNone.
QString RefusalWord(Refusal refusal);
Refusal RefusalOfWord(const QString& word);
// The refusal's language text.
QString RefusalText(Refusal refusal);

}  // namespace OrvikClient2::LanClientChecks
