#pragma once

#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "controls/cardviews/ctlCompetitorCardView.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace OrvikClient2 {
class clsCardData;
class clsClientSystem;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class CardRecheckRun;
class ctlCourseCombo;

// The competitor cards read so far, narrowed by card number and course,
// and a list of cards that a run hands to the card manager again, showing
// each decision beside its card.
class frmCompetitorCardList : public QWidget {
  Q_OBJECT

 public:
  explicit frmCompetitorCardList(QWidget* parent = nullptr);
  ~frmCompetitorCardList() override;

  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem);
  // Adds the cards once each and orders all targets by read time.
  void AddList(const ctlCompetitorCardView::CardItemList& cards);
  // Draws the targets with their results, after every card of a run too.
  void RedrawTargets();

  const QStringList& Targets() const { return targets_; }
  const CardRecheckRun* Run() const { return run_; }
  ctlCompetitorCardView* View() const { return viewMain_; }
  QLineEdit* CardNumberBox() const { return txtCardNumber_; }
  ctlCourseCombo* CourseBox() const { return txtCourse_; }
  QPushButton* SelectNumberButton() const { return cmdSelectNumber_; }
  QPushButton* SelectCourseButton() const { return cmdSelectCourse_; }
  QPushButton* ClearSelectionButton() const { return cmdClearSelection_; }
  QWidget* TargetPanel() const { return picMain_; }
  QListWidget* TargetList() const { return lstTarget_; }
  QPushButton* AddAllButton() const { return cmdAddAll_; }
  QPushButton* AddSelectedButton() const { return cmdAddSelected_; }
  QPushButton* ClearTargetButton() const { return cmdClearTarget_; }
  QPushButton* ExecuteButton() const { return cmdExecute_; }
  QWidget* CheckPanel() const { return picCheck_; }
  QLabel* CheckStatusLabel() const { return lblCheckStatus_; }
  QPushButton* StopButton() const { return cmdStop_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void FollowConnection(bool connected);
  void SelectNumber();
  void SelectCourse();
  void Execute();
  void StopRun();
  void ShowRunEnded();
  void SetTargetButtonsEnabled(bool enabled);

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsCardData> cardData_;
  QList<QMetaObject::Connection> connections_;
  QStringList targets_;
  // The start of each target's line (its card number), kept since the list
  // is drawn again after every card of a run.
  QHash<QString, QString> numberTexts_;
  // Result texts by card identity.
  QHash<QString, QString> results_;
  CardRecheckRun* run_ = nullptr;

  ctlCompetitorCardView* viewMain_;
  QLabel* lblCardNumber_;
  QLineEdit* txtCardNumber_;
  QPushButton* cmdSelectNumber_;
  QLabel* lblCourse_;
  ctlCourseCombo* txtCourse_;
  QPushButton* cmdSelectCourse_;
  QPushButton* cmdClearSelection_;
  QWidget* picMain_;
  QLabel* lblTargetList_;
  QListWidget* lstTarget_;
  QPushButton* cmdAddAll_;
  QPushButton* cmdAddSelected_;
  QPushButton* cmdClearTarget_;
  QPushButton* cmdExecute_;
  QWidget* picCheck_;
  QLabel* lblCheckStatus_;
  QPushButton* cmdStop_;
  QPushButton* cmdClose_;
};

}  // namespace OrvikClientCtrl2
