#pragma once

#include <QColor>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

#include "controls/shell/StatusLed.h"

class QLabel;

namespace OrvikClient2 {
class clsClientSystem;
}

namespace OrvikClientCtrl2 {

// A small corner label of a host window with the client system's network
// state: an LED bar and a text for offline (or asleep), connecting, online,
// and online with changes still waiting to come back from the root. The LED
// blinks while offline after a link was lost.
class ctlNetworkLabel : public QWidget {
  Q_OBJECT

 public:
  explicit ctlNetworkLabel(QWidget* parent = nullptr);
  ~ctlNetworkLabel() override;

  void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);
  QColor BackColor() const;
  void setBackColor(const QColor& color);
  // Widens the label; the host name shows from the next change into online.
  void ShowRemoteHostName();

  int State() const { return shownState_; }
  QString Text() const;
  QColor LedColor() const;
  bool IsLedShown() const;
  bool IsBlinking() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void UpdateState();
  QString OnlineText() const;
  void KeepSize();

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QList<QMetaObject::Connection> connections_;
  QWidget* shpLed_;
  QLabel* lblText_;
  StatusLed* led_;
  int shownState_ = StatusLed::kNone;
  bool showHost_ = false;
};

}  // namespace OrvikClientCtrl2
