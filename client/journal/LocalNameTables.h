#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace OrvikClient2 {

// A map from a text key to a list of distinct texts in the order they were
// first added. Keys and values compare without regard to letter case; the
// first spelling met stays.
class DistinctListMap {
 public:
  // Appends the value unless the key's list holds it already; true when
  // this made the key's entry.
  bool Add(const QString& key, const QString& value);
  // A new entry with these values; false (nothing changes) when the key has one.
  bool Insert(const QString& key, const QStringList& values);
  // Nothing for a key without an entry.
  const QStringList* Find(const QString& key) const;
  QStringList* Find(const QString& key);
  void Clear() { lists_.clear(); }

 private:
  QHash<QString, QStringList> lists_;  // by the folded key
};

// The competitor records of the name database by their normalised competitor
// id, in the order the ids were first met; each text joins its records with
// the line token. Ids compare without regard to letter case.
class CompetitorRecordMap {
 public:
  // The record joins the text of its id, or starts it.
  void Append(const QString& normalisedId, const QString& record);
  // A new entry; false (nothing changes) when the id has one.
  bool Insert(const QString& normalisedId, const QString& text);
  // Empty for an id without an entry.
  QString Text(const QString& normalisedId) const;
  // Every text, in the order of the ids.
  const QStringList& Texts() const { return texts_; }
  bool IsEmpty() const { return texts_.isEmpty(); }
  void Clear();

 private:
  QHash<QString, qsizetype> positions_;
  QStringList texts_;
};

// One person of an orienteer file, with the search keys of the names.
struct OrienteerPerson {
  QString RunnerName1;
  QString RunnerName2;
  QString ClubName1;
  QString ClubName2;
  QString PhoneNumber;
  QString CompetitorId;
  QString Runner1Key;
  QString Runner2Key;
  QString Club1Key;
  QString Club2Key;
  // 0 none, 1 male, 2 female.
  int Sex = 0;
  // 0: none.
  qint32 CardNumber = 0;
};

// The keys that entered the tables during one search of the files, each in
// the order it was first met.
struct NewKeyLists {
  QStringList Runner1;
  QStringList Runner2;
  QStringList Club1;
  QStringList Club2;
  QList<qint32> Card;
};

// Everything the name database holds: the sorted key tables of each kind,
// the card numbers, and the maps from every key to its names and to the keys
// of the other kinds. Every key of a map stands in its kind's table, has at
// least one name whose search key it is, and the cross maps mirror each other.
struct LocalNameTables {
  // Ascending by UTF-16 code units.
  QStringList Runner1KeyTable;
  QStringList Runner2KeyTable;
  QStringList Club1KeyTable;
  QStringList Club2KeyTable;
  // In the order the numbers were first met.
  QList<qint32> CardNumberTable;

  DistinctListMap RunnerName1ByRunner1Key;
  // "1" male, "2" female.
  DistinctListMap SexByRunner1Key;
  DistinctListMap PhoneNumberByRunner1Key;
  DistinctListMap CompetitorIdByRunner1Key;
  // Card numbers in decimal.
  DistinctListMap CardNumberByRunner1Key;
  DistinctListMap Club1KeyByRunner1Key;
  DistinctListMap Runner2KeyByRunner1Key;
  DistinctListMap RunnerName2ByRunner2Key;
  DistinctListMap Runner1KeyByRunner2Key;
  DistinctListMap ClubName1ByClub1Key;
  DistinctListMap Runner1KeyByClub1Key;
  DistinctListMap Club2KeyByClub1Key;
  DistinctListMap ClubName2ByClub2Key;
  DistinctListMap Club1KeyByClub2Key;
  // By the card number in decimal.
  DistinctListMap Runner1KeyByCardNumber;
  CompetitorRecordMap CompetitorRecordById;

  void Clear();
  // Enters the person's names, keys, card, phone, id and sex; a key that
  // made its names entry goes on its new-key list.
  void AddPerson(const OrienteerPerson& person, NewKeyLists& newKeys);
  // The new keys become the tables, each text table sorted.
  void SetKeyTables(NewKeyLists newKeys);
};

// The form under which keys that differ only in letter case meet. Search
// keys (capital ASCII) stand for themselves.
QString FoldedKey(const QString& text);
// The key a name is found under: without spaces, ideographic spaces and
// NULs, full-width letters, digits and signs made half-width and every
// letter a capital.
QString NameSearchKey(const QString& text);
// A competitor id as it is looked up: ASCII letters made capitals,
// full-width characters half-width, every "-" and space removed.
QString NormalisedCompetitorId(const QString& competitorId);
// The eight TAB-separated fields the person is kept under its competitor id:
// id, names, clubs, card number, phone number, sex letter.
QString CompetitorRecord(const OrienteerPerson& person);

}  // namespace OrvikClient2
