#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

#include "client/base/OrvikEntityTypes.h"
#include "controls/edit/ctlLockedEditPanel.h"
#include "controls/setup/clsOpenEntrySuggestions.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;

namespace OrvikClient2 {
class clsClassData;
class clsCourseData;
class clsLocalNameData;
class clsMainData;
class clsManagerRunner;
class clsPhysicalCardData;
class clsRunnerData;
class PersonalDataLink;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class clsRunnerMultiDayEdit;
class ctlSimpleCardReader;
class frmCompetitorIdList;
class frmGroupMemberEdit;
class frmRunnerMultiDayEdit;

// The panel of the open-entry desk: one competitor entered on the race day
// under a start number no runner has yet, or the entry of an existing
// runner completed, under the runner's lock. Class, course, start time,
// card number and the names and clubs are typed with Enter moving from
// field to field; the optional fields follow the direct-entry field list of
// this computer, and this computer's name database suggests names, clubs
// and card numbers while they are typed. OK writes one open entry record
// and one log line, and offers a read card of the entry's number that no
// competitor owns to the new entry. An entry may be filled from the
// register of competitor ids or from a competitor of the event, carry the
// names of the persons who go round with the runner, and be linked to its
// multi-day entry; all of it is written with the entry.
class ctlOpenEntryInput : public ctlLockedEditPanel {
  Q_OBJECT

 public:
  enum Box {
    kStartTime,
    kCompetitorId,
    kCardNumber,
    kRunnerName1,
    kRunnerName2,
    kClubName1,
    kClubName2,
    kAge,
    kBoxCount
  };
  enum SexOption { kMale, kFemale, kSexNotGiven };

  explicit ctlOpenEntryInput(QWidget* parent = nullptr);
  ~ctlOpenEntryInput() override;

  QComboBox* ClassCombo() const { return cboClass_; }
  QComboBox* CourseCombo() const { return cboCourse_; }
  QRadioButton* CourseOption(int index) const;
  QLineEdit* DataBox(Box box) const { return txtData_.at(box); }
  QWidget* BoxLabel(Box box) const { return lblData_.at(box); }
  // The suggestions of runner name 1, 2, club name 1, 2 and the card number.
  QListWidget* SuggestionList(clsOpenEntrySuggestions::List list) const {
    return lstSuggestion_.at(list);
  }
  QRadioButton* SexButton(SexOption option) const;
  QCheckBox* NotCompeteBox() const { return chkNotCompete_; }
  QCheckBox* ShowOptionBox() const { return chkShowOption_; }
  QCheckBox* DefaultClassBox() const { return chkDefaultClass_; }
  QCheckBox* InputNumberBox() const { return chkInputNumber_; }
  QCheckBox* ProperBox() const { return chkProper_; }
  QCheckBox* SpaceBox() const { return chkSpace_; }
  QPushButton* FieldSettingButton() const { return cmdFieldSetting_; }
  QPushButton* CompetitorListButton() const { return cmdCompetitorList_; }
  QPushButton* CopyButton() const { return cmdCopy_; }
  QPushButton* GroupMemberButton() const { return cmdGroupMember_; }
  QPushButton* MultiDayButton() const { return cmdMultiDay_; }
  // The entry's group members, and whether the group member window gave
  // them for this entry (only then does OK write them).
  QStringList GroupMembers() const { return groupMembers_; }
  bool GroupMembersReturned() const { return groupMembersReturned_; }
  // The entry's multi-day settings; none until the multi-day button is used.
  std::shared_ptr<clsRunnerMultiDayEdit> MultiDayEdit() const { return multiDayEdit_; }
  ctlSimpleCardReader* CardReader() const { return comReader_; }
  // The class of the last entry written here, for the default class option.
  QString RememberedClassName() const { return rememberedClassName_; }

  // Lays the optional fields out by the direct-entry field list.
  void ArrangeFields();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool FindObject(OrvikClient2::clsClientSystem& clientSystem, const QString& objectId) override;
  void FillFields() override;
  void ClearFields() override;
  QWidget* FirstInput() const override;
  bool ReadyToWrite() override;
  clsLockedEdit::Writer OkWriter() override;

 private:
  // What OK writes, read and checked from the fields.
  struct Entry {
    QString objectId;
    int startNumber = 0;
    OrvikClient2::clsClassData* classData = nullptr;
    OrvikClient2::clsCourseData* courseData = nullptr;
    double startTime = 10.0;
    int cardNumber = 0;
    QString names[4];
    int age = 0;
    OrvikClient2::OrvikRunnerSex sex = OrvikClient2::OrvikRunnerSex::None;
    bool notCompete = false;
    bool writeNotCompete = false;
    bool writeMembers = false;
    QStringList members;
    std::shared_ptr<clsRunnerMultiDayEdit> multiDay;
  };

  void BuildEditArea();
  void StartEntry();
  void ShowExtraOptions();
  void OnShowOptionClicked();
  void OnPersonalDataChanged(const QString& itemName);
  const OrvikClient2::clsRunnerData* Runner() const;
  bool IsNewCompetitor() const { return Runner() == nullptr; }
  // The class check; `moveOn` after a click or Enter that passes.
  bool CheckClass(bool moveOn);
  bool CheckCourse(bool moveOn);
  void ShowClass(const OrvikClient2::clsClassData& classData);
  void CheckStartTime();
  bool CheckAge();
  void OnCourseOption(int index);
  void FormatNameText(QLineEdit* box);
  void MoveOnFrom(QWidget* field);
  QWidget* FirstShown(std::initializer_list<QWidget*> fields) const;
  QString BoxText(Box box) const;
  void OnBoxChanged(Box box);
  void ShowLists(const clsOpenEntrySuggestions::Lists& lists);
  void OnSuggestionChosen(clsOpenEntrySuggestions::List list, QListWidgetItem* item);
  void OnCardRead(const std::shared_ptr<OrvikClient2::clsPhysicalCardData>& card);
  void OnFieldSetting();
  void ShowOwned(QWidget* form);
  void ChooseSex(OrvikClient2::OrvikRunnerSex sex);
  OrvikClient2::OrvikRunnerSex ChosenSex() const;
  void OnCompetitorList();
  void OnCompetitorChosen(const std::shared_ptr<OrvikClient2::clsManagerRunner>& person);
  void OnCopy();
  void OnGroupMember();
  void OnMembersSelected(const QString& runnerName, const QStringList& memberList);
  void OnMultiDay();
  std::shared_ptr<clsRunnerMultiDayEdit> NewMultiDayEdit();
  void OnMultiDayChosen(const std::shared_ptr<clsRunnerMultiDayEdit>& edit);
  void OnEditEnded();
  void OnHidden();
  void AskAboutReadCards(int cardNumber);

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsMainData> mainData_;
  QPointer<OrvikClient2::clsLocalNameData> names_;
  QPointer<OrvikClient2::PersonalDataLink> personalData_;
  QString runnerId_;
  QString rememberedClassName_;
  // Set by OK until the edit has ended.
  bool committing_ = false;
  Entry entry_;
  // The read card to open once the panel has closed; empty for none.
  QString pendingCardId_;
  // The entry's group members and whether the window returned them.
  QStringList groupMembers_;
  bool groupMembersReturned_ = false;
  std::shared_ptr<clsRunnerMultiDayEdit> multiDayEdit_;
  // The secondary windows this panel opened, whose answers come here.
  QPointer<frmCompetitorIdList> mCompetitorListForm_;
  QPointer<frmGroupMemberEdit> mMemberEditForm_;
  QPointer<frmRunnerMultiDayEdit> mMultiDayForm_;

  QComboBox* cboClass_;
  QComboBox* cboCourse_;
  QLabel* lblCourse_;
  QButtonGroup* optCourse_;
  std::array<QLineEdit*, kBoxCount> txtData_{};
  std::array<QWidget*, kBoxCount> lblData_{};
  std::array<QListWidget*, clsOpenEntrySuggestions::kListCount> lstSuggestion_{};
  QLabel* lblSex_;
  QButtonGroup* optSex_;
  QCheckBox* chkNotCompete_;
  QCheckBox* chkShowOption_;
  QCheckBox* chkDefaultClass_;
  QCheckBox* chkInputNumber_;
  QCheckBox* chkProper_;
  QCheckBox* chkSpace_;
  QPushButton* cmdFieldSetting_;
  QPushButton* cmdCompetitorList_;
  QPushButton* cmdCopy_;
  QPushButton* cmdGroupMember_;
  QPushButton* cmdMultiDay_;
  ctlSimpleCardReader* comReader_;
};

}  // namespace OrvikClientCtrl2
