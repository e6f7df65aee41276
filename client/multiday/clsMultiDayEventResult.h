#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "client/base/OrvikEntityTypes.h"

namespace OrvikClient2 {

// The result of one multi-day entry on one stage: what the stage's own data
// said about the person when its results were imported. The totals are worked
// out from these alone. Expression is its one-line text form, in which the
// event manager keeps every stage result of a series: tagged fields ("VID:",
// "EID:", ...) joined by TAB.
class clsMultiDayEventResult {
 public:
  // The importer's points of a score result without valid points.
  static constexpr double kNoScorePoint = -1000000.0;

  const QString& MultiDayEventId() const { return multiDayEventId_; }
  void setMultiDayEventId(const QString& value) { multiDayEventId_ = value; }
  // The entry's EntryId, not its identity.
  QString MultiDayEntryId() const { return multiDayEntryId_; }
  void setMultiDayEntryId(const QString& value) { multiDayEntryId_ = value; }
  int32_t StartNumber() const { return startNumber_; }
  void setStartNumber(int32_t value) { startNumber_ = value; }
  QString RunnerName1() const { return runnerName1_; }
  void setRunnerName1(const QString& value) { runnerName1_ = value; }
  QString RunnerName2() const { return runnerName2_; }
  void setRunnerName2(const QString& value) { runnerName2_ = value; }
  QString ClubName1() const { return clubName1_; }
  void setClubName1(const QString& value) { clubName1_ = value; }
  QString ClubName2() const { return clubName2_; }
  void setClubName2(const QString& value) { clubName2_ = value; }
  QString CountryName1() const { return countryName1_; }
  void setCountryName1(const QString& value) { countryName1_ = value; }
  QString CountryName2() const { return countryName2_; }
  void setCountryName2(const QString& value) { countryName2_ = value; }
  OrvikRunnerSex Sex() const { return sex_; }
  void setSex(OrvikRunnerSex value) { sex_ = value; }
  int32_t Age() const { return age_; }
  void setAge(int32_t value) { age_ = value; }
  int32_t CardNumber() const { return cardNumber_; }
  void setCardNumber(int32_t value) { cardNumber_ = value; }
  QString CardMemo() const { return cardMemo_; }
  void setCardMemo(const QString& value) { cardMemo_ = value; }
  const QString& ClassName() const { return className_; }
  void setClassName(const QString& value) { className_ = value; }
  QString CourseName() const { return courseName_; }
  void setCourseName(const QString& value) { courseName_ = value; }
  // A running time text for a finisher, otherwise a status text ("DNS": did not start).
  const QString& Result() const { return result_; }
  void setResult(const QString& value);
  // The result's running time in whole milliseconds, read once when it is
  // set; none when the result is no time.
  std::optional<int64_t> ResultMilliSec() const { return resultMilliSec_; }
  bool IsScore() const { return isScore_; }
  void setIsScore(bool value) { isScore_ = value; }
  double ScorePoint() const { return scorePoint_; }
  void setScorePoint(double value) { scorePoint_ = value; }
  // The running time of a score result.
  QString RecordTime() const { return recordTime_; }
  void setRecordTime(const QString& value);
  std::optional<int64_t> RecordMilliSec() const { return recordMilliSec_; }
  // 1 and above ranked; 0 and below unranked.
  int32_t Rank() const { return rank_; }
  void setRank(int32_t value) { rank_ = value; }
  OrvikRunnerStatus Status() const { return status_; }
  void setStatus(OrvikRunnerStatus value) { status_ = value; }
  QString AlphabetStatus() const { return alphabetStatus_; }
  void setAlphabetStatus(const QString& value) { alphabetStatus_ = value; }
  double RacePoint() const { return racePoint_; }
  void setRacePoint(double value) { racePoint_ = value; }

  QString StartNumberToString(const QString& FormatExpression = QStringLiteral("(000)")) const;
  // Empty for an unranked result.
  QString RankToString() const;

  // True when the text can stand as a value of the text form: it holds no
  // TAB, line break or delimiter token, any of which would cut the line.
  static bool IsWritableText(const QString& text);

  // The second forms of the names, the sex and the age are not part of it;
  // score points and record time are written only for a score result. A
  // value that IsWritableText refuses raises InvalidArgument.
  QString Expression() const;
  // Reads the tagged fields it finds; any other field keeps its value, a later
  // field of one tag wins, an unknown tag is passed over, and a number that a
  // whole-number field cannot hold leaves that field as it was. Never fails.
  void setExpression(const QString& value);

 private:
  QString multiDayEventId_;
  QString multiDayEntryId_;
  int32_t startNumber_ = 0;
  QString runnerName1_;
  QString runnerName2_;
  QString clubName1_;
  QString clubName2_;
  QString countryName1_;
  QString countryName2_;
  OrvikRunnerSex sex_ = OrvikRunnerSex::None;
  int32_t age_ = 0;
  int32_t cardNumber_ = 0;
  QString cardMemo_;
  QString className_;
  QString courseName_;
  QString result_;
  std::optional<int64_t> resultMilliSec_;
  bool isScore_ = false;
  double scorePoint_ = 0.0;
  QString recordTime_;
  std::optional<int64_t> recordMilliSec_;
  int32_t rank_ = 0;
  OrvikRunnerStatus status_ = OrvikRunnerStatus::orsNone;
  QString alphabetStatus_;
  double racePoint_ = 0.0;
};

}  // namespace OrvikClient2
