#include "controls/shell/SelectTextOnFocus.h"

#include <QEvent>
#include <QLineEdit>
#include <QTimer>

namespace OrvikClientCtrl2 {

namespace {

class FocusSelector : public QObject {
 public:
  explicit FocusSelector(QLineEdit* box) : QObject(box), box_(box) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    // After the focus event: a click that gave the focus would place the cursor.
    if (watched == box_ && event->type() == QEvent::FocusIn)
      QTimer::singleShot(0, box_, &QLineEdit::selectAll);
    return false;
  }

 private:
  QLineEdit* box_;
};

}  // namespace

void SelectTextOnFocus(QLineEdit* box) {
  box->installEventFilter(new FocusSelector(box));
}

}  // namespace OrvikClientCtrl2
