#pragma once

#include <QWidget>

namespace OrvikClient2 {
class clsClientSystem;
}

namespace OrvikClientCtrl2 {

class ctlTestCardView;

// The cards read in test mode in a window of their own: the test card view
// without its title band.
class frmTestCardList : public QWidget {
  Q_OBJECT

 public:
  explicit frmTestCardList(QWidget* parent = nullptr);

  // Opened by basClientControl::ShowTestCardListWindow, once per process.
  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem);
  ctlTestCardView* View() const { return view_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  ctlTestCardView* view_;
};

}  // namespace OrvikClientCtrl2
