#pragma once

#include <QPointer>

#include "controls/shell/BarControl.h"

class QLineEdit;
class QPushButton;

namespace OrvikClient2 {
class clsClientSystem;
}

namespace OrvikClientCtrl2 {

// A text box and a Search button for finding competitors quickly: the data
// system's runner search runs on the text; one competitor found opens that
// competitor's window, several a search result window, none beeps and leaves
// the text for correction. Enter in the text box searches too. Both stay
// disabled until the client system is set. The box lays itself out at least
// 1200 twips wide.
class ctlSearchBox : public BarControl {
  Q_OBJECT

 public:
  explicit ctlSearchBox(QWidget* parent = nullptr);

  void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);
  QLineEdit* SearchText() const { return txtSearch_; }
  QPushButton* SearchButton() const { return cmdSearch_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Search();
  void RunSearch();

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QLineEdit* txtSearch_;
  QPushButton* cmdSearch_;
};

}  // namespace OrvikClientCtrl2
