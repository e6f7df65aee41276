#pragma once

#include <QHash>
#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace OrvikClient2 {
class clsManagerClass;
}

namespace OrvikEventManager2 {

class EditBoxWatcher;
class YesNoOptions;
class clsSingleEventManager;

// The score class edit dialog: name, prize count, finish closing hour and
// file name of one class, with its score rules (competition time, late
// penalty, maximum time, lift-up start and punching-finish codes). A
// refused box beeps and keeps the focus; OK writes nothing until the name
// checks pass, re-keys a renamed class and its score record at the class's
// place, makes the class a score class and tells the document.
class frmManagerScClassEdit : public QWidget {
  Q_OBJECT

 public:
  // The boxes by their index in the design.
  enum Box {
    kName = 0, kCompetitionTime = 1, kFinishCodes = 2, kMaximumTime = 3, kFinishLimit = 4,
    kPrizeCount = 5, kFileName = 7, kBoxCount = 8
  };

  explicit frmManagerScClassEdit(QWidget* parent = nullptr);
  ~frmManagerScClassEdit() override;

  void DataSet(clsSingleEventManager* aSingleEventManager,
               std::shared_ptr<OrvikClient2::clsManagerClass> aClassData);

  // nullptr for the unused index 6.
  QLineEdit* DataBox(int index) const { return txtData_[index]; }
  QLineEdit* SecondBox() const { return txtSecond_; }
  QLineEdit* PointBox() const { return txtPoint_; }
  YesNoOptions* StartOptions() const { return optStart_; }
  QPushButton* OkButton() const { return cmdOK_; }
  QPushButton* CancelButton() const { return cmdCancel_; }
  QWidget* EditPanel() const { return pnlEdit_; }

  // The box's check when it is left: rewrites an accepted text in its
  // shown form, or beeps and keeps the focus there.
  bool CheckBox(QLineEdit* box);
  // OK: checks, writes and closes; false (with the beep) when refused.
  bool Confirm();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  std::optional<QString> Accepted(const QLineEdit* box) const;
  bool Refuse(QWidget* focus);
  void ReleaseDocument();

  QPointer<clsSingleEventManager> document_;
  std::shared_ptr<OrvikClient2::clsManagerClass> record_;
  bool loading_ = false;
  // What DataSet put into each box.
  QHash<const QLineEdit*, QString> filledTexts_;

  QLabel* lblWait_;
  QWidget* pnlEdit_;
  std::array<QLineEdit*, kBoxCount> txtData_{};
  QLineEdit* txtSecond_;
  QLineEdit* txtPoint_;
  YesNoOptions* optStart_;
  QPushButton* cmdOK_;
  QPushButton* cmdCancel_;
  EditBoxWatcher* watcher_;
};

}  // namespace OrvikEventManager2
