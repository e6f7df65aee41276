#pragma once

#include <QPointer>
#include <QWidget>
#include <array>

class QLabel;
class QPushButton;

namespace OrvikClient2 {
class clsAutoPrintService;
class clsClientSystem;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class ctlFloatButton;
class ctlResultBoard;

// The five result-board jobs of the automatic print service, one panel each,
// stacked under a row of numbered tab buttons. A button's text is bold
// while its job runs. Closing the window stops no job.
class frmResultBoard : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kPanelCount = 5;

  explicit frmResultBoard(QWidget* parent = nullptr);
  ~frmResultBoard() override;

  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem);

  // The controls, for tests and screenshots.
  ctlResultBoard* Panel(int index) const { return pnlMain_.at(index); }
  ctlFloatButton* PanelButton(int index) const { return cmdPanel_.at(index); }
  QPushButton* CloseButton() const { return cmdClose_; }
  void SelectPanel(int index);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void RefreshPanelButtons();
  // The window's size and its close button follow the largest panel.
  void FitToPanels();

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsAutoPrintService> autoPrint_;
  std::array<ctlResultBoard*, kPanelCount> pnlMain_{};
  std::array<ctlFloatButton*, kPanelCount> cmdPanel_{};
  QLabel* lblWait_;
  QPushButton* cmdClose_;
};

}  // namespace OrvikClientCtrl2
