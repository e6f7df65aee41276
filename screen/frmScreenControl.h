#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>

class QAction;
class QComboBox;

namespace OrvikClient2 {
class clsClientSystem;
class clsCommandLine;
}  // namespace OrvikClient2
namespace OrvikClientCtrl2 {
class ctlNetworkLabel;
}

namespace OrvikScreen2 {

class clsScreenControlReply;
class ctlScreenMode;

// The screen controller: lists the screens of the event network by computer
// name and hands the chosen one's node address to the mode editor. It never
// connects again by itself; the operator uses the Network menu.
class frmScreenControl : public QMainWindow {
  Q_OBJECT

 public:
  // The options among the program's arguments ("/a:", "/n") decide how the
  // first connection is made.
  explicit frmScreenControl(const QStringList& arguments, QWidget* parent = nullptr);
  ~frmScreenControl() override;

  // Once, right after the window is first shown; the start-up passes an empty text.
  void Init(const QString& text);

  OrvikClient2::clsClientSystem* ClientSystem() const { return clientSystem_; }
  clsScreenControlReply* ControlReply() const { return controlReply_; }
  QString ChosenNodeAddress() const { return chosenNodeAddress_; }
  // The node address of each row of the screen list, in row order.
  QStringList NodeAddresses() const { return nodeAddresses_; }

  QAction* mnuNetworkConnect;
  QAction* mnuNetworkDisconnect;
  QWidget* picMain;
  QComboBox* cboScreen;
  ctlScreenMode* pnlMode;
  OrvikClientCtrl2::ctlNetworkLabel* lblNetwork;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void OnInitialized();
  void ShowDisconnected();
  void RefreshScreenList();
  void ChooseScreen();

  QStringList arguments_;
  OrvikClient2::clsClientSystem* clientSystem_ = nullptr;
  OrvikClient2::clsCommandLine* commandLineReader_ = nullptr;
  clsScreenControlReply* controlReply_ = nullptr;
  QString chosenNodeAddress_;
  QStringList nodeAddresses_;
};

}  // namespace OrvikScreen2
