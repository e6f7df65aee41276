/*
 * Builds and looks up the tables that link runners, clubs, cards and competitor ids. Persons enter
 * one at a time through AddPerson, which fills the maps and collects the keys met for the first
 * time; SetKeyTables then turns the collected keys into the tables. The maps meet their keys
 * through FoldedKey, so each lookup and each entry must fold in the same way. The cache loader
 * fills the same maps through Insert instead.
 */
#include "client/journal/LocalNameTables.h"

#include <algorithm>

#include "common/CbasGeneralText.h"
#include "common/DelimiterTokens.h"

namespace OrvikClient2 {

namespace {

namespace General = Common::CbasGeneral;

// Adds each to the other's list.
void AddBothWays(DistinctListMap& forward, DistinctListMap& backward, const QString& key,
                 const QString& otherKey) {
  // Both maps change together, which is what keeps them mirror images of each other.
  forward.Add(key, otherKey);
  backward.Add(otherKey, key);
}

}  // namespace

bool DistinctListMap::Add(const QString& key, const QString& value) {
  const QString folded = FoldedKey(key);
  auto found = lists_.find(folded);
  if (found == lists_.end()) {
    lists_.insert(folded, QStringList{value});
    return true;
  }
  // The result speaks of the key and not of the value, so it is false even when the value is
  // appended here.
  if (!found->contains(value, Qt::CaseInsensitive)) found->append(value);
  return false;
}

bool DistinctListMap::Insert(const QString& key, const QStringList& values) {
  const QString folded = FoldedKey(key);
  if (lists_.contains(folded)) return false;
  lists_.insert(folded, values);
  return true;
}

// The pointer leads into the map itself and must not be kept across a later Add, Insert or Clear.
const QStringList* DistinctListMap::Find(const QString& key) const {
  const auto found = lists_.constFind(FoldedKey(key));
  return found == lists_.cend() ? nullptr : &*found;
}

// Lets the caller change the values in place, without the check for duplicates that Add makes.
QStringList* DistinctListMap::Find(const QString& key) {
  const auto found = lists_.find(FoldedKey(key));
  return found == lists_.end() ? nullptr : &*found;
}

void CompetitorRecordMap::Append(const QString& normalisedId, const QString& record) {
  const auto found = positions_.constFind(FoldedKey(normalisedId));
  if (found == positions_.cend()) {
    Insert(normalisedId, record);
    return;
  }
  // A position stays valid because texts are only ever added at the end or cleared all together.
  texts_[*found] += Common::DelimiterTokens::kLineDelimiter + record;
}

bool CompetitorRecordMap::Insert(const QString& normalisedId, const QString& text) {
  const QString folded = FoldedKey(normalisedId);
  if (positions_.contains(folded)) return false;
  // The size before the append is the position of the new text: 0 for the first id.
  positions_.insert(folded, texts_.size());
  texts_.append(text);
  return true;
}

QString CompetitorRecordMap::Text(const QString& normalisedId) const {
  const auto found = positions_.constFind(FoldedKey(normalisedId));
  return found == positions_.cend() ? QString() : texts_[*found];
}

void CompetitorRecordMap::Clear() {
  positions_.clear();
  texts_.clear();
}

void LocalNameTables::Clear() {
  *this = LocalNameTables();
}

// Empty keys and fields are skipped one by one, so a person without a runner 1 key still enters
// its clubs and record.
void LocalNameTables::AddPerson(const OrienteerPerson& person, NewKeyLists& newKeys) {
  const OrienteerPerson& p = person;
  if (!p.Runner1Key.isEmpty()) {
    // The names map alone decides whether a key is new. As each person with the key adds a name
    // here, the key reaches the new-key list exactly once.
    if (RunnerName1ByRunner1Key.Add(p.Runner1Key, p.RunnerName1)) newKeys.Runner1 << p.Runner1Key;
    if (p.Sex != 0) SexByRunner1Key.Add(p.Runner1Key, QString::number(p.Sex));
    if (!p.PhoneNumber.isEmpty()) PhoneNumberByRunner1Key.Add(p.Runner1Key, p.PhoneNumber);
    if (!p.CompetitorId.isEmpty()) CompetitorIdByRunner1Key.Add(p.Runner1Key, p.CompetitorId);
  }
  if (!p.Runner2Key.isEmpty() && RunnerName2ByRunner2Key.Add(p.Runner2Key, p.RunnerName2))
    newKeys.Runner2 << p.Runner2Key;
  if (!p.Club1Key.isEmpty() && ClubName1ByClub1Key.Add(p.Club1Key, p.ClubName1))
    newKeys.Club1 << p.Club1Key;
  if (!p.Club2Key.isEmpty() && ClubName2ByClub2Key.Add(p.Club2Key, p.ClubName2))
    newKeys.Club2 << p.Club2Key;
  if (!p.Runner1Key.isEmpty() && p.CardNumber != 0) {
    // The decimal text serves as key in one map and value in the other, while the new-key list
    // keeps the number.
    const QString card = QString::number(p.CardNumber);
    if (Runner1KeyByCardNumber.Add(card, p.Runner1Key)) newKeys.Card << p.CardNumber;
    CardNumberByRunner1Key.Add(p.Runner1Key, card);
  }
  if (!p.Runner1Key.isEmpty() && !p.Club1Key.isEmpty())
    AddBothWays(Club1KeyByRunner1Key, Runner1KeyByClub1Key, p.Runner1Key, p.Club1Key);
  if (!p.Runner1Key.isEmpty() && !p.Runner2Key.isEmpty())
    AddBothWays(Runner2KeyByRunner1Key, Runner1KeyByRunner2Key, p.Runner1Key, p.Runner2Key);
  if (!p.Club1Key.isEmpty() && !p.Club2Key.isEmpty())
    AddBothWays(Club2KeyByClub1Key, Club1KeyByClub2Key, p.Club1Key, p.Club2Key);
  if (!p.CompetitorId.isEmpty())
    CompetitorRecordById.Append(NormalisedCompetitorId(p.CompetitorId), CompetitorRecord(p));
}

void LocalNameTables::SetKeyTables(NewKeyLists newKeys) {
  // QString compares by UTF-16 code units, the order the cache loader checks for. The cards are
  // left in the order they were met.
  for (QStringList* keys : {&newKeys.Runner1, &newKeys.Runner2, &newKeys.Club1, &newKeys.Club2})
    std::sort(keys->begin(), keys->end());
  Runner1KeyTable = std::move(newKeys.Runner1);
  Runner2KeyTable = std::move(newKeys.Runner2);
  Club1KeyTable = std::move(newKeys.Club1);
  Club2KeyTable = std::move(newKeys.Club2);
  CardNumberTable = std::move(newKeys.Card);
}

QString FoldedKey(const QString& text) {
  bool plain = true;
  // Text of ASCII without small letters is returned unchanged, which spares the folding for most
  // search keys. Other text is case-folded and its ASCII letters raised again, so that "Abe"
  // becomes "abe", then "ABE", and meets the plain "ABE".
  for (const QChar c : text) plain = plain && c.unicode() < 0x80 && !(c >= u'a' && c <= u'z');
  return plain ? text : General::UpperCaseAscii(text.toCaseFolded());
}

QString NameSearchKey(const QString& text) {
  return General::ToHalfWidth(General::RemoveSpaces(text), true, true, true, true, true, false);
}

// For example, "ab-12 3" becomes "AB123".
QString NormalisedCompetitorId(const QString& competitorId) {
  QString id = General::ToHalfWidth(General::UpperCaseAscii(competitorId), true, true, true, true,
                                 false, false);
  id.remove(u'-');
  id.remove(u' ');
  return id;
}

// The id must stay first, because the cache loader reads it back from there. A sex other than 1 or
// 2 gives an empty last field, while a missing card is written as "0".
QString CompetitorRecord(const OrienteerPerson& person) {
  const QString sex = person.Sex == 1 ? QStringLiteral("M")
                      : person.Sex == 2 ? QStringLiteral("F")
                                        : QString();
  return QStringList{person.CompetitorId, person.RunnerName1, person.RunnerName2,
                     person.ClubName1,    person.ClubName2,   QString::number(person.CardNumber),
                     person.PhoneNumber,  sex}
      .join(u'\t');
}

}  // namespace OrvikClient2
