#pragma once

#include <QDialog>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace GridExtras {
class PrinterSetting;
}
namespace Telvane2 {
class clsPrintBook;
class clsTelvane2;
class frmProgressBar;
}  // namespace Telvane2

namespace TelvanePrint {

class ctlClassList;

// The print dialog: what to print (three analysis tables, the result list,
// seven charts), which classes, the printer and its settings, and a page
// break after each class. The job fills one print book class by class, one
// class a queued step so the window stays responsive, and prints it or hands
// it to the preview. While a job runs its buttons and its close are refused.
class frmPrint : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kContentCount = 11;

  explicit frmPrint(std::shared_ptr<Telvane2::clsTelvane2> root, QWidget* parent = nullptr);
  ~frmPrint() override;

  // Selects content `type` and every class.
  void Init(int type);
  void ExecutePrintJob(bool isPreview);
  bool IsJobRunning() const { return job_ != nullptr; }

  QComboBox* ContentList() const { return cboType_; }
  GridExtras::PrinterSetting* Setting() const { return prtSetting_; }
  ctlClassList* ClassList() const { return ctlClassList1_.get(); }
  QCheckBox* EachClassBox() const { return chkEachClass_; }
  Telvane2::frmProgressBar* ProgressWindow() const { return progress_; }

 signals:
  // The percent of the selected classes done, after each entry of the list.
  void Progress(int percent);
  // The job is over: printed, handed to the preview, stopped by an error or
  // refused for want of a class.
  void JobFinished();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  struct Job;

  void ContentChanged();
  void RunNextEntry();
  void PrintEntry(int index);
  void PrintChart(int index, int content);
  void FinishJob();
  void AbortJob(const QString& description);
  void SetButtonsEnabled(bool enabled);

  std::shared_ptr<Telvane2::clsTelvane2> root_;
  QLabel* lblType_;
  QComboBox* cboType_;
  GridExtras::PrinterSetting* prtSetting_;
  QLabel* lblClass_;
  std::shared_ptr<ctlClassList> ctlClassList1_;
  QCheckBox* chkEachClass_;
  QPushButton* cmdPreview_;
  QPushButton* cmdOK_;
  QPushButton* cmdCancel_;
  Telvane2::frmProgressBar* progress_ = nullptr;
  std::unique_ptr<Job> job_;
};

}  // namespace TelvanePrint
