#pragma once

#include <QWidget>
#include <memory>

namespace OrvikClient2 {
class clsClientSystem;
struct clsCardReaderNotice;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class ctlCardMonitor;

// One earlier card-reading notice in a card monitor; it keeps showing that
// notice when newer ones arrive.
class frmReaderNoticeView : public QWidget {
  Q_OBJECT

 public:
  explicit frmReaderNoticeView(QWidget* parent = nullptr);

  // The notice views open the window by name and call this by its signature.
  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem,
                           std::shared_ptr<OrvikClient2::clsCardReaderNotice> readerNotice);

  ctlCardMonitor* Monitor() const { return pnlMonitor_; }

 private:
  ctlCardMonitor* pnlMonitor_;
};

}  // namespace OrvikClientCtrl2
