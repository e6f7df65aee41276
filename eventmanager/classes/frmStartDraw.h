#pragma once

#include <QDialog>
#include <QPointer>

class QFrame;
class QPushButton;

namespace OrvikEventManager2 {

class clsSingleEventManager;
class ctlSingleEventDraw;

// The start draw window: the start draw page on a grey background and a
// close button. Modeless and resizable; the page follows the document
// while the window is open and stops when it closes.
class frmStartDraw : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kDesignWidth = 13215;
  static constexpr int kDesignHeight = 7410;

  explicit frmStartDraw(QWidget* parent = nullptr);
  ~frmStartDraw() override;

  Q_INVOKABLE void DataSet(OrvikEventManager2::clsSingleEventManager* aSingleEventManager);
  ctlSingleEventDraw* Page() const { return pnlDraw_; }
  QPushButton* CloseButton() const { return cmdClose_; }
  // The open start draw window of the program, if any.
  static frmStartDraw* OpenWindow();
  // Brings the open window forward, or opens a new one owned by `owner` on the document.
  static frmStartDraw* Show(QWidget* owner, clsSingleEventManager* document);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void LayOut();

  QPointer<clsSingleEventManager> document_;
  bool laying_ = false;
  QFrame* shape1_;
  ctlSingleEventDraw* pnlDraw_;
  QPushButton* cmdClose_;
};

}  // namespace OrvikEventManager2
