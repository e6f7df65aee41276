#pragma once

#include <QPointer>
#include <QWidget>

namespace OrvikClient2 {
class clsClientSystem;
}

namespace OrvikClientCtrl2 {

class ctlEmitRtrListView;

// The radio recorder sessions of the event in a window of their own, the
// list view filling it with a small margin. Opened by basClientControl's
// ShowEmitRtrSessionListWindow.
class frmEmitRtrSessionList : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kMarginTwips = 60;
  static constexpr int kSmallestFittedTwips = 600;

  explicit frmEmitRtrSessionList(QWidget* parent = nullptr);

  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* ClientSystemObject);
  ctlEmitRtrListView* viewMain() const { return viewMain_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  ctlEmitRtrListView* viewMain_;
};

}  // namespace OrvikClientCtrl2
