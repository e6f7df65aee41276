#pragma once

#include <QColor>
#include <QObject>

class QWidget;

namespace OrvikClient2 {
class clsClientSystem;
}

namespace Platform {
class Timer;
}

namespace OrvikClientCtrl2 {

// The LED that shows where this node's link stands, shared by every status
// display: its colour for each state and its blink after a link is lost,
// until the next connecting state.
class StatusLed : public QObject {
  Q_OBJECT

 public:
  enum State { kNone = -1, kOffline = 0, kConnecting = 1, kOnline = 2, kChangesWaiting = 3 };
  static constexpr int kBlinkMs = 500;

  // Red for offline (and for anything unknown), amber while connecting,
  // green online, olive online with changes still waiting for the root.
  static QColor ColorOf(int state);
  // The state of the client system's link: online turns into changes waiting
  // while the change journal holds records the root has not confirmed.
  static int StateOf(const OrvikClient2::clsClientSystem* clientSystem);
  // The computer that an online status names: this one on the root, the
  // parent's on any other node.
  static QString LinkedComputerName(const OrvikClient2::clsClientSystem* clientSystem);

  // Drives `led`, a filled shape, and lives as long as it.
  explicit StatusLed(QWidget* led);

  // Colours the LED for `state`, coming from `shownState`: connecting and a
  // change into online show it and stop the blink; offline starts the blink
  // unless nothing was shown before.
  void Show(int state, int shownState);
  QColor Color() const;
  bool IsShown() const;
  bool IsBlinking() const;

 private:
  QWidget* led_;
  Platform::Timer* timBlink_;
};

}  // namespace OrvikClientCtrl2
