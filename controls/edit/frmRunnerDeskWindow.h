#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class QPushButton;

namespace OrvikClient2 {
class clsClientSystem;
}

namespace OrvikClientCtrl2 {

class ctlLockedEditPanel;
class ctlOperationView;
class ctlRunnerTextBox;

// A desk window that edits one competitor after another: a start number and
// Select (or Enter) open the competitor in the window's edit panel, which
// holds the competitor's lock; OK leaves the window ready for the next
// number. One competitor is edited at a time: Select is ignored while the
// panel shows, and a change of the number abandons the edit. Below, the
// operation log of this computer. A disconnection closes it.
class frmRunnerDeskWindow : public QWidget {
  Q_OBJECT

 public:
  ~frmRunnerDeskWindow() override;

  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem);

  ctlRunnerTextBox* RunnerBox() const { return txtRunner_; }
  ctlOperationView* OperationView() const { return viewOperation_; }
  QPushButton* CloseButton() const { return cmdClose_; }

 protected:
  // `makePanel` makes the window's edit panel as a child of the window.
  frmRunnerDeskWindow(QWidget* parent, const char* captionKey,
                      const std::function<ctlLockedEditPanel*(QWidget*)>& makePanel);
  // As above, with the number box `makeBox` makes (a box over another
  // lookup source).
  frmRunnerDeskWindow(QWidget* parent, const char* captionKey,
                      const std::function<ctlLockedEditPanel*(QWidget*)>& makePanel,
                      const std::function<ctlRunnerTextBox*(QWidget*)>& makeBox);
  // Hands the panel the object chosen in the box.
  virtual void StartEdit(const QString& objectId);
  OrvikClient2::clsClientSystem* ClientSystem() const;

  ctlLockedEditPanel* Panel() const { return pnlEdit_; }

 private:
  QString Routine(const char* handler) const;
  void OnRunnerSelected(const QString& objectId);
  void OnRunnerChange();
  void OnPanelHidden();

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  ctlRunnerTextBox* txtRunner_;
  ctlLockedEditPanel* pnlEdit_;
  ctlOperationView* viewOperation_;
  QPushButton* cmdClose_;
};

}  // namespace OrvikClientCtrl2
