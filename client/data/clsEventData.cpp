/*
 * Turns the lines of the "EVENT" channel into the event's settings, and edited settings back into
 * lines. Initial and renewed lines both pass through ParseEventLines, which starts from the
 * defaults, splits each line and lets ApplySetting store the value; signals go out only after all
 * lines are read. Refresh works the other way: EventLines lists what differs from the defaults,
 * and the channel is asked to renew itself with that text. Refresh leaves the settings held here
 * alone; they change when the channel reports the renewal. The two directions must agree on keys
 * and defaults, or a setting would not survive the round trip.
 */
#include "client/data/clsEventData.h"

#include "client/data/clsManagerEvent.h"
#include "client/network/SyncChannels.h"
#include "client/network/clsSyncData.h"
#include "common/CbasGeneralFiles.h"
#include "common/CbasGeneralText.h"
#include "common/CbasGeneralTime.h"
#include "common/DelimiterTokens.h"
#include "common/basCommonFunctionTextForms.h"
#include "platform/Format.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"
#include "platform/RuntimeError.h"
#include "platform/TrimSpaces.h"

namespace OrvikClient2 {

namespace {

const QString kEventDataName = QStringLiteral("EVENT");

const QString kDatePattern = QStringLiteral("yyyy\\/mm\\/dd");
const QString kTrueText = QStringLiteral("True");

// Pairs a key with a pointer to a member, so one loop can fill whichever text matches. The table
// serves reading only: a new plain text also needs its own addText call in EventLines.
struct TextKey {
  QString key;
  QString EventSettings::*text;
};
// Keys read as plain texts; "EVENT_NAME" is the older spelling of the first name.
const TextKey kTextKeys[] = {{QStringLiteral("EVENT_NAME_1"), &EventSettings::EventName1},
                             {QStringLiteral("EVENT_NAME"), &EventSettings::EventName1},
                             {QStringLiteral("EVENT_NAME_2"), &EventSettings::EventName2},
                             {QStringLiteral("TERRAIN_NAME"), &EventSettings::TerrainName},
                             {QStringLiteral("HOMEPAGE_URL"), &EventSettings::OfficialHomepage},
                             {QStringLiteral("EVENT_ID"), &EventSettings::EventId}};

// One key carries both a switch and a text. The default text is needed only for writing, where
// EventLines compares against it; this table serves both directions.
struct ExpressionKey {
  QString key;
  bool EventSettings::*flag;
  QString EventSettings::*text;
  const QString& defaultText;
};
// A result text that is switched off is written empty: an empty text reads back as off.
const ExpressionKey kExpressionKeys[] = {
    {QStringLiteral("DISQ_EXPRESSION"), &EventSettings::FormatDisqFlag,
     &EventSettings::FormatDisqExpression, EventSettings::kDefaultDisqExpression},
    {QStringLiteral("MISS_PUNCH_EXPRESSION"), &EventSettings::FormatMissPunchFlag,
     &EventSettings::FormatMissPunchExpression, EventSettings::kDefaultDisqExpression},
    {QStringLiteral("SCORE_LATE_EXPRESSION"), &EventSettings::FormatScoreLateFlag,
     &EventSettings::FormatScoreLateExpression, EventSettings::kDefaultScoreLateExpression}};

struct FlagKey {
  QString key;
  bool EventSettings::*flag;
};
// Options that are off by default; each is written only when on.
const FlagKey kFlagKeys[] = {
    {QStringLiteral("IGNORE_IRREGULAR_RESULT"), &EventSettings::IgnoreLatePossibilityFlag},
    {QStringLiteral("IGNORE_RANK_FIX_INCORRECT_ALERT"),
     &EventSettings::IgnoreRankFixAlertIncorrectFlag},
    {QStringLiteral("OVERNIGHT"), &EventSettings::OvernightFlag},
    {QStringLiteral("ROUNDED_UP"), &EventSettings::RoundedUpFlag},
    {QStringLiteral("CHECK_GROSS_TIME_OVER"), &EventSettings::CheckGrossTimeOverFlag},
    {QStringLiteral("USE_MSEC_FOR_RANKING"), &EventSettings::UseMsecForRank},
    {QStringLiteral("RANK_TIME_OVER_AS_LOWER"), &EventSettings::RankTimeOverLower},
    {QStringLiteral("RANK_RESTART_TEAM_AS_LOWER"), &EventSettings::RankRestartTeamLower},
    {QStringLiteral("USE_DNF_FOR_GIVE_UP"), &EventSettings::UseDnfResult},
    {QStringLiteral("IGNORE_MISS_PUNCH"), &EventSettings::IgnoreMissPunch}};

// The setting is a time held as a double, while its line holds whole seconds; AlertSeconds and
// TimeToSeconds convert between them.
struct AlertKey {
  QString key;
  double EventSettings::*alert;
};
const AlertKey kAlertKeys[] = {
    {QStringLiteral("LATE_START_ALERT_SECONDS"), &EventSettings::LateStartAlert},
    {QStringLiteral("EARLY_START_ALERT_SECONDS"), &EventSettings::EarlyStartAlert}};

const QString kEventDateKey = QStringLiteral("EVENT_DATE");
const QString kFileNameKey = QStringLiteral("FILE_NAME");
const QString kMilliSecondOrderKey = QStringLiteral("MILLISECOND_ORDER");
const QString kEventIdKey = QStringLiteral("EVENT_ID");

// The leading number of a value as a whole number, halves to even; an
// unreadable or out-of-range number leaves the setting as it was.
std::optional<int32_t> LeadingWholeNumber(const QString& value) {
  // Only the number at the front counts, so "90 sec" gives 90. With halves going to even, "2.5"
  // gives 2 and "3.5" gives 4.
  return Platform::Rounding::ToLongHalfEven(Platform::NumberText::LeadingNumber(value));
}

QString Line(const QString& key, const QString& value) {
  return key + QStringLiteral(" = ") + value;
}

}  // namespace

clsEventData::clsEventData(QObject* parent) : ChangesEventSource(parent) {}

// The old connections go first, so binding the same channel twice does not make each renewal
// arrive twice. A null channel just unbinds; the settings read so far stay.
void clsEventData::setEventSyncDataObject(clsSyncData* syncData) {
  for (const QMetaObject::Connection& connection : connections_) disconnect(connection);
  connections_.clear();
  syncData_ = syncData;
  if (syncData == nullptr) return;
  connections_ = {connect(syncData, &clsSyncData::GotInitData, this, &clsEventData::OnGotInitData),
                  connect(syncData, &clsSyncData::Renewed, this, &clsEventData::OnRenewed)};
}

// No signal is raised, so listeners do not learn of this reset from here.
void clsEventData::Init() {
  settings_ = EventSettings();
}

void clsEventData::Refresh(const clsManagerEvent& newEventData) {
  if (!IsOnline()) return;
  // All lines are built and checked before anything is sent, so a refused text cannot leave the
  // channel half renewed.
  const QStringList lines = EventLines(newEventData.Settings());
  // A text holding a delimiter token or a line break would split into lines
  // of its own on every node and could set other settings; the channel keeps
  // its settings instead.
  for (const QString& line : lines)
    if (Common::DelimiterTokens::ContainsDelimiterToken(line))
      throw Platform::RuntimeError(Platform::ErrorCode::InvalidArgument,
                                   QStringLiteral("An event setting holds a delimiter: ") + line);
  syncData_->RenewData(lines.join(Common::DelimiterTokens::kLineDelimiter));
}

bool clsEventData::IsOnline() const {
  // The guarded pointer becomes null when the channel object is destroyed, which then counts as
  // offline.
  return syncData_ && syncData_->IsOnline();
}

QString clsEventData::EventName2(bool noBlankFlag) const {
  if (noBlankFlag && settings_.EventName2.isEmpty()) return settings_.EventName1;
  return settings_.EventName2;
}

QString clsEventData::FileName() const {
  // A stored name is returned as it is. Otherwise a date of 0.0 means no date and gives the bare
  // name; for an event in 2024 the result is "24_" followed by the name made from the first event
  // name.
  if (!settings_.FileName.isEmpty()) return settings_.FileName;
  const QString baseName = Common::basCommonFunction::NameToFileName(settings_.EventName1);
  if (settings_.EventDate == 0.0) return baseName;
  return Platform::Format::Value(settings_.EventDate, QStringLiteral("yy")) + QLatin1Char('_') +
         baseName;
}

QString clsEventData::EventDateToString(const QString& formatExpression) const {
  if (settings_.EventDate == 0.0) return QString();
  return Platform::Format::Value(settings_.EventDate, formatExpression);
}

QString clsEventData::FormatDisqExpression() const {
  return settings_.FormatDisqFlag ? settings_.FormatDisqExpression : QString();
}

QString clsEventData::FormatMissPunchExpression() const {
  return settings_.FormatMissPunchFlag ? settings_.FormatMissPunchExpression : QString();
}

QString clsEventData::FormatScoreLateExpression() const {
  return settings_.FormatScoreLateFlag ? settings_.FormatScoreLateExpression : QString();
}

// The first delivery raises Refreshed alone; the two renewal signals belong to OnRenewed.
void clsEventData::OnGotInitData(const QStringList& initData) {
  ParseEventLines(initData);
  emit Refreshed();
}

// The settings are complete before the first signal, so every listener already reads the new
// values. The order of the signals matters: the main data listens to RenewStarted and must have
// its turn before RenewFinished.
void clsEventData::OnRenewed(const QStringList& renewalData) {
  ParseEventLines(renewalData);
  emit RenewStarted();
  emit RenewFinished();
  emit Refreshed();
}

void clsEventData::ParseEventLines(const QStringList& lines) {
  // Starting from the defaults makes a missing line mean "default". EventLines relies on this when
  // it leaves settings out; without it, a setting put back to its default would keep its old value
  // on the nodes.
  settings_ = EventSettings();
  for (const QString& line : lines) {
    const QStringList fields = SyncChannels::Fields(SyncChannels::Of(kEventDataName), line);
    // A line that does not split into a key and a value is skipped without an error.
    if (fields.size() < 2) continue;
    // Keys match in any letter case; the value keeps its own.
    ApplySetting(Common::CbasGeneral::UpperCaseAscii(fields[0]), fields[1]);
  }
  // Done after the loop, since the name and the id may come in any order. The name "City Race, Day
  // 1" gives the id "CityRaceDay1".
  if (settings_.EventId.isEmpty())
    settings_.EventId =
        Common::CbasGeneral::RemoveSpaces(settings_.EventName1).remove(QLatin1Char(','));
}

// Each key is sought in the tables first and then among the single keys; one that matches nowhere
// is ignored. If a key occurs twice, the later line wins, which also holds between the two
// spellings of the first name.
void clsEventData::ApplySetting(const QString& key, const QString& value) {
  for (const TextKey& entry : kTextKeys) {
    if (key == entry.key) {
      settings_.*entry.text = value;
      return;
    }
  }
  for (const ExpressionKey& entry : kExpressionKeys) {
    if (key == entry.key) {
      settings_.*entry.text = value;
      // The switch has no line of its own: it follows from whether the text is empty.
      settings_.*entry.flag = !value.isEmpty();
      return;
    }
  }
  for (const FlagKey& entry : kFlagKeys) {
    if (key == entry.key) {
      // Only "true", in any letter case, switches the option on; "1" or "yes" reads as off.
      settings_.*entry.flag = Common::CbasGeneral::UpperCaseAscii(value) == QStringLiteral("TRUE");
      return;
    }
  }
  for (const AlertKey& entry : kAlertKeys) {
    if (key == entry.key) {
      // Tolerances stay within what a 16-bit count of seconds held.
      const auto seconds = LeadingWholeNumber(value);
      // A value such as 40000 is above 32767 and is dropped, so the tolerance keeps what it had,
      // normally the default set before parsing.
      if (seconds && *seconds >= INT16_MIN && *seconds <= INT16_MAX)
        settings_.*entry.alert = EventSettings::AlertSeconds(*seconds);
      return;
    }
  }
  if (key == kEventDateKey) {
    settings_.EventDate = Common::basCommonFunction::ParseDateTimeText(value, 0.0);
  } else if (key == kFileNameKey) {
    // The conversion happens on reading, so FileName can hand out the stored name directly.
    settings_.FileName = Common::CbasGeneral::ToSafeFileName(value);
  } else if (key == kMilliSecondOrderKey) {
    // An unreadable number becomes 0 here, the same value that EventLines treats as not worth a
    // line.
    settings_.MilliSecOrder = LeadingWholeNumber(value).value_or(0);
  }
}

QStringList clsEventData::EventLines(const EventSettings& settings) {
  QStringList lines;
  // Empty texts get no line, because a missing line reads back as the default.
  const auto addText = [&](const QString& key, const QString& text) {
    if (!text.isEmpty()) lines.append(Line(key, text));
  };
  addText(QStringLiteral("EVENT_NAME_1"), settings.EventName1);
  addText(QStringLiteral("EVENT_NAME_2"), settings.EventName2);
  if (settings.EventDate != 0.0)
    lines.append(Line(kEventDateKey, Platform::Format::Value(settings.EventDate, kDatePattern)));
  addText(QStringLiteral("TERRAIN_NAME"), settings.TerrainName);
  addText(QStringLiteral("HOMEPAGE_URL"), settings.OfficialHomepage);
  addText(kFileNameKey, settings.FileName);
  if (settings.MilliSecOrder != 0)
    lines.append(Line(kMilliSecondOrderKey, QString::number(settings.MilliSecOrder)));
  for (const ExpressionKey& entry : kExpressionKeys) {
    const bool flag = settings.*entry.flag;
    const QString& text = settings.*entry.text;
    // There are three cases: switched off writes the key with an empty value, on with another text
    // writes that text, and on with the default text writes nothing. The "off" line cannot be left
    // out, as its absence would read back as on.
    if (!flag || text != entry.defaultText) lines.append(Line(entry.key, flag ? text : QString()));
  }
  for (const FlagKey& entry : kFlagKeys)
    if (settings.*entry.flag) lines.append(Line(entry.key, kTrueText));
  // The default is built with the same AlertSeconds that ApplySetting uses, so comparing the
  // doubles for equality is reliable: a tolerance read as the default number of seconds is
  // recognised and left out.
  const double defaultAlert = EventSettings::AlertSeconds(EventSettings::kDefaultAlertSeconds);
  for (const AlertKey& entry : kAlertKeys) {
    const double alert = settings.*entry.alert;
    if (alert != defaultAlert)
      lines.append(Line(entry.key, QString::number(Common::CbasGeneral::TimeToSeconds(alert))));
  }
  // Written even when the id is empty or all else is default, so the list handed to the channel
  // has at least one line.
  lines.append(Line(kEventIdKey, settings.EventId));
  return lines;
}

}  // namespace OrvikClient2
