#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;

namespace OrvikClient2 {
class clsCardData;
class clsClientSystem;
class clsMainData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// One read card in short: its number, whether a competitor holds it, and
// two times (check and finish of a SPORTident card, activation and reading
// of an Emit card); "none" for no card. It follows the registry and the
// event's data and keeps its size whatever its host asks.
class ctlCardReview : public QWidget {
  Q_OBJECT

 public:
  explicit ctlCardReview(QWidget* parent = nullptr);
  ~ctlCardReview() override;

  void DataSet(OrvikClient2::clsClientSystem* clientSystem, const QString& objectId);
  QString ObjectId() const { return objectId_; }
  void setObjectId(const QString& objectId);

  QWidget* NonePanel() const { return picNone_; }
  QWidget* SIPanel() const { return picSI_; }
  QWidget* EmitPanel() const { return picEmit_; }
  // Panel 0 SPORTident, 1 Emit; value 0 number, 1 status, 2 first time,
  // 3 second time.
  QLabel* Value(int panel, int value) const;

 private:
  void ShowCard();

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsCardData> cardData_;
  QPointer<OrvikClient2::clsMainData> mainData_;
  QList<QMetaObject::Connection> connections_;
  QString objectId_;

  QWidget* picNone_;
  QWidget* picSI_;
  QWidget* picEmit_;
  QList<QLabel*> siValues_;
  QList<QLabel*> emitValues_;
};

}  // namespace OrvikClientCtrl2
