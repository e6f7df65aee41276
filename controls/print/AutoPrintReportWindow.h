#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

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

// What the automatic printing window reads and writes of one kind of
// printout in the service that prints it.
class AutoPrintReportSettings {
 public:
  virtual ~AutoPrintReportSettings() = default;
  // Takes the service from the client system; its start and stop events
  // then call `changed` in `receiver`'s thread. False when it has none.
  virtual bool Bind(OrvikClient2::clsClientSystem& clientSystem, QObject* receiver,
                    const std::function<void()>& changed) = 0;
  virtual bool Bound() const = 0;
  virtual bool StartFlag() const = 0;
  virtual void SetStartFlag(bool value) = 0;
  virtual OrvikClient2::clsStyleItem* Style() const = 0;
  virtual void SetStyle(const OrvikClient2::clsStyleItem* style) = 0;
  virtual int PaperNumber() const = 0;
  virtual void SetPaperNumber(int value) = 0;
  virtual QString ComputerName() const = 0;
  virtual void SetComputerName(const QString& value) = 0;
  // Whether the kind offers a choice between the card read and the finish.
  virtual bool HasTrigger() const = 0;
  virtual bool TriggerByCardRead() const = 0;
  virtual void SetTriggerByCardRead(bool value) = 0;
};

// The one design of the windows that set up and switch on one kind of
// automatic runner printouts (personal results, penalty checks, score
// results). The window holds no setting: it shows the service's state, writes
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
  // The words and styles of a kind of printout of a service of its own.
  struct Words {
    const char* titleKey;
    const char* styleLabelKey;
    const char* targetType;
    const char* styleType;
  };
  AutoPrintReportWindow(const Words& words, std::unique_ptr<AutoPrintReportSettings> settings,
                        QWidget* parent);

 private:
  // The settings of a kind of the automatic print service.
  class KindSettings;

  bool HasTrigger() const { return settings_->HasTrigger(); }
  void RefreshWindow();

  // Runs a handler of an edit; nothing while the window refreshes.
  void Edited(const char* routine, const std::function<void()>& handler);
  void FillComputerList();
  void TakeStyleOfPanel();
  void StoreComputerNames();
  void LayOut();

  const Words words_;
  const std::unique_ptr<AutoPrintReportSettings> settings_;
  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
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
