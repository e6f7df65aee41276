#pragma once

#include <QColor>
#include <QFrame>
#include <QHash>
#include <QPointer>
#include <QString>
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

  explicit ctlSmartView(QWidget* parent = nullptr);
  ~ctlSmartView() override;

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
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int InnerWidth() const;
  int InnerHeight() const;
  void PlaceWidget(QWidget* widget, const SmartViewLayout::Rect& rect) const;
  void BuildMenu();
  void UpdateViewMenu();
  ctlView* MakePane(qint32 viewType);
  void AddPane(qint32 viewType, const SmartViewLayout::Rect& rect);
  void DropPane(int id);
  void ShowPanesAsLaidOut();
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

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsDataSystem> dataSystem_;
  QMetaObject::Connection connectedConnection_;
  QString viewId_;
  QString defaultContents_;
  bool initialised_ = false;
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
