#pragma once

#include <QString>
#include <QStringList>

// The fixed tokens that join the fields of messages, synchronised data and
// settings values. Every deliverable shares these values; they are matched
// exactly and case-sensitively and never escaped inside a field.
namespace Common::DelimiterTokens {

// Ends one message of the LAN protocol and of the durable socket.
inline const QString kCommandEnd = QStringLiteral("/ov2cd/");
// Separates the command, the option and the data of a message.
inline const QString kOptionDelimiter = QStringLiteral("/ov2od/");
// Separates lines joined into one message or data value.
inline const QString kLineDelimiter = QStringLiteral("/ov2ld/");
// Separates the fields of a request between nodes.
inline const QString kRequestDelimiter = QStringLiteral("/ov2rd/");
// Separates the items of a record or list held in one value.
inline const QString kItemDelimiter = QStringLiteral("/ov2wd/");
// Separates a durable-socket message's header (command and option) from its payload.
inline const QString kDurableHeaderDelimiter = QStringLiteral("/ov2dcd/");
// Stands for a line break (CR LF) inside a settings value stored on one line.
inline const QString kLineBreak = QStringLiteral("/ov2er/");
// Stands for a comma inside a field of a comma-separated line.
inline const QString kEscapedComma = QStringLiteral("/ov2ec/");
// Separates the client's version text from the cloud protocol number.
inline const QString kCloudVersionDelimiter = QStringLiteral("/sd0hvct/");
// Separates the header of an Emit card's text form from its punches.
inline const QString kEmitCardDelimiter = QStringLiteral("/ov2emd/");
// Separates an online punch server's name from its battery state.
inline const QString kEmitOnlineDelimiter = QStringLiteral("/ov2emc/");
// Separates the per-computer entries of the system check's information text.
inline const QString kSystemCheckDelimiter = QStringLiteral("/ov2icd/");
// Separates the fields of a report view's stored filter setting.
inline const QString kReportFilterFieldDelimiter = QStringLiteral("/ov2rf1/");
// Separates the parts of one stored report filter item (id lists and text colour).
inline const QString kReportFilterPartDelimiter = QStringLiteral("/ov2rf2/");
// Separates the object ids within one list of a report filter item.
inline const QString kReportFilterIdDelimiter = QStringLiteral("/ov2rf3/");
// Separates the items of a result screen's serialized contents.
inline const QString kResultScreenItemDelimiter = QStringLiteral("/ov2scd/");
// Separates the fields of one serialized result-screen item.
inline const QString kResultScreenFieldDelimiter = QStringLiteral("/ov2sid/");
// Separates the fields of an encoded result-screen status.
inline const QString kResultScreenStatusDelimiter = QStringLiteral("/ov2smpd/");
// Separates the ids within the selected class and intermediate-point lists of a status.
inline const QString kResultScreenIdDelimiter = QStringLiteral("/ov2csd/");

// Stands for an escaped "$$" in a print text while its placeholders are
// replaced, so that no placeholder forms across an escaped dollar sign.
inline const QString kDollarEscape = QStringLiteral("/=orv2-dbl-doller-escaped=/");

// The nineteen tokens above, in their order.
const QStringList& AllTokens();

// True when the text, wherever it is placed in a record, could split it: it
// holds a delimiter token or a line break (CR or LF), or it begins with a
// token without its opening slash or ends with one without its closing slash
// (a delimiter beside it would supply that slash). Typed or imported text is
// checked with this before it enters a record, a message or a settings line.
bool ContainsDelimiterToken(const QString& text);
// The same test for the given tokens only, for a store in which only those
// carry a meaning (a settings value may itself hold a list joined by others).
bool ContainsDelimiterToken(const QString& text, const QStringList& tokens);
// True when a field of a comma-separated line, once its commas are written as
// the comma escape, could split or change the line: every comma then stands
// between two slashes, so each comma-free segment is checked as if framed by
// a delimiter ("a/ov2ld,b" would become "a/ov2ld/ov2ec/b").
bool CouldSplitCommaEscapedField(const QString& field);

}  // namespace Common::DelimiterTokens
