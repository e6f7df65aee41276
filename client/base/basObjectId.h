#pragma once

#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

// The text identities by which every node names the same shared record: a
// kind prefix immediately followed by the record's key, with no separator and
// no escaping, so that change records, locks, log lines and windows agree on
// a record across nodes and restarts. Kinds are recognised by their prefix
// with letter case significant; as table keys, identities compare without
// regard to case (the keyed collections do that).
namespace OrvikClient2::basObjectId {

inline const QString kRunnerPrefix = QStringLiteral("RUNNER_");
inline const QString kClassPrefix = QStringLiteral("CLASS_");
inline const QString kCoursePrefix = QStringLiteral("COURSE_");
inline const QString kCategoryPrefix = QStringLiteral("CATEGORY_");
inline const QString kPointPrefix = QStringLiteral("POINT_");
inline const QString kRelayClassPrefix = QStringLiteral("RELAY_CLASS_");
inline const QString kRelayCategoryPrefix = QStringLiteral("RELAY_CATEGORY_");
inline const QString kRelayTeamPrefix = QStringLiteral("RELAY_TEAM_");
inline const QString kTeamClassPrefix = QStringLiteral("TEAM_CLASS_");
inline const QString kTeamTeamPrefix = QStringLiteral("TEAM_TEAM_");
inline const QString kTeamCategoryPrefix = QStringLiteral("TEAM_CATEGORY_");
inline const QString kMultiClassPrefix = QStringLiteral("MULTI_CLASS_");
inline const QString kMultiEntryPrefix = QStringLiteral("MULTI_ENTRY_");
inline const QString kEmitRtrSessionPrefix = QStringLiteral("EMIT_RTR_SESSION_");
// Every read card, of either system, is looked up by this prefix.
inline const QString kCardPrefix = QStringLiteral("CARD_");
inline const QString kEmitCardPrefix = QStringLiteral("CARD_E");
inline const QString kSICardPrefix = QStringLiteral("CARD_S");
inline const QString kWarningPrefix = QStringLiteral("WARNING_");
inline const QString kStylePrefix = QStringLiteral("STYLE_");
inline const QString kRelayRestartOperationPrefix = QStringLiteral("RELAY_RESTART_OPERATION_");

// Identities that stand for something other than one record.
inline const QString kEvent = QStringLiteral("EVENT");
inline const QString kFinishPoint = QStringLiteral("FINISH_POINT");
inline const QString kPrimaryTiming = QStringLiteral("PRIMARY_TIMING");
inline const QString kSecondaryTiming = QStringLiteral("SECONDARY_TIMING");
inline const QString kBackupTiming = QStringLiteral("BACKUP_TIMING");
inline const QString kStartGateTiming = QStringLiteral("START_GATE_TIMING");
inline const QString kMultipleIntermediatePoint = QStringLiteral("MULTIPLE_INTERMEDIATE_POINT");
inline const QString kRelayTeamAttribute = QStringLiteral("RELAY_TEAM_ATTRIBUTE");
inline const QString kRelayStartTime = QStringLiteral("RELAY_START_TIME");
inline const QString kSystemCheck = QStringLiteral("SYSTEM_CHECK");

// The fixed words in front of the runner identity in the source ids of the
// warnings the data objects raise themselves.
inline const QString kRankFixWarningWord = QStringLiteral("RANK_FIX_TIME_TIME_");
inline const QString kRelayStartTimeWarningWord = QStringLiteral("DIFFERENT_RELAY_START_TIME_");

// Prefix and key as they stand: names keep case, spaces and every character.
QString MakeObjectId(const QString& prefix, const QString& key);
// Prefix and the number in plain decimal (start and team numbers).
QString MakeObjectId(const QString& prefix, int32_t number);
QString RunnerObjectId(int32_t startNumber);

// A multi-day entry id as the entry keeps it: trimmed, ASCII letters upper
// case, and a numeric id in plain decimal, so "007" and "7" name one entry.
QString NormalizeMultiDayEntryId(const QString& entryId);
QString MultiDayEntryObjectId(const QString& entryId);

// A read SPORTident card: the card number alone when it holds no punch, else
// the last punch's seconds since midnight with its milliseconds as three
// digits, and the sum of all punch codes: CARD_S2001234_36000250_163.
QString SICardObjectId(int32_t cardNumber, const QList<int32_t>& punchCodes, double lastPunchTime,
                       int32_t lastPunchMilliSec);
// A read Emit card: the read date's day number less 25000 and its seconds
// since midnight, both in upper-case hexadecimal and run together, then the
// last punch's seconds since midnight ("0" without punches).
QString EmitCardObjectId(int32_t cardNumber, double readDate, int32_t punchCount,
                         double lastPunchTime);

// A warning's identity when none was set on it: with a source date, its
// minutes and seconds as four digits and the source id less its first two
// characters; without one (0), the source id as it stands.
QString WarningObjectId(double sourceDate, const QString& sourceId);
QString RankFixWarningSourceId(const QString& runnerObjectId);
QString RelayStartTimeWarningSourceId(const QString& runnerObjectId);

QString StyleObjectId(int32_t targetType, int32_t methodType, int32_t styleType,
                      const QString& styleName);
QString RelayRestartOperationId(int32_t relayClassIndex, int32_t memberIndex);

// True when the identity begins with the prefix, letter case significant: a
// relay class identity is not a class identity.
bool HasKind(const QString& objectId, const QString& prefix);
// The key after the prefix; empty when the identity is not of that kind.
QString KeyOf(const QString& objectId, const QString& prefix);
// The start number of a runner identity; empty for any other text.
std::optional<int32_t> StartNumberOf(const QString& objectId);

// The kinds that open a window of their own, tested in this order.
enum class WindowKind {
  None,
  Runner,
  RelayTeam,
  TeamTeam,
  Class,
  RelayClass,
  Course,
  TeamClass,
  Event,
  EmitRtrSession,
  Card
};
WindowKind WindowKindOf(const QString& objectId);

// The parts of a read SPORTident card's identity.
struct SICardIdParts {
  int32_t cardNumber = 0;
  bool hasPunches = false;
  int32_t lastPunchSeconds = 0;
  int32_t lastPunchMilliSec = 0;
  int64_t punchCodeSum = 0;
};
// Empty when the text is no well-formed SPORTident card identity.
std::optional<SICardIdParts> ParseSICardObjectId(const QString& objectId);

// The parts of a read Emit card's identity. The read stamp is kept as text:
// its day and second parts are run together without a separator.
struct EmitCardIdParts {
  int32_t cardNumber = 0;
  QString readStamp;
  int32_t lastPunchSeconds = 0;
};
std::optional<EmitCardIdParts> ParseEmitCardObjectId(const QString& objectId);

}  // namespace OrvikClient2::basObjectId
