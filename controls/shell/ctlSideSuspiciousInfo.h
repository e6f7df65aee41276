#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>

#include "client/services/WarningCount.h"
#include "controls/shell/ctlSideItem.h"

class QLabel;

namespace OrvikClient2 {
class clsClientSystem;
}

namespace OrvikClientCtrl2 {

// The side item that counts what still waits for an operator's look
// (unconfirmed suspicious messages and warnings, a low battery, cards without
// a competitor) and turns red whenever that count grows; its detail button
// opens the suspicious results window, its hide button shows at a count of 0.
class ctlSideSuspiciousInfo : public ctlSideItem {
  Q_OBJECT

 public:
  static constexpr int kOpenHeightTwips = 1080;
  enum AlertState { kNormal = 0, kSeen = 1, kAlert = 2 };

  explicit ctlSideSuspiciousInfo(QWidget* parent = nullptr);
  ~ctlSideSuspiciousInfo() override;

  void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);

  QString CountText() const;
  int State() const { return alertState_; }
  ctlFloatButton* DetailButton() const { return cmdDetail_; }
  ctlFloatButton* HideButton() const { return cmdClose_; }

 private:
  void RefreshCount();
  void SetAlertState(int state);
  void OnDetail();

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QList<QMetaObject::Connection> connections_;
  OrvikClient2::WarningCount warningCount_;
  QLabel* lblCount_;
  ctlFloatButton* cmdDetail_;
  ctlFloatButton* cmdClose_;
  int lastCount_ = 0;
  int alertState_ = kNormal;
};

}  // namespace OrvikClientCtrl2
