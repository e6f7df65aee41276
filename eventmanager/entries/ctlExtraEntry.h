#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "controls/setup/clsOpenEntrySuggestions.h"
#include "eventmanager/entries/ExtraEntrySettings.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace OrvikClient2 {
class clsLocalNameData;
class clsManagerRunner;
}  // namespace OrvikClient2
namespace OrvikClientCtrl2 {
class ModelGrid;
class ModelGridTable;
class frmCompetitorIdList;
class frmGroupMemberEdit;
}  // namespace OrvikClientCtrl2

namespace OrvikEventManager2 {

class clsSingleEventManager;

// The form on which desk staff type one late entry of the open event. It
// shows the fields the per-user settings ask for, completes names, clubs and
// card numbers from this computer's name database while they are typed,
// lists the chosen class's start list with its free slots, checks the entry
// at OK and appends it to the document. The host hands over each start
// number and hides the form again on Entered or Canceled.
class ctlExtraEntry : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kDesignWidth = 11280;
  static constexpr int kDesignHeight = 6375;
  using Lists = OrvikClientCtrl2::clsOpenEntrySuggestions::List;

  explicit ctlExtraEntry(QWidget* parent = nullptr);
  ~ctlExtraEntry() override;

  // Binds the form to the event (class and course lists filled once) and
  // lays out its fields; `host` owns the windows the form opens.
  void DataSet(clsSingleEventManager* aSingleEventManager, QWidget* host);
  // Reads the settings again and shows, hides, empties and places the fields.
  void RefreshEntryFields();
  // Starts a new entry under that number with empty fields.
  void SetStartNumber(qint32 startNumber);
  qint32 StartNumber() const { return startNumber_; }

  // The commands as the buttons run them.
  void Ok();
  void OpenGroupMembers();
  void OpenCompetitorList();

  const ExtraEntrySettings& Settings() const { return settings_; }
  const QStringList& GroupMembers() const { return groupMembers_; }
  QComboBox* ClassBox() const { return cboClass_; }
  QComboBox* CourseBox() const { return cboCourse_; }
  QRadioButton* CourseOption(int index) const { return optCourse_[index]; }
  QLineEdit* StartTimeBox() const { return txtStartTime_; }
  QLineEdit* CompetitorIdBox() const { return txtCompetitorId_; }
  QPushButton* CompetitorListButton() const { return cmdCompetitorList_; }
  QLineEdit* CardNumberBox() const { return txtCardNumber_; }
  QListWidget* CardNumberList() const { return lstCardNumber_; }
  // The runner name 1 and 2 and club name 1 and 2 boxes and their lists.
  QLineEdit* NameBox(Lists field) const { return txtName_[field]; }
  QListWidget* NameList(Lists field) const { return lstName_[field]; }
  QLabel* NameLabel(Lists field) const { return lblName_[field]; }
  QLineEdit* EntryIdBox() const { return txtEntryId_; }
  QLineEdit* AgeBox() const { return txtAge_; }
  QRadioButton* SexOption(int index) const { return optSex_[index]; }
  QCheckBox* NotCompeteCheck() const { return chkNotCompete_; }
  QPushButton* GroupMemberButton() const { return cmdGroupMember_; }
  QPushButton* OkButton() const { return cmdOK_; }
  QPushButton* CancelButton() const { return cmdCancel_; }
  OrvikClientCtrl2::ModelGrid* StartListGrid() const { return grdStartList_; }
  const OrvikClientCtrl2::ModelGridTable& StartListTable() const { return *startTable_; }
  OrvikClientCtrl2::frmGroupMemberEdit* MemberEditForm() const;
  OrvikClientCtrl2::frmCompetitorIdList* CompetitorListForm() const;
  // How often the class start list grid was built.
  int StartListBuildCount() const { return startListBuilds_; }

 signals:
  void Entered();
  void Canceled();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void MoveToNextEmptyField();
  void NormalizeTypedText(QLineEdit* box);
  bool CheckClass(bool keepChosenCourse);
  bool CheckCourse();
  void OnCourseOption();
  void FormatStartTime();
  bool CheckAge() const;
  void OnSuggestionPicked(Lists field);
  void OnMembersSelected(const QString& runnerName, const QStringList& memberList);
  void OnCompetitorSelected(const std::shared_ptr<OrvikClient2::clsManagerRunner>& person);
  void LookUp(QLineEdit* box);
  void ShowSuggestions(const OrvikClientCtrl2::clsOpenEntrySuggestions::Lists& lists);
  void RefreshClassStartList();
  bool CourseAreaInUse() const;
  bool AskOk(const char* textKey, int defaultButton) const;
  void RefuseIn(QWidget* box);
  void Run(const char* handler, const std::function<void()>& work);

  QPointer<clsSingleEventManager> document_;
  QPointer<QWidget> host_;
  QPointer<OrvikClient2::clsLocalNameData> names_;
  qint32 startNumber_ = 0;
  QStringList groupMembers_;
  ExtraEntrySettings settings_;
  bool updating_ = false;
  // The class last accepted, whose course a chosen course outlives.
  QString checkedClass_;
  QString lastClassKey_;
  int startListBuilds_ = 0;
  QPointer<OrvikClientCtrl2::frmGroupMemberEdit> mMemberEditForm_;
  QPointer<OrvikClientCtrl2::frmCompetitorIdList> mCompetitorListForm_;

  QLabel* lblClass_;
  QComboBox* cboClass_;
  QLabel* lblCourse_;
  QWidget* picture1_;
  std::array<QRadioButton*, 2> optCourse_;
  QComboBox* cboCourse_;
  OrvikClientCtrl2::ModelGridTable* startTable_;
  OrvikClientCtrl2::ModelGrid* grdStartList_;
  QLabel* lblStartTime_;
  QLineEdit* txtStartTime_;
  QLabel* lblCompetitorId_;
  QLineEdit* txtCompetitorId_;
  QPushButton* cmdCompetitorList_;
  QLabel* lblCardNumber_;
  QLineEdit* txtCardNumber_;
  QListWidget* lstCardNumber_;
  std::array<QLabel*, 4> lblName_;
  std::array<QLineEdit*, 4> txtName_;
  std::array<QListWidget*, 4> lstName_;
  QLabel* lblEntryId_;
  QLineEdit* txtEntryId_;
  QLabel* lblAge_;
  QLineEdit* txtAge_;
  QLabel* lblSex_;
  QWidget* picSex_;
  std::array<QRadioButton*, 3> optSex_;
  QCheckBox* chkNotCompete_;
  QPushButton* cmdGroupMember_;
  QPushButton* cmdOK_;
  QPushButton* cmdCancel_;
};

}  // namespace OrvikEventManager2
