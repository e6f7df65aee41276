#pragma once

#include <QPointer>
#include <QWidget>

namespace OrvikClient2 {
class clsClientSystem;
}

namespace OrvikClientCtrl2 {
class ctlCompetitorCardView;
}

namespace OrvikScore2 {

// The desk's list of the competitor cards read so far: a frame around the
// control library's card view, which lists and refreshes itself; the window
// takes the view's title and keeps the view filling it.
class frmScoreCardList : public QWidget {
  Q_OBJECT

 public:
  explicit frmScoreCardList(QWidget* parent = nullptr);

  void DataSet(OrvikClient2::clsClientSystem* clientSystem);
  OrvikClientCtrl2::ctlCompetitorCardView* View() const { return viewMain_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  OrvikClientCtrl2::ctlCompetitorCardView* viewMain_;
};

}  // namespace OrvikScore2
