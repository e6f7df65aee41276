/*
 * Stores the built name tables as text files in the folder of the csv files and reads them back.
 * Write numbers each key table, turns references between tables into those numbers, and ends with
 * the list of csv files that makes the cache usable. Load goes the other way: it compares that
 * list with the folder, reads the counts, fills one table per record file, and swaps the numbers
 * for keys once the tables stand. The line builders and LoadPhases share the field positions, so a
 * change to one needs the same change in the other. A failed check while loading throws Invalid,
 * which Load turns into false.
 */
#include "client/journal/LocalNameCache.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QtEndian>
#include <optional>
#include <utility>

#include "client/journal/LocalNameTables.h"
#include "common/CbasGeneralFiles.h"
#include "common/TextFileWriter.h"
#include "common/basCommonFunctionTextForms.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2::LocalNameCache {

namespace {

namespace Files = Common::CbasGeneral;
using Common::basCommonFunction::EscapeComma;
using Common::basCommonFunction::UnescapeComma;

// Separates the values inside one field, while commas separate the fields of a record. The csv
// list uses it between its three columns instead.
const QString kValueSeparator = QStringLiteral("\t");
// Times are compared as text in this pattern, so changing it makes caches already on disk fail to
// load and be built again.
const QString kTimePattern = QStringLiteral("yyyy/MM/dd HH:mm:ss");

QString PathOf(const QString& folder, const char* fileName) {
  return Files::AddPathSeparator(Files::ToPlatformSeparators(folder)) + QLatin1String(fileName);
}

// ---- Writing ----

// The 1-based index of every key of a table, by the folded key.
QHash<QString, int> IndexOf(const QStringList& table) {
  // Keys are folded here and again at lookup in Indexes. A table of ABE and ITO gives ABE 1 and
  // ITO 2, which leaves 0 free to mean "not found".
  QHash<QString, int> indexes;
  indexes.reserve(table.size());
  for (qsizetype i = 0; i < table.size(); ++i) indexes.insert(FoldedKey(table[i]), int(i + 1));
  return indexes;
}

// A key without an entry and a key with an empty list both give an empty list, and so the same
// empty field.
QStringList Values(const DistinctListMap& map, const QString& key) {
  const QStringList* values = map.Find(key);
  return values ? *values : QStringList();
}

// Two clubs at positions 3 and 7 give "3", a tab and "7". A key absent from its table would be
// written as 0, which ReadIndex refuses when the cache is loaded.
QString Indexes(const DistinctListMap& map, const QString& key,
                const QHash<QString, int>& indexes) {
  QStringList texts;
  for (const QString& otherKey : Values(map, key))
    texts << QString::number(indexes.value(FoldedKey(otherKey)));
  return texts.join(kValueSeparator);
}

// Field 1 and the names field: a single name in place of its key, else the
// key and every name.
std::pair<QString, QString> NameFields(const DistinctListMap& names, const QString& key) {
  // The key can be left out for a single name because ReadKeyTable works it out again with
  // NameSearchKey. With two or more names the key itself stands in field 1, and Names takes the
  // spellings from the names field.
  const QStringList values = Values(names, key);
  if (values.size() == 1) return {values.first(), QString()};
  return {key, values.join(kValueSeparator)};
}

// Each field is escaped before the join, so that ReadFields can split at every comma it finds and
// undo the escaping afterwards.
QString RecordLine(const QStringList& fields) {
  QStringList escaped;
  for (const QString& field : fields) escaped << EscapeComma(field);
  return escaped.join(u',');
}

// False when the file could not be written.
bool WriteFile(const QString& path, const QStringList& lines) {
  // Commit comes after the last line, so an error on the way leaves the file uncommitted. The
  // error ends here as false, which stops the chain of files in Write.
  try {
    Common::TextFileWriter writer(path);
    for (const QString& line : lines) writer.WriteUnicodeLine(line);
    writer.Commit();
    return true;
  } catch (const Platform::RuntimeError&) {
    return false;
  }
}

// Made once per Write, so that each reference costs a hash lookup and not a search of the table.
// Cards need no entry, as they are stored by their number.
struct TableIndexes {
  QHash<QString, int> runner1, runner2, club1, club2;
};

// One record line per entry of a key table: its index, then the fields
// `fields` gives for the key, the single name in place of the key (or the
// key) and the names field.
template <class Fields>
QStringList KeyTableLines(const QStringList& table, const DistinctListMap& nameMap, Fields fields) {
  // The loader takes field 0 as the index and field 1 as the source of the key, so the list
  // returned by `fields` must begin with `name`.
  QStringList lines;
  for (qsizetype i = 0; i < table.size(); ++i) {
    const QString& key = table[i];
    const auto [name, names] = NameFields(nameMap, key);
    lines << RecordLine(QStringList{QString::number(i + 1)} + fields(key, name, names));
  }
  return lines;
}

// Nine fields counting the index: 1 name, 2 cards, 3 club 1 indexes, 4 competitor ids, 5 phone
// numbers, 6 names, 7 runner 2 indexes, 8 sex. The first phase of LoadPhases reads them by these
// positions.
QStringList Runner1Lines(const LocalNameTables& t, const TableIndexes& index) {
  // For values that are not keys of another table and are therefore written as they are.
  const auto joined = [](const DistinctListMap& map, const QString& key) {
    return Values(map, key).join(kValueSeparator);
  };
  return KeyTableLines(t.Runner1KeyTable, t.RunnerName1ByRunner1Key,
                       [&](const QString& key, const QString& name, const QString& names) {
                         return QStringList{name,
                                            joined(t.CardNumberByRunner1Key, key),
                                            Indexes(t.Club1KeyByRunner1Key, key, index.club1),
                                            joined(t.CompetitorIdByRunner1Key, key),
                                            joined(t.PhoneNumberByRunner1Key, key),
                                            names,
                                            Indexes(t.Runner2KeyByRunner1Key, key, index.runner2),
                                            joined(t.SexByRunner1Key, key)};
                       });
}

// Four fields counting the index, with the runner 1 indexes at 2 and the names at 3.
QStringList Runner2Lines(const LocalNameTables& t, const TableIndexes& index) {
  return KeyTableLines(t.Runner2KeyTable, t.RunnerName2ByRunner2Key,
                       [&](const QString& key, const QString& name, const QString& names) {
                         return QStringList{
                             name, Indexes(t.Runner1KeyByRunner2Key, key, index.runner1), names};
                       });
}

// Here the names field stands at 2, ahead of the two index fields, unlike in the other tables.
QStringList Club1Lines(const LocalNameTables& t, const TableIndexes& index) {
  return KeyTableLines(t.Club1KeyTable, t.ClubName1ByClub1Key,
                       [&](const QString& key, const QString& name, const QString& names) {
                         return QStringList{name, names,
                                            Indexes(t.Club2KeyByClub1Key, key, index.club2),
                                            Indexes(t.Runner1KeyByClub1Key, key, index.runner1)};
                       });
}

QStringList Club2Lines(const LocalNameTables& t, const TableIndexes& index) {
  return KeyTableLines(t.Club2KeyTable, t.ClubName2ByClub2Key,
                       [&](const QString& key, const QString& name, const QString& names) {
                         return QStringList{
                             name, Indexes(t.Club1KeyByClub2Key, key, index.club1), names};
                       });
}

// A card has no names, so its record is index, number and runner 1 indexes. Card 4321, first in
// its table and used by runners 2 and 5, gives "1,4321,2", a tab and "5".
QStringList CardLines(const LocalNameTables& t, const TableIndexes& index) {
  QStringList lines;
  for (qsizetype i = 0; i < t.CardNumberTable.size(); ++i) {
    const QString card = QString::number(t.CardNumberTable[i]);
    lines << RecordLine({QString::number(i + 1), card,
                         Indexes(t.Runner1KeyByCardNumber, card, index.runner1)});
  }
  return lines;
}

// One line per file: name, length and last-write time. The fields are not escaped, because
// RequireSameCsvFiles splits the line at tabs and not at commas.
QStringList CsvLines(const QString& folder) {
  QStringList lines;
  const QString base = Files::AddPathSeparator(Files::ToPlatformSeparators(folder));
  for (const QString& name : CsvFileNames(folder)) {
    const QFileInfo file(base + name);
    lines << name + kValueSeparator + QString::number(file.size()) + kValueSeparator +
                 file.lastModified().toString(kTimePattern);
  }
  return lines;
}

// ---- Loading ----

// Any damage ends the load; the search then builds from the orienteer files.
struct Invalid {};

// Throwing lets the readers below check in the middle of a step without passing a result back
// through each caller.
void Require(bool condition) {
  if (!condition) throw Invalid{};
}

// The lines after the first two bytes, as UTF-16LE split at CR LF.
QStringList ReadCacheLines(const QString& path) {
  QFile file(path);
  Require(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll().mid(2);
  // Copied rather than cast: a pointer to bytes is never taken for one to wider values.
  QString text(bytes.size() / 2, Qt::Uninitialized);
  // Two bytes make one character, so a lone byte at the end was already dropped by the halved
  // size.
  if (!text.isEmpty()) qFromLittleEndian<char16_t>(bytes.constData(), text.size(), text.data());
  return text.split(QStringLiteral("\r\n"));
}

// The line end that closes the last record leaves an empty piece behind it in the split. Without
// removing it the number of lines would not match the stored count.
QStringList NonEmptyLines(const QString& path) {
  QStringList lines = ReadCacheLines(path);
  lines.removeAll(QString());
  return lines;
}

// A whole number from `lowest` to `highest`.
qint32 ReadWhole(const QString& text, double lowest, double highest) {
  const std::optional<double> number = Platform::NumberText::ToNumber(text);
  // The range is tested before the cast, since converting a double outside the range of qint64 is
  // undefined. A fraction fails the last test: 2.5 becomes 2, which differs.
  Require(number && *number >= lowest && *number <= highest && *number == qint64(*number));
  return qint32(*number);
}

// A 1-based index into a table of `count` entries.
int ReadIndex(const QString& text, qsizetype count) {
  // With a count of 0 no number fits, so any reference into an empty table ends the load.
  return ReadWhole(text, 1, double(count));
}

// Splitting an empty text would give one empty value, which phase 7 would then refuse as an index.
QStringList ReadValues(const QString& field) {
  return field.isEmpty() ? QStringList() : field.split(kValueSeparator);
}

// The fields of a record line, each with its commas back.
QStringList ReadFields(const QString& line, qsizetype wanted) {
  // The split comes before the unescaping, or a comma inside a name would cut its field in two.
  // Further fields than `wanted` are let through, and callers may use positions up to `wanted` -
  // 1.
  QStringList fields = line.split(u',');
  Require(fields.size() >= wanted);
  for (QString& field : fields) field = UnescapeComma(field);
  return fields;
}

// The entries of a key table from its record file: every index once, the
// key the search key of field 1, the table ascending. Calls `entry` with
// the line's fields and key.
template <class Entry>
void ReadKeyTable(const QString& path, qsizetype count, qsizetype fieldCount, QStringList& table,
                  Entry entry) {
  const QStringList lines = NonEmptyLines(path);
  // Tested before the table is sized, so a damaged count cannot ask for a huge table.
  Require(lines.size() == count);
  table = QStringList();
  table.resize(count);
  for (const QString& line : lines) {
    const QStringList fields = ReadFields(line, fieldCount);
    // As many lines as slots, each with an index in range and a slot still empty, means that no
    // slot stays unfilled. With a count of 3 and the indexes 1, 2, 2, the third line finds slot 2
    // taken. An empty key is refused because it would leave its slot looking free.
    QString& slot = table[ReadIndex(fields[0], count) - 1];
    const QString key = NameSearchKey(fields[1]);
    Require(slot.isEmpty() && !key.isEmpty());
    slot = key;
    entry(fields, key);
  }
  // The strict comparison also refuses two equal keys. KeysBeginningWith searches these tables by
  // halves and would miss names in an unsorted one.
  for (qsizetype i = 1; i < table.size(); ++i) Require(table[i - 1] < table[i]);
}

// The maps compare keys in folded form, so two keys of a table that differ only in letter case
// also count as damage.
void Insert(DistinctListMap& map, const QString& key, const QStringList& values) {
  Require(map.Insert(key, values));
}

// The names field, or field 1 alone.
QStringList Names(const QStringList& fields, int namesField) {
  // The reverse of NameFields: field 1 is returned in its own spelling, not as a search key.
  return fields[namesField].isEmpty() ? QStringList{fields[1]} : ReadValues(fields[namesField]);
}

// The cached csv files are exactly those of the folder, unchanged.
void RequireSameCsvFiles(const QString& folder) {
  const QString base = Files::AddPathSeparator(Files::ToPlatformSeparators(folder));
  QHash<QString, QString> listed;  // folded name -> name
  // Names are matched without regard to letter case, but the folder's own spelling is kept to open
  // the file, which matters where the file system tells cases apart.
  for (const QString& name : CsvFileNames(folder)) listed.insert(name.toCaseFolded(), name);
  QSet<QString> noted;
  for (const QString& line : NonEmptyLines(PathOf(folder, "CacheCsv.tmp"))) {
    const QStringList fields = line.split(kValueSeparator);
    Require(fields.size() >= 3);
    const auto name = listed.constFind(fields[0].toCaseFolded());
    // A file that was cached but has since left the folder ends the load here.
    Require(name != listed.cend());
    const QFileInfo file(base + *name);
    Require(QString::number(file.size()) == fields[1] &&
            file.lastModified().toString(kTimePattern) == fields[2]);
    noted.insert(fields[0].toCaseFolded());
  }
  // The loop above cannot notice a file added since. If the cache lists a.csv and b.csv and the
  // folder also holds c.csv, both lines pass and only this test fails.
  for (auto it = listed.cbegin(); it != listed.cend(); ++it) Require(noted.contains(it.key()));
}

// The counts of runner 1, runner 2, club 1, club 2 and card, by position.
QList<qsizetype> ReadCounts(const QString& folder) {
  // The order of the lines is that of `counts` in Write.
  const QStringList lines = ReadCacheLines(PathOf(folder, "CacheSize.tmp"));
  Require(lines.size() >= 5);
  QList<qsizetype> counts;
  for (int i = 0; i < 5; ++i) {
    const double count = Platform::NumberText::LeadingNumber(lines[i]);
    // The upper limit keeps every index up to the count within the 32-bit result of ReadWhole.
    Require(count >= 0 && count <= 0x7FFFFFFF);
    counts << qsizetype(count);
  }
  return counts;
}

// Phase 7: every list of index texts becomes the keys at those indexes.
void ToKeys(DistinctListMap& map, const QString& key, const QStringList& table) {
  // The texts are replaced in place, so a list may go through here only once: a second pass would
  // try to read keys as numbers.
  QStringList* values = map.Find(key);
  if (values == nullptr) return;
  for (QString& value : *values) value = table[ReadIndex(value, table.size()) - 1];
}

// Runs after all tables are read, since the references go in both directions: runner 1 points to
// club 1 and club 1 back to runner 1. CardNumberByRunner1Key is left out because it holds the
// numbers themselves.
void ResolveIndexes(LocalNameTables& t) {
  for (const QString& key : std::as_const(t.Runner1KeyTable)) {
    ToKeys(t.Club1KeyByRunner1Key, key, t.Club1KeyTable);
    ToKeys(t.Runner2KeyByRunner1Key, key, t.Runner2KeyTable);
  }
  for (const QString& key : std::as_const(t.Runner2KeyTable))
    ToKeys(t.Runner1KeyByRunner2Key, key, t.Runner1KeyTable);
  for (const QString& key : std::as_const(t.Club1KeyTable)) {
    ToKeys(t.Runner1KeyByClub1Key, key, t.Runner1KeyTable);
    ToKeys(t.Club2KeyByClub1Key, key, t.Club2KeyTable);
  }
  for (const QString& key : std::as_const(t.Club2KeyTable))
    ToKeys(t.Club1KeyByClub2Key, key, t.Club1KeyTable);
  for (const qint32 card : std::as_const(t.CardNumberTable))
    ToKeys(t.Runner1KeyByCardNumber, QString::number(card), t.Runner1KeyTable);
}

void LoadPhases(const QString& folder, LocalNameTables& t, const std::function<void(int)>& phase) {
  Require(Files::FileExists(PathOf(folder, "CacheCompetitorId.tmp")) &&
          Files::FileExists(PathOf(folder, "CacheCsv.tmp")));
  RequireSameCsvFiles(folder);
  const QList<qsizetype> counts = ReadCounts(folder);
  // Cleared only after the checks above, so a stale cache leaves the tables as they were. The
  // clearing is needed because Insert refuses a key that already has an entry.
  t.Clear();

  phase(1);
  // The highest position used is f[8], hence 9 fields. Card texts go through a number and back to
  // plain decimal, the form of the keys in Runner1KeyByCardNumber. Club 1 and runner 2 stay index
  // texts until phase 7.
  ReadKeyTable(PathOf(folder, "CacheRunner1.tmp"), counts[0], 9, t.Runner1KeyTable,
               [&t](const QStringList& f, const QString& key) {
                 QStringList cards;
                 for (const QString& card : ReadValues(f[2]))
                   cards << QString::number(qint64(Platform::NumberText::LeadingNumber(card)));
                 Insert(t.CardNumberByRunner1Key, key, cards);
                 Insert(t.Club1KeyByRunner1Key, key, ReadValues(f[3]));
                 Insert(t.CompetitorIdByRunner1Key, key, ReadValues(f[4]));
                 Insert(t.PhoneNumberByRunner1Key, key, ReadValues(f[5]));
                 Insert(t.RunnerName1ByRunner1Key, key, Names(f, 6));
                 Insert(t.Runner2KeyByRunner1Key, key, ReadValues(f[7]));
                 Insert(t.SexByRunner1Key, key, ReadValues(f[8]));
               });
  phase(1);
  phase(2);
  ReadKeyTable(PathOf(folder, "CacheRunner2.tmp"), counts[1], 4, t.Runner2KeyTable,
               [&t](const QStringList& f, const QString& key) {
                 Insert(t.Runner1KeyByRunner2Key, key, ReadValues(f[2]));
                 Insert(t.RunnerName2ByRunner2Key, key, Names(f, 3));
               });
  phase(2);
  phase(3);
  ReadKeyTable(PathOf(folder, "CacheClub1.tmp"), counts[2], 5, t.Club1KeyTable,
               [&t](const QStringList& f, const QString& key) {
                 Insert(t.ClubName1ByClub1Key, key, Names(f, 2));
                 Insert(t.Club2KeyByClub1Key, key, ReadValues(f[3]));
                 Insert(t.Runner1KeyByClub1Key, key, ReadValues(f[4]));
               });
  phase(3);
  phase(4);
  ReadKeyTable(PathOf(folder, "CacheClub2.tmp"), counts[3], 4, t.Club2KeyTable,
               [&t](const QStringList& f, const QString& key) {
                 Insert(t.Club1KeyByClub2Key, key, ReadValues(f[2]));
                 Insert(t.ClubName2ByClub2Key, key, Names(f, 3));
               });
  phase(4);
  phase(5);
  {
    const QStringList lines = NonEmptyLines(PathOf(folder, "CacheCard.tmp"));
    Require(lines.size() == counts[4]);
    // Zero marks a free slot, which works because AddPerson never enters card 0.
    t.CardNumberTable = QList<qint32>(counts[4], 0);
    for (const QString& line : lines) {
      const QStringList fields = ReadFields(line, 3);
      qint32& slot = t.CardNumberTable[ReadIndex(fields[0], counts[4]) - 1];
      // The whole 32-bit range is allowed, and a double holds each such number exactly. A text
      // such as "0042" reads as 42 but is refused, since its key would never be found under "42".
      const qint32 card = ReadWhole(fields[1], -2147483648.0, 2147483647.0);
      // The card is its own key, so it must be written as the table writes it.
      Require(slot == 0 && card != 0 && QString::number(card) == fields[1]);
      slot = card;
      Insert(t.Runner1KeyByCardNumber, fields[1], ReadValues(fields[2]));
    }
  }
  phase(5);
  phase(6);
  // The id is the first tab field, also when the text joins several records, as the first record
  // leads. No count is stored for this file; only a repeated id ends the load. The order of the
  // lines becomes the order of Texts.
  for (const QString& line : NonEmptyLines(PathOf(folder, "CacheCompetitorId.tmp")))
    Require(t.CompetitorRecordById.Insert(NormalisedCompetitorId(line.section(u'\t', 0, 0)), line));
  phase(6);
  phase(7);
  ResolveIndexes(t);
  phase(7);
}

}  // namespace

void Write(const QString& folder, const LocalNameTables& tables) {
  const TableIndexes index{IndexOf(tables.Runner1KeyTable), IndexOf(tables.Runner2KeyTable),
                           IndexOf(tables.Club1KeyTable), IndexOf(tables.Club2KeyTable)};
  // ReadCounts relies on this order: runner 1, runner 2, club 1, club 2, card.
  const QStringList counts{QString::number(tables.Runner1KeyTable.size()),
                           QString::number(tables.Runner2KeyTable.size()),
                           QString::number(tables.Club1KeyTable.size()),
                           QString::number(tables.Club2KeyTable.size()),
                           QString::number(tables.CardNumberTable.size())};
  // The list of csv files goes first and comes back last, only when every
  // other file was written: a cache cut short never looks valid, and never
  // mixes files of two builds.
  QFile::remove(PathOf(folder, "CacheCsv.tmp"));
  // The chain stops at the first file that fails. The csv list is then absent, and LoadPhases
  // gives up at its first check.
  const bool written =
      WriteFile(PathOf(folder, "CacheSize.tmp"), counts) &&
      WriteFile(PathOf(folder, "CacheRunner1.tmp"), Runner1Lines(tables, index)) &&
      WriteFile(PathOf(folder, "CacheRunner2.tmp"), Runner2Lines(tables, index)) &&
      WriteFile(PathOf(folder, "CacheClub1.tmp"), Club1Lines(tables, index)) &&
      WriteFile(PathOf(folder, "CacheClub2.tmp"), Club2Lines(tables, index)) &&
      WriteFile(PathOf(folder, "CacheCard.tmp"), CardLines(tables, index)) &&
      WriteFile(PathOf(folder, "CacheCompetitorId.tmp"), tables.CompetitorRecordById.Texts());
  if (written) WriteFile(PathOf(folder, "CacheCsv.tmp"), CsvLines(folder));
}

// Only Invalid is caught, so an exception thrown by `phase` reaches the caller.
bool Load(const QString& folder, LocalNameTables& tables, const std::function<void(int)>& phase) {
  try {
    LoadPhases(folder, tables, phase);
    return true;
  } catch (const Invalid&) {
    return false;
  }
}

// Used both for writing and for checking the list, so the two agree on which files count.
QStringList CsvFileNames(const QString& folder) {
  QStringList names;
  for (const QString& name : Files::GetFileList(folder, false, false))
    if (name.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)) names << name;
  return names;
}

}  // namespace OrvikClient2::LocalNameCache
