#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>

#include "client/multiday/MultiDayTables.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace OrvikClientCtrl2 {

class clsRunnerMultiDayEdit;

// The personal part of one multi-day entry: the stored values as labels and,
// behind the edit switch, the fields that edit them. The dialog reads the
// edited values at OK; the control sends nothing.
class ctlMultiDayPersonalEdit : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kTextBoxCount = 7;
  // The text boxes by index.
  enum Box { kRunnerName1 = 0, kRunnerName2, kClubName1, kClubName2, kAge, kCardNumber, kCardMemo };

  explicit ctlMultiDayPersonalEdit(QWidget* parent = nullptr);

  // The tables are the parsed data's and must outlive the next DataSet; the
  // record may be none.
  void DataSet(const OrvikClient2::MultiDayEntryTable* aEntryTable, const QString& aEntryId,
               const OrvikClient2::MultiDayClassTable* aMultiDayClassTable,
               std::shared_ptr<clsRunnerMultiDayEdit> aEditInfo);
  bool Editing() const { return editing_; }

  QString RunnerName1() const;
  QString RunnerName2() const;
  QString ClubName1() const;
  QString ClubName2() const;
  // 1 male, 2 female, 0 none.
  int32_t Sex() const;
  int32_t Age() const;
  int32_t CardNumber() const;
  QString CardMemo() const;
  QString ClassName() const;
  bool NotCompeteFlag() const;

  // Whether the age and card number boxes hold numbers of the 32-bit range
  // and the class box a class of the series (or nothing); the first box that
  // does not beeps and takes the focus.
  bool CheckInputs();

  QCheckBox* EditSwitch() const { return chkEdit_; }
  QLineEdit* TextBox(int index) const { return txtData_[static_cast<size_t>(index)]; }
  QComboBox* ClassBox() const { return cboClass_; }
  QRadioButton* SexOption(int index) const { return optSex_[static_cast<size_t>(index)]; }
  QCheckBox* NotCompeteBox() const { return chkNotCompete_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OnEditSwitch();
  void FillFromRecord();
  void FillFromEntry();
  void EmptyFields();
  void SetSexOption(int32_t sex);
  // Runs the class check; false (after a beep) for a class the series lacks.
  bool ValidateClass();
  bool ValidateNumberBox(int index);
  QStringList ClassNames() const;

  const OrvikClient2::MultiDayEntryTable* entryTable_ = nullptr;
  const OrvikClient2::MultiDayClassTable* classTable_ = nullptr;
  QString entryId_;
  std::shared_ptr<OrvikClient2::clsMultiDayEntryData> entry_;
  std::shared_ptr<clsRunnerMultiDayEdit> editInfo_;
  bool editing_ = false;
  bool firstFilled_ = false;
  bool suppress_ = false;

  QCheckBox* chkEdit_;
  QCheckBox* chkNotCompete_;
  QLabel* lblNotCompete_;
  std::array<QRadioButton*, 3> optSex_{};
  std::array<QLineEdit*, kTextBoxCount> txtData_{};
  QComboBox* cboClass_;
  QLabel* lblRunnerName1_;
  QLabel* lblRunnerName2_;
  QLabel* lblClubName1_;
  QLabel* lblClubName2_;
  QLabel* lblAge_;
  QLabel* lblSex_;
  QLabel* lblCardNumber_;
  QLabel* lblCardMemo_;
  QLabel* lblClass_;
};

}  // namespace OrvikClientCtrl2
