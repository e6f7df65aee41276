#pragma once

#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

class QLabel;
class QListWidget;
class QPushButton;

namespace OrvikClient2 {
class clsCardData;
class clsCardItem;
class clsClientSystem;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class CardRecheckRun;

// Checks again every read card that a course change touches: the cards are
// listed in the order they were read, and one run hands them to the card
// manager one after another under their locks, writing each answer beside
// its card. Stop ends a run; closing before a run went through asks first.
class frmCourseRecheck : public QWidget {
  Q_OBJECT

 public:
  using CardItemList = QList<std::shared_ptr<OrvikClient2::clsCardItem>>;

  explicit frmCourseRecheck(QWidget* parent = nullptr);
  ~frmCourseRecheck() override;

  // A new window for the cards, shown owned by the client system's main
  // window.
  static frmCourseRecheck* Open(OrvikClient2::clsClientSystem* clientSystem,
                                const CardItemList& cards);

  void DataSet(OrvikClient2::clsClientSystem* clientSystem, const CardItemList& cards);
  void RedrawTargets();

  const QStringList& Targets() const { return targets_; }
  const CardRecheckRun* Run() const { return run_; }
  bool Completed() const { return completed_; }
  QWidget* MainPanel() const { return picMain_; }
  QListWidget* TargetList() const { return lstTarget_; }
  QPushButton* ExecuteButton() const { return cmdExecute_; }
  QWidget* CheckPanel() const { return picCheck_; }
  QLabel* CheckStatusLabel() const { return lblCheckStatus_; }
  QPushButton* StopButton() const { return cmdStop_; }
  QPushButton* CloseButton() const { return cmdClose_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Execute();
  void StopRun();
  void EndRun();

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsCardData> cardData_;
  QList<QMetaObject::Connection> connections_;
  QStringList targets_;
  QHash<QString, QString> results_;
  CardRecheckRun* run_ = nullptr;
  bool completed_ = false;
  // Set by a disconnection: the window closes without asking.
  bool closeAtOnce_ = false;

  QWidget* picMain_;
  QLabel* lblTargetList_;
  QListWidget* lstTarget_;
  QPushButton* cmdExecute_;
  QPushButton* cmdClose_;
  QWidget* picCheck_;
  QLabel* lblCheckStatus_;
  QPushButton* cmdStop_;
};

}  // namespace OrvikClientCtrl2
