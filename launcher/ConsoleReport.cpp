/*
 * Turns the signals of the network link, the node port and the node tree into lines of text for a
 * terminal. Signals report what happens from now on, while Report writes the state reached before
 * they were connected. Every line passes through Write, which first lets TellConnection put out a
 * connection line that is still due. Lists of nodes and clients are compared with the last ones
 * written, so repeated signals add no lines.
 */
#include "launcher/ConsoleReport.h"

#include <cstdio>

#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/network/clsNetworkTreeData.h"
#include "common/basCommonFunctionResources.h"
#include "controls/netviews/ctlNodePort.h"
#include "controls/netviews/ctlNodeView.h"
#include "controls/netviews/ctlSimpleNetwork.h"
#include "controls/netviews/ctlTreeView.h"
#include "controls/shell/ViewGrid.h"
#include "launcher/frmServer.h"

namespace OrvikMenu2 {

namespace {

using Common::basCommonFunction::FormatResourceText;
using OrvikClient2::clsNetworkData;
using OrvikClientCtrl2::ctlSimpleNetwork;

// Each key serves both the signal handler and Report, so a failure reads the same whether it came
// before or after the report began.
const QString kListenFailedKey = QStringLiteral("RES_CONSOLE_LISTEN_FAILED");
const QString kNodePortFailedKey = QStringLiteral("RES_CONSOLE_NODE_PORT_FAILED");

void WriteToStandardOutput(const QString& line) {
  std::fputs(line.toLocal8Bit().constData(), stdout);
  std::fputc('\n', stdout);
  // Flushed line by line, because output to a pipe or file is otherwise held back in the buffer.
  std::fflush(stdout);
}

}  // namespace

// The console is the parent and so deletes the report. Slots run in the order they were connected,
// so the console must have made its own connections to the link first: the lines read its views
// and its failure text after it has updated them.
ConsoleReport::ConsoleReport(frmServer& console, LineWriter writer)
    : QObject(&console), console_(&console), writer_(std::move(writer)) {
  if (!writer_) writer_ = WriteToStandardOutput;
  OrvikClient2::clsNetworkSystem* network = console.NetworkSystemObject();
  clsNetworkData* link = network->NetworkDataObject();
  // A new attempt makes the connection line due again.
  connect(link, &clsNetworkData::Connecting, this, [this] { connectionTold_ = false; });
  connect(link, &clsNetworkData::Connected, this, &ConsoleReport::TellConnection);
  connect(link, &clsNetworkData::ListenStarted, this, &ConsoleReport::WriteListening);
  connect(link, &clsNetworkData::ListenFailed, this,
          [this, link] { WriteListenFailure(kListenFailedKey, link->LastListenFailure()); });
  // The node port, for remote node monitors, fails the same way.
  const ctlSimpleNetwork* nodeLink = &console.NodePort()->Link();
  connect(nodeLink, &ctlSimpleNetwork::ListenFailed, this, [this, nodeLink] {
    WriteListenFailure(kNodePortFailedKey, nodeLink->LastListenFailure());
  });
  connect(link, &clsNetworkData::ConnectFailed, this, &ConsoleReport::WriteConnectFailure);
  connect(link, &clsNetworkData::Disconnected, this,
          [this] { Write(FormatResourceText(QStringLiteral("RES_CONSOLE_DISCONNECTED"))); });
  // One change may raise several of these signals; ReportViews writes only what differs, so the
  // overlap is harmless.
  for (auto signal : {&clsNetworkData::ClientConnected, &clsNetworkData::ClientDisconnected,
                      &clsNetworkData::SocketClosed})
    connect(link, signal, this, &ConsoleReport::ReportViews);
  connect(network->NetworkTreeDataObject(), &OrvikClient2::clsNetworkTreeData::Refresh, this,
          &ConsoleReport::ReportViews);
}

void ConsoleReport::Report() {
  const clsNetworkData* link = console_->NetworkSystemObject()->NetworkDataObject();
  TellConnection();
  // Needs both a closed link and a kept failure text, so a console that has not tried to connect
  // gets no line here.
  if (link->NetworkStatus() == OrvikClient2::OrvikNetworkStatus::onsDisconnect &&
      !console_->ConnectFailure().isEmpty())
    WriteConnectFailure();
  if (link->IsListen())
    WriteListening();
  else
    WriteListenFailure(kListenFailedKey, link->LastListenFailure());
  // Writes nothing unless the node port has a failure on record; the same holds for a link
  // listener that was never started.
  WriteListenFailure(kNodePortFailedKey, console_->NodePort()->Link().LastListenFailure());
  if (console_->NodePasswordOnCommandLine())
    Write(FormatResourceText(QStringLiteral("RES_CONSOLE_PASSWORD_ON_COMMAND_LINE")));
  ReportViews();
}

// The connection's line comes before every line of what follows from it:
// those who act on the link's Connected (the network system starts the
// listener, the node port listens again) heard it before the report did.
void ConsoleReport::TellConnection() {
  // With the link not yet connected the flag stays false, so the next call tries again. If the
  // listener starts during the Connected signal, its line comes here first through Write and puts
  // out the connection line; the report's own Connected slot then finds it told and returns.
  if (connectionTold_ || console_ == nullptr) return;
  const clsNetworkData* link = console_->NetworkSystemObject()->NetworkDataObject();
  if (link->NetworkStatus() != OrvikClient2::OrvikNetworkStatus::onsConnect) return;
  // Set before writing, because Write calls this method again and would otherwise recurse without
  // end.
  connectionTold_ = true;
  if (link->IsRootNode())
    Write(FormatResourceText(QStringLiteral("RES_CONSOLE_ROOT_FOLDER"), link->ConnectFolderName()));
  else
    Write(FormatResourceText(QStringLiteral("RES_CONSOLE_JOINED"), link->RemoteComputerName()));
}

// The console keeps what the attempt failed with (it heard the failure first).
void ConsoleReport::WriteConnectFailure() {
  Write(FormatResourceText(QStringLiteral("RES_CONSOLE_CONNECT_FAILED"),
                           console_->ConnectFailure()));
}

void ConsoleReport::WriteListening() {
  Write(FormatResourceText(
      QStringLiteral("RES_CONSOLE_LISTENING"),
      QString::number(console_->NetworkSystemObject()->NetworkDataObject()->ListenerPort())));
}

// Each listener keeps why its last start failed (it may have failed before the report began).
void ConsoleReport::WriteListenFailure(const QString& key,
                                       const std::optional<OrvikClient2::ListenFailure>& failure) {
  // No value means that there is no failure to tell.
  if (!failure) return;
  Write(FormatResourceText(key, QString::number(failure->port), failure->reason));
}

QString ConsoleReport::NodesLine() const {
  return console_->TreeView()->NodeTexts().join(QStringLiteral(" | "));
}

QString ConsoleReport::ClientsLine() const {
  const OrvikClientCtrl2::ViewGrid* grid = console_->NodeView()->Grid();
  QStringList clients;
  // The first two rows are passed over, as are rows whose column 5 is empty. Columns 0, 4, 5 and 6
  // of a row are joined by spaces into one entry, so two clients read "a b c d | e f g h".
  for (int row = 2; row < grid->rowCount(); ++row) {
    if (grid->Text(row, 5).isEmpty()) continue;
    clients << QStringList{grid->Text(row, 0), grid->Text(row, 4), grid->Text(row, 5),
                           grid->Text(row, 6)}
                   .join(QLatin1Char(' '));
  }
  return clients.join(QStringLiteral(" | "));
}

void ConsoleReport::Write(const QString& line) {
  TellConnection();
  writer_(line);
}

void ConsoleReport::ReportViews() {
  // The pointer turns null when the console is destroyed, so a late signal ends here.
  if (console_ == nullptr) return;
  const QString nodes = NodesLine();
  // The remembered text starts empty: an empty view writes nothing at first, but a list that
  // becomes empty later does get its line.
  if (nodes != lastNodes_) {
    lastNodes_ = nodes;
    Write(FormatResourceText(QStringLiteral("RES_CONSOLE_NODES"), nodes));
  }
  const QString clients = ClientsLine();
  if (clients != lastClients_) {
    lastClients_ = clients;
    Write(FormatResourceText(QStringLiteral("RES_CONSOLE_CLIENTS"), clients));
  }
}

}  // namespace OrvikMenu2
