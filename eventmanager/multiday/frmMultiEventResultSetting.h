#pragma once

#include <QDialog>
#include <QPointer>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace OrvikClientCtrl2 {
class ctlStyleCombo;
}

namespace OrvikEventManager2 {

class clsMultiDayManager;

// How the series' totals are computed: total time, race points of a
// calculation style, or score points, over all stages or a number of best
// ones. It edits the manager's method object only on OK, which also has the
// manager rewrite the definition file.
class frmMultiEventResultSetting : public QDialog {
  Q_OBJECT

 public:
  explicit frmMultiEventResultSetting(QWidget* parent = nullptr);

  void DataSet(clsMultiDayManager* aMultiDayManager);

  QRadioButton* TypeOption(int index) const { return optType_[index]; }
  QRadioButton* TargetOption(int index) const { return optTarget_[index]; }
  OrvikClientCtrl2::ctlStyleCombo* StyleCombo() const { return cboStyle_; }
  QLineEdit* RaceBox() const { return txtRace_; }
  QPushButton* OkButton() const { return cmdOK_; }
  QPushButton* CancelButton() const { return cmdCancel_; }

  // The best-stages count of a typed text: the number at its start, halves
  // to even; 0 for none or one not above 0; nothing when it is beyond the
  // 32-bit range.
  static std::optional<int> RaceCountOf(const QString& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Store();
  // Beeps and keeps the focus in the box when its count cannot be stored.
  bool CheckRaceBox();

  QPointer<clsMultiDayManager> mMultiDayManager_;
  QLabel* Label1_;
  QRadioButton* optType_[3];
  OrvikClientCtrl2::ctlStyleCombo* cboStyle_;
  QLabel* Label2_;
  QRadioButton* optTarget_[2];
  QLineEdit* txtRace_;
  QLabel* Label3_;
  QLabel* Label4_;
  QPushButton* cmdOK_;
  QPushButton* cmdCancel_;
};

}  // namespace OrvikEventManager2
