#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "controls/shell/ModelGrid.h"

namespace OrvikClient2 {
class clsClassData;
class clsMainData;
class clsRelayData;
class clsTeamSystem;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// The texts of the class view: one row per class, relay classes first, team
// classes next, individual classes last, each in its table's order, with
// the identity of the class of every row.
class ClassViewRows {
 public:
  static constexpr int kColumns = 11;

  // Without relay data or a team system their groups are left out.
  ClassViewRows(const OrvikClient2::clsMainData& mainData,
                const OrvikClient2::clsRelayData* relayData,
                const OrvikClient2::clsTeamSystem* teamSystem);

  const QList<QStringList>& Rows() const { return rows_; }
  // Item r - 1 is the class of data row r.
  const QStringList& ObjectIds() const { return objectIds_; }

  // The counters of an individual class as the class and prize views show
  // them: entries, absent, started, finished and still out.
  static QStringList Counters(const OrvikClient2::clsClassData& classData);
  // The columns of the counters and the prize places after them.
  static QList<ModelGrid::Column> CounterColumns();

 private:
  void Add(const QString& objectId, QStringList texts);

  QList<QStringList> rows_;
  QStringList objectIds_;
};

}  // namespace OrvikClientCtrl2
