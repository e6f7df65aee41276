#include "client/network/SyncLineRules.h"

#include <algorithm>
#include <array>
#include <optional>

#include "client/network/SyncChannels.h"
#include "common/DelimiterTokens.h"
#include "common/ShowableText.h"
#include "common/ShownText.h"
#include "common/basCommonFunctionTextForms.h"
#include "platform/TrimSpaces.h"

namespace OrvikClient2::SyncLineRules {

namespace {

namespace Tokens = Common::DelimiterTokens;

constexpr qsizetype kMaxTextLength = Common::ShownText::kMaxLength;
// A card's stored data: its head and at most 999 punch entries (the most its
// three-digit count numbers) of fourteen characters each.
constexpr qsizetype kMaxCardDataLength = 16 * 1024;
constexpr qsizetype kMaxListLength = SyncChannels::kMaxListLength;
// Stamp, key, data class and command.
constexpr int kRecordHeadFields = 4;

using SyncChannels::Channel;
using SyncChannels::Form;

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

// The fault of one field of a change record as it is written (`position`
// among the fields after the class and the command; below 0 for the head),
// kept as its readers keep it at its place: its length as it is shown,
// without the blanks around it, and every character it holds.
LineFault RecordField(const QString& dataClass, const QString& command, qsizetype position,
                      const QString& written, SyncChannels::Place place) {
  const QString field =
      place.isUnescaped ? Common::basCommonFunction::UnescapeComma(written) : written;
  const EncodedField* encoded = EncodedFieldAt(dataClass, command, position);
  const qsizetype limit = encoded ? encoded->maxLength : kMaxTextLength;
  Fault fault = Fault::kNone;
  const qsizetype unshowable = encoded ? Common::ShowableText::FirstUnpairedSurrogate(field)
                                       : Common::ShowableText::FirstUnshowable(field);
  if (unshowable >= 0)
    fault = Fault::kUnshowable;
  else if (Length(Platform::TrimSpaces(field)) > limit)
    fault = Fault::kTooLong;
  if (fault == Fault::kNone) return {};
  return {fault, dataClass + u' ' + command, field, limit, true};
}

// A journal line as it travels: "stamp,key,class,command,..." with every
// comma of a field written as the comma escape.
LineFault RecordLineFault(const Channel& channel, const QString& line) {
  const QStringList fields = line.split(u',');
  const QString dataClass = Platform::TrimSpaces(fields.value(2));
  const QString command = Platform::TrimSpaces(fields.value(3));
  const SyncChannels::FieldPlaces places(channel, fields);
  for (qsizetype position = 0; position < fields.size(); ++position) {
    const LineFault fault = RecordField(dataClass, command, position - kRecordHeadFields,
                                        fields[position], places.At(position));
    if (fault.fault != Fault::kNone) return fault;
  }
  return {};
}

// Each field as the data's reader keeps it, with the very splitter it uses
// and the comma escapes read where it reads them, against the bound of its place.
LineFault LengthFault(const Channel& channel, const QString& record, const QString& line) {
  if (channel.form == Form::kDocument) return {};
  const QStringList fields = SyncChannels::Fields(channel, line);
  const SyncChannels::FieldPlaces places(channel, fields);
  for (qsizetype position = 0; position < fields.size(); ++position) {
    const qsizetype limit = places.At(position).maxLength;
    if (Length(fields[position]) > limit)
      return {Fault::kTooLong, record, fields[position], limit, false};
  }
  return {};
}

// A document as its reader reads it: its lines each ended by a line feed,
// as a stage writes them for its reader.
LineFault DocumentFault(const Channel& channel, const QString& dataName, const QStringList& lines) {
  const SyncChannels::DocumentReading reading = SyncChannels::DocumentReadingOf(channel);
  if (reading == nullptr) return {Fault::kNoReader, dataName, QString(), 0, false};
  const std::optional<SyncChannels::TextOverBound> over = reading(lines.join(u'\n'));
  if (!over) return {};
  return {Fault::kTooLong, dataName, over->text, over->maxLength, false, over->line};
}

}  // namespace

LineFault LineFaultOf(const Channel& channel, const QString& dataName, const QString& line) {
  // Cheap for the many short lines that hold nothing to refuse: no line has
  // more characters than UTF-16 units.
  const qsizetype unshowable =
      Common::ShowableText::FirstUnshowable(line, AllowedControls(channel.form));
  if (unshowable < 0 && line.size() <= kMaxTextLength) return {};
  if (channel.form == Form::kRecord) return RecordLineFault(channel, line);
  if (unshowable >= 0) {
    // The comma-separated field that holds it.
    const qsizetype start = unshowable == 0 ? 0 : line.lastIndexOf(u',', unshowable - 1) + 1;
    const qsizetype end = line.indexOf(u',', unshowable);
    return {Fault::kUnshowable, dataName, line.mid(start, end < 0 ? -1 : end - start), 0, false};
  }
  return LengthFault(channel, dataName, line);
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
  const SyncChannels::FieldPlaces places(SyncChannels::Of(QStringLiteral("CHANGES")),
                                         {QString(), QString(), dataClass, command});
  for (qsizetype position = 0; position < fields.size(); ++position) {
    // Judged as the journal will write it: every comma as the comma escape.
    LineFault fault =
        RecordField(dataClass, command, position,
                    Common::basCommonFunction::EscapeComma(fields[position]),
                    places.At(position + kRecordHeadFields));
    if (fault.fault != Fault::kNone) return fault;
  }
  return {};
}

bool IsDocument(const QString& dataName) {
  const Channel* channel = SyncChannels::Find(dataName);
  return channel != nullptr && channel->form == Form::kDocument;
}

LineFault FirstFault(const QString& dataName, const QString& lines) {
  const Channel* channel = SyncChannels::Find(dataName);
  // What no reader reads is refused, never judged as if some reader read it.
  if (channel == nullptr) return {Fault::kNoReader, dataName, QString(), 0, false};
  const QStringList cut = SyncChannels::Lines(*channel, lines.split(Tokens::kLineDelimiter));
  for (qsizetype index = 0; index < cut.size(); ++index) {
    LineFault fault = LineFaultOf(*channel, dataName, cut[index]);
    if (fault.fault == Fault::kNone) continue;
    fault.line = static_cast<int>(index + 1);
    return fault;
  }
  return channel->form == Form::kDocument ? DocumentFault(*channel, dataName, cut) : LineFault{};
}

QString FaultMessage(const LineFault& fault) {
  if (fault.fault == Fault::kNoReader)
    return QStringLiteral("No program of the event reads the data \"%1\": its lines are not taken.")
        .arg(Excerpt(fault.record));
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
