#include "client/network/SyncChannels.h"

#include <array>
#include <stdexcept>

#include "client/network/NodeAddressBounds.h"
#include "common/CbasGeneralFiles.h"
#include "common/CbasGeneralText.h"
#include "common/ShownText.h"
#include "common/TableCells.h"
#include "platform/TrimSpaces.h"

namespace OrvikClient2::SyncChannels {

namespace {

constexpr qsizetype kMaxTextLength = Common::ShownText::kMaxLength;
constexpr qsizetype kMaxAddressLength = NodeAddressBounds::kMaxAddressLength;
// A per-computer setting: a view keeps its whole stored setting in one value.
constexpr qsizetype kMaxPersonalValueLength = 16 * 1024;
// "computer::item": a computer name and an item name.
constexpr qsizetype kMaxPersonalKeyLength = 2 * kMaxTextLength + 2;

constexpr std::array<Channel, 22> kChannels{{
    {"OPTIONS", Form::kSetting, "Options.dat", true, true, false},
    {"EVENT", Form::kSetting, "Event.dat", true, true, false},
    {"PERSONAL", Form::kPersonal, "Personal.dat", true, true, false},
    {"COURSE", Form::kTable, "Course.dat", true, true, false},
    {"INTERMEDIATE", Form::kTable, "Intermediate.dat", true, true, false},
    {"CLASS", Form::kTable, "Class.dat", true, true, false},
    {"STARTLIST", Form::kTable, "Startlist.dat", true, true, false},
    {"OPENLIST", Form::kTable, "Openlist.dat", true, true, false},
    {"RELAY-CLASS", Form::kTable, "RelayClass.dat", true, true, false},
    {"RELAY-TEAM", Form::kTable, "RelayTeam.dat", true, true, false},
    {"SCORE", Form::kTable, "Score.dat", true, true, false},
    {"TEAM-CLASS", Form::kTable, "TeamClass.dat", true, true, false},
    {"TEAM", Form::kTable, "Team.dat", true, true, false},
    {"MULTI-DAY", Form::kDocument, "MultiDay.dat", true, true, true},
    {"CHANGES", Form::kRecord, "Changes.dat", true, true, false},
    {"OPERATIONS-LOG", Form::kOperationLog, "Operations.log", true, true, false},
    {"CHAT-LOG", Form::kChat, "Chat.log", true, true, false},
    {"NETWORK-LOG", Form::kNodeLog, "Network.log", true, false, false},
    {"CLOUD", Form::kFieldList, "Cloud.dat", true, true, false},
    {"LOCK", Form::kLock, "", true, false, false},
    // The forked-relay viewer's tables, which it reads without quoting.
    {"FORK_RELAY_CLASS", Form::kPlainTable, "ForkRelayClass.dat", false, true, false},
    {"FORK_RELAY_TEAM", Form::kPlainTable, "ForkRelayTeam.dat", false, true, false},
}};

// A setting's key and value, as SplitAtFirst trims them; the key alone when
// the line has no "=".
QStringList SettingFields(const QString& line) {
  if (!line.contains(u'=')) return {Platform::TrimSpaces(line)};
  QString key;
  QString value;
  Common::CbasGeneral::SplitAtFirst(line, QStringLiteral("="), key, value, true);
  return {key, value};
}

QStringList CommaFields(const QString& line) {
  QStringList fields = line.split(u',');
  for (QString& field : fields) field = Platform::TrimSpaces(field);
  return fields;
}

}  // namespace

std::span<const Channel> All() {
  return kChannels;
}

const Channel* Find(const QString& dataName) {
  for (const Channel& channel : kChannels)
    if (dataName.compare(QLatin1String(channel.dataName), Qt::CaseInsensitive) == 0)
      return &channel;
  return nullptr;
}

const Channel& Of(const QString& dataName) {
  const Channel* channel = Find(dataName);
  if (channel == nullptr)
    throw std::logic_error("no channel entry for " + dataName.toStdString());
  return *channel;
}

QStringList CutAtLineEnds(const QStringList& elements) {
  QStringList lines;
  lines.reserve(elements.size());
  for (const QString& element : elements) {
    if (!element.contains(u'\n') && !element.contains(u'\r')) {
      lines << element;
      continue;
    }
    const QStringList parts = Common::CbasGeneral::SplitTextLines(element);
    // A line end at the very end closes the last line; it opens no new one.
    lines << (parts.size() > 1 && parts.last().isEmpty() ? parts.mid(0, parts.size() - 1) : parts);
  }
  return lines;
}

QStringList Lines(const Channel& channel, const QStringList& elements) {
  if (channel.form == Form::kRecord || channel.form == Form::kDocument) return elements;
  return CutAtLineEnds(elements);
}

bool SplitsAtCommas(const Channel& channel) {
  switch (channel.form) {
    case Form::kRecord:
    case Form::kFieldList:
    case Form::kChat:
    case Form::kOperationLog:
    case Form::kNodeLog:
    case Form::kLock:
      return true;
    default:
      return false;
  }
}

QStringList Fields(const Channel& channel, const QString& line) {
  if (SplitsAtCommas(channel)) return CommaFields(line);
  switch (channel.form) {
    case Form::kTable:
      return Common::TableCells::Split(line);
    case Form::kPlainTable:
      return Common::TableCells::SplitPlain(line);
    case Form::kSetting:
    case Form::kPersonal:
      return SettingFields(line);
    default:
      return {line};
  }
}

qsizetype FieldBound(const Channel& channel, const QStringList& fields, qsizetype position) {
  switch (channel.form) {
    case Form::kPersonal:
      return position == 0 ? kMaxPersonalKeyLength : kMaxPersonalValueLength;
    case Form::kChat:
      // Stamp, from, to, author, message, colour.
      return position == 1 || position == 2 ? kMaxAddressLength : kMaxTextLength;
    case Form::kOperationLog: {
      // Lines of the older form have no type field.
      const qsizetype shift = fields.value(1).startsWith(QLatin1String("LOG_TYPE")) ? 1 : 0;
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

qsizetype MaxChatMessageLength() {
  constexpr qsizetype kMessageField = 4;
  return FieldBound(Of(QStringLiteral("CHAT-LOG")), {}, kMessageField);
}

}  // namespace OrvikClient2::SyncChannels
