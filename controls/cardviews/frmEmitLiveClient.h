#pragma once

#include <QPointer>
#include <QWidget>
#include <array>

class QAction;
class QMenuBar;

namespace OrvikClient2 {
class clsClientSystem;
class clsEmitLiveService;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class ctlEmitLiveClient;
class ctlFloatButton;

// The live punch client's window: five tabs over the panels of the service's
// five slots, one panel shown at a time. A tab's caption is bold while its
// slot is connected, so the operator sees every link at a glance.
class frmEmitLiveClient : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kSlotCount = 5;

  explicit frmEmitLiveClient(QWidget* parent = nullptr);

  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem);

  ctlFloatButton* Tab(int index) const { return cmdPanel_[index]; }
  ctlEmitLiveClient* Panel(int index) const { return pnlMain_[index]; }
  QAction* ClearOnlineAction() const { return mnuClearOnline_; }
  // Shows slot `index`'s panel; the tab of a click.
  void SelectTab(int index);

 private:
  bool IsSlotConnected(int index) const;
  bool IsTabSelected(int index) const;
  void RestyleTabsByConnection();
  void OpenClearOnlineData();

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsEmitLiveService> emitLiveService_;

  QMenuBar* menuBar_;
  QAction* mnuClearOnline_;
  QWidget* picClient_;
  std::array<ctlFloatButton*, kSlotCount> cmdPanel_{};
  std::array<ctlEmitLiveClient*, kSlotCount> pnlMain_{};
};

}  // namespace OrvikClientCtrl2
