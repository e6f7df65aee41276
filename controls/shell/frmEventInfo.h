#pragma once

#include <QWidget>

namespace OrvikClient2 {
class clsClientSystem;
}

namespace OrvikClientCtrl2 {

class ctlEventView;

// The event information window: one event view without its title, under the
// view's caption; it closes when the view's Close button is clicked. A new
// window opens for every request.
class frmEventInfo : public QWidget {
  Q_OBJECT

 public:
  explicit frmEventInfo(QWidget* parent = nullptr);

  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem);
  ctlEventView* View() const { return view_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  ctlEventView* view_;
};

}  // namespace OrvikClientCtrl2
