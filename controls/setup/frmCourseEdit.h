#pragma once

#include <QList>
#include <QPointer>
#include <QString>

#include "controls/edit/frmLockedEditWindow.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace OrvikClient2 {
class clsClientSystem;
class clsCourseData;
class clsMainData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class ctlFloatButton;

// One course of the running event edited under the course's lock: type,
// length, climb, file and short names, and its control setting in 192 code
// boxes on four pages. OK stocks what differs, waits for the root to free
// the lock, and offers the cards already read on the course for checking
// again when the type or the controls changed.
class frmCourseEdit : public frmLockedEditWindow {
  Q_OBJECT

 public:
  static constexpr int kBoxesPerPage = 48;
  static constexpr int kPageCount = 4;
  static constexpr int kCodeBoxes = kBoxesPerPage * kPageCount;
  // txtData(0) short name, (1) file name, (3) length, (4) climb.
  enum DataBox { kShortNameBox = 0, kFileNameBox = 1, kLengthBox = 3, kClimbBox = 4 };

  explicit frmCourseEdit(QWidget* parent = nullptr);

  QLineEdit* DataBoxAt(int index) const;
  // Index n - 1 for control n.
  QLineEdit* CodeBox(int index) const { return txtControl_.at(index); }
  QLineEdit* FinishBox() const { return txtFinish_; }
  QComboBox* MethodTypeList() const { return cboMethodType_; }
  QRadioButton* StartOption(int index) const { return index == 0 ? optStartYes_ : optStartNo_; }
  QRadioButton* FinishOption(int index) const { return index == 0 ? optFinishYes_ : optFinishNo_; }
  ctlFloatButton* LeftButton() const { return cmdLeftShow_; }
  ctlFloatButton* RightButton() const { return cmdRightShow_; }
  QLabel* NoticeLabel() const { return lblNotice_; }
  int CurrentPage() const { return currentPage_; }
  void ShowPage(int page);
  // Whether OK found the type or the control setting changed.
  bool RecheckNeeded() const { return recheckNeeded_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool FindObject(OrvikClient2::clsClientSystem& clientSystem, const QString& objectId) override;
  void FillFields() override;
  void ClearFields() override;
  QWidget* FirstInput() const override;
  bool ReadyToWrite() override;
  clsLockedEdit::Writer OkWriter() override;

 private:
  OrvikClient2::clsCourseData* CourseData() const;
  // The check a box runs when it is left or Enter is pressed in it.
  bool CheckDataBox(QLineEdit* box);
  bool CheckCodeBox(QLineEdit* box, bool finishBox);
  // The number of controls OK reads: the last filled code box.
  int FilledCount() const;
  void FocusCodeBox(int index);
  bool MovesOnEnter(QObject* watched);
  void OfferRecheck();

  QPointer<OrvikClient2::clsMainData> mainData_;
  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QString courseId_;
  // The course OK wrote, kept for the offer after the unlock.
  QString savedCourseId_;
  int currentPage_ = 0;
  bool recheckNeeded_ = false;
  // A course longer than the boxes keeps its control setting as it is.
  bool controlsTooMany_ = false;

  QLineEdit* txtData0_;
  QLineEdit* txtData1_;
  QLineEdit* txtData3_;
  QLineEdit* txtData4_;
  QComboBox* cboMethodType_;
  QRadioButton* optStartYes_;
  QRadioButton* optStartNo_;
  QRadioButton* optFinishYes_;
  QRadioButton* optFinishNo_;
  QLineEdit* txtFinish_;
  QLabel* lblNotice_;
  QList<QLineEdit*> txtControl_;
  QList<QLabel*> lblControlCaption_;
  ctlFloatButton* cmdLeftShow_;
  ctlFloatButton* cmdRightShow_;
};

}  // namespace OrvikClientCtrl2
