#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <optional>

#include "platform/Timer.h"

namespace OrvikClient2 {

class clsNetworkData;
class clsNetworkTreeData;

// Every node's answers about its computer's clock. "ComputerTime" gives the
// time of day in milliseconds since midnight; "SyncTime" carries how many
// milliseconds this clock runs ahead of the asker's, and the clock is set to
// the asker's time at the asker's next whole second.
//
// Setting the clock is not left to any node: the request is taken from the
// root, from this node itself, or from a node that the operator of this
// computer confirmed when it first asked. The permission is that
// connection's: it ends when the node leaves the network tree (a new
// connection under the same name and address is asked again), and covers
// offsets near the one allowed; a farther one is asked again. One question
// is open at a time, and after a refusal no node is asked for a while, so a
// refused node that comes back under new names cannot keep the question on
// the screen. An offset that is no number or
// spans a day or more is refused; one across midnight is folded into
// +-12 hours, and the clock is set as a full date and time. Every refusal,
// change and failure goes to the debug log, and the clock is set through the
// system's clock setter (Platform::SystemClockSetter), never by this process
// itself.
class clsNetworkTime : public QObject {
  Q_OBJECT

 public:
  static inline const QString kReplyFunction = QStringLiteral("REPLY_FUNCTION_NETWORK_TIME");
  static inline const QString kComputerTime = QStringLiteral("ComputerTime");
  static inline const QString kSyncTime = QStringLiteral("SyncTime");

  explicit clsNetworkTime(QObject* parent = nullptr);
  ~clsNetworkTime() override;

  // How far a request may differ from the offset the operator allowed its
  // connection, and how long no question is asked after a refusal.
  static constexpr qint64 kAllowedOffsetToleranceMs = 5000;
  static constexpr qint64 kPauseAfterRefusalMs = 60000;

  // Once, by the network system that owns the link.
  void SetNetworkDataObject(clsNetworkData* networkData);
  // Once, by the network system: a node that leaves the tree loses its permission.
  void SetNetworkTreeDataObject(clsNetworkTreeData* networkTree);

 private:
  struct PendingSetting {
    QDateTime target;
    qint64 offsetMs = 0;
    QString fromNodeAddress;
  };

  void OnDataRequested(const QString& targetValue, const QString& optionValue,
                       const QString& fromNodeAddress, QString& answerValue);
  void TakeSyncTime(const QString& optionValue, const QString& fromNodeAddress);
  bool IsTrusted(const QString& fromNodeAddress, qint64 offsetMs) const;
  // Why the operator is not asked now, or empty when the question may be shown.
  QString QuestionHeldBack(const QString& fromNodeAddress) const;
  void AskOperator(qint64 offsetMs, const QString& fromNodeAddress);
  void ForgetConnection(const QString& nodeAddress);
  // Sets the clock at the asker's next whole second, replacing a setting still waiting.
  void ScheduleSetting(qint64 offsetMs, const QString& fromNodeAddress);
  void SetClock();

  QPointer<clsNetworkData> mNetworkData;
  QList<QMetaObject::Connection> mConnections;
  QMetaObject::Connection treeConnection_;
  // The connections the operator allowed, with the offset allowed, or
  // refused, until they leave the tree.
  QHash<QString, qint64> allowedOffsets_;
  QSet<QString> refusedNodes_;
  // A question to the operator is open or queued; others are not stacked on it.
  bool asking_ = false;
  // The node asked about left the tree while the question was open.
  QString askedNode_;
  bool askedNodeLeft_ = false;
  // The tick count until which no question is asked, on the monotonic
  // counter: the wall clock is the one this object sets.
  std::optional<qint64> questionsPausedUntilTick_;
  Platform::Timer settingTimer_;
  PendingSetting pending_;
};

}  // namespace OrvikClient2
