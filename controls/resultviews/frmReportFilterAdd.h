#pragma once

#include <QDialog>
#include <QPointer>
#include <array>
#include <memory>

class QRadioButton;
class QPushButton;
class QLabel;

namespace OrvikClient2 {
class clsClientSystem;
}

namespace OrvikClientCtrl2 {

class clsReportFilterItem;
class ctlClassCheckList;
class ctlInterPointCheckList;
class ctlRelayClassCheckList;

// The condition dialog of a report filter: the classes, relay classes and
// points (the finish included) one condition covers, and the colour of its
// lines, one of twelve. OK refuses a condition without a class or relay
// class, or without a point; else it writes the ticks and the colour into
// the condition it was given (or a new one) and reports it.
class frmReportFilterAdd : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kColorCount = 12;
  // The palette as RGB colour values (red + 256 x green + 65536 x blue).
  static const std::array<int32_t, kColorCount>& Palette();

  explicit frmReportFilterAdd(QWidget* parent = nullptr);

  // `FilterCondition`: the condition to edit, or nullptr for a new one.
  void DataSet(OrvikClient2::clsClientSystem* ClientSystemObject,
               std::shared_ptr<clsReportFilterItem> FilterCondition);

  ctlClassCheckList* ClassList() const { return lstClass_; }
  ctlRelayClassCheckList* RelayClassList() const { return lstRelayClass_; }
  ctlInterPointCheckList* PointList() const { return lstInterPoint_; }
  QRadioButton* ColorOption(int index) const { return optColor_[index]; }
  QPushButton* OkButton() const { return cmdOK_; }
  QPushButton* CancelButton() const { return cmdCancel_; }

 signals:
  void Selected(std::shared_ptr<OrvikClientCtrl2::clsReportFilterItem> FilterCondition,
                bool NewItem);

 private:
  void OnOk();

  QPointer<OrvikClient2::clsClientSystem> mClientSystem;
  std::shared_ptr<clsReportFilterItem> condition_;
  bool newItem_ = false;
  ctlClassCheckList* lstClass_;
  ctlRelayClassCheckList* lstRelayClass_;
  ctlInterPointCheckList* lstInterPoint_;
  std::array<QLabel*, kColorCount> picColor_{};
  std::array<QRadioButton*, kColorCount> optColor_{};
  QPushButton* cmdOK_;
  QPushButton* cmdCancel_;
};

}  // namespace OrvikClientCtrl2
