#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>

#include "client/base/OrvikDataEventTypes.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace OrvikClient2 {
class clsAutoPrintService;
class clsClientSystem;
class clsStyleItem;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class ctlStyleCombo;
class ctlStyleSelect;

// The one design of the windows that set up and switch on one kind of the
// automatic print service's runner printouts (personal results, penalty
// checks). The window holds no setting: it shows the service's state, writes
// every edit to the service at once and follows the service's start and stop
// events, so closing it leaves the service running.
class AutoPrintReportWindow : public QWidget {
  Q_OBJECT

 public:
  ~AutoPrintReportWindow() override;

  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem);

  // The controls, for tests and screenshots.
  QWidget* MainPanel() const { return picMain_; }
  QLabel* ModeLabel() const { return lblMode_; }
  QPushButton* ModeButton() const { return cmdMode_; }
  ctlStyleCombo* StyleCombo() const { return cboStyle_; }
  ctlStyleSelect* StylePanel() const { return pnlStyle_; }
  QLineEdit* NumberBox() const { return txtNumber_; }
  QCheckBox* ComputerCheck() const { return chkComputer_; }
  QComboBox* ComputerCombo() const { return cboComputer_; }
  // Card read (0) and finish (1); none in a window without a trigger.
  QRadioButton* TimingOption(int index) const { return optTiming_.at(index); }
  QPushButton* CloseButton() const { return cmdClose_; }

 protected:
  using Service = OrvikClient2::clsAutoPrintService;
  // One kind of printout: its words, style type and the service's members.
  struct Kind {
    const char* titleKey;
    const char* styleType;
    bool (Service::*startFlag)() const;
    void (Service::*setStartFlag)(bool);
    OrvikClient2::clsStyleItem* (Service::*style)() const;
    void (Service::*setStyle)(const OrvikClient2::clsStyleItem*);
    int (Service::*paperNumber)() const;
    void (Service::*setPaperNumber)(int);
    QString (Service::*computerName)() const;
    void (Service::*setComputerName)(const QString&);
    void (Service::*started)();
    void (Service::*stopped)();
    // The trigger; none for a kind that has no choice of it.
    OrvikClient2::OrvikDataEventType (Service::*catchEvent)() const = nullptr;
    void (Service::*setCatchEvent)(OrvikClient2::OrvikDataEventType) = nullptr;
  };
  AutoPrintReportWindow(const Kind& kind, QWidget* parent);

 private:
  bool HasTrigger() const { return kind_.catchEvent != nullptr; }
  void RefreshWindow();

  // Runs a handler of an edit; nothing while the window refreshes.
  void Edited(const char* routine, const std::function<void()>& handler);
  void FillComputerList();
  void TakeStyleOfPanel();
  void StoreComputerNames();
  void LayOut();

  const Kind kind_;
  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsAutoPrintService> service_;
  bool loading_ = false;

  QPushButton* cmdClose_;
  QWidget* picMain_;
  QLabel* lblMode_;
  QPushButton* cmdMode_;
  QLabel* lblStyle_;
  ctlStyleCombo* cboStyle_;
  ctlStyleSelect* pnlStyle_;
  QLabel* lblNumber_;
  QLineEdit* txtNumber_;
  QLabel* lblSheets_;
  QCheckBox* chkComputer_;
  QComboBox* cboComputer_;
  QLabel* lblTiming_ = nullptr;
  std::array<QRadioButton*, 2> optTiming_{};
};

}  // namespace OrvikClientCtrl2
