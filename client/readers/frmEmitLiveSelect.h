#pragma once

#include <QDialog>
#include <QPointer>
#include <QStringList>

class QListWidget;

namespace OrvikClient2 {

class ClientSystemHost;

// Offers the points a punch server serves and connects the slot again to the
// one chosen, with the password the server echoed when there was one.
// Deletes itself when closed.
class frmEmitLiveSelect : public QDialog {
  Q_OBJECT

 public:
  explicit frmEmitLiveSelect(QWidget* parent = nullptr);

  void DataSet(ClientSystemHost* clientSystem, int index, const QString& hostName,
               const QStringList& points, const QString& echoedPassword);
  QListWidget* PointList() const { return lstPoint_; }
  // OK as the button does it: nothing happens without a point selected.
  void Confirm();

 private:
  QPointer<ClientSystemHost> clientSystem_;
  int index_ = 0;
  QString hostName_;
  QString echoedPassword_;
  QListWidget* lstPoint_;
};

}  // namespace OrvikClient2
