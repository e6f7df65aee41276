#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "client/base/OrvikEntityTypes.h"
#include "client/entities/clsElapseTimeList.h"
#include "client/entities/clsRelayEntryList.h"
#include "client/entities/clsRelayResultList.h"
#include "platform/KeyedCollection.h"

namespace OrvikClient2 {

class clsInterPointData;

// One relay class: every team runs MemberCount legs one after another. It
// keeps the class's start and limit times, for each leg after the first a
// restart time, a change-over limit time and a restart-done mark, the
// intermediate points at which elapsed times are taken, and the lists of its
// teams: entries by number, results by rank, and per leg the elapsed-time
// list at the leg's finish and one per point. The teams move themselves in
// the lists; the relay data asks the class to rank the flagged lists once
// per refresh.
class clsRelayClassData {
 public:
  // A team line names at most this many legs, the column limit of its file.
  static constexpr int kMaxMemberCount = 100;
  using ElapseListTable = Platform::KeyedCollection<std::unique_ptr<clsElapseTimeList>>;

  clsRelayClassData() = default;
  clsRelayClassData(const clsRelayClassData&) = delete;
  clsRelayClassData& operator=(const clsRelayClassData&) = delete;

  // Values of the class file's further columns, by the column's header.
  const Platform::KeyedCollection<QString>& OptionValueTable() const { return optionValues_; }
  Platform::KeyedCollection<QString>& OptionValueTable() { return optionValues_; }

  QString RelayClassName() const { return name_; }
  // Also sets ObjectId to "RELAY_CLASS_" and the name.
  void setRelayClassName(const QString& name);
  QString ObjectId() const { return objectId_; }
  // 1-based position in the relay class table.
  int RelayClassIndex() const { return index_; }
  void setRelayClassIndex(int index) { index_ = index; }
  // The given file name, else one made from the class name: half-width,
  // lower case, "_" for spaces and "/", one path component.
  QString FileName() const;
  // Kept without the characters a file name may not hold, as one path component.
  void setFileName(const QString& fileName);

  int MemberCount() const { return static_cast<int>(legs_.size()); }
  // Creates each leg's lists and values anew, dropping earlier ones. A count
  // outside 1..kMaxMemberCount raises InvalidArgument and leaves no leg.
  void setMemberCount(int memberCount);

  // 10.0: no start time.
  double StartTime() const { return startTime_; }
  void setStartTime(double time) { startTime_ = time; }
  QString StartTimeToString(const QString& formatExpression = QStringLiteral("h\\:nn\\:ss")) const;
  // 10.0: no limit.
  double LimitTime() const { return limitTime_; }
  void setLimitTime(double time) { limitTime_ = time; }
  QString LimitTimeToString(const QString& formatExpression = QStringLiteral("h\\:nn\\:ss"),
                            const QString& noLimitExpression = QStringLiteral("-:--:--")) const;

  // Legs 2..MemberCount; another leg reads 0 (no time), False and an empty
  // text, and writing it changes nothing.
  double RestartTime(int memberIndex) const;
  void setRestartTime(int memberIndex, double time);
  QString RestartTimeToString(
      int memberIndex, const QString& formatExpression = QStringLiteral("h\\:nn\\:ss")) const;
  double ChangeOverLimitTime(int memberIndex) const;
  void setChangeOverLimitTime(int memberIndex, double time);
  QString ChangeOverLimitTimeToString(
      int memberIndex, const QString& formatExpression = QStringLiteral("h\\:nn\\:ss")) const;
  bool RestartDoneFlag(int memberIndex) const;
  void setRestartDoneFlag(int memberIndex, bool flag);

  // The class's points in the order they were added; a point's position here
  // is its IntermediateIndex for the teams and lists of the class.
  const Platform::KeyedCollection<std::shared_ptr<clsInterPointData>>& IntermediatePointTable()
      const {
    return points_;
  }
  // By the point's ObjectId or 1-based position; nullptr when there is none.
  clsInterPointData* IntermediatePointData(const QString& pointObjectId) const;
  clsInterPointData* IntermediatePointData(int position) const;
  // Appends the point and, for every leg, its elapsed-time list. A point
  // already added raises DuplicateKey and adds nothing.
  void AddInterPoint(const std::shared_ptr<clsInterPointData>& point);

  clsRelayEntryList& RelayEntryList() { return entryList_; }
  const clsRelayEntryList& RelayEntryList() const { return entryList_; }
  bool RelayEntryListRefreshedFlag() const { return entryListRefreshed_; }
  void setRelayEntryListRefreshedFlag(bool flag) { entryListRefreshed_ = flag; }
  clsRelayResultList& RelayResultList() { return resultList_; }
  const clsRelayResultList& RelayResultList() const { return resultList_; }
  bool RelayResultListRefreshedFlag() const { return resultListRefreshed_; }
  void setRelayResultListRefreshedFlag(bool flag) { resultListRefreshed_ = flag; }

  // Per-leg lists, legs 1..MemberCount; another leg raises SubscriptOutOfRange.
  clsElapseTimeList& ElapseResultList(int memberIndex) const;
  bool ElapseResultListRefreshedFlag(int memberIndex) const;
  void setElapseResultListRefreshedFlag(int memberIndex, bool flag);
  const ElapseListTable& ElapseInterListTable(int memberIndex) const;
  // The leg's list at the point's 1-based position; nullptr outside the table.
  clsElapseTimeList* ElapseInterList(int memberIndex, int position) const;
  bool ElapseInterListRefreshedFlag(int memberIndex) const;
  void setElapseInterListRefreshedFlag(int memberIndex, bool flag);

  // Refresh steps: rank the result list when it changed, then the leg lists
  // that changed (a point list only when it asks for new ranks itself).
  void RefreshResultRank();
  void RefreshElapseRank();
  // After a refresh has been handled: every list of the class is current again.
  void ClearRefreshedFlags();

 private:
  struct Leg {
    ElapseListTable interLists;
    bool interListRefreshed = false;
    std::unique_ptr<clsElapseTimeList> resultList;
    bool resultListRefreshed = false;
    double restartTime = 0.0;
    double changeOverLimitTime = 0.0;
    bool restartDone = false;
  };
  Leg& LegAt(int memberIndex);
  const Leg& LegAt(int memberIndex) const;
  // Legs that carry restart values: 2..MemberCount; nullptr for any other.
  const Leg* RestartLeg(int memberIndex) const;
  Leg* RestartLeg(int memberIndex);

  Platform::KeyedCollection<QString> optionValues_;
  QString name_;
  QString objectId_;
  int index_ = 0;
  QString givenFileName_;
  double startTime_ = kNoTime;
  double limitTime_ = kNoTime;
  Platform::KeyedCollection<std::shared_ptr<clsInterPointData>> points_;
  clsRelayEntryList entryList_;
  bool entryListRefreshed_ = false;
  clsRelayResultList resultList_;
  bool resultListRefreshed_ = false;
  std::vector<Leg> legs_;
};

}  // namespace OrvikClient2
