#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>

#include "eventmanager/classes/frmWholeCode.h"
#include "eventmanager/classes/frmWholeFinish.h"
#include "eventmanager/classes/frmWholeStart.h"
#include "eventmanager/document/ManagerTables.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace OrvikClient2 {
class clsPhysicalCardData;
}

namespace OrvikClientCtrl2 {
class ViewGrid;
class ctlSimpleCardReader;
}  // namespace OrvikClientCtrl2

namespace OrvikEventManager2 {

class EditBoxWatcher;
class clsSingleEventManager;
class YesNoOptions;

// The controls of every course in one window. It works on copies of the
// document's courses: a grid lists them with their control setting, a row
// opens the copy in the editor beside the grid (48 control boxes, the
// lift-up start, the punching finish), three buttons set the start, the
// finish or a code replacement for every copy, and a card read at the
// window's reader while a course is open sets that course's controls. OK
// hands the copies to the document; closing with confirmed changes asks.
class frmCourseControl : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kControlBoxes = 48;

  explicit frmCourseControl(QWidget* parent = nullptr);
  ~frmCourseControl() override;

  void DataSet(clsSingleEventManager* aSingleEventManager);
  // Rewrites copy `CourseIndex` (from 1) from the card and opens it; the
  // choices are remembered for the next card. A card that gives fewer than
  // no controls or more than the editor shows, or a finish text the record
  // cannot hold, is refused with the beep.
  void SetControlByCard(std::shared_ptr<OrvikClient2::clsPhysicalCardData> PhysicalCardData, int CourseIndex,
                        bool CardSettingLastDataFlag, bool CardSettingStart,
                        const QString& CardSettingPunchingFinish);

  void RefreshCourseGrid();
  // Opens the editor on the grid's selected row when it is a copy; closes it otherwise.
  void ShowCourseEditor(bool open);
  // The editor's OK: checks, writes the open copy and closes the editor;
  // false (with the beep) when refused.
  bool ConfirmCourse();
  void CancelCourse();
  // The window's OK: false, with the copy at fault opened, when a control
  // has no code.
  bool Confirm();
  bool CheckControlBox(int index);
  bool CheckFinishBox();

  void ShowWholeStartWindow();
  void ShowWholeFinishWindow();
  void ShowWholeCodeWindow();
  void mWholeStart_Selected(bool Value);
  void mWholeFinish_Selected(const QString& Value);
  void mWholeCode_Selected(const QString& BeforeValue, const QString& AfterValue);
  // A card from the reader: the settings-by-card dialog while a course is open.
  void OnCardRead(const std::shared_ptr<OrvikClient2::clsPhysicalCardData>& card);

  const CourseTableType& Copies() const { return copies_; }
  // The open copy's position; 0 when none is open.
  int OpenCourse() const { return openCourse_; }
  bool ModifiedFlag() const { return modified_; }
  bool CardSettingLastDataFlag() const { return cardLastIsFinish_; }
  bool CardSettingStart() const { return cardLiftUpStart_; }
  QString CardSettingPunchingFinish() const { return cardPunchingFinish_; }

  OrvikClientCtrl2::ViewGrid* Grid() const { return grdCourse_; }
  QLineEdit* ControlBox(int index) const { return txtControl_[index]; }
  QLineEdit* FinishBox() const { return txtFinish_; }
  YesNoOptions* StartOptions() const { return optStart_; }
  YesNoOptions* FinishOptions() const { return optFinish_; }
  QWidget* Editor() const { return pnlEditor_; }
  QPushButton* CourseOkButton() const { return cmdCourseOK_; }
  QPushButton* CourseCancelButton() const { return cmdCourseCancel_; }
  QPushButton* OkButton() const { return cmdOK_; }
  QPushButton* CancelButton() const { return cmdCancel_; }
  QPushButton* WholeCodeButton() const { return cmdWholeCode_; }
  QPushButton* StartButton() const { return cmdStart_; }
  QPushButton* FinishButton() const { return cmdFinish_; }
  OrvikClientCtrl2::ctlSimpleCardReader* CardReader() const { return comReader_; }
  frmWholeStart* WholeStartWindow() const { return mWholeStart_; }
  frmWholeFinish* WholeFinishWindow() const { return mWholeFinish_; }
  frmWholeCode* WholeCodeWindow() const { return mWholeCode_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void FillEditor(const OrvikClient2::clsManagerCourse& course);
  void SetEditorShown(bool shown);
  bool CheckBoxText(QLineEdit* box, bool finishBox);
  bool Refuse(QWidget* focus);
  void EnterInBox(QLineEdit* box);
  QStringList BoxTexts() const;
  void SetBoxText(QLineEdit* box, const QString& text);
  void ReplaceCodeNumber(qint32 before, qint32 after);
  bool ReplaceCodeText(const QString& before, const QString& after);
  void OnReaderConnected();

  QPointer<clsSingleEventManager> document_;
  CourseTableType copies_;
  int openCourse_ = 0;
  bool loading_ = false;
  bool modified_ = false;
  bool cardLastIsFinish_ = true;
  bool cardLiftUpStart_ = true;
  QString cardPunchingFinish_;

  EditBoxWatcher* boxWatcher_;
  QLabel* lblMessage_;
  OrvikClientCtrl2::ViewGrid* grdCourse_;
  QPushButton* cmdWholeCode_;
  QPushButton* cmdStart_;
  QPushButton* cmdFinish_;
  OrvikClientCtrl2::ctlSimpleCardReader* comReader_;
  QWidget* pnlEditor_;
  YesNoOptions* optStart_;
  YesNoOptions* optFinish_;
  QLineEdit* txtFinish_;
  std::array<QLineEdit*, kControlBoxes> txtControl_{};
  QPushButton* cmdCourseOK_;
  QPushButton* cmdCourseCancel_;
  QPushButton* cmdOK_;
  QPushButton* cmdCancel_;
  QPointer<frmWholeStart> mWholeStart_;
  QPointer<frmWholeFinish> mWholeFinish_;
  QPointer<frmWholeCode> mWholeCode_;
};

}  // namespace OrvikEventManager2
