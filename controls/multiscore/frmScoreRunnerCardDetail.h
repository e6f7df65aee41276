#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QPushButton;

namespace OrvikClient2 {
class clsClientSystem;
class clsScoreData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class ctlScoreCardView;

// A score-orienteering competitor's registered cards, one at a time in a
// card view, with the way into the extra operation on them. The chosen
// card stays chosen across every refresh of the score data.
class frmScoreRunnerCardDetail : public QWidget {
  Q_OBJECT

 public:
  explicit frmScoreRunnerCardDetail(QWidget* parent = nullptr);

  Q_INVOKABLE void DataSet2(OrvikClient2::clsClientSystem* aClientSystem,
                            const QString& aRunnerObjectId);

  QComboBox* CardChoice() const { return cboCard_; }
  ctlScoreCardView* CardView() const { return viewMain_; }
  QPushButton* ExtraButton() const { return cmdCardExtra_; }

 private:
  void FillCards();
  void ShowChosenCard();
  void OpenExtraOperation();

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsScoreData> mScoreData;
  QString runnerObjectId_;
  QStringList cardObjectIds_;
  bool filling_ = false;

  QComboBox* cboCard_;
  ctlScoreCardView* viewMain_;
  QPushButton* cmdCardExtra_;
};

}  // namespace OrvikClientCtrl2
