#pragma once

#include <QDialog>
#include <QPointer>
#include <array>

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;

namespace OrvikClient2 {
class clsClientSystem;
class clsPersonalData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// Chooses which of the two name fields this computer shows by default: of
// runners, relay teams, clubs and countries. The choices are this
// computer's personal items, so they reach every node; the main and relay
// data follow them once the personal data channel delivers them. Offered
// only while the node is connected; a disconnection closes the window.
class frmPersonalEdit : public QDialog {
  Q_OBJECT

 public:
  enum Choice { kRunnerName, kClubName, kCountryName, kTeamName, kChoiceCount };

  explicit frmPersonalEdit(QWidget* parent = nullptr);

  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem);

  QLabel* WaitLabel() const { return lblWait_; }
  QWidget* EditPanel() const { return picEdit_; }
  // Index 0 the first name field, 1 the second.
  QRadioButton* Option(Choice choice, int index) const { return options_[choice][index]; }
  QPushButton* OkButton() const { return cmdOK_; }
  QPushButton* CancelButton() const { return cmdCancel_; }

 private:
  void OnOk();
  void OnCancel();
  // "2" for the second name field, else "1".
  QString ChosenValue(Choice choice) const;

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsPersonalData> personalData_;

  QLabel* lblWait_;
  QWidget* picEdit_;
  std::array<std::array<QRadioButton*, 2>, kChoiceCount> options_{};
  QPushButton* cmdOK_ = nullptr;
  QPushButton* cmdCancel_ = nullptr;
};

}  // namespace OrvikClientCtrl2
