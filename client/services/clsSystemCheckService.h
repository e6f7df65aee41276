#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <array>

#include "client/services/OrvikSystemCheckTypes.h"
#include "platform/KeyedCollection.h"

namespace OrvikClient2 {

class ClientSystemHost;
class SystemCheckCardLink;
class clsConditionData;
class clsEventData;
class clsMainData;
class clsNetworkData;
class clsNetworkTreeData;
class clsWarningData;

// Rates, on one node, the health of the eight functions an event needs
// somewhere in the network (card reading, the automatic prints, the live
// punch links and intermediate clients, clock agreement, result-list
// printing, unconfirmed warnings and cards). Each function gets a level and a
// short text; the node's level is the worst of them. While switched on it
// checks again whenever what it reads changes, and once a minute. It only
// computes: it writes no records, locks or log lines.
class clsSystemCheckService : public QObject {
  Q_OBJECT

 public:
  explicit clsSystemCheckService(QObject* parent = nullptr);
  ~clsSystemCheckService() override;

  bool IsWork() const { return isWork_; }
  // Switches on and checks at once.
  void StartWork();
  // Switches off and raises Refreshed; the levels and texts keep their last values.
  void StopWork();
  OrvikSystemConditionLevel SystemCondtion() const { return systemCondition_; }
  // An index outside the functions raises Platform::RuntimeError(SubscriptOutOfRange).
  OrvikSystemConditionLevel FunctionCodition(OrvikCheckingFunction FunctionIndex) const;
  QString FunctionWorkingInfo(OrvikCheckingFunction FunctionIndex) const;
  // Whether the function was examined, as the condition data said at the last check.
  bool IsFunctionCheckTarget(OrvikCheckingFunction FunctionIndex) const;

  // For the service host, once: binds to the client system's data and network.
  void SetClientSystemObject(ClientSystemHost* clientSystem);
  // The read-card registry, which SetClientSystemObject finds among the data
  // objects; `notifier` is its object, which raises Refreshed().
  void SetCardDataObject(SystemCheckCardLink* cardData, QObject* notifier);

 signals:
  // At the end of every check, and when switched off.
  void Refreshed();

 private slots:
  void CheckWhenWorking();

 private:
  bool IsConnected() const;
  void CheckWhenConnectedAndWorking();
  void RefreshNetTimeComputerList();
  void CheckSystemCondition();
  // Function 7: anything waiting for an operator's confirmation or attention.
  bool IsSuspiciousDataAlert() const;
  static size_t Index(OrvikCheckingFunction FunctionIndex);

  QPointer<ClientSystemHost> mClientSystem;
  QPointer<clsMainData> mMainData;
  QPointer<clsConditionData> mConditionData;
  QPointer<clsNetworkData> mNetworkData;
  QPointer<clsNetworkTreeData> mNetworkTreeData;
  QPointer<clsWarningData> mWarningData;
  QPointer<clsEventData> mEventData;
  QPointer<QObject> cardDataObject_;
  SystemCheckCardLink* mCardData = nullptr;
  QList<QMetaObject::Connection> connections_;
  QMetaObject::Connection cardConnection_;

  // Computers whose nodes answer network time requests, each once.
  Platform::KeyedCollection<QString> netTimeComputers_;
  bool isWork_ = false;
  std::array<bool, kCheckingFunctionCount> checkTargets_{};
  OrvikSystemConditionLevel systemCondition_ = OrvikSystemConditionLevel::osclUnknown;
  std::array<OrvikSystemConditionLevel, kCheckingFunctionCount> functionConditions_{};
  std::array<QString, kCheckingFunctionCount> functionWorkingInfo_;
};

}  // namespace OrvikClient2
