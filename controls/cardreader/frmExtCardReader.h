#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "client/system/ClientComponent.h"

class QAction;
class QMenu;

namespace OrvikClient2 {
class clsClientSystem;
class clsCommandLine;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class ctlExtCardReader;
class ctlNetworkLabel;
class frmExtCardReaderTm;

// The main window of an outside card-reader program's reader. Unlike every
// other window of the control library it creates and owns a client system:
// the process joins the event network as the client node "ExtCardReader",
// connecting as its command line asks ("/a:host", "/n", "/c:program",
// "/d"). It holds the reader panel, the network label and the Network menu,
// and closes in an orderly way through the wait window, which lets the
// client system and the reader implementation go first.
class frmExtCardReader : public QMainWindow {
  Q_OBJECT

 public:
  explicit frmExtCardReader(QWidget* parent = nullptr);
  ~frmExtCardReader() override;

  // Keeps the implementation and takes its WindowTitle as the caption.
  void setCardReaderImpl(QObject* aCardReaderImpl);
  QObject* CardReaderImpl() const { return cardReaderImpl_; }
  // The arguments Init reads the client options from; the process's own
  // (those after the program's name) unless set before.
  void setArguments(const QStringList& arguments) { arguments_ = arguments; }
  // The components the client system builds; those of every program unless set before Init.
  void setClientComponents(std::vector<OrvikClient2::ClientComponentFactory> factories) {
    componentFactories_ = std::move(factories);
  }
  // Once, after the window is shown: makes the client system, connects as
  // the command line asks and sets up the panel. An error is shown and
  // leaves a window that can be closed.
  void Init(bool aUseWinsock, bool aSupportHistory);

  OrvikClient2::clsClientSystem* ClientSystem() const { return clientSystem_.get(); }
  OrvikClient2::clsCommandLine* CommandLine() const { return commandLine_.get(); }
  ctlExtCardReader* pnlReader() const { return pnlReader_; }
  ctlNetworkLabel* lblNetwork() const { return lblNetwork_; }
  QMenu* mnuNetwork() const { return mnuNetwork_; }
  QAction* mnuNetworkConnect() const { return mnuNetworkConnect_; }
  QAction* mnuNetworkDisconnect() const { return mnuNetworkDisconnect_; }
  frmExtCardReaderTm* TerminatingWindow() const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void RunInit(bool useWinsock, bool supportHistory);
  void OnInitialized();
  void OnTerminating();
  void SetMenus(bool connectEnabled, bool disconnectEnabled);
  void FitToPanel();

  std::unique_ptr<OrvikClient2::clsCommandLine> commandLine_;
  std::unique_ptr<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<QObject> cardReaderImpl_;
  QPointer<frmExtCardReaderTm> mTerminateing_;
  std::optional<std::vector<OrvikClient2::ClientComponentFactory>> componentFactories_;
  std::optional<QStringList> arguments_;
  bool initFailed_ = false;
  bool terminated_ = false;

  ctlExtCardReader* pnlReader_;
  ctlNetworkLabel* lblNetwork_;
  QMenu* mnuNetwork_;
  QAction* mnuNetworkConnect_;
  QAction* mnuNetworkDisconnect_;
};

}  // namespace OrvikClientCtrl2
