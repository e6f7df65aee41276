#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

class QLineEdit;

namespace OrvikEventManager2 {

// How the course editors' boxes answer the keyboard: Enter is swallowed and
// handed to the window; leaving a box (for anything but the window's Cancel,
// and not by a change of window) runs the box's check, and a refused box
// beeps and takes the focus back once the focus has moved on. Nothing runs
// while the window fills its boxes.
class EditBoxWatcher : public QObject {
  Q_OBJECT

 public:
  using Busy = std::function<bool()>;
  using Enter = std::function<void(QLineEdit*)>;
  // True when the box is accepted; it may rewrite the box's text.
  using Accept = std::function<bool(QLineEdit*)>;

  EditBoxWatcher(QWidget* window, const QString& routine, Busy busy, Enter enter, Accept accept);
  // The button towards which leaving a box checks nothing.
  void setCancelButton(QWidget* cancel) { cancel_ = cancel; }
  void Watch(QLineEdit* box);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QString routine_;
  Busy busy_;
  Enter enter_;
  Accept accept_;
  QPointer<QWidget> cancel_;
};

}  // namespace OrvikEventManager2
