#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

#include "client/network/ListenFailure.h"

namespace OrvikMenu2 {

class frmServer;

// Tells a terminal what the server console shows: the folder it opened or
// the host it joined (or why it could not), the port it listens on (or the
// port it could not listen on and why, also for its node port), each also
// when it came before the report began, and the nodes and clients its views
// list, one line each time one of them changes, in the order they happened.
// So a console started from a terminal (or on a machine without a display)
// can be followed there.
class ConsoleReport : public QObject {
  Q_OBJECT

 public:
  using LineWriter = std::function<void(const QString&)>;

  // Follows the console's link; the console's views are read after they
  // have taken the same change. Lines go to standard output unless a writer is given.
  explicit ConsoleReport(frmServer& console, LineWriter writer = {});

  // Writes the state as it is now (after a connection made before the report existed).
  void Report();
  // The texts the tree view shows, joined.
  QString NodesLine() const;
  // The client rows the node view shows, joined.
  QString ClientsLine() const;

 private:
  void Write(const QString& line);
  // Writes the line of the connection the link holds, once per connection.
  void TellConnection();
  void WriteConnectFailure();
  void WriteListening();
  void WriteListenFailure(const QString& key,
                          const std::optional<OrvikClient2::ListenFailure>& failure);
  void ReportViews();

  QPointer<frmServer> console_;
  LineWriter writer_;
  bool connectionTold_ = false;
  QString lastNodes_;
  QString lastClients_;
};

}  // namespace OrvikMenu2
