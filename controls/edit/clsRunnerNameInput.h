#pragma once

#include <QString>
#include <QStringList>

#include "client/base/OrvikEntityTypes.h"

namespace OrvikClient2 {
class clsChangesData;
class clsOperationData;
class clsRunnerData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// A competitor's personal data as the personal data edit gathers it: the
// names, clubs, countries, age and sex (the stored ones where their boxes
// were not touched), the first card with its memo, the phone number, the
// first competitor id, the memo, the three entry flags and the group
// members.
struct RunnerNameValues {
  QString RunnerName1;
  QString RunnerName2;
  QString ClubName1;
  QString ClubName2;
  QString CountryName1;
  QString CountryName2;
  int Age = 0;
  OrvikClient2::OrvikRunnerSex Sex = OrvikClient2::OrvikRunnerSex::None;
  // A name, club, country, the age or the sex was touched.
  bool PersonalDataChanged = false;
  int CardNumber = 0;
  QString CardMemo;
  QString PhoneNumber;
  QString CompetitorId;
  QString Memo;
  bool NotCompete = false;
  bool SubstitutionEntry = false;
  bool OpenEntry = false;
  // The group member window returned a list.
  bool GroupMembersChanged = false;
  QStringList GroupMembers;
};

// The reading of the personal data edit's boxes, and the log lines and
// change records its values give against the competitor's present ones:
// one for each item that differs, none otherwise.
class clsRunnerNameInput {
 public:
  // An age as typed, full-width digits included: its leading number rounded
  // to a whole one, halves to even; 0 for an empty text.
  static int ReadAge(const QString& text);
  // A card number box may be empty or hold a number within 32 bits.
  static bool IsCardNumberText(const QString& text);
  // The card number of a box that IsCardNumberText accepts, rounded halves
  // to even; 0 (no card) for an empty box.
  static int ReadCardNumber(const QString& text);

  static void StockLogLines(OrvikClient2::clsOperationData& log,
                            const OrvikClient2::clsRunnerData& runner,
                            const RunnerNameValues& values);
  static void StockChanges(OrvikClient2::clsChangesData& journal, const QString& objectId,
                           const OrvikClient2::clsRunnerData& runner,
                           const RunnerNameValues& values);

 private:
  static bool CardChanged(const OrvikClient2::clsRunnerData& runner,
                          const RunnerNameValues& values);
};

}  // namespace OrvikClientCtrl2
