#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <memory>

#include "controls/shell/ctlPaneView.h"

namespace OrvikClient2 {
class clsCardData;
class clsMainData;
struct clsCardReaderNotice;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class ViewGrid;

// The latest card-reading notices of the event network, newest first: read
// time, card number, runner, the card manager's result and the reading
// computer. A result that does not begin with "OK" shows in light red. A
// double-click opens the notice in a single-notice window.
class ctlReaderNoticeView : public ctlPaneView {
  Q_OBJECT

 public:
  explicit ctlReaderNoticeView(QWidget* parent = nullptr);
  ~ctlReaderNoticeView() override;

  Q_INVOKABLE void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);
  ViewGrid* Grid() const { return grid_; }
  // The notice a data row (from 1) shows; nullptr for a row beyond the list.
  std::shared_ptr<OrvikClient2::clsCardReaderNotice> NoticeOfRow(int row) const;

 private:
  void RefreshNoticeList();
  void WriteNoticeRow(int row, const OrvikClient2::clsCardReaderNotice& notice);
  QString RowKey(int row) const;
  void OpenNoticeOfRow(int row);

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsCardData> cardData_;
  QPointer<OrvikClient2::clsMainData> mainData_;
  QList<QMetaObject::Connection> connections_;
  ViewGrid* grid_;
};

}  // namespace OrvikClientCtrl2
