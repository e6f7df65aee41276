#pragma once

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class QAbstractItemView;
class QLabel;

namespace OrvikClient2 {
class clsClientSystem;
class clsDataSystem;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class ctlFloatButton;

// Whoever holds a pane view and wants its gestures as calls instead of
// signals (the view wrapper of the pane host).
class PaneViewListener {
 public:
  virtual ~PaneViewListener() = default;
  virtual void TitleClicked() = 0;
  virtual void CloseClicked(qint32& positionFlag, QObject*& nearControl) = 0;
  virtual void ObjectClicked(const QString& objectId) = 0;
};

// The frame every pane view wears: a dark title band with the view's
// caption, a close button at its right end shown only while the view may be
// closed, and the view's body below. A click on the title (or a right press
// in the body), on the close button or on a listed object goes to the
// listener when one is set, else out as the view's own signal. A double-click
// on a grid row that stands for an object opens the object's window.
class ctlPaneView : public QWidget {
  Q_OBJECT

 public:
  // Kept as given; the view only hands it back with CloseClicked.
  void setEventListenerObject(PaneViewListener* listener) { listener_ = listener; }
  // The title as shown.
  QString Caption() const;
  // Taken into a pane: the title area gets its tooltip unless it has one,
  // the neighbour is forgotten and the close button hidden.
  void InitBySmartView();
  // The view may hand its space to `nearControl`, which lies at `positionFlag`.
  void SetClosable(qint32 positionFlag, QObject* nearControl);

  bool IsCloseButtonShown() const;
  QString TitleToolTip() const;
  // The view's list or chart.
  QWidget* Body() const { return body_; }

 signals:
  void TitleClicked();
  void CloseClicked(qint32 positionFlag, QObject* nearControl);
  void ObjectClicked(const QString& objectId);

 protected:
  // `captionKey`: the title's text key; the body is placed only from
  // `minimumHeightTwips` on.
  ctlPaneView(const QString& captionKey, int minimumHeightTwips, QWidget* parent);

  // The view's main control under the band (and under a fixed panel of
  // `panelHeightTwips`); a right press in it counts as a title click.
  void SetBody(QWidget* body, int panelHeightTwips = 0);
  // The least height at which the body is placed once the title is hidden
  // (until then the one given at construction).
  void SetHiddenTitleMinimumHeight(int twips);
  // The object a data row (from 1) of a grid body stands for; empty for none.
  using RowObject = std::function<QString(int row)>;
  // A click on a row of the grid body (whose grid selects one whole row)
  // reports the row's `clickedObject`; a double-click opens the window of its
  // `openedObject` through `clientSystem` (which may intercept it). Either
  // may be empty for a view that reports or opens nothing.
  void SetRowObjects(RowObject clickedObject, RowObject openedObject);
  void SetObjectWindowSystem(OrvikClient2::clsClientSystem* clientSystem);
  // Runs `fill` with the body hidden and not drawn, so that no half-written
  // list is ever seen; the body shows again however `fill` ends. A fill that
  // completes counts as this refresh cycle's fill.
  void RefillHidden(const std::function<void()>& fill);
  // Follows the refresh cycles of `dataSystem` (a batch replayed): at the
  // end of a cycle the body is filled by `fill` only when nothing filled it
  // during the cycle (a selector that refilled and clicked), so a cycle
  // fills it once. Call before handing the client system to the selectors.
  void FollowRefreshCycle(OrvikClient2::clsDataSystem* dataSystem, std::function<void()> fill);
  void RaiseTitleClicked();
  void RaiseObjectClicked(const QString& objectId);
  // Places the frame and the body for the current size.
  void LayoutFrame();
  // Hides the title band for good; the body moves up into its place. The
  // close button stays where it is.
  void HideTitleBand();
  // The height the band takes: none once hidden.
  int BandHeight() const;
  void SetBandColor(const QColor& color);

  void resizeEvent(QResizeEvent* event) override;
  // The panel's texts growing moves the body below them.
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void RaiseCloseClicked();
  void OnGridClicked(int row);
  void OnGridDoubleClicked(int row);

  QWidget* shpTitle_;
  QLabel* lblTitle_;
  QLabel* imgTitle_;
  ctlFloatButton* imgClose_;
  QWidget* line1_;
  QWidget* body_ = nullptr;
  int panelHeight_ = 0;
  bool titleHidden_ = false;
  int minimumHeight_;
  int hiddenTitleMinimumHeight_;
  std::function<void()> cycleFill_;
  bool filledInCycle_ = false;
  RowObject clickedObject_;
  RowObject openedObject_;
  QPointer<OrvikClient2::clsClientSystem> objectWindowSystem_;
  PaneViewListener* listener_ = nullptr;
  qint32 positionFlag_ = 0;
  QPointer<QObject> nearControl_;
};

}  // namespace OrvikClientCtrl2
