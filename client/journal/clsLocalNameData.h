#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <memory>

#include "client/journal/LocalNameTables.h"
#include "client/journal/NamePrefixIndex.h"

namespace OrvikClient2 {

class clsLocalSystem;
class clsManagerRunner;
class clsRelayTeamData;
class clsRunnerData;

// The name database of this computer: the orienteers and clubs of every CSV
// file in its folder, indexed so that entry windows can complete what desk
// staff type. A name is found by its search key (spaces dropped, half-width
// capitals). A search reads the cache files of an earlier search when they
// are valid for the same files, and the CSV files otherwise, writing a new
// cache. Lookups never fail: without a search they give nothing.
//
// Key lists are lists of search keys; the "...KeyListFrom...Name" members
// take a typed text and give the keys that begin with its search key, and
// the "...NameListFrom...Name" members the names of those keys, as the
// "...NameListFrom...Key" member gives them.
class clsLocalNameData : public QObject {
  Q_OBJECT

 public:
  explicit clsLocalNameData(QObject* parent = nullptr);
  ~clsLocalNameData() override;

  // The setting ORIENTEER_DATABASE/FOLDER, or "Orvik2/Orienteer" in the
  // user's documents folder when it is empty; without a trailing separator,
  // and made when missing. Read anew each time.
  QString DatabaseFolder() const;
  // Stored as given; it takes effect for the next database made.
  void setDatabaseFolder(const QString& folder);
  // Reads "CountryId.txt" of the installation folder anew.
  void LoadCountryIdFile();
  static QString SearchKey(const QString& NewValue) { return NameSearchKey(NewValue); }

  QStringList GetRunner1KeyListFromCardNumber(qint32 CardNumber) const;
  QStringList GetRunner1KeyListFromRunnerName1(const QString& aRunnerName1) const;
  QStringList GetRunnerName1ListFromRunner1Key(const QStringList& aKeyList) const;
  QStringList GetRunnerName1ListFromRunnerName1(const QString& aRunnerName1) const;
  QList<qint32> GetCardNumberListFromRunner1Key(const QStringList& aKeyList,
                                                bool aOnlyFirstKey) const;
  QStringList GetClub1KeyListFromRunner1Key(const QStringList& aKeyList, bool aOnlyFirstKey) const;
  QStringList GetRunner2KeyListFromRunner1Key(const QStringList& aKeyList, bool aOnlyFirstKey) const;
  QStringList GetPhoneNumberListFromRunner1Key(const QStringList& aKeyList,
                                               bool aOnlyFirstKey) const;
  QStringList GetCompetitorIdListFromRunner1Key(const QStringList& aKeyList,
                                                bool aOnlyFirstKey) const;
  QStringList GetRunner2KeyListFromRunnerName2(const QString& aRunnerName2) const;
  QStringList GetRunnerName2ListFromRunner2Key(const QStringList& aKeyList) const;
  QStringList GetRunnerName2ListFromRunnerName2(const QString& aRunnerName2) const;
  QStringList GetRunner1KeyListFromRunner2Key(const QStringList& aKeyList, bool aOnlyFirstKey) const;
  QStringList GetClub1KeyListFromClubName1(const QString& aClubName1) const;
  QStringList GetClubName1ListFromClub1Key(const QStringList& aKeyList) const;
  QStringList GetClubName1ListFromClubName1(const QString& aClubName1) const;
  QStringList GetRunner1KeyListFromClub1Key(const QStringList& aKeyList, bool aOnlyFirstKey) const;
  QStringList GetClub2KeyListFromClub1Key(const QStringList& aKeyList, bool aOnlyFirstKey) const;
  QStringList GetClub2KeyListFromClubName2(const QString& aClubName2) const;
  QStringList GetClubName2ListFromClub2Key(const QStringList& aKeyList) const;
  QStringList GetClubName2ListFromClubName2(const QString& aClubName2) const;
  QStringList GetClub1KeyListFromClub2Key(const QStringList& aKeyList, bool aOnlyFirstKey) const;

  // The id of a country name (in any width, case or spacing) or of an id;
  // empty when the country table has none.
  QString GetCountryId(const QString& aValue) const;
  // The first id found from the runner's country names, then club names.
  QString GetRunnerCountryId(const clsRunnerData& aRunnerData) const;
  // The same, from the relay team's country names, then club names.
  QString GetRelayTeamCountryId(const clsRelayTeamData& aTeamData) const;
  QString GetCountryName(const QString& aCountryId) const;

  // The persons read under the competitor id ("12 34" and "12-34" find
  // "1234"), in reading order.
  QList<std::shared_ptr<clsManagerRunner>> GetListFromCompetitorId(
      const QString& aCompetitorId) const;
  bool CompetitorIdListExists() const { return !tables_.CompetitorRecordById.IsEmpty(); }
  // One person per competitor id (the first read), by id.
  QList<std::shared_ptr<clsManagerRunner>> CompetitorIdList() const;

  // For the local system: the settings and, fixed from now on, the folder.
  void SetLocalSystemObject(clsLocalSystem& localSystem);
  // Fills the database from the cache or the CSV files of the folder.
  void SearchNameData();
  // Empties it and searches again over the same folder.
  void ReloadNameData();

 signals:
  void StartSearch();
  void StartLoad(const QString& FileName);
  void ProgressLoad(const QString& FileName, int ProgressPercent);
  void ProgressLoadCache(int PhaseIndex, int PhaseSize);
  void FinishLoad(const QString& FileName);
  void FinishSearch();

 private:
  // False when the file could not be read; what it added before stays.
  bool ReadOrienteerFile(const QString& path, NewKeyLists& newKeys);
  void WaitBeforeFile() const;
  QStringList PrefixKeys(const QStringList& table, const QString& typedText) const;
  // Lays out the names of each key table for the prefix searches.
  void IndexNames();
  // The id of the first of the names that has one.
  QString FirstCountryId(std::initializer_list<QString> names) const;

  clsLocalSystem* localSystem_ = nullptr;
  QString folder_;
  LocalNameTables tables_;
  // The names of the four key tables as they stand after the last search.
  NamePrefixIndex runnerName1Index_;
  NamePrefixIndex runnerName2Index_;
  NamePrefixIndex clubName1Index_;
  NamePrefixIndex clubName2Index_;
  // Country ids by folded id and by the folded search key of each name.
  QHash<QString, QString> countryIdByName_;
  // Country names by folded id.
  QHash<QString, QString> countryNameById_;
};

}  // namespace OrvikClient2
