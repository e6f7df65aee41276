#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class QCloseEvent;
class QLabel;
class QPushButton;

namespace OrvikClient2 {
class clsClientSystem;
class clsLockData;
class clsMainData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// One class at a glance while the race runs: course, counts, first and last
// start, the leader, winning time, prize and qualification counts with the
// times at which those places settle, and the time limits. It follows the
// main data, the link and the class's lock; a second window for the same
// class replaces it, others cascade.
class frmClassInfo : public QWidget {
  Q_OBJECT

 public:
  // The value labels, in the order of their captions.
  enum Field {
    kCourse,
    kEntry,
    kStart,
    kDns,
    kFinish,
    kNotFinished,
    kStartTimes,
    kFirstPlace,
    kWinnerSettlement,
    kWinningTime,
    kPrizeCount,
    kPrizeSettlement,
    kQualifyCount,
    kQualifySettlement,
    kLimitTime,
    kLimitPercent,
    kFinishLimit,
    kFieldCount
  };

  explicit frmClassInfo(QWidget* parent = nullptr);
  ~frmClassInfo() override;

  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem, const QString& objectId);
  QString ObjectId() const { return objectId_; }

  // A settlement value of the class as its text: none, undecided, decided,
  // or the clock time of settlement between the pre and post texts.
  static QString SettlementText(double settlement);

  QWidget* DisplayArea() const { return picDisplay_; }
  QLabel* ClassNameLabel() const { return lblClassName_; }
  QLabel* Value(Field field) const { return lblValue_.at(field); }
  QLabel* Caption(Field field) const { return lblCaption_.at(field); }
  // The first-place runner's name beside the result.
  QLabel* FirstPlaceNameLabel() const { return lblFirstName_; }
  QPushButton* ChangeButton() const { return cmdChange_; }
  QPushButton* CloseButton() const { return cmdClose_; }

  void OpenCourseWindow();
  void OpenFirstPlaceWindow();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Load();
  void RefreshChangeButton();
  void RefreshDisplay();
  void OpenClassEdit();
  void Release();

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsMainData> mainData_;
  QPointer<OrvikClient2::clsLockData> lockData_;
  QString objectId_;
  bool loaded_ = false;

  QWidget* picDisplay_;
  QLabel* lblClassName_;
  QList<QLabel*> lblCaption_;
  QList<QLabel*> lblValue_;
  QLabel* lblFirstName_;
  QLabel* lblLimitPercentTime_;
  QPushButton* cmdChange_;
  QPushButton* cmdClose_;
};

}  // namespace OrvikClientCtrl2
