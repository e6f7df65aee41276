#pragma once

#include <QString>
#include <QWidget>

namespace OrvikClient2 {
class clsClientSystem;
}

namespace OrvikClientCtrl2 {

class ctlScoreCardView;

// The window of one read card in the score-orienteering view. A newer
// window for the same card replaces it; windows of other cards cascade.
class frmScoreCardInfo : public QWidget {
  Q_OBJECT

 public:
  explicit frmScoreCardInfo(QWidget* parent = nullptr);

  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* aClientSystem, const QString& ObjectId);
  QString ObjectId() const { return objectId_; }
  ctlScoreCardView* CardView() const { return pnlCard_; }

 private:
  QString objectId_;
  ctlScoreCardView* pnlCard_;
};

}  // namespace OrvikClientCtrl2
