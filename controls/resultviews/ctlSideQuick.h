#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

namespace OrvikClient2 {
class clsClientSystem;
}

namespace OrvikClientCtrl2 {

class ctlFloatButton;
class ctlSideRunner;

// The quick panel of the side panel: it shows the runner last clicked in the
// workspace while it is switched on, and remembers the click while it is off.
// Its runner's split button hands the runner over to an item of its own.
class ctlSideQuick : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWidthTwips = 2565;
  static constexpr int kHeightTwips = 2835;
  // The runner stands this far above the panel's lower edge: the band below
  // it holds nothing.
  static constexpr int kRunnerBottomGapTwips = 345;

  explicit ctlSideQuick(QWidget* parent = nullptr);

  // None switches the panel off; a client system, while it is on, shows the
  // remembered object again.
  void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystemObject);
  void SetNewObject(const QString& objectId);

  bool ShowFlag() const { return showFlag_; }
  QString CurrentObjectId() const { return currentObjectId_; }
  ctlSideRunner* RunnerPanel() const { return pnlRunner_; }

 signals:
  void Independent(const QString& objectId);

 private:
  void ClearRunnerPanel();
  void OnHide();
  void OnShow();

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  bool showFlag_ = true;
  QString currentObjectId_;
  ctlSideRunner* pnlRunner_;
  ctlFloatButton* cmdHide_;
  ctlFloatButton* cmdShow_;
};

}  // namespace OrvikClientCtrl2
