#pragma once

#include <QList>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <memory>

class QAction;

namespace OrvikClient2 {
class clsClientSystem;
class clsCommandLine;
}
namespace OrvikClientCtrl2 {
class ctlNetworkLabel;
}

namespace OrvikIntermediateClient2 {

class ctlIntermediateClient;

// The intermediate-time client's window: four panels in two rows of two, the
// network label below them and the Network menu.
class frmIntermediateClientMain : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr int kPanelCount = 4;

  // `arguments`: the program's own (those after its name), read for the
  // client options ("/a:host:port" connects at once, "/n" skips the connect
  // dialog).
  explicit frmIntermediateClientMain(const QStringList& arguments, QWidget* parent = nullptr);
  ~frmIntermediateClientMain() override;

  // Creates and starts the client system.
  void Init();

  OrvikClient2::clsClientSystem* ClientSystem() const { return clientSystem_.get(); }
  ctlIntermediateClient* Panel(int index) const { return pnlIntermediate_.value(index); }
  QAction* ConnectAction() const { return mnuNetworkConnect_; }
  QAction* DisconnectAction() const { return mnuNetworkDisconnect_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void OnInitialized();
  void ShowDisconnected();
  void Terminate();

  QStringList arguments_;
  std::unique_ptr<OrvikClient2::clsClientSystem> clientSystem_;
  // Kept for the window's life: it starts the "/c:" programs at the first connection.
  std::unique_ptr<OrvikClient2::clsCommandLine> commandLine_;
  QList<ctlIntermediateClient*> pnlIntermediate_;
  OrvikClientCtrl2::ctlNetworkLabel* lblNetwork_;
  QAction* mnuNetworkConnect_;
  QAction* mnuNetworkDisconnect_;
};

}  // namespace OrvikIntermediateClient2
