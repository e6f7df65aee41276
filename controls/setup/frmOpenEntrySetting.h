#pragma once

#include <QDialog>
#include <QPointer>
#include <array>

class QCheckBox;
class QPushButton;

namespace OrvikClient2 {
class clsClientSystem;
}

namespace OrvikClientCtrl2 {

// Chooses which optional fields the open-entry desk asks for besides the
// first runner name. The choice is the direct-entry field list of this
// computer: "V1" and the token of each field asked for, comma-separated;
// OK stores it, upon which the desk lays itself out again. OK is offered
// only while the node is connected, since the list travels as this
// computer's personal data.
class frmOpenEntrySetting : public QDialog {
  Q_OBJECT

 public:
  // The optional fields in the order their tokens are written.
  enum Field { kRunnerName2, kClubName1, kClubName2, kAge, kSex, kCompetitorId, kFieldCount };

  explicit frmOpenEntrySetting(QWidget* parent = nullptr);

  void DataSet(OrvikClient2::clsClientSystem* clientSystem);

  QCheckBox* RunnerName1Box() const { return chkRunnerName1_; }
  QCheckBox* FieldBox(Field field) const { return fieldBoxes_[field]; }
  QPushButton* OkButton() const { return cmdOK_; }
  QPushButton* CancelButton() const { return cmdCancel_; }

 private:
  void OnOk();
  void ShowNetworkStatus();

  QPointer<OrvikClient2::clsClientSystem> mClientSystem;
  QCheckBox* chkRunnerName1_;
  std::array<QCheckBox*, kFieldCount> fieldBoxes_{};
  QPushButton* cmdOK_;
  QPushButton* cmdCancel_;
};

}  // namespace OrvikClientCtrl2
