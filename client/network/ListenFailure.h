#pragma once

#include <QString>
#include <optional>

namespace OrvikClient2 {

// Why a listener did not start on the port it asked for.
struct ListenFailure {
  qint32 port = 0;
  QString reason;
};

// Keeps the failure of a listener's last start for those that look after
// the start (a report or a view that began later): none once a start
// succeeds, nor before any start failed.
class ListenFailureKeeper {
 public:
  // A start on `port` begins: a failure before it is past.
  void Starting(qint32 port) {
    port_ = port;
    failure_.reset();
  }
  void Failed(const QString& reason) { failure_ = ListenFailure{port_, reason}; }
  const std::optional<ListenFailure>& Get() const { return failure_; }

 private:
  qint32 port_ = 0;
  std::optional<ListenFailure> failure_;
};

}  // namespace OrvikClient2
