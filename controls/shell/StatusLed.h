#pragma once

#include <QColor>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include "controls/shell/LedLamp.h"

class QLabel;
class QWidget;

namespace OrvikClient2 {
class clsClientSystem;
}

namespace OrvikClientCtrl2 {

// The LED that shows where this node's link stands, shared by every status
// display: its colour for each state and its blink after a link is lost,
// until the next connecting state; beside it, the status text.
class StatusLed : public QObject {
  Q_OBJECT

 public:
  enum State { kNone = -1, kOffline = 0, kConnecting = 1, kOnline = 2, kChangesWaiting = 3 };
  static constexpr int kBlinkMs = LedLamp::kBlinkMs;

  // Red for offline (and for anything unknown), amber while connecting,
  // green online, olive online with changes still waiting for the root.
  static QColor ColorOf(int state);
  // The state of the client system's link: online turns into changes waiting
  // while the change journal holds records the root has not confirmed.
  static int StateOf(const OrvikClient2::clsClientSystem* clientSystem);

  // Drives `led`, a filled shape, and the status text in `statusLabel`;
  // lives as long as the LED.
  StatusLed(QWidget* led, QLabel* statusLabel);
  ~StatusLed() override;

  // Follows the client system's link from now on, starting with nothing
  // shown, so that the first state never blinks.
  void Bind(OrvikClient2::clsClientSystem* clientSystem);
  // With it the online text names the computer linked to: this one on the
  // root, the parent's on any other node.
  void setNamesComputer(bool namesComputer) { namesComputer_ = namesComputer; }
  int ShownState() const { return shownState_; }
  QColor Color() const;
  bool IsShown() const;
  bool IsBlinking() const;

 private:
  void Refresh();

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QList<QMetaObject::Connection> connections_;
  QWidget* led_;
  QLabel* statusLabel_;
  LedLamp* lamp_;
  int shownState_ = kNone;
  bool namesComputer_ = false;
};

}  // namespace OrvikClientCtrl2
