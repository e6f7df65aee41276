#pragma once

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;

namespace OrvikClient2 {
class clsClientSystem;
class clsEmitReadingService;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// The Emit reading service's quiet modes for this process: no questions
// while reading and no result sounds. The result output to a PDA or another
// port is shown as the desk has always had it but switches nothing yet, so
// those boxes are disabled and store nothing.
class frmEmitOtherSetting : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kHighestOutputPort = 255;

  explicit frmEmitOtherSetting(QWidget* parent = nullptr);

  void DataSet(OrvikClient2::clsClientSystem* ClientSystemObject);

  QCheckBox* NoDialogBox() const { return chkNoDialog_; }
  QCheckBox* NoSoundBox() const { return chkNoSound_; }
  QComboBox* PortList() const { return cboComPort_; }
  QPushButton* OkButton() const { return cmdOK_; }
  QPushButton* CancelButton() const { return cmdCancel_; }

 private:
  void Apply();

  QPointer<OrvikClient2::clsEmitReadingService> service_;
  QCheckBox* chkPdaResult_;
  QRadioButton* optOutputCom_;
  QComboBox* cboComPort_;
  QRadioButton* optOutputLan_;
  QCheckBox* chkNoDialog_;
  QCheckBox* chkNoSound_;
  QCheckBox* chkAutoCreate_;
  QPushButton* cmdOK_;
  QPushButton* cmdCancel_;
};

}  // namespace OrvikClientCtrl2
