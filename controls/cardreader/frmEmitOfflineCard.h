#pragma once

#include <QPointer>
#include <QWidget>

#include "controls/cardreader/OfflineEmitCards.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace OrvikClient2 {
class clsClientSystem;
}

namespace OrvikClientCtrl2 {

// Hands over the Emit cards that this desk read while it was cut off from
// the event network: it lists the current event's competitor cards of the
// local Emit log that the card registry lacks, and OK gives each ticked card
// to the card manager silently and sends the records in one batch. Without
// such cards it shows a message and a Close button only. The node's
// disconnection closes it.
class frmEmitOfflineCard : public QWidget {
  Q_OBJECT

 public:
  explicit frmEmitOfflineCard(QWidget* parent = nullptr);

  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* ClientSystemObject);

  const OfflineEmitCards& OfflineCards() const { return offline_; }
  QLabel* MessageLabel() const { return lblMessage_; }
  QListWidget* CardList() const { return lstCard_; }
  QPushButton* SelectAllButton() const { return cmdSelectAll_; }
  QPushButton* ClearAllButton() const { return cmdClearAll_; }
  QPushButton* OkButton() const { return cmdOK_; }
  QPushButton* CancelButton() const { return cmdCancel_; }

 private:
  void TickAll(bool ticked);
  void Ok();

  QPointer<OrvikClient2::clsClientSystem> mClientSystem;
  OfflineEmitCards offline_;
  QLabel* lblMessage_;
  QListWidget* lstCard_;
  QPushButton* cmdSelectAll_;
  QPushButton* cmdClearAll_;
  QPushButton* cmdOK_;
  QPushButton* cmdCancel_;
};

}  // namespace OrvikClientCtrl2
