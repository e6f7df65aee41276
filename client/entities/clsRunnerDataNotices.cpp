// The runner's notices, suspicious messages and result preview.

#include "client/entities/MainDataLink.h"
#include "client/entities/basRunnerStatus.h"
#include "client/entities/clsRunnerData.h"
#include "common/basCommonFunctionResources.h"

namespace OrvikClient2 {

// Log indices count from 1, so entry 1 sits at list position 0. An index outside the log gives
// false, the same answer as for an unconfirmed notice, so callers can't tell the two apart here.
bool clsRunnerData::NoticeLogConfirmed(int logIndex) const {
  if (logIndex < 1 || logIndex > NoticeLogCount()) return false;
  return noticeConfirmed_[logIndex - 1];
}

// Both lists must grow together, since one index reads the text and its confirmation. A new notice
// starts unconfirmed, which is why confirmedNoticeCount_ stays as it is.
void clsRunnerData::AddNoticeLog(const QString& text) {
  noticeLog_.append(text);
  noticeConfirmed_.append(false);
}

void clsRunnerData::setNoticeLogConfirmed(int logIndex, bool flag) {
  // Leaving early when the flag already has this value keeps confirmedNoticeCount_ equal to the
  // number of true entries; confirming the same notice twice would otherwise count it twice and
  // make the unconfirmed count too low.
  if (logIndex < 1 || logIndex > NoticeLogCount() || noticeConfirmed_[logIndex - 1] == flag) return;
  noticeConfirmed_[logIndex - 1] = flag;
  confirmedNoticeCount_ += flag ? 1 : -1;
}

QString clsRunnerData::LatePossibilityTimeToString() const {
  const QString text = Common::CbasGeneral::FormatTimeSpan(LatePossibilityTime());
  // Just a positive time gets a plus sign here; zero and negative times keep the text as
  // FormatTimeSpan returned it.
  return LatePossibilityTime() > 0 ? QLatin1Char('+') + text : text;
}

// With no main data attached nothing is ignored, so late messages stay in the list.
bool clsRunnerData::IgnoreLatePossibility() const {
  return mainData_ && mainData_->IgnoreLatePossibilityFlag();
}

bool clsRunnerData::HasLatePossibilityMessage() const {
  // A penalty or credit produces the message even when the event ignores late possibilities; the
  // ignore flag silences just the late check.
  return penaltyTime_ != 0.0 || (!IgnoreLatePossibility() && LatePossibilityFlag());
}

// Builds the messages in a fixed order: notices, then at most one result message, then the card
// error. Notices carry their log index from 1 up; the others carry 0, as they have no log entry to
// confirm. A condition changed here must be changed in SuspiciousMessageCount too.
QList<clsSuspiciousMessage> clsRunnerData::SuspiciousMessageList() const {
  QList<clsSuspiciousMessage> messages;
  auto add = [&](int index, OrvikSuspiciousReasonType reason, bool confirmed,
                 const QString& message) {
    messages.append({objectId_, index, reason, confirmed, message});
  };
  for (int i = 1; i <= NoticeLogCount(); ++i)
    add(i, ostNoticeLog, NoticeLogConfirmed(i), noticeLog_[i - 1]);

  auto timed = [](const char* key, double time) {
    return Common::basCommonFunction::GetResourceText(QString::fromLatin1(key)) +
           QStringLiteral(" (") + Common::CbasGeneral::FormatTimeSpan(time) + QLatin1Char(')');
  };
  // An indefinite result takes the place of the late, penalty and credit messages, so the two
  // kinds never appear together.
  if (IndefiniteResultFlag()) {
    add(0, ostIndefiniteResult, false,
        Common::basCommonFunction::GetResourceText(
            QStringLiteral("RES_SUSPICIOUS_MESSAGE_INDEFINITE")));
  } else if (HasLatePossibilityMessage()) {
    QString message;
    // A penalty or credit is named before the late time is looked at. Negative values are negated
    // because the message key already tells the direction: a credit of two minutes is formatted as
    // a span of plus two minutes.
    if (penaltyTime_ > 0)
      message = timed("RES_SUSPICIOUS_MESSAGE_PENALTY_TIME", penaltyTime_);
    else if (penaltyTime_ < 0)
      message = timed("RES_SUSPICIOUS_MESSAGE_HANDY_TIME", -penaltyTime_);
    else if (LatePossibilityTime() > 0)
      message = timed("RES_SUSPICIOUS_MESSAGE_DELAY", LatePossibilityTime());
    else
      message = timed("RES_SUSPICIOUS_MESSAGE_EARLY_START", -LatePossibilityTime());
    add(0, ostLatePossibility, penaltyTime_ != 0.0 || LateConfirmedFlag(), message);
  }
  if (NoActivateFlag()) {
    add(0, ostCardError, false,
        Common::basCommonFunction::GetResourceText(
            QStringLiteral("RES_SUSPICIOUS_MESSAGE_NO_ACTIVATE")));
  }
  return messages;
}

int clsRunnerData::SuspiciousMessageCount() const {
  // Repeats the conditions of SuspiciousMessageList without building any text. The "or" mirrors
  // its either-or choice, so the result part adds one at most.
  const bool resultMessage = IndefiniteResultFlag() || HasLatePossibilityMessage();
  return NoticeLogCount() + (resultMessage ? 1 : 0) + (NoActivateFlag() ? 1 : 0);
}

int clsRunnerData::SuspiciousMessageUnconfirmedCount() const {
  // A penalty or credit message counts as confirmed from the start.
  const bool unconfirmedResult =
      IndefiniteResultFlag() ||
      (!LateConfirmedFlag() && !IgnoreLatePossibility() && LatePossibilityFlag());
  // The running counter spares a walk through the log. With 5 notices, 2 of them confirmed, and a
  // card error but no open result message, this gives 5 - 2 + 0 + 1 = 4.
  return NoticeLogCount() - confirmedNoticeCount_ + (unconfirmedResult ? 1 : 0) +
         (NoActivateFlag() ? 1 : 0);
}

// Previews the result text for values not yet stored: it picks a result text, then a time source,
// then applies exclusion and penalty. New values go before primary ones, and primary before
// secondary.
QString clsRunnerData::NewResultExpression(const QString& newResult, double newRecordTime,
                                           int newRecordMilliSec, double newFinishTime,
                                           int newFinishMilliSec, double newPenaltyTime,
                                           int newPenaltyMilliSec) const {
  double penalty = newPenaltyTime;
  // A penalty above the threshold is taken as a clock time and turned into the distance from the
  // start list time: 10:05 against a start at 10:00 becomes five minutes. Without a start list
  // time it stays as entered.
  if (penalty > kPenaltyClockThreshold && startListStartTime_ != kNoTime)
    penalty = newPenaltyTime - startListStartTime_;

  const QString result = !newResult.isEmpty()         ? newResult
                         : !primary_.Result.isEmpty() ? primary_.Result
                                                      : secondary_.Result;
  const bool ok = result == QLatin1String("OK");
  // Any text other than "OK" is final and needs no time. From here on, result is either "OK" or
  // empty.
  if (!ok && !result.isEmpty()) return result;

  const bool hasStart = StartTime() != kNoTime;
  bool hasRecord = false;
  double record = 0.0;
  // Summed in 64 bits: the milliseconds come from stored data.
  int64_t recordMilliSec = 0;
  bool finishKnown = false;
  auto fromRecord = [&](double time, int milliSec, double finish) {
    hasRecord = true;
    record = time;
    recordMilliSec = milliSec;
    // A record without a start or finish time is still usable, but leaves finishKnown false; that
    // matters below if the record doesn't stay above zero.
    finishKnown = hasStart || finish != kNoRecordTime;
  };
  auto fromFinish = [&](double finish, int milliSec) {
    finishKnown = true;
    // Without a start no record can be worked out, yet the finish is remembered so that the
    // preview becomes "?" and not an empty text.
    if (!hasStart) return;
    hasRecord = true;
    record = finish - StartTime();
    // This can be negative: a finish at 200 ms and a start at 700 ms give -500. It stays so until
    // NormaliseMilliSec, after the penalty has been added.
    recordMilliSec = int64_t{milliSec} - StartMilliSec();
  };
  // The first source that has a value wins, with the record ahead of the finish within each
  // source. A new finish time therefore overrides a stored primary record.
  if (newRecordTime != kNoRecordTime) {
    fromRecord(newRecordTime, newRecordMilliSec, newFinishTime);
  } else if (newFinishTime != kNoRecordTime) {
    fromFinish(newFinishTime, newFinishMilliSec);
  } else if (primary_.RecordTime != kNoRecordTime) {
    fromRecord(primary_.RecordTime, primary_.RecordMilliSec, primary_.FinishTime);
  } else if (primary_.FinishTime != kNoRecordTime) {
    fromFinish(primary_.FinishTime, primary_.FinishMilliSec);
  } else if (secondary_.RecordTime != kNoRecordTime) {
    fromRecord(secondary_.RecordTime, secondary_.RecordMilliSec, secondary_.FinishTime);
  } else if (secondary_.FinishTime != kNoRecordTime) {
    fromFinish(secondary_.FinishTime, secondary_.FinishMilliSec);
  }

  if (hasRecord) {
    // The exclusions are alternatives, not a sum: the secondary one counts just when the primary
    // one is zero.
    if (primaryExclusionTime_ != 0.0)
      record -= primaryExclusionTime_;
    else if (secondaryExclusionTime_ != 0.0)
      record -= secondaryExclusionTime_;
    if (penalty != 0.0 || newPenaltyMilliSec != 0) {
      record += penalty;
      recordMilliSec += newPenaltyMilliSec;
    }
    // Three millisecond fields can add up to 2,997: carry every whole second.
    basRunnerStatus::NormaliseMilliSec(record, recordMilliSec);
    // A record that exclusions or a credit bring down to zero or less isn't shown as a time; it
    // falls through to "?" or an empty text.
    if (record > 0) {
      const int order = EventMilliSecOrder(-1);
      return order >= 0 && order <= 2
                 ? TimeText(record, static_cast<int>(recordMilliSec), kNoRecordTime,
                            Common::CbasGeneral::kTimePatternH, order)
                 : result;
    }
  }
  if (finishKnown || ok) return QStringLiteral("?");
  return QString();
}

}  // namespace OrvikClient2
