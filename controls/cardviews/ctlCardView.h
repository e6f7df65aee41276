#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

class QLabel;
class QPushButton;

namespace OrvikClient2 {
class clsClientSystem;
class clsCourseData;
class clsLapData;
class clsMainData;
class clsRunnerData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class ViewGrid;
class ctlCourseCombo;
class ctlEmitLabelView;

// The one display of a read punching card: whose card it is, every punch
// with its times, which control of every course each punch matched, and the
// check against the course chosen in its chooser with the laps. An Emit card
// of the device type "EPT" also shows its paper label. Choosing a course
// checks again on the screen only; the one write is forcing an undecided
// Emit check ("NO ACTIVATE") to OK or DISQ.
class ctlCardView : public QWidget {
  Q_OBJECT

 public:
  explicit ctlCardView(QWidget* parent = nullptr);
  ~ctlCardView() override;

  // A read card ("CARD_...") or a runner's cards (its identity); with
  // useCardUser a card is checked against its user's course.
  Q_INVOKABLE void DataSetByCardData(OrvikClient2::clsClientSystem* clientSystem,
                                     const QString& aCardObjectId, bool aUseCardUser);
  // Lap data its host built itself.
  void DataSetByLapData(OrvikClient2::clsClientSystem* clientSystem,
                        std::shared_ptr<OrvikClient2::clsLapData> lapData);

  QWidget* ObjectPanel() const { return picObject_; }
  QLabel* InfoLabel() const { return lblInfo_; }
  QLabel* CourseCaption() const { return lblCourseCaption_; }
  ctlCourseCombo* CourseCombo() const { return cboCourse_; }
  QLabel* LapCaption() const { return lblLapCaption_; }
  QLabel* CheckResultLabel() const { return lblCheckResult_; }
  ViewGrid* CardGrid() const { return grdCard_; }
  ViewGrid* LapGrid() const { return grdLap_; }
  ctlEmitLabelView* LabelView() const { return picEmitLabel_; }
  QLabel* ClickLabel() const { return lblClick_; }
  QLabel* BatteryLabel() const { return lblBattery_; }
  QPushButton* CheckOkButton() const { return cmdCheckOK_; }
  QPushButton* CheckDisqButton() const { return cmdCheckDisq_; }
  QPushButton* ShowLabelButton() const { return cmdShowLabel_; }
  // Shown for a read card that no competitor holds: opens its status window.
  QPushButton* ModeChangeButton() const { return cmdModeChange_; }

  // The battery text followed by the units that marked a punch with a low
  // battery; empty for a card without such units or no Emit card.
  static QString BatteryShortNotice(const OrvikClient2::clsLapData& laps);

 signals:
  // The result was forced and its records flushed.
  void Closed();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void RefreshCardView(bool takeCourseFromLap);
  std::shared_ptr<OrvikClient2::clsLapData> BuildLapData() const;
  // The information line; sets the shown runner.
  QString InfoText(const OrvikClient2::clsLapData& laps);
  void FillCheckResult(OrvikClient2::clsLapData& laps,
                       const std::shared_ptr<const OrvikClient2::clsCourseData>& course);
  void FillLapGrid(const OrvikClient2::clsLapData& laps, const OrvikClient2::clsCourseData* course);
  void FillLabel(const OrvikClient2::clsLapData& laps, const OrvikClient2::clsCourseData* course);
  void FillCardGrid(OrvikClient2::clsLapData& laps, const OrvikClient2::clsCourseData* course);
  void FillButtons(const OrvikClient2::clsLapData& laps, const OrvikClient2::clsCourseData* course);
  void FillBattery(const OrvikClient2::clsLapData& laps);
  void ForgetLabel();
  void ShowLabelBeside(bool shown);
  void ForceResult(const QString& result);

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsMainData> mainData_;
  QString cardObjectId_;
  bool useCardUser_ = false;
  std::shared_ptr<OrvikClient2::clsLapData> givenLapData_;
  // The lap data and course shown; the label drawing may point into them.
  std::shared_ptr<OrvikClient2::clsLapData> shownLapData_;
  std::shared_ptr<const OrvikClient2::clsCourseData> shownCourse_;
  bool settingCourse_ = false;
  QString shownRunnerId_;
  bool showPattern_ = false;

  QWidget* picObject_;
  QLabel* lblCardDataCaption_;
  QLabel* lblInfo_;
  QLabel* lblCourseCaption_;
  ctlCourseCombo* cboCourse_;
  QLabel* lblLapCaption_;
  QLabel* lblCheckResult_;
  ViewGrid* grdCard_;
  ViewGrid* grdLap_;
  ctlEmitLabelView* picEmitLabel_;
  QLabel* lblClick_;
  QLabel* lblBattery_;
  QPushButton* cmdCheckOK_;
  QPushButton* cmdCheckDisq_;
  QPushButton* cmdShowLabel_;
  QPushButton* cmdModeChange_;
  QString modeChangeCardId_;
};

}  // namespace OrvikClientCtrl2
