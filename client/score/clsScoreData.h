#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>

#include "client/base/ChangesReceiver.h"
#include "client/data/clsMainData.h"
#include "client/entities/DataSystemLinks.h"
#include "client/score/clsScoreClassData.h"
#include "client/score/clsScoreDataEventItem.h"
#include "client/score/clsScoreResultList.h"
#include "client/score/clsScoreRunnerData.h"
#include "client/score/clsScoreRunnerSnapshot.h"
#include "client/services/ScoreAutoPrintSource.h"
#include "platform/KeyedCollection.h"

namespace Common {
class CclsSplit;
}

namespace OrvikClient2 {

class DataErrorWindowLink;
class clsEventData;
class clsOptionsData;
class clsSyncData;

// The score-orienteering part of the event on every node: the score rules of
// each class and the control codes read from "Score.dat" and the score
// columns of "Class.dat" (the channels "SCORE" and "CLASS") when the initial
// data arrive, one score runner per competitor, and the event settings that
// score results are written and ranked with. Afterwards it changes only
// through change records of data class "SCORE" and the main data's own
// result changes; after each batch it recomputes what they touched, ranks
// the classes and tells listeners whose result changed.
//
// Score orienteering is in use only when the options list the data block
// "SCORE"; otherwise the score data stays empty.
class clsScoreData : public ScoreAutoPrintSource, public DataObjectLink, public ChangesReceiver {
  Q_OBJECT

 public:
  using ScoreClassTableType = Platform::KeyedCollection<std::shared_ptr<clsScoreClassData>>;
  using ScoreRunnerTableType = Platform::KeyedCollection<std::shared_ptr<clsScoreRunnerData>>;
  using NameTable = Platform::KeyedCollection<QString>;
  using DataEventItems = QList<std::shared_ptr<clsScoreDataEventItem>>;

  static inline const QString kScoreFileName = QStringLiteral("Score.dat");
  static inline const QString kDisqualifiedText = QStringLiteral("DISQ");
  static inline const QString kLateText = QStringLiteral("LATE");

  explicit clsScoreData(QObject* parent = nullptr);
  ~clsScoreData() override;

  // By class identity; nullptr when the class has no score rules.
  clsScoreClassData* ScoreClassData(const QString& ClassID) const;
  // The score runner of a competitor, created on demand when the
  // competitor's class has score rules or aCreateIfNull is set; nullptr for
  // an empty identity or one the main data does not hold.
  clsScoreRunnerData* ScoreRunnerData(const QString& RunnerId, bool aCreateIfNull);
  std::optional<ScoredRunner> ScoredRunnerOf(const QString& runnerId) override;
  const ScoreClassTableType& ScoreClassTable() const { return scoreClasses_; }
  // In identity order (Common::IdentityBelow), whatever the order the score
  // runners were made in. After each refresh it holds the score runners of
  // the runners in a class with score rules and of those with points of a
  // record, as a node loading the journal makes them; one made for a read,
  // or whose runner left its score class, leaves the table at the refresh.
  const ScoreRunnerTableType& ScoreRunnerTable() const { return scoreRunners_; }
  // The score runner of the one competitor holding the card; nullptr when
  // none or several do.
  clsScoreRunnerData* CardUser(int32_t CardNumber);
  // The control entered for the unit code; empty when none.
  QString ControlNameFromUnitCode(int32_t UnitCodeValue) const;
  // Keyed by unit code in decimal; nullptr before a control point table was read.
  const NameTable* ControlNameTable() const { return controlNames_.get(); }
  // The control's unit codes joined by "/"; empty when none.
  QString UnitNumberListFromControlCode(const QString& aControlName) const;
  // A new list of the category's finished runners, ranked into its lines.
  std::unique_ptr<clsScoreResultList> ScoreCategoryResultList(const QString& CategoryID);

  bool ScoreDataExists() const { return scoreDataExists_; }
  bool RankTimeOverLower() const { return rankTimeOverLower_; }
  bool FormatDisqFlag() const { return formatDisqFlag_; }
  QString FormatDisqExpression() const { return formatDisqExpression_; }
  bool FormatScoreLateFlag() const { return formatScoreLateFlag_; }
  QString FormatScoreLateExpression() const { return formatScoreLateExpression_; }
  // The result texts of a disqualified and of a late runner: the event's
  // own expression when it sets one, else "DISQ" and "LATE".
  QString DisqualifiedText() const;
  QString LateText() const;
  // The last load met problems that are not being ignored.
  bool ErrorExistsFlag() const;
  // One text per problem of the last load.
  const QStringList& ErrorList() const { return errors_; }
  // The batch's data events, and those of the earlier batches since the
  // last initial data.
  const DataEventItems& DataEventList() const { return dataEvents_; }
  const DataEventItems& DataEventHistory() const { return dataEventHistory_; }
  void IgnoreInitDataError() override { ignoreInitDataError_ = true; }

  // For the data system: collaborators, set once before Init.
  void SetMainFormObject(QObject* mainForm);
  void ChangeMainForm(QObject* mainForm) override { SetMainFormObject(mainForm); }
  void SetDataErrorWindow(DataErrorWindowLink* window) override { errorWindow_ = window; }
  void SetOptionsDataObject(clsOptionsData* optionsData);
  void SetEventDataObject(clsEventData* eventData);
  // Score results depend on the class limits of the main data too.
  void SetMainDataObject(clsMainData* mainData);
  void SetScoreSyncDataObject(clsSyncData* syncData);
  void SetClassSyncDataObject(clsSyncData* syncData);
  void Init();
  void LoadInitData() override;
  ChangesReceiver* ChangesReceiverObject() override { return this; }
  // A class whose limits changed asks for a refresh pass.
  void SetRefreshFlag(bool flag) { refreshPending_ = flag; }

  // For the change journal: each record of data class "SCORE", then once per
  // batch the refresh and the end of the batch.
  void GotChangesData(const Common::CclsSplit& lineData, bool isInitData) override;
  void CheckRefreshEvent(bool isInitData) override;
  void ClearFlag() override;

 signals:
  void Initialized();

 private:
  using SnapshotTable = Platform::KeyedCollection<std::shared_ptr<clsScoreRunnerSnapshot>>;

  void ClearData();
  void TakeEventSettings();
  bool IsUseScoreData() const;
  bool MainTablesReplaced() const;
  QStringList ChannelLines(const QPointer<clsSyncData>& channel) const;
  // A problem of the control point table, with the value it names and its line.
  void AddError(const QString& key, const std::optional<QString>& value = std::nullopt,
                int lineNumber = -1);

  // Reading the tables.
  void LoadScorePointTable();
  void LoadClassScoreSettings();
  std::shared_ptr<clsScoreClassData> CreateScoreClass(const std::shared_ptr<clsClassData>& classData);

  // The batch.
  void TakeSnapshot(const clsScoreRunnerData& scoreRunner);
  // The score runners of the runners a record filed in a score class since
  // the last refresh, made now so that this refresh computes them. Made
  // later by the class lists (as on a node loading the journal), they held
  // no points until a record of their own came, where a node that followed
  // the record had computed them at once.
  QList<clsScoreRunnerData*> MakeClassRunners();
  // Takes out of the table the score runners of runners that are deleted,
  // or in no score class and without points of a record: a node that follows
  // the race made them while a runner stood in a score class for a while,
  // or for a read, where a node loading the journal would not.
  void RetireUnheldRunners();
  // Moves the score runners of runners whose start number changed to their
  // runners' new identities, before anything asks for them there.
  void FollowRenumberedRunners();
  // Out of the table and the retired ones, the score runner that stands for
  // `runner`: one kept under the identity it had before its start number
  // changed, or one retired under its identity; nullptr when none.
  std::shared_ptr<clsScoreRunnerData> TakeKeptRunner(const clsRunnerData& runner);
  void RefreshChangedRunners();
  void MakeDataEvents();
  void OnEventRenewStarted();

  QPointer<QObject> mainForm_;
  QPointer<clsOptionsData> optionsData_;
  QPointer<clsEventData> eventData_;
  clsMainData* mainData_ = nullptr;
  QMetaObject::Connection classLimitConnection_;
  DataErrorWindowLink* errorWindow_ = nullptr;
  QPointer<clsSyncData> scoreSync_, classSync_;
  QList<QMetaObject::Connection> eventConnections_;

  // The runner table of the main data the score runners belong to.
  std::weak_ptr<const clsMainData::RunnerTable> loadedRunners_;
  bool scoreDataExists_ = false;
  ScoreClassTableType scoreClasses_;
  // Score classes of a class named twice in "Score.dat": linked to their
  // class, but not in the table.
  QList<std::shared_ptr<clsScoreClassData>> repeatedScoreClasses_;
  ScoreRunnerTableType scoreRunners_;
  // Score runners out of the table, kept so that whatever holds one still
  // holds it; one made again comes back from here.
  ScoreRunnerTableType retiredRunners_;
  std::unique_ptr<NameTable> controlNames_;
  NameTable unitNumberLists_;

  bool rankTimeOverLower_ = false;
  bool formatDisqFlag_ = false;
  QString formatDisqExpression_;
  bool formatScoreLateFlag_ = false;
  QString formatScoreLateExpression_;

  DataEventItems dataEvents_;
  SnapshotTable snapshots_;
  DataEventItems dataEventHistory_;
  QStringList errors_;
  bool ignoreInitDataError_ = false;
  bool refreshPending_ = false;
};

}  // namespace OrvikClient2
