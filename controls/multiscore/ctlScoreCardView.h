#pragma once

#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

#include "platform/KeyedCollection.h"

class QFrame;
class QLabel;
class QPushButton;
class QTableWidget;

namespace OrvikClient2 {
class clsCardData;
class clsClientSystem;
class clsLapData;
class clsScoreClassData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class ctlEmitLabelView;

// One read card as the score-orienteering desk sees it: its number and
// attendance, every punch with its unit, control, card time and time of
// day, the Emit label picture, the units whose battery ran low, and a
// button that changes the status of a card nobody uses yet. It follows
// every change of the read-card registry and changes nothing itself.
class ctlScoreCardView : public QWidget {
  Q_OBJECT

 public:
  // The frame (Shape1) the control keeps its size to, in twips.
  static constexpr int kFrameWidthTwips = 6375;
  static constexpr int kFrameHeightTwips = 4560;

  explicit ctlScoreCardView(QWidget* parent = nullptr);

  // The runner, when given, decides which units are finish units.
  Q_INVOKABLE void DataSet2(OrvikClient2::clsClientSystem* aClientSystem, const QString& ObjectId,
                            const QString& aRunnerObjectId = QString());
  QString CardObjectId() const { return cardObjectId_; }

 private:
  void ShowCard();
  void FillGrid(const OrvikClient2::clsLapData& laps,
                const OrvikClient2::clsScoreClassData* scoreClass);
  void ShowBatteryAndButton(const OrvikClient2::clsLapData& laps);
  void PlaceGridBottom(int twipsAboveFrameBottom);
  void OpenStatusWindow();

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsCardData> mCardData;
  QString cardObjectId_;
  QString runnerObjectId_;
  // The unit names the label picture prints, a copy of the score data's.
  Platform::KeyedCollection<QVariant> controlNames_;

  QFrame* Shape1_;
  QLabel* lblCardNumber_;
  QTableWidget* grdCard_;
  ctlEmitLabelView* picEmitLabel_;
  QLabel* lblClick_;
  QLabel* lblBattery_;
  QPushButton* cmdModeChange_;
};

}  // namespace OrvikClientCtrl2
