#pragma once

#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>

class QWidget;

namespace Common {

// A main window's place, kept from one start to the next in two settings
// texts: its frame in the normal state ("left,top,width,height" in twips, on
// the desktop, title bar and borders included) and, apart from it, the state
// it stood in ("maximised", "full screen" or "normal"). Only a frame the
// window has in the normal state is kept (the window manager gives a window
// the size of a state before the window hears of the state), so a window
// closed maximised or full screen opens there again and, un-maximised, comes
// back to the place it had before.
class KeptWindowPlace : public QObject {
 public:
  struct Texts {
    QString frame;
    QString state;
  };

  // `leastTwips`: the smallest frame kept (a stored one smaller is not used).
  KeptWindowPlace(QWidget* window, const QSize& leastTwips);

  // Places the window at `kept`: the stored frame where it fits inside the
  // work area of the monitor that holds it (of the primary when that monitor
  // is gone), else that work area filled; a work area no higher than
  // `kSmallAreaHeight` is always filled, and with only such monitors nothing
  // stored is used. The window takes the stored state once framed there.
  void Open(const Texts& kept);

  // From now on each change of the frame (in the normal state) or of the
  // state is written through `write`.
  void WriteThrough(std::function<void(const Texts&)> write);

  // The place as it is kept now.
  Texts Kept() const;

  static constexpr int kSmallAreaHeight = 768;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Write();

  QWidget* window_;
  QSize leastTwips_;
  QRect frame_;
  QString state_;
  std::function<void(const Texts&)> write_;
};

}  // namespace Common
