#pragma once

#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

#include "common/frmTwips.h"

namespace OrvikClient2 {
class clsClientSystem;
}

namespace OrvikClientCtrl2 {

class ctlPaneView;

// A window that shows one view outside the workspace panes: the view,
// without its title band, is the window's content and its caption is the
// window's. The view is kept in its place as the window is resized; the
// layout is skipped while the window is too small for it (no size ever
// turns negative) and, for some windows, while it is minimised.
class ViewWindow : public QWidget {
  Q_OBJECT

 public:
  // Where the view stands, in twips of the window's inner size W x H: at
  // (left, top), W - widthLess wide and H - heightLess high.
  struct Placement {
    bool skipWhenMinimised = false;
    // The least size at which the layout runs: of the outer frame, else of
    // the inner area; 0 for no limit.
    bool outerLimits = false;
    int minimumWidth = 0;
    int minimumHeight = 0;
    int left = 0;
    int top = 0;
    int widthLess = 0;
    int heightLess = 0;
  };

  // Called once by the opener before the window is shown: the view takes
  // the client system.
  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem);
  // The client system given by DataSet; none before. Invokable, so that
  // whoever opened the window by name can ask.
  Q_INVOKABLE OrvikClient2::clsClientSystem* ClientSystem() const;

 protected:
  // `className`: the window's object name.
  ViewWindow(const QString& className, const Placement& placement, QWidget* parent);

  // Shows `view`, a child of this window, under the view's caption.
  void HostView(ctlPaneView* view);

  // Hands the client system kept by DataSet on to the view.
  virtual void BindView(OrvikClient2::clsClientSystem* clientSystem) = 0;
  // Whether the layout runs at the present size and state.
  bool CanLayout() const;
  // Places the view and whatever else the window holds.
  virtual void LayoutWindow();

  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  ctlPaneView* view_ = nullptr;
  Placement placement_;
  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
};

// The window of one kind of view: the view, a child named `viewName`,
// without its title band.
template <class View>
class ViewWindowOf : public ViewWindow {
 public:
  View* HostedView() const { return view_; }

 protected:
  // `size`: the window's size at first showing, in twips.
  ViewWindowOf(const QString& className, const char* viewName, const Placement& placement,
               QSize size, QWidget* parent)
      : ViewWindow(className, placement, parent), view_(new View(this)) {
    view_->setObjectName(QLatin1String(viewName));
    view_->HideTitle();
    resize(Common::frmTwips::ToPixels(size.width()), Common::frmTwips::ToPixels(size.height()));
    HostView(view_);
  }
  void BindView(OrvikClient2::clsClientSystem* clientSystem) override {
    view_->setClientSystemObject(clientSystem);
  }

 private:
  View* view_;
};

}  // namespace OrvikClientCtrl2
