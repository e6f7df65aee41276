#pragma once

#include <QPointer>
#include <QString>
#include <array>
#include <optional>

#include "controls/edit/frmLockedEditWindow.h"

class QComboBox;
class QLineEdit;

namespace OrvikClient2 {
class clsClassData;
class clsMainData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class ctlCourseCombo;

// A class's course, time limits, prize and qualification counts, file name,
// finish time limit and winning time, edited under the class's lock while
// the event runs. The class itself changes on every node when the journal
// replays what OK writes.
class frmClassEdit : public frmLockedEditWindow {
  Q_OBJECT

 public:
  // Box 0 the limit time, 1 the limit percent, 2 the round unit, 3 the prize
  // count, 4 the qualify count, 5 the file name, 6 the finish time limit,
  // 7 the winning time.
  enum BoxIndex {
    kLimitTimeBox,
    kLimitPercentBox,
    kRoundUnitBox,
    kPrizeBox,
    kQualifyBox,
    kFileNameBox,
    kFinishLimitBox,
    kWinningBox,
    kBoxCount
  };

  explicit frmClassEdit(QWidget* parent = nullptr);

  QLineEdit* Box(int index) const { return txtData_[static_cast<size_t>(index)]; }
  ctlCourseCombo* CourseCombo() const { return cboCourse_; }
  QComboBox* RoundTypeList() const { return cboRoundType_; }

  // The check a box runs when it is left: rewrites an accepted entry in its
  // shown form; a rejected one beeps and takes the focus back.
  bool CheckBox(int index);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool FindObject(OrvikClient2::clsClientSystem& clientSystem, const QString& objectId) override;
  void FillFields() override;
  void ClearFields() override;
  QWidget* FirstInput() const override;
  bool ReadyToWrite() override;
  clsLockedEdit::Writer OkWriter() override;

 private:
  // The box's entry in its shown form; empty when it is refused.
  static std::optional<QString> CheckedText(int index, const QString& text);

  // Looked up by its identity on every use: a replay may replace it.
  OrvikClient2::clsClassData* ClassData() const;

  QPointer<OrvikClient2::clsMainData> mainData_;
  QString classId_;

  ctlCourseCombo* cboCourse_;
  QComboBox* cboRoundType_;
  std::array<QLineEdit*, kBoxCount> txtData_{};
};

}  // namespace OrvikClientCtrl2
