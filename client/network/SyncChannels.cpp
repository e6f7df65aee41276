#include "client/network/SyncChannels.h"

#include <array>
#include <stdexcept>
#include <string>

#include "client/network/CloudRecordKeys.h"
#include "client/network/NodeAddressBounds.h"
#include "common/CbasGeneralFiles.h"
#include "common/CbasGeneralText.h"
#include "common/ShownText.h"
#include "common/TableCells.h"
#include "common/basCommonFunctionTextForms.h"
#include "platform/TrimSpaces.h"

namespace OrvikClient2::SyncChannels {

namespace {

constexpr qsizetype kMaxTextLength = Common::ShownText::kMaxLength;
constexpr qsizetype kMaxAddressLength = NodeAddressBounds::kMaxAddressLength;
// A per-computer setting: a view keeps its whole stored setting in one value.
constexpr qsizetype kMaxPersonalValueLength = 16 * 1024;
// "computer::item": a computer name and an item name.
constexpr qsizetype kMaxPersonalKeyLength = 2 * kMaxTextLength + 2;

// The places of a comma-separated line's fields, each as its reader keeps it.
constexpr Place kText{kMaxTextLength, false};
constexpr Place kFreeText{kMaxTextLength, true};
constexpr Place kAddress{kMaxAddressLength, false};
constexpr Place kList{kMaxListLength, false};
constexpr Place kFreeList{kMaxListLength, true};

// Stamp, from, to, author, message, colour.
constexpr std::array<Place, 6> kChatPlaces{
    {kText, kAddress, kAddress, kFreeText, kFreeText, kText}};
// Stamp, type, node, computer, object ids, description; lines of the older
// form have no type.
constexpr std::array<Place, 6> kOperationLogPlaces{
    {kText, kText, kAddress, kText, kList, kFreeList}};
constexpr std::array<Place, 5> kOlderOperationLogPlaces{{kText, kAddress, kText, kList, kFreeList}};
// Stamp, node, event word, value (a description, a version, a list of reply
// functions or a function's name), working index, condition.
constexpr std::array<Place, 6> kNodeLogPlaces{{kText, kAddress, kText, kList, kText, kFreeText}};
// Time, kind, holder, lock id, object id.
constexpr std::array<Place, 5> kLockPlaces{{kText, kText, kAddress, kText, kText}};
// Stamp, key, user, role code, then the role's name or the answer.
constexpr std::array<Place, 5> kCloudRequestPlaces{{kText, kText, kFreeText, kText, kFreeText}};
constexpr std::array<Place, 5> kCloudAnswerPlaces{{kText, kText, kFreeText, kText, kText}};
// A change record's head: stamp, key, data class and command, read as written.
constexpr std::array<Place, 4> kRecordHeadPlaces{{kText, kText, kText, kText}};
// The head and the object the record names, looked up and kept as written.
constexpr std::array<Place, 5> kObjectRecordPlaces{{kText, kText, kText, kText, kText}};
// The head, the object and a field after it that its readers keep as
// written: a result, an intermediate point, the user of a card.
constexpr std::array<Place, 6> kObjectAndFieldRecordPlaces{
    {kText, kText, kText, kText, kText, kText}};
// A card's read: its id, number, type and data, then the user of an attended read.
constexpr std::array<Place, 9> kCardReadPlaces{
    {kText, kText, kText, kText, kText, kFreeText, kFreeText, kFreeText, kText}};
// A card's status edit: its id, the status, the user of an attended card.
constexpr std::array<Place, 7> kCardStatusPlaces{
    {kText, kText, kText, kText, kText, kFreeText, kText}};

// The change records whose readers keep some of their fields as written;
// the first that names the record's class and command (or any command)
// gives its places. Every other field is read with each comma escape the
// comma its builder wrote it for.
struct RecordLayout {
  const char* dataClass;
  // nullptr: every command of the class.
  const char* command;
  std::span<const Place> places;
  Place rest;
};
constexpr std::array<RecordLayout, 19> kRecordLayouts{{
    {"MAIN", "RUNNER_CARD_DATA", kObjectRecordPlaces, kText},
    {"MAIN", "COMPULSORY_RESULT_EDIT", kObjectAndFieldRecordPlaces, kFreeText},
    {"MAIN", "GOT_BACKUP_TIME", kObjectAndFieldRecordPlaces, kFreeText},
    {"MAIN", "GOT_PRIMARY_TIME", kObjectAndFieldRecordPlaces, kFreeText},
    {"MAIN", "GOT_SECONDARY_TIME", kObjectAndFieldRecordPlaces, kFreeText},
    {"MAIN", "RUNNER_INTERMEDIATE", kObjectAndFieldRecordPlaces, kFreeText},
    {"MAIN", nullptr, kObjectRecordPlaces, kFreeText},
    // The score service's card list goes to the main data.
    {"SCORE", "RUNNER_CARD", kObjectRecordPlaces, kText},
    {"RELAY", nullptr, kObjectRecordPlaces, kFreeText},
    {"TEAM", "GOT_COMPULSORY_RESULT", kObjectAndFieldRecordPlaces, kFreeText},
    {"TEAM", nullptr, kObjectRecordPlaces, kFreeText},
    {"CARD", "TEST_CARD", kCardReadPlaces, kFreeText},
    {"CARD", "UNATTENDED_CARD", kCardReadPlaces, kFreeText},
    {"CARD", "ATTENDED_CARD", kCardReadPlaces, kFreeText},
    {"CARD", "STATUS_EDIT", kCardStatusPlaces, kFreeText},
    {"CARD", "CARD_USER_EDIT", kObjectAndFieldRecordPlaces, kFreeText},
    // The old version's start number and result.
    {"VER1", "計セン記録変更", kObjectAndFieldRecordPlaces, kFreeText},
    {"VER1", "自動計時データ", kObjectAndFieldRecordPlaces, kFreeText},
    {"VER1", "手動計時データ", kObjectAndFieldRecordPlaces, kFreeText},
}};

const RecordLayout* RecordLayoutOf(const QString& dataClass, const QString& command) {
  for (const RecordLayout& layout : kRecordLayouts)
    if (dataClass == QLatin1String(layout.dataClass) &&
        (layout.command == nullptr || command == QString::fromUtf8(layout.command)))
      return &layout;
  return nullptr;
}

// "computer::item" and the value.
constexpr std::array<Place, 2> kPersonalPlaces{
    {{kMaxPersonalKeyLength, false}, {kMaxPersonalValueLength, false}}};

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

QStringList CommaFields(const Channel& channel, const QString& line) {
  QStringList fields = line.split(u',');
  for (QString& field : fields) field = Platform::TrimSpaces(field);
  const FieldPlaces places(channel, fields);
  for (qsizetype position = 0; position < fields.size(); ++position)
    if (places.At(position).isUnescaped)
      fields[position] = Common::basCommonFunction::UnescapeComma(fields[position]);
  return fields;
}

// The reading each channel's reader installed, by the channel's place in the table.
std::array<DocumentReading, kChannels.size()>& InstalledReadings() {
  static std::array<DocumentReading, kChannels.size()> readings{};
  return readings;
}

// The places of a cloud record, by its key: the fields after the key of
// other records are numbers and a release key, kept as they came.
std::span<const Place> CloudPlaces(const QString& key) {
  if (key == CloudRecordKeys::kRequestPermission) return kCloudRequestPlaces;
  if (key == CloudRecordKeys::kAnswerRequestPermission) return kCloudAnswerPlaces;
  return {};
}

}  // namespace

std::span<const Channel> All() {
  return kChannels;
}

const Channel* Find(const QString& dataName) {
  // A name of another length is no match whatever its letter case: most
  // entries are passed over without a compare, as a reader asks for every line.
  static constexpr std::array<qsizetype, kChannels.size()> kNameLengths = [] {
    std::array<qsizetype, kChannels.size()> lengths{};
    for (size_t i = 0; i < kChannels.size(); ++i)
      lengths[i] = static_cast<qsizetype>(std::char_traits<char>::length(kChannels[i].dataName));
    return lengths;
  }();
  for (size_t i = 0; i < kChannels.size(); ++i)
    if (dataName.size() == kNameLengths[i] &&
        dataName.compare(QLatin1String(kChannels[i].dataName, kNameLengths[i]), Qt::CaseInsensitive) == 0)
      return &kChannels[i];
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

FieldPlaces::FieldPlaces(const Channel& channel, const QStringList& fields) : rest_(kText) {
  switch (channel.form) {
    case Form::kPersonal:
      places_ = kPersonalPlaces;
      break;
    case Form::kChat:
      places_ = kChatPlaces;
      break;
    case Form::kOperationLog:
      if (fields.value(1).startsWith(QLatin1String("LOG_TYPE")))
        places_ = kOperationLogPlaces;
      else
        places_ = kOlderOperationLogPlaces;
      break;
    case Form::kNodeLog:
      places_ = kNodeLogPlaces;
      break;
    case Form::kLock:
      places_ = kLockPlaces;
      break;
    case Form::kFieldList:
      places_ = CloudPlaces(fields.value(1));
      break;
    case Form::kRecord: {
      const RecordLayout* layout = RecordLayoutOf(Platform::TrimSpaces(fields.value(2)),
                                                  Platform::TrimSpaces(fields.value(3)));
      places_ = layout ? layout->places : std::span<const Place>(kRecordHeadPlaces);
      rest_ = layout ? layout->rest : kFreeText;
      break;
    }
    default:
      break;
  }
}

Place FieldPlaces::At(qsizetype position) const {
  return position < static_cast<qsizetype>(places_.size()) ? places_[position] : rest_;
}

QStringList Fields(const Channel& channel, const QString& line) {
  switch (channel.form) {
    case Form::kTable:
      return Common::TableCells::Split(line);
    case Form::kPlainTable:
      return Common::TableCells::SplitPlain(line);
    case Form::kSetting:
    case Form::kPersonal:
      return SettingFields(line);
    case Form::kDocument:
      return {line};
    default:
      return CommaFields(channel, line);
  }
}

bool InstallDocumentReading(const QString& dataName, DocumentReading reading) {
  InstalledReadings()[static_cast<size_t>(&Of(dataName) - kChannels.data())] = reading;
  return true;
}

DocumentReading DocumentReadingOf(const Channel& channel) {
  return InstalledReadings()[static_cast<size_t>(&channel - kChannels.data())];
}

qsizetype MaxChatMessageLength() {
  constexpr qsizetype kMessageField = 4;
  return FieldPlaces(Of(QStringLiteral("CHAT-LOG")), {}).At(kMessageField).maxLength;
}

}  // namespace OrvikClient2::SyncChannels
