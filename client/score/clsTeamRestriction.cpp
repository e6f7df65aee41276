/*
 * Turns a restriction's name and parameter text into a typed rule and tests teams against it.
 * DataSet picks the kind and the matching parser fills either the time limit or the list of shared
 * controls. CheckTeam later switches on that kind and hands back flags and a note in a result
 * struct; it changes neither the rule nor the team. The shared-control check depends on the
 * members' read cards, while the other two work from the time passed in or from the team's member
 * counts.
 */
#include "client/score/clsTeamRestriction.h"

#include "client/cards/clsCardData.h"
#include "client/data/basTableFile.h"
#include "client/entities/clsRunnerData.h"
#include "client/score/clsTeamData.h"
#include "common/CbasGeneralText.h"
#include "common/CbasGeneralTime.h"
#include "common/TimeLimit.h"
#include "common/basCommonFunctionResources.h"
#include "platform/DateSerial.h"
#include "platform/Format.h"

namespace OrvikClient2 {

namespace {

// In days. RestrictionParamToStringList tests for this value exactly, so ParseMaximumTime has to
// store this same constant.
constexpr double kNoLimit = 10.0;

using Common::basCommonFunction::GetResourceText;

// Upper-case half-width letters without "-", "_" and blanks, so that
// "Maximum Time", "maximum-time" and "MAXIMUM_TIME" read alike.
QString NormalisedName(const QString& text) {
  QString name = Common::CbasGeneral::ToHalfWidth(text, true, true, true, true, true, false);
  name.remove(QLatin1Char('-')).remove(QLatin1Char('_')).remove(QLatin1Char(' '));
  return name;
}

// The types as CheckShareControl applies them: 0 needs at least one card with the control, 1
// exactly one, -2 every card read, -1 none. An unknown type gives an empty text, which
// ShareControlToString takes as nothing to show.
QString Marker(int32_t controlType) {
  switch (controlType) {
    case 0:
      return QStringLiteral("<1+>");
    case 1:
      return QStringLiteral("<1>");
    case -2:
      return QStringLiteral("<*>");
    case -1:
      return QStringLiteral("<0>");
    default:
      return QString();
  }
}

// Answers yes or no however often the code occurs, so a member who punches a control twice still
// counts once in CheckShareControl. Emit cards are matched by unit code and SI cards by control
// code; another card type, or a card without its data, holds nothing.
bool CardHoldsCode(const clsPhysicalCardData& card, int32_t code) {
  if (card.CardType() == ocdEmit && card.EmitCardData()) {
    const auto& emitCard = *card.EmitCardData();
    for (int k = 1; k <= emitCard.PunchCount(); ++k)
      if (emitCard.UnitCode(k) == code) return true;
  } else if (card.CardType() == ocdSI && card.SICardData()) {
    const auto& si = *card.SICardData();
    for (int k = 1; k <= si.PunchCount(); ++k)
      if (si.ControlCode(k) == code) return true;
  }
  return false;
}

QString CodeMessage(const char* key, const QString& placeholder, int32_t code) {
  return GetResourceText(key).replace(placeholder, QString::number(code));
}

}  // namespace

QString JoinTeamCheckInfo(const QString& first, const QString& second) {
  // With either side allowed to be empty, callers can start from an empty text and append note
  // after note without a stray separator.
  if (second.isEmpty()) return first;
  if (first.isEmpty()) return second;
  // The language's separator, with its blank where the language has one.
  return first + GetResourceText("RES_CLIENT_TOTEN") + second;
}

void clsTeamRestriction::DataSet(const QString& aRestrictionType,
                                 const QString& aRestrictionParam) {
  // Cleared first so that a name matching none of the branches cannot keep the kind of an earlier
  // call.
  type_ = otrstNone;
  const QString name = NormalisedName(aRestrictionType);
  if (name == QLatin1String("MAXIMUMTIME")) {
    type_ = otrstMaximumTime;
    ParseMaximumTime(aRestrictionParam);
  } else if (name == QLatin1String("SHARECONTROL")) {
    type_ = otrstShareControl;
    ParseShareControl(aRestrictionParam);
  } else if (name == QLatin1String("RANKEDWHENALLFINISHED")) {
    type_ = otrstRankedWhenAllFinished;
  }
}

// Accepts three spellings: a bare number, a time text, and other text that is first rewritten
// through the hour pattern and then read as a time.
void clsTeamRestriction::ParseMaximumTime(const QString& param) {
  using namespace Common::CbasGeneral;
  if (basTableFile::IsNumber(param)) {
    // A bare number counts minutes.
    const int32_t minutes = basTableFile::WholeNumber(param).value_or(0);
    // Split into hours and minutes: "90" becomes 1 hour 30 minutes, which is 0.0625 of a day.
    maximumTime_ = Platform::DateSerial::FromTime(minutes / 60, minutes % 60, 0);
  } else if (IsTimeText(param)) {
    maximumTime_ = TextToTime(param, false, false, 0.0);
  } else {
    maximumTime_ = TextToTime(FormatTimeText(param, false, kTimePatternHH), false, false, 0.0);
  }
  // A limit of zero would put every timed team over it, so "0" counts as no limit.
  if (maximumTime_ == 0.0) maximumTime_ = kNoLimit;
}

void clsTeamRestriction::ParseShareControl(const QString& param) {
  // Starts a fresh list, so a second call does not add to the rules of the first.
  shareControls_.emplace();
  // One semicolon anywhere makes semicolons the only separator, and blanks inside an item are then
  // allowed: "31+; ! 33" gives two rules. Without one, blanks separate: "31+ 32* !33 34" gives the
  // types 0, -2, -1 and 1.
  const QChar separator = param.contains(QLatin1Char(';')) ? QLatin1Char(';') : QLatin1Char(' ');
  for (QString item : param.split(separator)) {
    item = item.trimmed();
    if (item.isEmpty()) continue;
    TeamShareControlInfo rule;
    QString code = item;
    if (item.endsWith(QLatin1Char('+'))) {
      rule.ControlType = 0;
      code.chop(1);
    } else if (item.endsWith(QLatin1Char('*'))) {
      rule.ControlType = -2;
      code.chop(1);
    } else if (item.startsWith(QLatin1Char('!'))) {
      rule.ControlType = -1;
      code.remove(0, 1);
    } else {
      rule.ControlType = 1;
    }
    // Only the code without its mark gets here, "31" from "31+".
    rule.ControlCode =
        basTableFile::WholeNumber(Common::CbasGeneral::RemoveSpaces(code)).value_or(0);
    shareControls_->append(rule);
  }
}

QString clsTeamRestriction::RestrictionTypeToString() const {
  switch (type_) {
    case otrstMaximumTime:
      return GetResourceText("RES_LABEL_TEAM_MAXIMUM_TIME");
    case otrstShareControl:
      return GetResourceText("RES_LABEL_TEAM_SHARE_CONTROL");
    case otrstRankedWhenAllFinished:
      return GetResourceText("RES_LABEL_RANKING_CONDITION");
    default:
      return QString();
  }
}

// A shared-control rule gives one text per control, so its list is empty when it has no controls;
// the other kinds give exactly one text.
QStringList clsTeamRestriction::RestrictionParamToStringList() const {
  switch (type_) {
    case otrstMaximumTime:
      // No limit shows as no time at all.
      return {Platform::Format::Value(maximumTime_ == kNoLimit ? 0.0 : maximumTime_,
                                      Common::CbasGeneral::kTimePatternH)};
    case otrstShareControl: {
      QStringList items;
      for (int k = 1; k <= ShareControlCount(); ++k) items << ShareControlToString(k);
      return items;
    }
    case otrstRankedWhenAllFinished:
      return {QStringLiteral("Only if all members finished.")};
    default:
      return {QString()};
  }
}

// The static empty list lets a reference be returned even when no shared controls were ever read.
const QList<TeamShareControlInfo>& clsTeamRestriction::ShareControlList() const {
  static const QList<TeamShareControlInfo> kNone;
  return shareControls_ ? *shareControls_ : kNone;
}

int clsTeamRestriction::ShareControlCount() const {
  return static_cast<int>(ShareControlList().size());
}

QString clsTeamRestriction::ShareControlToString(int aIndex) const {
  if (aIndex < 1 || aIndex > ShareControlCount()) return QString();
  const TeamShareControlInfo& rule = ShareControlList()[aIndex - 1];
  const QString marker = Marker(rule.ControlType);
  return marker.isEmpty() ? QString() : QString::number(rule.ControlCode) + marker;
}

// The answers stand in the order of ShareControlList; without a read card there are still as many,
// all false.
QList<bool> clsTeamRestriction::ShareControlMemberPunchInfo(const clsCardData* aCardData,
                                                            const clsRunnerData& aRunner) const {
  const auto card = aCardData ? aCardData->PhyisicalCardData(aRunner) : nullptr;
  QList<bool> punched;
  for (const TeamShareControlInfo& rule : ShareControlList())
    punched << (card && CardHoldsCode(*card, rule.ControlCode));
  return punched;
}

// The time is a parameter because the calculation calls this before it stores a time in the team.
// The finished count, in contrast, is read from the team and must already be current.
TeamRestrictionCheckResult clsTeamRestriction::CheckTeam(const clsCardData* cardData,
                                                         const clsTeamData& aTeam,
                                                         double aRecordTime,
                                                         int32_t aRecordMilliSec) const {
  switch (type_) {
    case otrstMaximumTime:
      return CheckMaximumTime(aRecordTime, aRecordMilliSec);
    case otrstShareControl:
      return CheckShareControl(cardData, aTeam);
    case otrstRankedWhenAllFinished:
      return CheckAllFinished(aTeam);
    default:
      return {};
  }
}

TeamRestrictionCheckResult clsTeamRestriction::CheckMaximumTime(double time,
                                                                int32_t milliSec) const {
  TeamRestrictionCheckResult result;
  // The no-time value is -1 and not a real duration, so it must not reach the comparison.
  if (time == clsTeamData::kNoTime || maximumTime_ == clsTeamData::kNoTime) return result;
  if (Common::TimeLimit::IsPast(maximumTime_, time, milliSec)) {
    result.SetTimeOverFlag = true;
    result.CheckInfo = GetResourceText("RES_CLIENT_STATUS_TIME_OVER");
  }
  return result;
}

TeamRestrictionCheckResult clsTeamRestriction::CheckAllFinished(const clsTeamData& team) {
  TeamRestrictionCheckResult result;
  // Withdraws the place only: the team is not disqualified and gets no note, and it can be placed
  // once the counts agree.
  result.UnsetRankingPlaceFlag = team.FinishedMemberCount() < team.MemberCount();
  return result;
}

TeamRestrictionCheckResult clsTeamRestriction::CheckShareControl(const clsCardData* cardData,
                                                                 const clsTeamData& team) const {
  // Holds only cards that were found. A member without one adds no punches and is not held against
  // the team under type -2.
  QList<std::shared_ptr<clsPhysicalCardData>> cards;
  for (int k = 1; k <= team.MemberCount(); ++k) {
    const clsRunnerData* member = team.Member(k);
    if (!member || !cardData) continue;
    if (auto card = cardData->PhyisicalCardData(*member)) cards << card;
  }
  const bool allFinished = team.MemberCount() == team.FinishedMemberCount();
  TeamRestrictionCheckResult result;
  auto note = [&result](const char* key, const char* placeholder, int32_t code) {
    result.CheckInfo = JoinTeamCheckInfo(
        result.CheckInfo, CodeMessage(key, QString::fromLatin1(placeholder), code));
  };
  for (const TeamShareControlInfo& rule : ShareControlList()) {
    int punched = 0;
    for (const auto& card : cards) punched += CardHoldsCode(*card, rule.ControlCode) ? 1 : 0;
    // Only the types that need a punch can miss one. The note appears at once, but
    // disqualification waits for the last finisher, since a member still running may yet punch the
    // control.
    const bool missing = punched == 0 && (rule.ControlType == 0 || rule.ControlType == 1);
    if (missing) {
      note("RES_META_TEAM_NO_PUNCH_MESSAGE", "$2", rule.ControlCode);
      // With two of three members finished, an unpunched control 31 gives a note only; when the
      // third finishes without it, the team is disqualified.
      if (allFinished) result.SetDisqualifyFlag = true;
    } else if ((rule.ControlType == 1 && punched > 1) || (rule.ControlType == -1 && punched > 0)) {
      result.SetDisqualifyFlag = true;
      // Covers a control punched on two cards under type 1, or on one card under type -1. Later
      // punches cannot undo either, so this does not wait for the remaining members.
      note("RES_META_TEAM_WRONG_PUNCH_MESSAGE", "$3", rule.ControlCode);
    } else if (rule.ControlType == -2 && punched < cards.size()) {
      // Compared with the cards read, not the member count: with two cards read in a team of
      // three, two punches satisfy the rule for now.
      result.SetDisqualifyFlag = true;
      note("RES_META_TEAM_NO_PUNCH_MESSAGE", "$2", rule.ControlCode);
    }
  }
  return result;
}

}  // namespace OrvikClient2
