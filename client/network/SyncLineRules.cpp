#include "client/network/SyncLineRules.h"

#include <algorithm>
#include <array>

#include "client/network/NodeAddressBounds.h"
#include "common/CbasGeneralText.h"
#include "common/DelimiterTokens.h"
#include "common/ShowableText.h"
#include "common/ShownText.h"
#include "common/TableCells.h"

namespace OrvikClient2::SyncLineRules {

namespace {

namespace Tokens = Common::DelimiterTokens;

constexpr qsizetype kMaxTextLength = Common::ShownText::kMaxLength;
// A card's stored data: its head and at most 999 punch entries (the most its
// three-digit count numbers) of fourteen characters each.
constexpr qsizetype kMaxCardDataLength = 16 * 1024;
// A list the system writes of names it knows: the runners of a card, the
// object ids of an operation log entry, a node's reply functions, a log
// description made of several texts.
constexpr qsizetype kMaxListLength = 4 * 1024;
// A per-computer setting: a view keeps its whole stored setting in one value.
constexpr qsizetype kMaxPersonalValueLength = 16 * 1024;
constexpr qsizetype kMaxAddressLength = NodeAddressBounds::kMaxAddressLength;
// Stamp, key, data class and command.
constexpr int kRecordHeadFields = 4;

// How the lines of a data are laid out.
enum class Form {
  kRecord,        // a change record: stamp, key, class, command, fields
  kTable,         // a table file's row, cells split at tabs or commas, quotes honoured
  kPlainTable,    // a row of a table read without quoting
  kSetting,       // "key = value"
  kPersonal,      // "computer::item = value"
  kChat,          // stamp, from, to, author, message, colour
  kOperationLog,  // stamp, type, node, computer, object ids, description
  kNodeLog,       // stamp, node, event word, values
  kLock,          // time, kind, node, lock id, object id
  kDocument,      // a document of its own form (the multi-day XML)
};

struct Channel {
  const char* dataName;
  Form form;
};

constexpr std::array<Channel, 11> kChannels{{
    {"CHANGES", Form::kRecord},
    {"EVENT", Form::kSetting},
    {"OPTIONS", Form::kSetting},
    {"PERSONAL", Form::kPersonal},
    {"CHAT-LOG", Form::kChat},
    {"OPERATIONS-LOG", Form::kOperationLog},
    {"NETWORK-LOG", Form::kNodeLog},
    {"LOCK", Form::kLock},
    {"MULTI-DAY", Form::kDocument},
    // The forked-relay viewer's tables, which it reads without quoting.
    {"FORK_RELAY_CLASS", Form::kPlainTable},
    {"FORK_RELAY_TEAM", Form::kPlainTable},
}};

// Fields of a change record that carry encoded data, no text: each has the
// length its form holds, and what a device sent stays as it came (but half
// a surrogate pair, which no file keeps as it is).
struct EncodedField {
  const char* dataClass;
  const char* command;
  qsizetype position;
  qsizetype maxLength;
};

constexpr std::array<EncodedField, 6> kEncodedFields{{
    {"CARD", "CHESK_CARD", 3, kMaxCardDataLength},
    {"CARD", "TEST_CARD", 3, kMaxCardDataLength},
    {"CARD", "ATTENDED_CARD", 3, kMaxCardDataLength},
    {"CARD", "UNATTENDED_CARD", 3, kMaxCardDataLength},
    {"CARD", "CARD_READ", 2, kMaxListLength},
    // A radio package is one record of the reading unit, 22 characters.
    {"EMIT_RTR", "PACKAGE", 2, kMaxTextLength},
}};

// Channels are found by name without regard to letter case, as the folder
// finds their data; any other data is a table.
Form FormOf(const QString& dataName) {
  for (const Channel& channel : kChannels)
    if (dataName.compare(QLatin1String(channel.dataName), Qt::CaseInsensitive) == 0)
      return channel.form;
  return Form::kTable;
}

// The control characters a line of the form holds as its own separators.
QString AllowedControls(Form form) {
  if (form == Form::kTable || form == Form::kPlainTable) return QStringLiteral("\t");
  if (form == Form::kDocument) return QStringLiteral("\t\r\n");
  return QString();
}

const EncodedField* EncodedFieldAt(const QString& dataClass, const QString& command,
                                   qsizetype position) {
  for (const EncodedField& field : kEncodedFields)
    if (position == field.position && dataClass == QLatin1String(field.dataClass) &&
        command == QLatin1String(field.command))
      return &field;
  return nullptr;
}

// Lengths are counted in characters, as a person counts them.
qsizetype Length(QStringView text) {
  return Common::ShownText::Length(text);
}

// The fault of one field of a change record (`position` among the fields
// after the class and the command; below 0 for the head): its length as it
// is shown, without the blanks around it, and every character it holds.
LineFault RecordField(const QString& dataClass, const QString& command, qsizetype position,
                      const QString& field) {
  const EncodedField* encoded = EncodedFieldAt(dataClass, command, position);
  const qsizetype limit = encoded ? encoded->maxLength : kMaxTextLength;
  Fault fault = Fault::kNone;
  const qsizetype unshowable = encoded ? Common::ShowableText::FirstUnpairedSurrogate(field)
                                       : Common::ShowableText::FirstUnshowable(field);
  if (unshowable >= 0)
    fault = Fault::kUnshowable;
  else if (Length(field.trimmed()) > limit)
    fault = Fault::kTooLong;
  if (fault == Fault::kNone) return {};
  return {fault, dataClass + u' ' + command, field, limit, true};
}

// A journal line as it travels: "stamp,key,class,command,..." with every
// comma of a field written as the comma escape.
LineFault RecordLineFault(const QString& line) {
  const QStringList fields = line.split(u',');
  const QString dataClass = fields.value(2).trimmed();
  const QString command = fields.value(3).trimmed();
  for (qsizetype position = 0; position < fields.size(); ++position) {
    QString field = fields[position];
    field.replace(Tokens::kEscapedComma, QStringLiteral(","));
    const LineFault fault = RecordField(dataClass, command, position - kRecordHeadFields, field);
    if (fault.fault != Fault::kNone) return fault;
  }
  return {};
}

// The limit of a field at `position` of a comma-separated line of the form.
qsizetype FieldLimit(Form form, const QStringList& fields, qsizetype position) {
  switch (form) {
    case Form::kChat:
      if (position == 1 || position == 2) return kMaxAddressLength;
      return position == 4 ? MaxChatMessageLength() : kMaxTextLength;
    case Form::kOperationLog: {
      // Lines of the older form have no type field.
      const qsizetype shift =
          fields.value(1).trimmed().startsWith(QLatin1String("LOG_TYPE")) ? 1 : 0;
      if (position == 1 + shift) return kMaxAddressLength;
      if (position == 3 + shift || position == 4 + shift) return kMaxListLength;
      return kMaxTextLength;
    }
    case Form::kNodeLog:
      if (position == 1) return kMaxAddressLength;
      return position == 3 ? kMaxListLength : kMaxTextLength;
    case Form::kLock:
      return position == 2 ? kMaxAddressLength : kMaxTextLength;
    default:
      return kMaxTextLength;
  }
}

// A field's length as it is shown: blanks around it go, and each comma
// escape stands for one comma.
qsizetype ShownLength(const QString& field) {
  return Length(field.trimmed()) -
         field.count(Tokens::kEscapedComma) * (Tokens::kEscapedComma.size() - 1);
}

LineFault TooLong(const QString& record, const QString& field, qsizetype maxLength) {
  QString shown = field.trimmed();
  shown.replace(Tokens::kEscapedComma, QStringLiteral(","));
  return {Fault::kTooLong, record, shown, maxLength, false};
}

LineFault CommaFieldFault(Form form, const QString& record, const QString& line) {
  const QStringList fields = line.split(u',');
  for (qsizetype position = 0; position < fields.size(); ++position) {
    const qsizetype limit = FieldLimit(form, fields, position);
    if (ShownLength(fields[position]) > limit) return TooLong(record, fields[position], limit);
  }
  return {};
}

// A table row's cells as its reader reads them, with the very splitter it
// uses: the event's tables honour quotes, the forked-relay tables do not.
LineFault TableFault(Form form, const QString& record, const QString& line) {
  const QStringList cells = form == Form::kPlainTable ? Common::TableCells::SplitPlain(line)
                                                      : Common::TableCells::Split(line);
  for (const QString& cell : cells)
    if (Length(cell.trimmed()) > kMaxTextLength) return TooLong(record, cell, kMaxTextLength);
  return {};
}

LineFault SettingFault(const QString& record, const QString& line, qsizetype maxKeyLength,
                       qsizetype maxValueLength) {
  QString key;
  QString value;
  Common::CbasGeneral::SplitAtFirst(line, QStringLiteral("="), key, value, true);
  if (Length(key) > maxKeyLength) return TooLong(record, key, maxKeyLength);
  if (Length(value) > maxValueLength) return TooLong(record, value, maxValueLength);
  return {};
}

LineFault LengthFault(Form form, const QString& record, const QString& line) {
  switch (form) {
    case Form::kDocument:
      return {};
    case Form::kTable:
    case Form::kPlainTable:
      return TableFault(form, record, line);
    case Form::kSetting:
      return SettingFault(record, line, kMaxTextLength, kMaxTextLength);
    case Form::kPersonal:
      // "computer::item": a computer name and an item name.
      return SettingFault(record, line, 2 * kMaxTextLength + 2, kMaxPersonalValueLength);
    default:
      return CommaFieldFault(form, record, line);
  }
}

LineFault LineFaultOf(Form form, const QString& dataName, const QString& line);

// A table's or setting's renewal may be written by the root with its lines
// ended by line breaks, as its file will hold them; each is one line of the
// data then. A change record is one line whatever road it takes.
LineFault BrokenLinesFault(Form form, const QString& dataName, const QString& text) {
  QString lines = text;
  lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  for (const QString& line : lines.split(u'\n')) {
    LineFault fault = LineFaultOf(form, dataName, line);
    if (fault.fault != Fault::kNone) return fault;
  }
  return {};
}

LineFault LineFaultOf(Form form, const QString& dataName, const QString& line) {
  if (form != Form::kRecord && form != Form::kDocument &&
      (line.contains(u'\r') || line.contains(u'\n')))
    return BrokenLinesFault(form, dataName, line);
  // Cheap for the many short lines that hold nothing to refuse: no line has
  // more characters than UTF-16 units.
  const qsizetype unshowable = Common::ShowableText::FirstUnshowable(line, AllowedControls(form));
  if (unshowable < 0 && line.size() <= kMaxTextLength) return {};
  if (form == Form::kRecord) return RecordLineFault(line);
  if (unshowable >= 0) {
    // The comma-separated field that holds it.
    const qsizetype start = unshowable == 0 ? 0 : line.lastIndexOf(u',', unshowable - 1) + 1;
    const qsizetype end = line.indexOf(u',', unshowable);
    return {Fault::kUnshowable, dataName, line.mid(start, end < 0 ? -1 : end - start), 0, false};
  }
  return LengthFault(form, dataName, line);
}

}  // namespace

qsizetype MaxChatMessageLength() {
  return kMaxTextLength;
}

Fault TextFault(const QString& text) {
  if (Common::ShowableText::FirstUnshowable(text) >= 0) return Fault::kUnshowable;
  return Length(text) > kMaxTextLength ? Fault::kTooLong : Fault::kNone;
}

QString Excerpt(const QString& text) {
  // Forty UTF-16 units, one fewer where the cut would part a surrogate pair.
  qsizetype count = std::min<qsizetype>(40, text.size());
  if (count < text.size() && text[count - 1].isHighSurrogate() && text[count].isLowSurrogate())
    --count;
  QString excerpt = text.left(count);
  for (qsizetype position = 0; position < excerpt.size(); ++position)
    if (Common::ShowableText::IsUnshowableAt(excerpt, position)) excerpt[position] = u'?';
  return excerpt;
}

LineFault RecordFieldFault(const QString& dataClass, const QString& command,
                           const QStringList& fields) {
  for (qsizetype position = 0; position < fields.size(); ++position) {
    LineFault fault = RecordField(dataClass, command, position, fields[position]);
    if (fault.fault != Fault::kNone) return fault;
  }
  return {};
}

bool IsDocument(const QString& dataName) {
  return FormOf(dataName) == Form::kDocument;
}

LineFault FirstFault(const QString& dataName, const QString& lines) {
  const Form form = FormOf(dataName);
  for (const QString& line : lines.split(Tokens::kLineDelimiter)) {
    LineFault fault = LineFaultOf(form, dataName, line);
    if (fault.fault != Fault::kNone) return fault;
  }
  return {};
}

QString FaultMessage(const LineFault& fault) {
  if (fault.fault == Fault::kUnshowable) {
    const qsizetype at = Common::ShowableText::FirstUnshowable(fault.field);
    if (at >= 0 && Common::ShowableText::IsUnpairedSurrogateAt(fault.field, at))
      return QStringLiteral(
                 "A text holds U+%1, half of a character pair without its other half, which no "
                 "file keeps as it is (%2): \"%3\"")
          .arg(fault.field[at].unicode(), 4, 16, QLatin1Char('0'))
          .arg(fault.record, Excerpt(fault.field));
    return QStringLiteral(
               "A text holds the control character U+%1, which no window, print or screen "
               "shows (%2): \"%3\"")
        .arg(at >= 0 ? fault.field[at].unicode() : 0, 4, 16, QLatin1Char('0'))
        .arg(fault.record, Excerpt(fault.field));
  }
  return QStringLiteral(
             "A text of %1 characters is longer than the %2 a %3 field may hold (%4): \"%5...\"")
      .arg(Length(fault.field))
      .arg(fault.maxLength)
      .arg(fault.isChangeRecord ? QStringLiteral("change record") : QStringLiteral("data line"),
           fault.record, Excerpt(fault.field));
}

}  // namespace OrvikClient2::SyncLineRules
