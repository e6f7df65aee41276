#pragma once

#include <QImage>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QString>

#include "controls/resultviews/RunnerLapGraph.h"
#include "controls/shell/ctlPaneView.h"

class QLabel;
class QRadioButton;

namespace OrvikClient2 {
class clsClientSystem;
}

namespace OrvikClientCtrl2 {

// The split graph of the finished runner last handed to it, as a pane
// view: per control how far the runner lies behind the reference pace of
// the class's leaders, of its own average or of its own cruising pace, as
// chosen with three option buttons. It is drawn whole when a new runner
// comes, when the mode changes and after every resize; nothing else
// redraws it. A right press on the drawing asks for the view menu.
class ctlRunnerLapView : public ctlPaneView {
  Q_OBJECT

 public:
  explicit ctlRunnerLapView(QWidget* parent = nullptr);
  ~ctlRunnerLapView() override;

  Q_INVOKABLE void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);
  // Takes a finished runner with laps as the one shown and draws it; any
  // other identity (a class, a runner still out, the one shown) changes
  // nothing.
  Q_INVOKABLE void DataSet(const QString& runnerObjectId);
  // The title band goes for good; the option buttons move to the top.
  void HideTitle();

  Q_INVOKABLE QString CurrentRunnerObjectId() const { return runnerObjectId_; }
  RunnerLapGraph::Mode Mode() const;
  QRadioButton* ModeButton(RunnerLapGraph::Mode mode) const { return optType_[mode]; }
  QLabel* DrawingArea() const { return picMain_; }
  // The drawing as last made; white where nothing is drawn.
  QImage Picture() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void DrawGraph();
  void ClearDrawing();
  void LayoutToolRow();

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QList<QMetaObject::Connection> connections_;
  QString runnerObjectId_;
  QRadioButton* optType_[3];
  QLabel* picMain_;
};

}  // namespace OrvikClientCtrl2
