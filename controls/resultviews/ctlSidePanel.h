#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

#include "client/services/WarningCount.h"

class QLabel;

namespace OrvikClient2 {
class CardReadingService;
class clsCardData;
class clsChatData;
class clsClientSystem;
class clsEmitLiveService;
class clsMainData;
class clsWarningData;
struct clsChatItem;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class ctlSideItem;
class ctlSideQuick;
class ctlSmartView;

// The column of status items at the right of the operator main window. It
// stacks the clock, network and counter items from the top and brings up
// the suspicious-results, live-punch, card-reading, chat and detached
// runner items when their sources report something, below the others; the
// operator moves, minimises and closes them. Under the stack the quick
// runner panel shows the competitor last clicked in the workspace, and the
// bottom line shows the version, or the progress of an export or a print
// job while one runs. Order and minimised states last as long as the panel.
class ctlSidePanel : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kItemLeftTwips = 60;
  static constexpr int kItemGapTwips = 60;
  static constexpr int kBottomLineWidthTwips = 2550;
  static constexpr int kBottomLineHeightTwips = 180;
  // At this inner height or less the bottom line and the quick panel stay put.
  static constexpr int kLowestLaidOutHeightTwips = 600;

  explicit ctlSidePanel(QWidget* parent = nullptr);
  ~ctlSidePanel() override;

  // Once, after the client system is initialised: watches its sources and
  // stacks the default items.
  void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);
  void setSmartViewObject(ctlSmartView* smartView);
  bool ShowObjectWindowFlag() const { return showObjectWindowFlag_; }
  void setShowObjectWindowFlag(bool flag);
  // The object the operator clicked in the workspace, for the quick panel.
  void SetNewObject(const QString& objectId);

  // The stacked items, top first.
  QList<ctlSideItem*> Items() const;
  ctlSideQuick* QuickPanel() const { return pnlQuick_; }
  QLabel* ApplicationLine() const { return lblApplication_; }
  QLabel* ExportStatusLine() const { return lblExportStatus_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Watch(QMetaObject::Connection connection);
  void CreateDefaultItems();
  void AddItem(ctlSideItem* item);
  void ArrangeItems();
  void PlaceQuickPanel();
  void MoveItemDown(ctlSideItem* item);
  void MoveItemUp(ctlSideItem* item);
  void CloseItem(ctlSideItem* item);
  void ShowExportStatus(const QString& text);
  template <class Item>
  Item* FirstItem() const;
  void TakeService(const QString& serviceName);
  void WatchReadingService(OrvikClient2::CardReadingService* service);
  void AddSuspiciousItem();
  void OnCardDataRefreshed();
  void OnMainDataRefreshed();
  void OnWarningDataRefreshed();
  void OnChatMessage(const OrvikClient2::clsChatItem& message);
  void OnEmitLiveConnecting(int index);
  void OnReadingServiceConnecting();
  void OnIndependent(const QString& objectId);

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<ctlSmartView> smartView_;
  bool showObjectWindowFlag_ = false;
  // Guarded: an item already gone is skipped, never reached.
  QList<QPointer<ctlSideItem>> items_;
  QPointer<OrvikClient2::clsMainData> mainData_;
  QPointer<OrvikClient2::clsWarningData> warningData_;
  QPointer<OrvikClient2::clsCardData> cardData_;
  QPointer<OrvikClient2::clsChatData> chatData_;
  QList<QMetaObject::Connection> connections_;
  // The unattended-card rule of the suspicious item.
  OrvikClient2::WarningCount waitingCards_;

  ctlSideQuick* pnlQuick_;
  QLabel* lblApplication_;
  QLabel* lblExportStatus_;
};

}  // namespace OrvikClientCtrl2
