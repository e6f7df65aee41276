#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace OrvikClient2 {
class clsClientSystem;
}

namespace OrvikClientCtrl2 {
class ctlStyleCombo;
class ctlStyleSelect;
}  // namespace OrvikClientCtrl2

namespace OrvikForkRelay2 {

class clsForkRelayAutoPrint;
class clsForkRelaySystem;
class ctlForkRelayClassCheck;

// The settings of the automatic stage result printing: the switch, the
// print style with its options, the classes, the rank limit and the sheets.
// It holds no setting: every edit goes to the service at once, and the
// window shows the service again whenever it starts or stops.
class frmForkRelayStageAutoPrint : public QWidget {
  Q_OBJECT

 public:
  explicit frmForkRelayStageAutoPrint(QWidget* parent = nullptr);
  ~frmForkRelayStageAutoPrint() override;

  void DataSet(clsForkRelaySystem* system);

  // The controls, for tests and screenshots.
  QWidget* MainPanel() const { return picMain_; }
  QCheckBox* MasterSwitch() const { return chkMasterSwitch_; }
  QCheckBox* SelectClassCheck() const { return chkSelectClass_; }
  ctlForkRelayClassCheck* ClassList() const { return lstClass_; }
  QCheckBox* NarrowRankCheck() const { return chkNarrowRank_; }
  QLineEdit* RankBox() const { return txtRank_; }
  QLineEdit* NumberBox() const { return txtNumber_; }
  OrvikClientCtrl2::ctlStyleCombo* StyleCombo() const { return cboStyle_; }
  OrvikClientCtrl2::ctlStyleSelect* StylePanel() const { return pnlStyle_; }

 private:
  void ShowServiceSettings();
  // Runs a control handler; nothing while the window shows the service.
  void Edited(const char* routine, const std::function<void()>& handler);
  void LayOut();

  QPointer<clsForkRelaySystem> system_;
  QPointer<OrvikClient2::clsClientSystem> mClientSystem;
  QPointer<clsForkRelayAutoPrint> mAutoPrintService;
  bool updating_ = false;

  QWidget* picMain_;
  QCheckBox* chkMasterSwitch_;
  QCheckBox* chkSelectClass_;
  ctlForkRelayClassCheck* lstClass_;
  QCheckBox* chkNarrowRank_;
  QLabel* lblIndividualRankPre_;
  QLineEdit* txtRank_;
  QLabel* lblIndividualRankPost_;
  QLabel* lblIndividualNumber_;
  QLineEdit* txtNumber_;
  QLabel* lblIndividualSheets_;
  QLabel* lblIndividualStyle_;
  OrvikClientCtrl2::ctlStyleCombo* cboStyle_;
  OrvikClientCtrl2::ctlStyleSelect* pnlStyle_;
};

}  // namespace OrvikForkRelay2
