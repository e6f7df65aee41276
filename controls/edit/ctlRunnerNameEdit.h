#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "controls/edit/clsRunnerNameInput.h"
#include "controls/edit/ctlLockedEditPanel.h"
#include "controls/edit/frmGroupMemberEdit.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;

namespace OrvikClient2 {
class clsLocalNameData;
class clsMainData;
class clsRunnerData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// A competitor's personal data edited under the competitor's lock: names,
// clubs and countries in their two forms, age, sex, the first card with its
// memo, phone number, first competitor id, memo, the entry flags and the
// group members. While a first-form name or club is typed, the names of
// this computer's name database that fit show in a list beside the box.
// The panel serves one competitor for the life of its window.
class ctlRunnerNameEdit : public ctlLockedEditPanel {
  Q_OBJECT

 public:
  enum Box {
    kRunnerName1,
    kRunnerName2,
    kClubName1,
    kClubName2,
    kCountryName1,
    kCountryName2,
    kAge,
    kCardNumber,
    kCardMemo,
    kPhoneNumber,
    kCompetitorId,
    kMemo,
    kBoxCount
  };
  enum SexOption { kMale, kFemale, kSexNotGiven };

  explicit ctlRunnerNameEdit(QWidget* parent = nullptr);

  QLineEdit* DataBox(int index) const { return txtData_.at(index); }
  QRadioButton* SexButton(SexOption option) const;
  QCheckBox* NotCompeteBox() const { return chkNotCompete_; }
  QCheckBox* SubstitutionEntryBox() const { return chkPinchRunner_; }
  QCheckBox* OpenEntryBox() const { return chkOpenEntry_; }
  QListWidget* SuggestionList() const { return lstName_; }
  QPushButton* GroupMemberButton() const { return cmdGroupMember_; }
  // The group member window this panel opened, while it is open.
  frmGroupMemberEdit* MemberEditForm() const { return mMemberEditForm_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool FindObject(OrvikClient2::clsClientSystem& clientSystem, const QString& objectId) override;
  void FillFields() override;
  void ClearFields() override;
  QWidget* FirstInput() const override;
  bool ReadyToWrite() override;
  clsLockedEdit::Writer OkWriter() override;

 private:
  void BuildEditArea();
  void PlaceEntryFlags();
  void TakeNameDatabase();
  const OrvikClient2::clsRunnerData* Runner() const;
  void OnTyped(int index);
  void ShowSuggestions(int index);
  void ShowSuggestionList(const QStringList& names, int index);
  void OnSuggestionChosen(QListWidgetItem* item);
  void OnGroupMember();
  void OnMembersSelected(const QString& runnerName, const QStringList& memberList);
  // The box text as stored texts are compared with it.
  QString BoxText(int index) const;
  RunnerNameValues Values() const;
  OrvikClient2::OrvikRunnerSex ChosenSex() const;

  QPointer<OrvikClient2::clsMainData> mainData_;
  QPointer<OrvikClient2::clsLocalNameData> names_;
  QString runnerId_;
  QPointer<frmGroupMemberEdit> mMemberEditForm_;
  QList<bool> boxChanged_;
  bool personalDataChanged_ = false;
  QStringList groupMembers_;
  bool groupMembersChanged_ = false;

  QList<QLineEdit*> txtData_;
  QButtonGroup* optSex_;
  QCheckBox* chkNotCompete_;
  QCheckBox* chkPinchRunner_;
  QCheckBox* chkOpenEntry_;
  QListWidget* lstName_;
  QPushButton* cmdGroupMember_;
};

}  // namespace OrvikClientCtrl2
