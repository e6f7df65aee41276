#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

namespace OrvikClient2 {
class clsClientSystem;
class clsEmitMtrData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class ctlCardView;
class frmEmitMtrManager;

// The card of the MTR package the manager's current row holds, checked
// against the courses as the card view checks a read card. One per process;
// it keeps its last card when the manager closes.
class frmEmitMtrDetail : public QWidget {
  Q_OBJECT

 public:
  explicit frmEmitMtrDetail(QWidget* parent = nullptr);

  void DataSet(OrvikClient2::clsClientSystem* ClientSystemObject,
               frmEmitMtrManager* EmitMtrManagerObject);
  ctlCardView* viewCard() const { return viewCard_; }
  // The package shown last, or nullptr.
  std::shared_ptr<OrvikClient2::clsEmitMtrData> ShownPackage() const { return shown_; }

 private:
  void OnClick(std::shared_ptr<OrvikClient2::clsEmitMtrData> package);

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<frmEmitMtrManager> manager_;
  std::shared_ptr<OrvikClient2::clsEmitMtrData> shown_;
  ctlCardView* viewCard_;
};

}  // namespace OrvikClientCtrl2
