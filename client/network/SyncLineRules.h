#pragma once

#include <QString>
#include <QStringList>

#include "client/network/SyncChannels.h"

// What a line of a synchronised data may hold, whatever road it takes into
// the data: the builder that writes it, the root that stores and relays a
// client's change or its own, the replay of a journal file and the import of
// a transfer file all ask the same rule. A text a person, a file or another
// computer gives (a name, a club, a chat message, a log description, a table
// cell) is shown in windows, prints and result screens, none of which shows
// more than a line, nor a control character; encoded data (a card's stored
// data, its list of runners) and the names the network itself writes (node
// addresses, reply-function lists) are bounded by what their form can hold.
namespace OrvikClient2::SyncLineRules {

// Why a line is refused.
// kNoReader: no program reads the data, so nothing can say what its lines
// may hold.
enum class Fault { kNone, kTooLong, kUnshowable, kNoReader };

// The first fault of a line: the record it belongs to (a change record's
// data class and command, the data name of any other line), the field as its
// reader would keep it and the length its place allows.
struct LineFault {
  Fault fault = Fault::kNone;
  QString record;
  QString field;
  qsizetype maxLength = 0;
  bool isChangeRecord = false;
  // The line among those judged together that holds it, counted from 1 (for
  // a document, the line of the document); 0 when it is none of them.
  int line = 0;
};

// The fault of one text a person or a file gives, wherever it goes.
Fault TextFault(const QString& text);
// The start of a text as a message quotes it, every character no line shows
// written as a question mark.
QString Excerpt(const QString& text);
// The first faulty field of a change record as its builder has it: the
// fields after the data class and the command, commas unescaped, each judged
// as the journal writes it and its readers keep it.
LineFault RecordFieldFault(const QString& dataClass, const QString& command,
                           const QStringList& fields);
// True for a data that holds one document of its own form (the multi-day
// XML) rather than lines that each stand alone.
bool IsDocument(const QString& dataName);
// The first faulty line among `lines` (joined by the line token) of the
// data; the lines of a document are one document, which its own reader
// reads as a whole: a text it would keep over its bound refuses it.
LineFault FirstFault(const QString& dataName, const QString& lines);
// The fault of one line of the channel's data, as FirstFault judges each
// line it finds (`line` left 0): for the many lines of one data, with their
// channel found once. The line holds no line token and, but for a change
// record, no line end (a file's reader cuts its lines at every one); the
// lines of a document are judged together, by FirstFault alone.
LineFault LineFaultOf(const SyncChannels::Channel& channel, const QString& dataName,
                      const QString& line);
// The message for the fault, naming the record.
QString FaultMessage(const LineFault& fault);

}  // namespace OrvikClient2::SyncLineRules
