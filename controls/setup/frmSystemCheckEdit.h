#pragma once

#include <QPointer>
#include <array>

#include "client/services/OrvikSystemCheckTypes.h"
#include "controls/edit/frmLockedEditWindow.h"

class QCheckBox;
class QLabel;

namespace OrvikClient2 {
class clsConditionData;
}

namespace OrvikClientCtrl2 {

// Which functions the system check watches, for the whole event: edited
// under the network-wide lock "SYSTEM_CHECK", so one computer at a time
// changes them; OK sends a record for each box that differs from the data.
class frmSystemCheckEdit : public frmLockedEditWindow {
  Q_OBJECT

 public:
  explicit frmSystemCheckEdit(QWidget* parent = nullptr);

  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem);

  QCheckBox* FunctionCheck(int index) const { return chkFunction_[static_cast<size_t>(index)]; }
  QLabel* MessageLabel() const { return lblMessage_; }

 protected:
  bool FindObject(OrvikClient2::clsClientSystem& clientSystem, const QString& objectId) override;
  void FillFields() override;
  void ClearFields() override;
  QWidget* FirstInput() const override;
  clsLockedEdit::Writer OkWriter() override;

 private:
  QPointer<OrvikClient2::clsConditionData> conditionData_;

  QWidget* picDetail_;
  QLabel* lblMessage_;
  std::array<QCheckBox*, OrvikClient2::kCheckingFunctionCount> chkFunction_{};
};

}  // namespace OrvikClientCtrl2
