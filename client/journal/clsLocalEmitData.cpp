/*
 * Keeps the cards read at this computer both as lines in this run's file and as items and start
 * numbers in memory. The Add methods send their fields to WriteLine; those for cards and card
 * users first update itemList_ or cardUsers_. LoadTodayLogs goes the other way, handing the lines
 * of the day's files to ReadLine, which fills the same two containers. Init has to run first, as
 * it sets the folder and the file name. LoadTodayLogs belongs between Init and the first Add: it
 * appends without clearing and would also read this run's own file.
 */
#include "client/journal/clsLocalEmitData.h"

#include <QFile>

#include "client/base/basObjectId.h"
#include "client/journal/clsLocalSystem.h"
#include "common/CbasGeneralFiles.h"
#include "common/basCommonFunctionDebugLog.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2 {

namespace {

namespace Files = Common::CbasGeneral;

const QString kTimePattern = QStringLiteral("hh\\:nn\\:ss");
const QString kCardUserRecord = QStringLiteral("CARD_USER");

// The tab keeps the ids apart, so "E1" with "2C" and "E" with "12C" stay different keys. Folding
// makes the lookup ignore letter case.
QString CardUserKey(const QString& eventId, const QString& cardObjectId) {
  return (eventId + u'\t' + cardObjectId).toCaseFolded();
}

QString RecordName(OrvikLocalEmitItemType type) {
  switch (type) {
    case OrvikLocalEmitItemType::oleCheck:
      return QStringLiteral("CHECK");
    case OrvikLocalEmitItemType::oleTest:
      return QStringLiteral("TEST");
    case OrvikLocalEmitItemType::oleCompetition:
      return QStringLiteral("COMPETITION");
    case OrvikLocalEmitItemType::oleNone:
      break;
  }
  return QString();
}

// Compares with RecordName, so a name is spelt in one place for writing and reading. Names such as
// "READING" give oleNone, which ReadLine drops.
OrvikLocalEmitItemType ParseItemType(const QString& recordName) {
  for (auto type : {OrvikLocalEmitItemType::oleCheck, OrvikLocalEmitItemType::oleTest,
                    OrvikLocalEmitItemType::oleCompetition})
    if (recordName == RecordName(type)) return type;
  return OrvikLocalEmitItemType::oleNone;
}

}  // namespace

void clsLocalEmitData::AddCheckCard(const QString& EventId, const clsEmitCardData& CardData) {
  AddCard(OrvikLocalEmitItemType::oleCheck, EventId, CardData);
}

void clsLocalEmitData::AddTestCard(const QString& EventId, const clsEmitCardData& CardData) {
  AddCard(OrvikLocalEmitItemType::oleTest, EventId, CardData);
}

void clsLocalEmitData::AddCompetitionCard(const QString& EventId,
                                          const clsEmitCardData& CardData) {
  AddCard(OrvikLocalEmitItemType::oleCompetition, EventId, CardData);
}

void clsLocalEmitData::AddCompetitionCardUser(const QString& EventId,
                                              const QString& EmitCardObjectId,
                                              qint32 StartNumber) {
  // Stored before the write, so the start number stays known for this run even when WriteLine
  // throws.
  cardUsers_.insert(CardUserKey(EventId, EmitCardObjectId), StartNumber);
  WriteLine(kCardUserRecord, {EventId, EmitCardObjectId, QString::number(StartNumber)});
}

void clsLocalEmitData::AddReadingLog(const QString& EventId, double ReadingTime,
                                     qint32 CardNumber) {
  WriteLine(QStringLiteral("READING"), {EventId, QString::number(CardNumber),
                                        Platform::Format::Value(ReadingTime, kTimePattern)});
}

void clsLocalEmitData::AddReadFinishLog(const QString& EventId, double ReadFinishTime,
                                        qint32 CardNumber) {
  WriteLine(QStringLiteral("READ_FINISH"), {EventId, QString::number(CardNumber),
                                            Platform::Format::Value(ReadFinishTime, kTimePattern)});
}

void clsLocalEmitData::AddReadRawDataLog(const QString& aEventId,
                                         const clsEmitCardData& aCardData) {
  // This line has at least four fields and another name than CARD_USER, so ReadLine skips it and
  // the card is not listed twice.
  WriteLine(QStringLiteral("READ_RAW_DATA"),
            {aEventId, QString::number(aCardData.CardNumber()), aCardData.OrvikFormat()});
}

void clsLocalEmitData::AddEcuRawDataLog(const QString& aEventId, double aLogTime,
                                        const QString& aLogMessage) {
  WriteLine(QStringLiteral("ECU_RAW_DATA"),
            {aEventId, Platform::Format::Value(aLogTime, kTimePattern), aLogMessage});
}

QString clsLocalEmitData::CardUserObjectId(const QString& EventId,
                                           const QString& EmitCardObjectId) const {
  const auto found = cardUsers_.constFind(CardUserKey(EventId, EmitCardObjectId));
  // Absence is tested on the iterator, not on the value, so a stored start number of 0 still gives
  // an object id.
  if (found == cardUsers_.cend()) return QString();
  return basObjectId::RunnerObjectId(*found);
}

void clsLocalEmitData::Init(const clsLocalSystem& localSystem) {
  logFolder_ = Files::AddPathSeparator(localSystem.LocalLogFolder()) + QStringLiteral("Emit");
  Files::CreateFolders(logFolder_);
  const QString moment =
      Platform::Format::Value(Platform::Clock::Current().Now(), QStringLiteral("yyyymmdd-hhnnss"));
  // Only the name is fixed here; the first WriteLine makes the file, so a run that logs nothing
  // leaves none. LoadTodayLogs compares the first eight characters of this name.
  currentLogFile_ = Files::AddPathSeparator(logFolder_) + moment + QStringLiteral(".dat");
}

void clsLocalEmitData::LoadTodayLogs() {
  const QString today =
      Platform::Format::Value(Platform::Clock::Current().Now(), QStringLiteral("yyyymmdd"));
  // Listed by name, which is the order the files were begun in.
  for (const QString& path : Files::GetFileList(logFolder_, false, true)) {
    const QString name = Files::GetFileName(path);
    if (!name.startsWith(today) || !name.endsWith(QStringLiteral(".dat"), Qt::CaseInsensitive))
      continue;
    try {
      for (const QString& line : Files::ReadTextLines(path).value_or(QStringList())) ReadLine(line);
    } catch (const Platform::RuntimeError& error) {
      // One unreadable file costs only its own cards.
      Common::basCommonFunction::WriteDebugLog(QStringLiteral("clsLocalEmitData.LoadTodayLogs ") +
                                               error.description());
    }
  }
}

void clsLocalEmitData::AddCard(OrvikLocalEmitItemType type, const QString& eventId,
                               const clsEmitCardData& card) {
  // The text form is taken once for both the list and the file, so later changes to the card
  // object alter neither.
  const clsLocalEmitItem item{type, eventId, card.OrvikFormat()};
  itemList_.append(item);
  WriteLine(RecordName(type), {eventId, item.Value});
}

// Fields are joined without escaping, so a comma inside a value adds a field on reading back, and
// ReadLine takes a card only with exactly three.
void clsLocalEmitData::WriteLine(const QString& recordName, const QStringList& fields) const {
  const QString line = recordName + u',' + fields.join(u',') + QStringLiteral("\r\n");
  QFile file(Files::ToPlatformSeparators(currentLogFile_));
  QByteArray bytes;
  // A new file starts with the byte order mark of little-endian UTF-16. The test has to come
  // before open(), since opening for append creates the file.
  if (!file.exists()) bytes = QByteArrayLiteral("\xFF\xFE");
  // Each UTF-16 unit takes two bytes: a line of 20 units adds 40 bytes, or 42 with the mark.
  bytes.append(reinterpret_cast<const char*>(line.utf16()), line.size() * 2);
  // A short write counts as a failure, and flush() is checked because QFile buffers what it is
  // given.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(bytes) != bytes.size() ||
      !file.flush())
    throw Platform::RuntimeError(Platform::ErrorCode::FileError,
                                 QStringLiteral("The Emit card log cannot be written: ") +
                                     currentLogFile_);
}

// The field count is tested first: "CHECK,E1,X" adds a check card, and "CARD_USER,E1,C7,12" stores
// 12 for E1 and C7. Other lines are ignored without an error.
void clsLocalEmitData::ReadLine(const QString& line) {
  QStringList fields = line.split(u',');
  for (QString& field : fields) field = field.trimmed();
  if (fields.size() == 3) {
    const clsLocalEmitItem item{ParseItemType(fields[0]), fields[1], fields[2]};
    if (item.ItemType != OrvikLocalEmitItemType::oleNone) itemList_.append(item);
  } else if (fields.size() == 4 && fields[0] == kCardUserRecord) {
    // A start number that is no whole number in range is passed over.
    const std::optional<double> number = Platform::NumberText::ToNumber(fields[3]);
    const std::optional<qint32> startNumber =
        number ? Platform::Rounding::ToLongHalfEven(*number) : std::nullopt;
    // insert() replaces the value of an equal key, so the start number read last stands.
    if (startNumber) cardUsers_.insert(CardUserKey(fields[1], fields[2]), *startNumber);
  }
}

}  // namespace OrvikClient2
