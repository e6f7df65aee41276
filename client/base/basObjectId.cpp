/*
 * Builds the text identities of records and takes them apart again. The Make and Id functions join
 * a kind prefix with a key, while KeyOf, StartNumberOf, WindowKindOf and the two card parsers test
 * the prefix before they read the rest. Writers and parsers must change together, because the
 * parsers count on the exact separators and digit widths the writers produce. Text that does not
 * fit gives an empty result, not an exception.
 */
#include "client/base/basObjectId.h"

#include <QStringList>

#include "common/CbasGeneralText.h"
#include "common/CbasGeneralTime.h"
#include "platform/Format.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"
#include "platform/TrimSpaces.h"

namespace OrvikClient2::basObjectId {

namespace {

// Decimal digits only: the composite keys never carry signs or blanks.
std::optional<int64_t> DigitsValue(const QString& text) {
  // Eighteen digits always fit 64 bits, so the loop cannot overflow.
  if (text.isEmpty() || text.size() > 18) return std::nullopt;
  int64_t value = 0;
  for (const QChar c : text) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    value = value * 10 + (c.unicode() - '0');
  }
  return value;
}

std::optional<int32_t> Int32Value(const QString& text) {
  const auto value = DigitsValue(text);
  if (!value || *value > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(*value);
}

// The runtime's Hex: a negative number shows its 32-bit two's complement.
QString UpperHex(int64_t value) {
  // The cast keeps the low 32 bits, so -1 becomes FFFFFFFF. Nothing is padded: 10 becomes "A".
  return QString::number(static_cast<uint32_t>(value), 16).toUpper();
}

}  // namespace

QString MakeObjectId(const QString& prefix, const QString& key) {
  return prefix + key;
}

QString MakeObjectId(const QString& prefix, int32_t number) {
  return prefix + QString::number(number);
}

QString RunnerObjectId(int32_t startNumber) {
  return MakeObjectId(kRunnerPrefix, startNumber);
}

QString NormalizeMultiDayEntryId(const QString& entryId) {
  // Upper-casing comes first so that an id that is no number, such as "a7", still has one form,
  // "A7".
  const QString text = Common::CbasGeneral::UpperCaseAscii(Platform::TrimSpaces(entryId));
  const auto number = Platform::NumberText::ToNumber(text);
  return number ? Platform::NumberText::ToText(*number) : text;
}

QString MultiDayEntryObjectId(const QString& entryId) {
  return kMultiEntryPrefix + NormalizeMultiDayEntryId(entryId);
}

QString SICardObjectId(int32_t cardNumber, const QList<int32_t>& punchCodes, double lastPunchTime,
                       int32_t lastPunchMilliSec) {
  const QString id = MakeObjectId(kSICardPrefix, cardNumber);
  if (punchCodes.isEmpty()) return id;
  // The sum is 64 bits wide so that many codes cannot overflow it. It does not depend on their
  // order: 31, 32 and 100 give 163 in any sequence.
  int64_t codeSum = 0;
  for (const int32_t code : punchCodes) codeSum += code;
  // Ten o'clock and 250 milliseconds give "36000" and "250", run together as "36000250". The
  // milliseconds must be padded, 5 as "005", because ParseSICardObjectId splits the stamp three
  // digits from its end.
  return id + QLatin1Char('_') +
         QString::number(Common::CbasGeneral::TimeToSeconds(lastPunchTime)) +
         Platform::Format::Value(lastPunchMilliSec, QStringLiteral("000")) + QLatin1Char('_') +
         QString::number(codeSum);
}

QString EmitCardObjectId(int32_t cardNumber, double readDate, int32_t punchCount,
                         double lastPunchTime) {
  // Day 45000 at ten o'clock gives 20000 and 36000, written as "4E20" and "8CA0" and joined to
  // "4E208CA0". As neither part is padded, the place where they meet cannot be told from the text.
  const auto dayCount = static_cast<int64_t>(Platform::Rounding::Floor(readDate) - 25000);
  const int32_t lastSeconds =
      punchCount <= 0 ? 0 : Common::CbasGeneral::TimeToSeconds(lastPunchTime);
  return MakeObjectId(kEmitCardPrefix, cardNumber) + QLatin1Char('_') + UpperHex(dayCount) +
         UpperHex(Common::CbasGeneral::TimeToSeconds(readDate)) + QLatin1Char('_') +
         QString::number(lastSeconds);
}

QString WarningObjectId(double sourceDate, const QString& sourceId) {
  // Zero is the mark for no source date.
  if (sourceDate == 0.0) return kWarningPrefix + sourceId;
  // At 12 minutes 34 seconds past the hour, the source id "ABCDEF" gives "WARNING_1234CDEF".
  return kWarningPrefix + Platform::Format::Value(sourceDate, QStringLiteral("nnss")) +
         sourceId.mid(2);
}

QString RankFixWarningSourceId(const QString& runnerObjectId) {
  return kRankFixWarningWord + runnerObjectId;
}

QString RelayStartTimeWarningSourceId(const QString& runnerObjectId) {
  return kRelayStartTimeWarningWord + runnerObjectId;
}

QString StyleObjectId(int32_t targetType, int32_t methodType, int32_t styleType,
                      const QString& styleName) {
  // The style name is appended after the substitutions, so a "%1" inside a name stays as it is.
  return kStylePrefix + QStringLiteral("%1_%2_%3_").arg(targetType).arg(methodType).arg(styleType) +
         styleName;
}

QString RelayRestartOperationId(int32_t relayClassIndex, int32_t memberIndex) {
  return kRelayRestartOperationPrefix +
         QStringLiteral("%1_%2").arg(relayClassIndex).arg(memberIndex);
}

bool HasKind(const QString& objectId, const QString& prefix) {
  return objectId.startsWith(prefix, Qt::CaseSensitive);
}

QString KeyOf(const QString& objectId, const QString& prefix) {
  // An identity that is only the prefix also gives an empty key, so a caller that must tell the
  // two cases apart tests HasKind first.
  return HasKind(objectId, prefix) ? objectId.mid(prefix.size()) : QString();
}

std::optional<int32_t> StartNumberOf(const QString& objectId) {
  if (!HasKind(objectId, kRunnerPrefix)) return std::nullopt;
  const QString key = KeyOf(objectId, kRunnerPrefix);
  // DigitsValue refuses signs, so a minus is taken off here: "RUNNER_-5" gives -5, while a second
  // minus makes the text invalid.
  if (key.startsWith(QLatin1Char('-'))) {
    const auto magnitude = Int32Value(key.mid(1));
    if (!magnitude) return std::nullopt;
    return -*magnitude;
  }
  return Int32Value(key);
}

WindowKind WindowKindOf(const QString& objectId) {
  struct KindPrefix {
    const QString& prefix;
    WindowKind kind;
  };
  // None of these prefixes is the beginning of another, "RELAY_CLASS_" not starting with "CLASS_",
  // so at most one entry can match.
  const KindPrefix order[] = {
      {kRunnerPrefix, WindowKind::Runner},         {kRelayTeamPrefix, WindowKind::RelayTeam},
      {kTeamTeamPrefix, WindowKind::TeamTeam},     {kClassPrefix, WindowKind::Class},
      {kRelayClassPrefix, WindowKind::RelayClass}, {kCoursePrefix, WindowKind::Course},
      {kTeamClassPrefix, WindowKind::TeamClass}};
  for (const KindPrefix& entry : order)
    if (HasKind(objectId, entry.prefix)) return entry.kind;
  // The event identity is compared whole; a longer text that begins with it is not the event.
  if (objectId == kEvent) return WindowKind::Event;
  if (HasKind(objectId, kEmitRtrSessionPrefix)) return WindowKind::EmitRtrSession;
  // The common prefix covers the cards of both systems.
  if (HasKind(objectId, kCardPrefix)) return WindowKind::Card;
  return WindowKind::None;
}

std::optional<SICardIdParts> ParseSICardObjectId(const QString& objectId) {
  if (!HasKind(objectId, kSICardPrefix)) return std::nullopt;
  const QStringList parts = KeyOf(objectId, kSICardPrefix).split(QLatin1Char('_'));
  SICardIdParts result;
  // Splitting yields at least one part even for an empty key, so first() is valid, and the empty
  // part is then refused as a number.
  const auto cardNumber = Int32Value(parts.first());
  if (!cardNumber) return std::nullopt;
  result.cardNumber = *cardNumber;
  // A card number alone is the identity of a card without punches, and hasPunches stays false.
  if (parts.size() == 1) return result;
  // The milliseconds are always the last three digits of the stamp.
  if (parts.size() != 3 || parts[1].size() < 4) return std::nullopt;
  // "36000250" splits into 36000 seconds and 250 milliseconds. The length test above leaves at
  // least one digit for the seconds.
  const auto seconds = Int32Value(parts[1].chopped(3));
  const auto milliSec = Int32Value(parts[1].right(3));
  // The code sum is read in 64 bits, as SICardObjectId adds it up.
  const auto codeSum = DigitsValue(parts[2]);
  if (!seconds || !milliSec || !codeSum) return std::nullopt;
  result.hasPunches = true;
  result.lastPunchSeconds = *seconds;
  result.lastPunchMilliSec = *milliSec;
  result.punchCodeSum = *codeSum;
  return result;
}

std::optional<EmitCardIdParts> ParseEmitCardObjectId(const QString& objectId) {
  if (!HasKind(objectId, kEmitCardPrefix)) return std::nullopt;
  const QStringList parts = KeyOf(objectId, kEmitCardPrefix).split(QLatin1Char('_'));
  if (parts.size() != 3 || parts[1].isEmpty()) return std::nullopt;
  bool isHex = false;
  // The conversion only tests that the stamp is hexadecimal and its value is dropped. UpperHex
  // writes at most eight digits for each of the two parts, so a written stamp fits 64 bits.
  parts[1].toULongLong(&isHex, 16);
  const auto cardNumber = Int32Value(parts[0]);
  const auto lastSeconds = Int32Value(parts[2]);
  if (!isHex || !cardNumber || !lastSeconds) return std::nullopt;
  return EmitCardIdParts{*cardNumber, parts[1], *lastSeconds};
}

}  // namespace OrvikClient2::basObjectId
