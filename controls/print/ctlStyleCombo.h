#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "client/base/clsStyleItem.h"
#include "client/styles/clsStyleData.h"

class QComboBox;

namespace OrvikClient2 {
class clsClientSystem;
}

namespace OrvikClientCtrl2 {

// A drop-down of the styles that fit one purpose (method, target and style
// type), for windows that need one style chosen. Its rows are the client
// system's own style items, so Click hands the host the shared item. Each
// change of the current row raises Click with its style: a load of a
// non-empty list raises it exactly once.
class ctlStyleCombo : public QWidget {
  Q_OBJECT

 public:
  explicit ctlStyleCombo(QWidget* parent = nullptr);

  // The style of the current row; nullptr when no row is current.
  OrvikClient2::clsStyleItem* StyleItem() const;
  // The same style as the table shares it, for hosts that hand it on.
  std::shared_ptr<OrvikClient2::clsStyleItem> SharedStyleItem() const;
  void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);
  // Lists the styles the client system's style table offers for the types,
  // styles whose team, relay or score data the event lacks left out; the
  // style of `SelectedStyleObjectId` becomes current, else the first.
  void LoadStyleTable(const QString& MethodType = QString(), const QString& TargetType = QString(),
                      const QString& StyleType = QString(),
                      const QString& SelectedStyleObjectId = QString());

  // Keeps the current style when `fits` takes it, else makes the first
  // style it takes current (raising Click); nothing when it takes none.
  void ChooseFitting(const std::function<bool(const OrvikClient2::clsStyleItem&)>& fits);

  QComboBox* StyleCombo() const { return cboStyle_; }

 signals:
  void Click(OrvikClient2::clsStyleItem* StyleItemObject);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void CurrentRowChanged();

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QComboBox* cboStyle_;
  OrvikClient2::StyleTable styles_;
  // Set while the control takes the drop-down's height, whose resize follows.
  bool resizing_ = false;
};

}  // namespace OrvikClientCtrl2
