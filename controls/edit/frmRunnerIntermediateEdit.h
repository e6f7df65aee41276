#pragma once

#include <QString>

#include "controls/edit/EditedRunner.h"
#include "controls/edit/frmLockedEditWindow.h"

class QLabel;
class QLineEdit;

namespace OrvikClient2 {
class clsInterPointData;
}

namespace OrvikClientCtrl2 {

// A competitor's time at one intermediate point corrected or cleared under
// the competitor's lock (the point is not locked). An emptied box clears
// the time; a text that is no time is refused.
class frmRunnerIntermediateEdit : public frmLockedEditWindow {
  Q_OBJECT

 public:
  explicit frmRunnerIntermediateEdit(QWidget* parent = nullptr);

  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem,
                           const QString& runnerObjectId, const QString& pointObjectId);

  QLineEdit* TimeBox() const { return txtData_; }
  QLabel* NameLabel() const { return lblRunnerName1_; }
  QLabel* PointLabel() const { return lblInterPoint_; }

 protected:
  bool FindObject(OrvikClient2::clsClientSystem& clientSystem, const QString& objectId) override;
  void FillFields() override;
  void ClearFields() override;
  QWidget* FirstInput() const override;
  bool ReadyToWrite() override;
  clsLockedEdit::Writer OkWriter() override;

 private:
  const OrvikClient2::clsInterPointData* Point() const;

  EditedRunner runner_;
  QString pointId_;
  double newTime_ = 0.0;

  QLabel* lblRunnerName1_;
  QLabel* lblInterPoint_;
  QLineEdit* txtData_;
};

}  // namespace OrvikClientCtrl2
