#pragma once

#include <QPointer>
#include <QWidget>

namespace OrvikClient2 {
class clsClientSystem;
}

namespace OrvikClientCtrl2 {

class ctlEmitRtrReader;
class ctlEmitRtrSessionView;

// The radio recorder's window: the reader panel above a session view that
// follows the panel's choice of session.
class frmEmitRtrReader : public QWidget {
  Q_OBJECT

 public:
  explicit frmEmitRtrReader(QWidget* parent = nullptr);

  // Opened by basClientControl::ShowEmitRtrReaderWindow, once per process.
  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem);

  ctlEmitRtrReader* Reader() const { return pnlReader_; }
  ctlEmitRtrSessionView* SessionView() const { return pnlSession_; }

 private:
  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  ctlEmitRtrReader* pnlReader_;
  ctlEmitRtrSessionView* pnlSession_;
};

}  // namespace OrvikClientCtrl2
