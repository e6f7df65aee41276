#pragma once

#include <QDialog>
#include <QPointer>
#include <array>

#include "controls/resultviews/ReportViewSettings.h"

class QCheckBox;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace OrvikClient2 {
class clsClientSystem;
class clsDataSystem;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class frmReportFilterAdd;

// The filter window of a report view: report everything or only what the
// conditions select, the conditions with Add, Edit and Delete, and which
// details a line shows. It works on copies of the view's conditions, so
// nothing it or its condition dialog does reaches the view before OK, which
// hands the view the window's settings.
class frmReportFilter : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kDetailCount = 9;

  explicit frmReportFilter(QWidget* parent = nullptr);

  void DataSet(OrvikClient2::clsClientSystem* ClientSystemObject,
               const ReportViewSettings& settings);

  QRadioButton* AllShowOption(int index) const { return optAllShowMode_[index]; }
  QListWidget* FilterList() const { return lstFilter_; }
  QCheckBox* DetailBox(int index) const { return details_[index]; }
  QPushButton* AddButton() const { return cmdAdd_; }
  QPushButton* EditButton() const { return cmdEdit_; }
  QPushButton* DeleteButton() const { return cmdDelete_; }
  QPushButton* OkButton() const { return cmdOK_; }
  QPushButton* CancelButton() const { return cmdCancel_; }
  // The condition dialog opened last.
  frmReportFilterAdd* FormAdd() const;

  // The line of a condition: its class, relay class and point names.
  static QString ConditionText(const OrvikClient2::clsDataSystem* dataSystem,
                               const clsReportFilterItem& condition);

 signals:
  void Selected(const OrvikClientCtrl2::ReportViewSettings& settings);

 private:
  void RefreshFilterList();
  void ShowEditButtons();
  void OpenCondition(std::shared_ptr<clsReportFilterItem> condition);
  void OnAdd();
  void OnEdit();
  void OnDelete();
  void OnOk();
  void OnConditionSelected(const std::shared_ptr<clsReportFilterItem>& condition, bool newItem);

  QPointer<OrvikClient2::clsClientSystem> mClientSystem;
  ReportViewSettings::Conditions conditions_;
  QPointer<frmReportFilterAdd> mFormAdd;
  std::array<QRadioButton*, 2> optAllShowMode_{};
  QListWidget* lstFilter_;
  QPushButton* cmdAdd_;
  QPushButton* cmdEdit_;
  QPushButton* cmdDelete_;
  std::array<QCheckBox*, kDetailCount> details_{};
  QPushButton* cmdOK_;
  QPushButton* cmdCancel_;
};

}  // namespace OrvikClientCtrl2
