#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <memory>

#include "client/data/basTableFile.h"
#include "client/entities/clsClubMemberData.h"
#include "client/entities/clsRelayClassData.h"
#include "client/entities/clsRelayTeamData.h"
#include "platform/KeyedCollection.h"

namespace OrvikClient2 {

// The relay tables of one load and what the relay change records replace
// later: the relay classes and teams in file order, keyed by identity, the
// names of the further columns of each file, the not-compete and memo
// attribute names, the club member list and the problems met while loading.
// The relay data owns one per load; each load builds a new one.
struct RelayTables {
  using NameTable = Platform::KeyedCollection<QString>;

  Platform::KeyedCollection<std::shared_ptr<clsRelayClassData>> RelayClassDataTable;
  Platform::KeyedCollection<std::shared_ptr<clsRelayTeamData>> RelayTeamDataTable;
  NameTable RelayClassOtherFieldTable;
  NameTable RelayTeamOtherFieldTable;
  NameTable NotCompeteFieldTable;
  NameTable MemoFieldTable;
  clsClubMemberData ClubMembers;
  QList<basTableFile::TableLoadError> Errors;
  // The first-leg runners without a start of their own, given the class
  // start by the load, by identity.
  QSet<QString> ClassStartGiven;

  void AddError(const QString& key, const std::optional<QString>& value, const QString& fileName,
                int lineNumber) {
    Errors.append({key, value, fileName, lineNumber});
  }
};

}  // namespace OrvikClient2
