/*
 * Loads the names of orienteers and clubs into tables_ and answers lookups from them.
 * SetLocalSystemObject comes first, as it fixes folder_; SearchNameData then fills the tables from
 * the cache or the CSV files, builds the four prefix indexes and reads the country table. Typed
 * text becomes a search key, the keys beginning with it are found, and Collect follows them
 * through the maps to names, clubs, cards or ids. Nothing here locks, so a lookup made by a signal
 * handler during a search can meet half-filled tables.
 */
#include "client/journal/clsLocalNameData.h"

#include <QSet>
#include <algorithm>

#include "client/entities/clsManagerRunner.h"
#include "client/entities/clsRelayTeamData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/LocalNameCache.h"
#include "client/journal/OrienteerFile.h"
#include "client/journal/clsLocalSystem.h"
#include "common/CbasGeneralFiles.h"
#include "common/CbasWinAPI.h"
#include "common/DelimiterTokens.h"
#include "common/basCommonFunctionDebugLog.h"
#include "common/basCommonFunctionSettings.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2 {

namespace {

namespace Files = Common::CbasGeneral;

const QString kDatabase = QStringLiteral("ORIENTEER_DATABASE");
const QString kFolder = QStringLiteral("FOLDER");
// Milliseconds the search waits before each orienteer file.
const QString kFileWait = QStringLiteral("FILE_WAIT_MSEC");
constexpr int kLongestFileWaitMs = 100;
// Progress is told at every this many lines of a file.
constexpr int kProgressLines = 200;

// Every value of each key's list, each once (letter case ignored), in the
// order first met; with `onlyFirst` only the first key's.
QStringList Collect(const DistinctListMap& map, const QStringList& keys, bool onlyFirst = false) {
  QStringList result;
  // The values met so far, case-folded: a prefix typed at a desk may give
  // thousands, which a search of the result for each would make quadratic.
  QSet<QString> met;
  for (const QString& key : keys) {
    if (const QStringList* values = map.Find(key))
      for (const QString& value : *values) {
        // Folded once: folding allocates, and a short prefix meets thousands of values.
        const qsizetype before = met.size();
        met.insert(value.toCaseFolded());
        // The set grows only when the folded value is new. The first spelling met is kept: "Sato"
        // followed by "SATO" gives "Sato" alone.
        if (met.size() != before) result << value;
      }
    // Stops after the first key even when that key gave nothing, so a second key never stands in
    // for it.
    if (onlyFirst) break;
  }
  return result;
}

std::shared_ptr<clsManagerRunner> RunnerOfRecord(const QString& record) {
  const QStringList fields = record.split(u'\t');
  // value() gives an empty string past the end, so a record with too few fields still makes a
  // runner, with the last ones empty.
  const auto field = [&fields](qsizetype index) { return fields.value(index); };
  auto runner = std::make_shared<clsManagerRunner>();
  runner->setCompetitorId(field(0));
  runner->setRunnerName1(field(1));
  runner->setRunnerName2(field(2));
  runner->setClubName1(field(3));
  runner->setClubName2(field(4));
  // A card number that cannot be converted becomes 0, which GetRunner1KeyListFromCardNumber treats
  // as no card.
  runner->setCardNumber(
      Platform::Rounding::ToLongHalfEven(Platform::NumberText::LeadingNumber(field(5))).value_or(0));
  runner->setPhoneNumber(field(6));
  // Only the exact capitals count; "m" gives None.
  runner->setSex(field(7) == u"M"   ? OrvikRunnerSex::Male
                 : field(7) == u"F" ? OrvikRunnerSex::Female
                                    : OrvikRunnerSex::None);
  return runner;
}

// The persons of one id's text, in reading order.
QList<std::shared_ptr<clsManagerRunner>> RunnersOfText(const QString& text) {
  QList<std::shared_ptr<clsManagerRunner>> runners;
  // An empty text splits into one empty part, so skipping empty records is what turns it into an
  // empty list.
  for (const QString& record : text.split(Common::DelimiterTokens::kLineDelimiter))
    if (!record.isEmpty()) runners << RunnerOfRecord(record);
  return runners;
}

}  // namespace

clsLocalNameData::clsLocalNameData(QObject* parent) : QObject(parent) {}

clsLocalNameData::~clsLocalNameData() = default;

QString clsLocalNameData::DatabaseFolder() const {
  return localSystem_ ? localSystem_->SettingFolder(kDatabase, kFolder, QStringLiteral("Orienteer"))
                      : QString();
}

// Changes only the setting: folder_ keeps its value, so SearchNameData and ReloadNameData stay
// with the old folder until SetLocalSystemObject is called again. Without a local system nothing
// is stored.
void clsLocalNameData::setDatabaseFolder(const QString& folder) {
  if (localSystem_) localSystem_->ConfigDataObject()->setValue(kDatabase, kFolder, folder);
}

void clsLocalNameData::LoadCountryIdFile() {
  // Both tables are emptied before the file is tried, so a failed read leaves no countries rather
  // than those of an earlier read.
  countryIdByName_.clear();
  countryNameById_.clear();
  Common::basCommonFunction::LoadCommonSettings();
  const QString path =
      Common::basCommonFunction::GetAppBaseFolder() + QStringLiteral("CountryId.txt");
  std::optional<QStringList> lines;
  try {
    lines = Files::ReadTextLines(path);
  } catch (const Platform::RuntimeError&) {
    return;  // an unreadable table is no table
  }
  for (const QString& line : lines.value_or(QStringList())) {
    // The columns are name, id and mark. A line with Japan, JPN and 1 stores JPN under "jpn" and
    // "japan", and Japan as the name of "jpn". Several lines may name one id; GetCountryName gives
    // the name from the first one marked 1.
    const QStringList fields = line.split(u'\t');
    if (fields.size() < 3) continue;
    const QString name = QString(fields[0]).remove(u'"');
    const QString id = QString(fields[1]).remove(u'"');
    // The first line of a key wins.
    for (const QString& key : {id, SearchKey(name)})
      if (!key.isEmpty() && !countryIdByName_.contains(key.toCaseFolded()))
        countryIdByName_.insert(key.toCaseFolded(), id);
    // A quoted "1" is no number, so it marks nothing.
    if (Platform::NumberText::LeadingNumber(fields[2]) == 1 && !id.isEmpty() &&
        !countryNameById_.contains(id.toCaseFolded()))
      countryNameById_.insert(id.toCaseFolded(), name);
  }
}

QStringList clsLocalNameData::GetRunner1KeyListFromCardNumber(qint32 CardNumber) const {
  // 0 means no card and finds nobody, whatever the table holds.
  if (CardNumber == 0) return {};
  const QStringList* keys = tables_.Runner1KeyByCardNumber.Find(QString::number(CardNumber));
  return keys ? *keys : QStringList();
}

QStringList clsLocalNameData::GetRunner1KeyListFromRunnerName1(const QString& aRunnerName1) const {
  return PrefixKeys(tables_.Runner1KeyTable, aRunnerName1);
}

QStringList clsLocalNameData::GetRunnerName1ListFromRunner1Key(const QStringList& aKeyList) const {
  return Collect(tables_.RunnerName1ByRunner1Key, aKeyList);
}

// Uses the prepared index instead of PrefixKeys and Collect. Only IndexNames sets it, so a change
// to tables_ does not show here until that has run.
QStringList clsLocalNameData::GetRunnerName1ListFromRunnerName1(const QString& aRunnerName1) const {
  return runnerName1Index_.NamesOfPrefix(SearchKey(aRunnerName1));
}

QList<qint32> clsLocalNameData::GetCardNumberListFromRunner1Key(const QStringList& aKeyList,
                                                               bool aOnlyFirstKey) const {
  QList<qint32> cards;
  // The table holds card numbers as text, so repeats are dropped as text before the conversion.
  for (const QString& card : Collect(tables_.CardNumberByRunner1Key, aKeyList, aOnlyFirstKey))
    cards << card.toInt();
  return cards;
}

// The result holds keys, not names; GetClubName1ListFromClub1Key turns them into names.
QStringList clsLocalNameData::GetClub1KeyListFromRunner1Key(const QStringList& aKeyList,
                                                           bool aOnlyFirstKey) const {
  return Collect(tables_.Club1KeyByRunner1Key, aKeyList, aOnlyFirstKey);
}

QStringList clsLocalNameData::GetRunner2KeyListFromRunner1Key(const QStringList& aKeyList,
                                                             bool aOnlyFirstKey) const {
  return Collect(tables_.Runner2KeyByRunner1Key, aKeyList, aOnlyFirstKey);
}

QStringList clsLocalNameData::GetPhoneNumberListFromRunner1Key(const QStringList& aKeyList,
                                                              bool aOnlyFirstKey) const {
  return Collect(tables_.PhoneNumberByRunner1Key, aKeyList, aOnlyFirstKey);
}

QStringList clsLocalNameData::GetCompetitorIdListFromRunner1Key(const QStringList& aKeyList,
                                                               bool aOnlyFirstKey) const {
  return Collect(tables_.CompetitorIdByRunner1Key, aKeyList, aOnlyFirstKey);
}

QStringList clsLocalNameData::GetRunner2KeyListFromRunnerName2(const QString& aRunnerName2) const {
  return PrefixKeys(tables_.Runner2KeyTable, aRunnerName2);
}

QStringList clsLocalNameData::GetRunnerName2ListFromRunner2Key(const QStringList& aKeyList) const {
  return Collect(tables_.RunnerName2ByRunner2Key, aKeyList);
}

QStringList clsLocalNameData::GetRunnerName2ListFromRunnerName2(const QString& aRunnerName2) const {
  return runnerName2Index_.NamesOfPrefix(SearchKey(aRunnerName2));
}

// The way back from a second name has a map of its own, so it depends on both maps being filled
// alike.
QStringList clsLocalNameData::GetRunner1KeyListFromRunner2Key(const QStringList& aKeyList,
                                                             bool aOnlyFirstKey) const {
  return Collect(tables_.Runner1KeyByRunner2Key, aKeyList, aOnlyFirstKey);
}

QStringList clsLocalNameData::GetClub1KeyListFromClubName1(const QString& aClubName1) const {
  return PrefixKeys(tables_.Club1KeyTable, aClubName1);
}

QStringList clsLocalNameData::GetClubName1ListFromClub1Key(const QStringList& aKeyList) const {
  return Collect(tables_.ClubName1ByClub1Key, aKeyList);
}

QStringList clsLocalNameData::GetClubName1ListFromClubName1(const QString& aClubName1) const {
  return clubName1Index_.NamesOfPrefix(SearchKey(aClubName1));
}

QStringList clsLocalNameData::GetRunner1KeyListFromClub1Key(const QStringList& aKeyList,
                                                           bool aOnlyFirstKey) const {
  return Collect(tables_.Runner1KeyByClub1Key, aKeyList, aOnlyFirstKey);
}

QStringList clsLocalNameData::GetClub2KeyListFromClub1Key(const QStringList& aKeyList,
                                                         bool aOnlyFirstKey) const {
  return Collect(tables_.Club2KeyByClub1Key, aKeyList, aOnlyFirstKey);
}

QStringList clsLocalNameData::GetClub2KeyListFromClubName2(const QString& aClubName2) const {
  return PrefixKeys(tables_.Club2KeyTable, aClubName2);
}

// An empty key list gives an empty result, so the keys from a prefix lookup can be passed on
// untested.
QStringList clsLocalNameData::GetClubName2ListFromClub2Key(const QStringList& aKeyList) const {
  return Collect(tables_.ClubName2ByClub2Key, aKeyList);
}

QStringList clsLocalNameData::GetClubName2ListFromClubName2(const QString& aClubName2) const {
  return clubName2Index_.NamesOfPrefix(SearchKey(aClubName2));
}

QStringList clsLocalNameData::GetClub1KeyListFromClub2Key(const QStringList& aKeyList,
                                                         bool aOnlyFirstKey) const {
  return Collect(tables_.Club1KeyByClub2Key, aKeyList, aOnlyFirstKey);
}

QString clsLocalNameData::GetCountryId(const QString& aValue) const {
  // Takes the same steps as the stored names, search key and then folding: "J a p a n" becomes
  // "JAPAN", then "japan", and finds its id.
  const QString key = SearchKey(aValue);
  return key.isEmpty() ? QString() : countryIdByName_.value(key.toCaseFolded());
}

QString clsLocalNameData::GetRunnerCountryId(const clsRunnerData& aRunnerData) const {
  return FirstCountryId({aRunnerData.CountryName1(), aRunnerData.CountryName2(),
                         aRunnerData.ClubName1(), aRunnerData.ClubName2()});
}

QString clsLocalNameData::GetRelayTeamCountryId(const clsRelayTeamData& aTeamData) const {
  return FirstCountryId({aTeamData.CountryName1(), aTeamData.CountryName2(),
                         aTeamData.ClubName1(), aTeamData.ClubName2()});
}

QString clsLocalNameData::FirstCountryId(std::initializer_list<QString> names) const {
  // Names without an id are passed over: with an empty first country name, an unknown second and
  // the club name Japan, the third name gives the id.
  for (const QString& name : names) {
    const QString id = GetCountryId(name);
    if (!id.isEmpty()) return id;
  }
  return QString();
}

QString clsLocalNameData::GetCountryName(const QString& aCountryId) const {
  // The id is folded but not made into a search key, so letter case is ignored and spaces are not.
  // An id without a line marked 1 gives an empty name, even if GetCountryId knows it.
  return countryNameById_.value(aCountryId.toCaseFolded());
}

QList<std::shared_ptr<clsManagerRunner>> clsLocalNameData::GetListFromCompetitorId(
    const QString& aCompetitorId) const {
  // The runners are built anew from the stored text at each call, so changing one leaves the
  // tables as they are.
  return RunnersOfText(tables_.CompetitorRecordById.Text(NormalisedCompetitorId(aCompetitorId)));
}

QList<std::shared_ptr<clsManagerRunner>> clsLocalNameData::CompetitorIdList() const {
  QList<std::shared_ptr<clsManagerRunner>> runners;
  QSet<QString> ids;
  for (const QString& text : tables_.CompetitorRecordById.Texts())
    for (const std::shared_ptr<clsManagerRunner>& runner : RunnersOfText(text)) {
      const QString id = runner->CompetitorId().toCaseFolded();
      if (ids.contains(id)) continue;  // each id once, with its first record
      ids.insert(id);
      runners << runner;
    }
  // Ids are compared as text, not as numbers, so "10" comes before "9".
  std::stable_sort(runners.begin(), runners.end(), [](const auto& a, const auto& b) {
    return a->CompetitorId() < b->CompetitorId();
  });
  return runners;
}

void clsLocalNameData::SetLocalSystemObject(clsLocalSystem& localSystem) {
  // The pointer is not owned, so the local system has to outlive its use here. It is set before
  // the folder is read, because DatabaseFolder gives an empty string without it.
  localSystem_ = &localSystem;
  folder_ = DatabaseFolder();
}

void clsLocalNameData::SearchNameData() {
  emit StartSearch();
  const bool fromCache = LocalNameCache::Load(folder_, tables_, [this](int phase) {
    emit ProgressLoadCache(phase, LocalNameCache::kLoadPhases);
  });
  if (!fromCache) {
    // Empties whatever the tables held, so that names of an earlier search do not mix with those
    // read now.
    tables_.Clear();
    NewKeyLists newKeys;
    // Combined with &=, which does not short-circuit, so after a failed file the others are still
    // read. The flag decides only whether a cache is written.
    bool everyFileRead = true;
    for (const QString& name : LocalNameCache::CsvFileNames(folder_))
      everyFileRead &= ReadOrienteerFile(Files::AddPathSeparator(folder_) + name, newKeys);
    // Runs once, after the last file, and before the cache is written and the names are indexed,
    // as both use the finished tables. newKeys is moved from and must not be used again.
    tables_.SetKeyTables(std::move(newKeys));
    // A file that could not be read is tried again at the next search.
    if (everyFileRead) LocalNameCache::Write(folder_, tables_);
  }
  // Needed after either way of loading, because the indexes are built from the tables as they now
  // stand.
  IndexNames();
  LoadCountryIdFile();
  emit FinishSearch();
}

void clsLocalNameData::IndexNames() {
  runnerName1Index_ = NamePrefixIndex(tables_.Runner1KeyTable, tables_.RunnerName1ByRunner1Key);
  runnerName2Index_ = NamePrefixIndex(tables_.Runner2KeyTable, tables_.RunnerName2ByRunner2Key);
  clubName1Index_ = NamePrefixIndex(tables_.Club1KeyTable, tables_.ClubName1ByClub1Key);
  clubName2Index_ = NamePrefixIndex(tables_.Club2KeyTable, tables_.ClubName2ByClub2Key);
}

void clsLocalNameData::ReloadNameData() {
  // The cache is still tried first, so a reload turns to the CSV files only when the cache does
  // not load.
  tables_.Clear();
  SearchNameData();
}

// StartLoad is not answered by FinishLoad in every case: a file that cannot be read, or has
// nothing after its header, returns earlier.
bool clsLocalNameData::ReadOrienteerFile(const QString& path, NewKeyLists& newKeys) {
  WaitBeforeFile();
  const QString fileName = Files::GetFileName(path);
  emit StartLoad(fileName);
  std::optional<QStringList> read;
  try {
    read = Files::ReadTextLines(path);
  } catch (const Platform::RuntimeError& error) {
    Common::basCommonFunction::WriteDebugLog(
        QStringLiteral("clsLocalNameData.ReadOrienteerFile ") + error.description());
    return false;
  }
  const QStringList lines = read.value_or(QStringList());
  // Blank lines before the header are skipped. If no line has text, header equals the line count
  // and so exceeds last; for an empty file they are 0 and -1. The test below covers both.
  const qsizetype header =
      std::find_if(lines.begin(), lines.end(), [](const QString& line) { return !line.isEmpty(); }) -
      lines.begin();
  const qsizetype last = lines.size() - 1;
  if (header >= last) return true;  // no header, or nothing after it
  const QList<OrvikRunnerListDataFieldType> columns = OrienteerFile::ColumnTypes(lines[header]);
  for (qsizetype number = header + 1; number <= last; ++number) {
    if (const auto person = OrienteerFile::ReadPerson(lines[number], columns))
      tables_.AddPerson(*person, newKeys);
    const qsizetype next = number + 1;
    if (next % kProgressLines == 0)
      emit ProgressLoad(fileName, Platform::Rounding::ToLongHalfEven(double(next) * 100.0 / double(last))
                                      .value_or(100));
  }
  emit FinishLoad(fileName);
  return true;
}

void clsLocalNameData::WaitBeforeFile() const {
  const QString setting =
      localSystem_ ? localSystem_->ConfigDataObject()->Value(kDatabase, kFileWait) : QString();
  const std::optional<double> milliseconds = Platform::NumberText::ToNumber(setting);
  // A setting that gives no number means the full 100 ms, and others are held within 0 and 100:
  // 250 waits 100 ms, 40 waits 0.04 seconds, and -5 does not wait.
  const double wait = std::clamp(milliseconds.value_or(kLongestFileWaitMs), 0.0,
                                 double(kLongestFileWaitMs));
  if (wait > 0) Common::CbasWinAPI::WaitSeconds(float(wait / 1000.0));
}

QStringList clsLocalNameData::PrefixKeys(const QStringList& table, const QString& typedText) const {
  // The typed text is a plain prefix: "?", "*", "#" and "[" are characters like any other.
  const QString key = SearchKey(typedText);
  // An empty prefix would fit the whole table, so it is answered with no keys.
  if (key.isEmpty()) return {};
  // Matching keys form one range whose end is excluded: first 3 and end 7 copy the four keys 3 to
  // 6, and equal bounds give an empty list.
  const auto [first, end] = KeysBeginningWith(table, key);
  return table.mid(first, end - first);
}

}  // namespace OrvikClient2
