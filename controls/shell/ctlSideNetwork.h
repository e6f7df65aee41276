#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>

#include "controls/shell/StatusLed.h"
#include "controls/shell/ctlSideItem.h"

class QLabel;

namespace OrvikClient2 {
class clsClientSystem;
}

namespace OrvikClientCtrl2 {

// The side item with this node's link: an LED and a text for offline (or
// asleep), connecting, online to which computer, and online with changes
// still waiting for the root; below them the event's name.
class ctlSideNetwork : public ctlSideItem {
  Q_OBJECT

 public:
  static constexpr int kOpenHeightTwips = 900;

  explicit ctlSideNetwork(QWidget* parent = nullptr);
  ~ctlSideNetwork() override;

  void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);

  int ShownState() const { return led_->ShownState(); }
  QString StatusText() const;
  QString EventNameText() const;
  const StatusLed& Led() const { return *led_; }

 private:
  void RefreshEventName();

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QList<QMetaObject::Connection> connections_;
  QWidget* shpLed_;
  QLabel* lblStatus_;
  StatusLed* led_;
  QLabel* lblEventName_;
};

}  // namespace OrvikClientCtrl2
