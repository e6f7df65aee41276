#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

class QCheckBox;

namespace OrvikClient2 {
class clsCardData;
class clsClientSystem;
struct clsCardReaderNotice;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class ctlCardMonitor;

// Watches the cards read at every desk of the event network: the latest
// notices in a list, the newest in a card monitor as soon as it arrives,
// with its result sound when the operator asks for it.
class frmCardReaderMonitor : public QWidget {
  Q_OBJECT

 public:
  explicit frmCardReaderMonitor(QWidget* parent = nullptr);

  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem);

  QCheckBox* SoundCheck() const { return chkSound_; }
  ctlCardMonitor* Monitor() const { return pnlMonitor_; }
  // The notice list; none while no such view is built.
  QWidget* NoticeView() const { return pnlLog_; }

 private:
  void OnGotReaderNotice(std::shared_ptr<OrvikClient2::clsCardReaderNotice> notice);

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsCardData> cardData_;
  QCheckBox* chkSound_;
  ctlCardMonitor* pnlMonitor_;
  QWidget* pnlLog_;
};

}  // namespace OrvikClientCtrl2
