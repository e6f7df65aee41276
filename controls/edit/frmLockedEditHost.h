#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

namespace OrvikClient2 {
class clsClientSystem;
}

namespace OrvikClientCtrl2 {

class ctlLockedEditPanel;

// A small window that only carries one edit panel for one object: it hands
// the panel its object, and unloads once the panel is hidden or the client
// system disconnects. Unloading ends the panel, which gives its lock back.
class frmLockedEditHost : public QDialog {
  Q_OBJECT

 public:
  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem, const QString& objectId);

  ctlLockedEditPanel* Panel() const { return panel_; }

  // Every way of closing ends here.
  void done(int result) override;

 protected:
  // The caption is the resource text of `captionKey`; the panel is made by
  // the derived window and handed over once.
  frmLockedEditHost(QWidget* parent, const char* captionKey);
  void Carry(ctlLockedEditPanel* panel);

 private:
  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  ctlLockedEditPanel* panel_ = nullptr;
};

}  // namespace OrvikClientCtrl2
