#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace OrvikClient2 {
class clsLocalNameData;
}

namespace OrvikClientCtrl2 {

// What the open-entry desk suggests from this computer's name database as
// a name, club, card number or competitor id is typed: each change gives
// new contents for some of the five lists and leaves the others alone.
// Name and club texts are given as stored texts (after FromControlText).
// Without a database every list it refills is empty.
class clsOpenEntrySuggestions {
 public:
  enum List { kRunnerName1, kRunnerName2, kClubName1, kClubName2, kCardNumber, kListCount };
  // The new contents of each list; none for a list left as it is.
  using Lists = std::array<std::optional<QStringList>, kListCount>;

  explicit clsOpenEntrySuggestions(const OrvikClient2::clsLocalNameData* names) : names_(names) {}

  // Names beginning like it; for exactly a known name also its second
  // names and clubs.
  Lists FromRunnerName1(const QString& runnerName1) const;
  // The runner-name lists only.
  Lists FromRunnerName2(const QString& runnerName2) const;
  // Clubs beginning like it; for exactly a known club also its runners.
  Lists FromClubName1(const QString& clubName1) const;
  // The club lists only.
  Lists FromClubName2(const QString& clubName2) const;
  // The names and clubs of the persons of that card; a text that is no
  // number finds nobody. The card list is left alone.
  Lists FromCardNumber(const QString& cardNumberText) const;
  // Every list: the cards, names and clubs of the persons of that id.
  Lists FromCompetitorId(const QString& competitorId) const;

 private:
  const OrvikClient2::clsLocalNameData* names_;
};

}  // namespace OrvikClientCtrl2
