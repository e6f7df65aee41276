#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <memory>

#include "controls/edit/frmGroupMemberEdit.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace OrvikClient2 {
class clsManagerRunner;
class clsManagerClass;
}  // namespace OrvikClient2
namespace OrvikEventManager2 {

class clsSingleEventManager;

// Edits or deletes one entry of the document. The start number is shown and
// never changed: an edit takes the entry out under its number and puts it
// back under the same number, at the end of the runner table and into its
// new class's list. Nothing reaches the entry before OK; each refusal on the
// way leaves the window open as typed. Modeless, one per start number; Enter
// presses OK and Esc cancels.
class frmEditEntry : public QDialog {
  Q_OBJECT

 public:
  using RunnerPointer = std::shared_ptr<OrvikClient2::clsManagerRunner>;
  // The boxes of txtData, by the entry member they show.
  enum Box {
    kName1, kName2, kClub1, kClub2, kCountry1, kCountry2, kAge, kCardNumber,
    kCardMemo, kPhone, kCompetitorId, kMemo, kMultiDayEntryId, kBoxCount
  };

  explicit frmEditEntry(QWidget* parent = nullptr);
  ~frmEditEntry() override;

  Q_INVOKABLE void DataSet(OrvikEventManager2::clsSingleEventManager* aSingleEventManager,
                           std::shared_ptr<OrvikClient2::clsManagerRunner> aManagerRunner);
  Q_INVOKABLE std::shared_ptr<OrvikClient2::clsManagerRunner> ManagerRunner() const { return runner_; }
  QStringList GroupMemberList() const { return groupMembers_; }

  // OK as the button runs it: stores (edit) or removes (delete) and closes,
  // or stops where a check or a question says so.
  void Confirm();
  void OpenGroupMemberEditor();

  QLabel* StartNumberLabel() const { return lblStartNumber_; }
  QComboBox* ClassBox() const { return cboClass_; }
  QComboBox* CourseBox() const { return cboCourse_; }
  QRadioButton* CourseOption(int index) const { return optCourse_[index]; }
  QLineEdit* StartTimeBox() const { return txtStartTime_; }
  QLineEdit* DataBox(int box) const { return txtData_[box]; }
  QRadioButton* SexOption(int index) const { return optSex_[index]; }
  QCheckBox* NotCompeteBox() const { return chkNotCompete_; }
  QPushButton* GroupMemberButton() const { return cmdGroupMember_; }
  QRadioButton* EditOption() const { return optEdit_; }
  QRadioButton* DeleteOption() const { return optDelete_; }
  QWidget* EditPanel() const { return picEdit_; }
  QPushButton* OkButton() const { return cmdOK_; }
  QPushButton* CancelButton() const { return cmdCancel_; }
  OrvikClientCtrl2::frmGroupMemberEdit* MemberEditForm() const { return mMemberEditForm_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void BuildControls();
  void SetCaptions();
  void ConnectHandlers();
  bool CheckClass();
  bool CheckCourse();
  void OnCourseOption(int index);
  void OnModeOption();
  void NormaliseStartTime();
  void OnMembersSelected(const QString& runnerName, const QStringList& memberList);
  bool ConfirmEdit();
  void ConfirmDelete();
  // OK and Cancel question with the window's title; true for OK.
  bool AskOk(const char* textKey, int defaultButton) const;
  OrvikClient2::clsManagerClass* FindClass(const QString& name) const;
  void RefuseIn(QWidget* box);
  void Run(const char* handler, const std::function<void()>& work);

  QPointer<clsSingleEventManager> document_;
  RunnerPointer runner_;
  QStringList groupMembers_;
  // The class the course box was last filled for: while the specified-course
  // option is chosen, checking that class again keeps the chosen course.
  QString checkedClass_;
  QPointer<OrvikClientCtrl2::frmGroupMemberEdit> mMemberEditForm_;
  bool refreshing_ = false;
  bool centred_ = false;

  QLabel* lblStartNumberCaption_;
  QLabel* lblStartNumber_;
  QRadioButton* optEdit_;
  QRadioButton* optDelete_;
  QWidget* picEdit_;
  QComboBox* cboClass_;
  QComboBox* cboCourse_;
  QRadioButton* optCourse_[2];
  QLineEdit* txtStartTime_;
  QLineEdit* txtData_[kBoxCount];
  QRadioButton* optSex_[3];
  QCheckBox* chkNotCompete_;
  QPushButton* cmdGroupMember_;
  QPushButton* cmdOK_;
  QPushButton* cmdCancel_;
  QList<QLabel*> captions_;
};

}  // namespace OrvikEventManager2
