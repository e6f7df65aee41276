#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "client/entities/clsClubMemberData.h"
#include "controls/edit/ctlLockedEditPanel.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace OrvikClient2 {
class clsLocalNameData;
class clsLockData;
class clsMainData;
class clsRelayData;
class clsRelayTeamData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// One relay team corrected under the team's lock: its names, club and
// country in both forms, its memo, not-compete flag and attribute boxes,
// and leg by leg the name forms, age and sex of the runner of that leg
// (typed, with suggestions from this computer's name database, or picked
// from the team's and its club's runners). OK writes what changed.
class ctlRelayOrderEdit : public ctlLockedEditPanel {
  Q_OBJECT

 public:
  // Boxes of txtData: team, club, country (two forms each), then the
  // selected leg's two name forms and its age.
  enum Box {
    kTeamName1,
    kTeamName2,
    kClubName1,
    kClubName2,
    kCountryName1,
    kCountryName2,
    kRunnerName1,
    kRunnerName2,
    kAge,
    kBoxCount
  };
  enum SexOption { kMale, kFemale, kSexNotGiven };

  explicit ctlRelayOrderEdit(QWidget* parent = nullptr);

  // The host window owns the attribute lists window opened from here.
  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem, const QString& objectId,
                           QWidget* parentForm);

  QLineEdit* DataBox(int index) const { return txtData_.at(index); }
  QTableWidget* OrderGrid() const { return grdOrder_; }
  QRadioButton* SexButton(SexOption option) const;
  QPushButton* NextButton() const { return cmdNext_; }
  QListWidget* MemberList() const { return lstMember_; }
  QPushButton* RunnerName1Toggle() const { return cmdRunnerName1_; }
  QPushButton* RunnerName2Toggle() const { return cmdRunnerName2_; }
  QListWidget* RunnerName1List() const { return lstRunnerName1_; }
  QListWidget* RunnerName2List() const { return lstRunnerName2_; }
  QPushButton* AttributeButton() const { return cmdAttribute_; }
  QCheckBox* SimpleNotCompeteBox() const { return chkSimpleNotCompete_; }
  QLineEdit* SimpleMemoBox() const { return txtSimpleMemo_; }
  const QList<QCheckBox*>& NotCompeteBoxes() const { return chkNotCompete_; }
  const QList<QCheckBox*>& MemoBoxes() const { return chkMemo_; }
  QString NotCompeteText() const;
  QString MemoText() const;
  QString LegText() const;
  // Moves to a leg as a click on its row does.
  void SelectLeg(int leg);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool FindObject(OrvikClient2::clsClientSystem& clientSystem, const QString& objectId) override;
  void FillFields() override;
  void ClearFields() override;
  QWidget* FirstInput() const override;
  bool ReadyToWrite() override;
  clsLockedEdit::Writer OkWriter() override;

 private:
  struct Leg {
    QString name1;
    QString name2;
    int age = 0;
    OrvikClient2::OrvikRunnerSex sex = OrvikClient2::OrvikRunnerSex::None;
    bool changed = false;
  };

  void BuildEditArea();
  OrvikClient2::clsRelayTeamData* Team() const;
  int CurrentLeg() const;
  bool EditsLeg() const;
  void RefreshLegRow(int leg);
  void RunLegSelection();
  void NextLeg();
  void OnTyped(int index);
  void OnSexClicked();
  void OnMemberClicked(bool doubleClick);
  void BuildAttributeBoxes();
  void OnAttributeClicked(QCheckBox* box, bool notCompete);
  void RefreshAttributeSummary();
  void RefreshAttributeButton();
  void OpenAttributeWindow();
  void LookupRunnerName1();
  void LookupRunnerName2();
  void ToggleLookup(int form);
  void HideSuggestions(bool empty);
  bool LookupOn(int form) const;
  bool ShowsSecondForms() const;
  void MoveFocusFromSex();

  QPointer<QWidget> parentForm_;
  QPointer<OrvikClient2::clsMainData> mainData_;
  QPointer<OrvikClient2::clsRelayData> relayData_;
  QPointer<OrvikClient2::clsLocalNameData> localNames_;
  QPointer<OrvikClient2::clsLockData> lockData_;
  QString objectId_;
  QList<Leg> legs_;
  bool teamInfoChanged_ = false;
  bool notCompeteChanged_ = false;
  bool memoChanged_ = false;
  // By case-folded attribute name.
  QHash<QString, bool> notCompeteStates_;
  QHash<QString, bool> memoStates_;
  QList<OrvikClient2::clsClubMemberItem> memberChoices_;
  QString sexMaleText_;
  QString sexFemaleText_;
  QString notCompeteYesText_;
  QString notCompeteNoText_;

  QList<QLineEdit*> txtData_;
  QTableWidget* grdOrder_;
  QLabel* lblLeg_;
  QPushButton* cmdRunnerName1_;
  QPushButton* cmdRunnerName2_;
  QListWidget* lstRunnerName1_;
  QListWidget* lstRunnerName2_;
  QButtonGroup* optSex_;
  QPushButton* cmdNext_;
  QListWidget* lstMember_;
  QList<QCheckBox*> chkNotCompete_;
  QList<QCheckBox*> chkMemo_;
  QPushButton* cmdAttribute_;
  QCheckBox* chkSimpleNotCompete_;
  QLineEdit* txtSimpleMemo_;
  QLabel* lblNotCompete_;
  QLabel* lblMemo_;
};

}  // namespace OrvikClientCtrl2
