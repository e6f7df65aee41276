#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>

#include "client/base/OrvikEntityTypes.h"
#include "platform/KeyedCollection.h"

namespace OrvikClient2 {

class clsRunnerData;

// One entry detached for editing by the event manager, the start-list import
// and export and the name database: plain values, filled field by field or
// copied from a live competitor. It raises nothing, reads and writes no file
// and never touches the synchronised data.
class clsManagerRunner {
 public:
  using OptionTable = Platform::KeyedCollection<QString>;
  static constexpr int kCardNumberCount = 5;

  clsManagerRunner();

  // "RUNNER_" and the start number; set only by setStartNumber.
  QString ObjectId() const { return objectId_; }
  void setStartNumber(int32_t startNumber);
  int32_t StartNumber() const { return startNumber_; }
  // Also for start number 0.
  QString StartNumberToString(const QString& formatExpression = QStringLiteral("(000)")) const;

  // Card numbers 1 to 5 (CardNumber is the first); 0 = none.
  void setCardNumber(int32_t value) { cardNumbers_[0] = value; }
  int32_t CardNumber() const { return cardNumbers_[0]; }
  QString CardNumberToString(const QString& formatExpression = kCardPattern) const;
  void setCardNumber2(int32_t value) { cardNumbers_[1] = value; }
  int32_t CardNumber2() const { return cardNumbers_[1]; }
  QString CardNumber2ToString(const QString& formatExpression = kCardPattern) const;
  void setCardNumber3(int32_t value) { cardNumbers_[2] = value; }
  int32_t CardNumber3() const { return cardNumbers_[2]; }
  QString CardNumber3ToString(const QString& formatExpression = kCardPattern) const;
  void setCardNumber4(int32_t value) { cardNumbers_[3] = value; }
  int32_t CardNumber4() const { return cardNumbers_[3]; }
  QString CardNumber4ToString(const QString& formatExpression = kCardPattern) const;
  void setCardNumber5(int32_t value) { cardNumbers_[4] = value; }
  int32_t CardNumber5() const { return cardNumbers_[4]; }
  QString CardNumber5ToString(const QString& formatExpression = kCardPattern) const;
  // The card numbers that are given, each formatted, one blank between them.
  QString AllCardNumberToString(const QString& formatExpression = kCardPattern) const;

  QString ClassName() const { return className_; }
  void setClassName(const QString& value) { className_ = value; }
  QString CourseName() const { return courseName_; }
  void setCourseName(const QString& value) { courseName_ = value; }
  QString SpecifiedCourseName() const { return specifiedCourseName_; }
  void setSpecifiedCourseName(const QString& value) { specifiedCourseName_ = value; }
  double StartListStartTime() const { return startListStartTime_; }
  void setStartListStartTime(double value) { startListStartTime_ = value; }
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
  // Empty when no age is given (0).
  QString AgeToString(const QString& formatExpression = QStringLiteral("0")) const;
  QString Memo() const { return memo_; }
  void setMemo(const QString& value) { memo_ = value; }
  void setCardMemo(const QString& value) { cardMemo_ = value; }
  QString CardMemo() const { return cardMemo_; }
  QString PhoneNumber() const { return phoneNumber_; }
  void setPhoneNumber(const QString& value) { phoneNumber_ = value; }
  QString CompetitorId() const { return competitorId_; }
  void setCompetitorId(const QString& value) { competitorId_ = value; }
  QString CompetitorId2() const { return competitorId2_; }
  void setCompetitorId2(const QString& value) { competitorId2_ = value; }
  QString CompetitorId3() const { return competitorId3_; }
  void setCompetitorId3(const QString& value) { competitorId3_ = value; }
  QString MultiDayEntryId() const { return multiDayEntryId_; }
  void setMultiDayEntryId(const QString& value) { multiDayEntryId_ = value; }
  void setNotCompeteFlag(bool value) { notCompete_ = value; }
  bool NotCompeteFlag() const { return notCompete_; }
  void setMassStartFlag(bool value) { massStart_ = value; }
  bool MassStartFlag() const { return massStart_; }
  // Empty when there is no start-list start time (exactly 10.0).
  QString StartListStartTimeToString(
      const QString& formatExpression = QStringLiteral("h\\:nn\\:ss")) const;
  bool OpenEntryFlag() const { return openEntry_; }
  void setOpenEntryFlag(bool value) { openEntry_ = value; }

  // Group members at positions 1..GroupMemberCount. Reading outside gives an
  // empty text; writing beyond the count grows the list; writing below 1
  // raises SubscriptOutOfRange.
  QString GroupMemberName(int32_t index) const;
  void setGroupMemberName(int32_t index, const QString& name);
  int32_t GroupMemberCount() const { return static_cast<int32_t>(groupMembers_.size()); }
  // Keeps the names that still fit; new positions are empty.
  void setGroupMemberCount(int32_t count);
  // Categories, as the group members, except that position 0 stands for 1 and
  // a negative position raises SubscriptOutOfRange on reading too.
  QString CategoryName(int32_t index) const;
  void setCategoryName(int32_t index, const QString& name);
  int32_t CategoryDataCount() const { return static_cast<int32_t>(categoryNames_.size()); }
  void setCategoryDataCount(int32_t count);

  QString SexToString(const QString& maleString, const QString& femaleString,
                      const QString& noneString = QString()) const;
  // The runner's own table; a copy from a live competitor replaces it.
  OptionTable& OptionValueTable() { return *optionValues_; }
  const OptionTable& OptionValueTable() const { return *optionValues_; }
  // Empty when the field is not in the table.
  QString OptionValue(const QString& fieldName) const;

  // Copies the live competitor's entry data, its card numbers and option
  // values included; the identity stays as it was.
  // Category names come back as typed: a name still carrying the comma escape
  // of a change record is unescaped, so an edit never files it as a new name.
  void setRunnerData(const clsRunnerData& runnerData);

 private:
  static inline const QString kCardPattern = QStringLiteral("\\<0000\\>");
  QString CardNumberText(int slot, const QString& formatExpression) const;

  QString objectId_;
  int32_t startNumber_ = 0;
  std::array<int32_t, kCardNumberCount> cardNumbers_{};
  QString className_, courseName_, specifiedCourseName_;
  double startListStartTime_ = kNoTime;
  QString runnerName1_, runnerName2_;
  QString clubName1_, clubName2_;
  QString countryName1_, countryName2_;
  OrvikRunnerSex sex_ = OrvikRunnerSex::None;
  int32_t age_ = 0;
  QString memo_, cardMemo_, phoneNumber_;
  QString competitorId_, competitorId2_, competitorId3_;
  QString multiDayEntryId_;
  bool notCompete_ = false;
  bool massStart_ = false;
  bool openEntry_ = false;
  QStringList groupMembers_;
  QStringList categoryNames_;
  std::shared_ptr<OptionTable> optionValues_;
};

}  // namespace OrvikClient2
