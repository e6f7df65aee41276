#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "client/base/ChangesReceiver.h"
#include "client/entities/DataSystemLinks.h"
#include "client/readers/clsEmitRtrSession.h"
#include "platform/KeyedCollection.h"

namespace Common {
class CclsSplit;
}

namespace OrvikClient2 {

using EmitRtrSessionTable = Platform::KeyedCollection<std::shared_ptr<clsEmitRtrSession>>;

// The radio recorder sessions of the event on every node: each session with
// the packages received in it and the start and finish times taken from
// them. Nothing writes the store directly: every session, package and item
// arrives as a change record of data class "EMIT_RTR" and is replayed in the
// root's order, so every node numbers them alike. Nothing is ever removed or
// replaced; a record for an unknown session is passed over.
class clsEmitRtrData : public QObject, public DataObjectLink, public ChangesReceiver {
  Q_OBJECT

 public:
  explicit clsEmitRtrData(QObject* parent = nullptr);
  ~clsEmitRtrData() override;

  // The sessions by object id, in creation order.
  const EmitRtrSessionTable& SessionDataTable() const { return sessionDataTable_; }
  // The session of that object id; nullptr for none or an empty id.
  std::shared_ptr<clsEmitRtrSession> SessionData(const QString& SessionId) const;

  // True when the replay takes this time of a session or item: no further
  // than ten days from zero (the no-time value -1 is within).
  static bool IsTimeInRange(double time);

  // For the data system: once when it creates the store.
  void Init();
  // DataObjectLink: empties the store before the journal is replayed.
  void LoadInitData() override;
  ChangesReceiver* ChangesReceiverObject() override { return this; }

  // For the change journal. A record whose time or milliseconds lie out of
  // range raises Platform::RuntimeError before anything changes.
  void GotChangesData(const Common::CclsSplit& lineData, bool isInitData) override;
  void CheckRefreshEvent(bool isInitData) override;
  void ClearFlag() override;

 signals:
  // Outside the initial replay only.
  void SessionCreated(const QString& objectId);
  // A session the batch added a package or item to.
  void SessionRefreshed(const QString& objectId);
  void Refreshed();
  void Initialized();

 private:
  void CreateSession(const Common::CclsSplit& lineData, bool isInitData);
  void AddPackage(const Common::CclsSplit& lineData);
  void AddTimingItem(const Common::CclsSplit& lineData, bool toStartList);
  void Empty();

  EmitRtrSessionTable sessionDataTable_;
  bool changedFlag_ = false;
};

}  // namespace OrvikClient2
