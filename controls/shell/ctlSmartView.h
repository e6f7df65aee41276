#pragma once

#include <QColor>
#include <QFrame>
#include <QHash>
#include <QPointer>
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "controls/shell/SmartViewLayout.h"

class QLabel;

namespace OrvikClient2 {
class clsClientSystem;
class clsDataSystem;
}  // namespace OrvikClient2

namespace Platform {
class Timer;
}

namespace OrvikClientCtrl2 {

class ctlFloatButton;
class ctlView;

// The work area of a host window: a tiling of view panes that the user
// reshapes with splitter bars, splits, joins and closes, and whose
// arrangement is kept per user and host under "SMART_VIEW". The geometry
// lives in SmartViewLayout; this control mirrors it with widgets.
class ctlSmartView : public QFrame {
  Q_OBJECT

 public:
  static constexpr qint64 kResizeDelayMs = 500;

  // What a host program makes of the engine; the main window's values
  // unless a program gives its own.
  struct Design {
    // Where the layout is kept (the item is the host's view id).
    QString category = QStringLiteral("SMART_VIEW");
    QString defaultText = SmartViewLayout::DefaultText();
    // Stored and loaded once when a layout does not fit.
    QString fallbackText = SmartViewLayout::FallbackText();
    SmartViewLayout::ViewNaming naming = SmartViewLayout::MainWindowNaming();
    // The pane container's class name, which ViewVisible takes for any pane.
    QString paneClassName = QStringLiteral("ctlView");
    const char* uniteKey = "RES_CLIENT_CONTROL_UNITE_WINDOWS";
    // The view of the new part of a split pane.
    qint32 splitViewType = 0;
    // How long the panes wait for a further resize before they follow; 0: at once.
    qint64 resizeDelayMs = kResizeDelayMs;
    // Builds the pane menu into its box; none gives the main window's view
    // menu, which follows the event's data. A float button of the menu
    // carries the view type it switches to in the property
    // "smartViewViewType"; a split or close command's picture and label carry
    // "smartViewCommand" (0 split top/bottom, 1 left/right, 2 close the menu).
    std::function<void(QFrame* box)> buildMenu;
  };

  explicit ctlSmartView(QWidget* parent = nullptr);
  ~ctlSmartView() override;

  // The picture of a pane menu command: 0 split top/bottom, 1 left/right, 2 close.
  static QPixmap CommandPicture(int command);

  Q_INVOKABLE void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);
  Q_INVOKABLE void setViewID(const QString& viewId) { viewId_ = viewId; }
  Q_INVOKABLE void setDefaultContents(const QString& contents) { defaultContents_ = contents; }
  Q_INVOKABLE bool ViewVisible(const QString& controlName) const;
  Q_INVOKABLE void Init();

  qint16 BorderStyle() const { return borderStyle_; }
  void setBorderStyle(qint16 style);
  qint16 Appearance() const { return appearance_; }
  void setAppearance(qint16 appearance);
  QColor BackColor() const { return backColor_; }
  void setBackColor(const QColor& color);

  // The tiling as it stands, the pane widget of a pane id and the view
  // menu, for the host's checks.
  const SmartViewLayout& Layout() const { return layout_; }
  ctlView* PaneWidget(int id) const;
  QWidget* ViewMenu() const { return picBox_; }
  // The bar widget of a bar of the layout, in the layout's order.
  QWidget* BarWidget(int barIndex) const;
  QWidget* GhostBar() const { return picMove_; }

 signals:
  void ObjectClicked(const QString& objectId);
  // A frame property the host keeps with its design changed.
  void PropertyChanged(const QString& propertyName);

 protected:
  ctlSmartView(Design design, QWidget* parent);

  // A new pane container hosting the view type, its systems given.
  virtual ctlView* NewPane(qint32 viewType);

  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FollowResize();
  void WireMenu();
  int InnerWidth() const;
  int InnerHeight() const;
  void PlaceWidget(QWidget* widget, const SmartViewLayout::Rect& rect) const;
  void BuildMenu();
  void UpdateViewMenu();
  ctlView* MakePane(qint32 viewType);
  void AddPane(qint32 viewType, const SmartViewLayout::Rect& rect);
  void DropPane(int id);
  void ShowPanesAsLaidOut();
  void HoldPaneContents();
  bool LoadText(const QString& text);
  void Rescale();
  void SaveLayout();
  void RemoveBars();
  void PlaceBars();
  void HideMenu();
  int PaneId(const QObject* pane) const;
  void OnTitleClicked(int id);
  void OnCloseClicked(int id, qint32 positionFlag, QObject* nearControl);
  void OnObjectClicked(const QString& objectId);
  void ChangeView(qint32 viewType);
  void SplitCurrentPane(bool topBottom);
  bool BarMouse(int barIndex, QEvent* event);

  const Design design_;
  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsDataSystem> dataSystem_;
  QMetaObject::Connection connectedConnection_;
  QString viewId_;
  QString defaultContents_;
  bool initialised_ = false;
  // Loaded while hidden and not shown since: the size it is shown at is the
  // one Qt tells it as it shows.
  bool awaitingFirstShow_ = false;
  // False while not even the fallback layout fits: nothing is saved then.
  bool layoutFits_ = true;
  qint16 borderStyle_ = 1;
  qint16 appearance_ = 1;
  QColor backColor_;
  SmartViewLayout layout_;
  std::map<int, QPointer<ctlView>> panes_;
  int currentPane_ = 0;
  std::vector<QFrame*> bars_;
  QFrame* picMove_ = nullptr;
  std::optional<SmartViewLayout::DragRange> drag_;
  int dragBar_ = -1;
  Platform::Timer* timResize_ = nullptr;
  QFrame* picBox_ = nullptr;
  int menuHeight_ = SmartViewLayout::kMenuBaseHeight;
  // The width of a menu entry and of the menu, wider than designed only
  // where a caption needs it.
  int entryWidth_ = 2115;
  int menuWidth_ = SmartViewLayout::kMenuWidth;
  QHash<int, ctlFloatButton*> lblView_;
};

}  // namespace OrvikClientCtrl2
