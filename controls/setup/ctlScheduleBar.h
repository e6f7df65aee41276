#pragma once

#include <QPointer>
#include <QWidget>
#include <array>

class QLabel;

namespace OrvikClient2 {
class clsClientSystem;
}

namespace OrvikClientCtrl2 {

class ctlFloatButton;

// The narrow bar of large buttons on the left of the operator main window,
// for the three jobs a desk does most during a race: open entry, the result
// list on paper or in a file, and absent runners. Each button, and the
// picture behind it, opens its window through the one opener, which brings
// an open one forward instead of opening a second.
class ctlScheduleBar : public QWidget {
  Q_OBJECT

 public:
  // Sizes in twips.
  static constexpr int kWidth = 1065;
  static constexpr int kButtonLeft = 60;
  static constexpr int kButtonWidth = 915;
  static constexpr int kButtonHeight = 1155;
  static constexpr int kButtonTops[] = {240, 1620, 3000};
  static constexpr int kPictureHeight = 1275;
  // How far the picture behind a button shows above it.
  static constexpr int kPictureAbove = 60;
  static constexpr int kSettingAboveBottom = 1290;
  static constexpr int kScheduleCount = 3;

  explicit ctlScheduleBar(QWidget* parent = nullptr);

  void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);

  ctlFloatButton* ScheduleButton(int index) const { return cmdSchedule_.at(index); }
  QLabel* SchedulePicture(int index) const { return imgSchedule_.at(index); }
  ctlFloatButton* SettingButton() const { return cmdSetting_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SetCaptions();
  void RunSchedule(int index);
  void PlaceCard(int index);
  void PlaceSettingButton();

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  std::array<ctlFloatButton*, kScheduleCount> cmdSchedule_{};
  std::array<QLabel*, kScheduleCount> imgSchedule_{};
  ctlFloatButton* cmdSetting_;
  bool resizing_ = false;
};

}  // namespace OrvikClientCtrl2
