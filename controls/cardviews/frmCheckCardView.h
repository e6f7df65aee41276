#pragma once

#include <QWidget>

namespace OrvikClient2 {
class clsClientSystem;
}

namespace OrvikClientCtrl2 {

class ctlCheckCardView;

// The checked-card counts in a window of their own: the view without its
// title band.
class frmCheckCardView : public QWidget {
  Q_OBJECT

 public:
  explicit frmCheckCardView(QWidget* parent = nullptr);

  // Opened by basClientControl::ShowCheckCardViewWindow, once per process.
  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem);
  ctlCheckCardView* View() const { return viewMain_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  ctlCheckCardView* viewMain_;
};

}  // namespace OrvikClientCtrl2
