#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

namespace OrvikClient2 {
class clsClientSystem;
class clsScoreClassData;
class clsScoreData;
class clsScoreSystem;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {
class ViewGrid;
class ctlDialog;
}  // namespace OrvikClientCtrl2

namespace OrvikScore2 {

// The score rules of one class, read-only: competition, maximum and finish
// closing times, the late deduction, the start and finish kinds and every
// control with its unit codes and points. In the score desk it stands in for
// the ordinary class window; it rebuilds itself on every refresh of the
// score data. Windows of different classes cascade, and a class has at most
// one window open.
class frmScoreClassInfo : public QWidget {
  Q_OBJECT

 public:
  explicit frmScoreClassInfo(QWidget* parent = nullptr);

  void DataSet(OrvikClient2::clsScoreSystem* scoreSystem, const QString& classObjectId);
  QString ObjectId() const { return objectId_; }

  // The controls, for tests and screenshots.
  QWidget* Panel() const { return picObject_; }
  QLabel* ClassNameLabel() const { return lblClassName_; }
  QLabel* CompetitionTimeLabel() const { return lblLimitTime_; }
  QLabel* DeductionLabel() const { return lblDeduction_; }
  QLabel* MaximumTimeLabel() const { return lblMaximum_; }
  QLabel* FinishLimitLabel() const { return lblFinishLimit_; }
  QLabel* StartLabel() const { return lblStart_; }
  QLabel* FinishLabel() const { return lblFinish_; }
  OrvikClientCtrl2::ViewGrid* ControlGrid() const { return grdCode_; }
  QPushButton* OtherInfoButton() const { return cmdAnotherInfo_; }

 private:
  void SetCaptions();
  // Closes an older window of this class and cascades from the others.
  void PlaceWindow();
  void ShowClassRules();
  void FillControlGrid(const OrvikClient2::clsScoreClassData& scoreClass);
  void ShowOtherInfo();

  OrvikClient2::clsScoreSystem* scoreSystem_ = nullptr;
  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsScoreData> mScoreData;
  QString objectId_;

  QWidget* picObject_;
  QLabel* lblClassName_;
  QPushButton* cmdAnotherInfo_;
  QLabel* lblLimitTimeStatic_;
  QLabel* lblLimitTime_;
  QLabel* lblDeductionCaption_;
  QLabel* lblDeduction_;
  QLabel* lblMaximumStatic_;
  QLabel* lblMaximum_;
  QLabel* lblFinishLimitCaption_;
  QLabel* lblFinishLimit_;
  QLabel* lblStartCaption_;
  QLabel* lblStart_;
  QLabel* lblFinishCaption_;
  QLabel* lblFinish_;
  OrvikClientCtrl2::ViewGrid* grdCode_;
  OrvikClientCtrl2::ctlDialog* dlgClient_;
};

}  // namespace OrvikScore2
