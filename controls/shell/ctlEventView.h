#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>

#include "controls/shell/ctlPaneView.h"

class QLabel;
class QPushButton;

namespace OrvikClient2 {
class clsClientSystem;
class clsEventData;
class clsLockData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// The event settings at a glance as a pane view: name, date, terrain and
// home page, with a Change button that opens the event edit window. The
// button shows only while this node is connected and is disabled while any
// node holds the lock "EVENT". Without its title (in the event information
// window) the view offers a Close button, which raises Hidden.
class ctlEventView : public ctlPaneView {
  Q_OBJECT

 public:
  explicit ctlEventView(QWidget* parent = nullptr);
  ~ctlEventView() override;

  // Binds the view to the connection, the lock table and the event settings
  // of the client system, and fills it.
  Q_INVOKABLE void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);
  // The title band goes for good; the Close button shows.
  void HideTitle();

  QWidget* DataArea() const { return picData_; }
  QLabel* EventNameLabel() const { return lblEventName_; }
  QLabel* EventDateLabel() const { return lblEventDate_; }
  QLabel* TerrainNameLabel() const { return lblTerrainName_; }
  QLabel* HomepageLabel() const { return lblHomepage_; }
  QPushButton* ChangeButton() const { return cmdChange_; }
  QPushButton* CloseButton() const { return cmdClose_; }
  // The height that shows every text whole in the font in use, however low
  // a host places the view.
  QSize minimumSizeHint() const override;

 signals:
  // The Close button was clicked; raised whether a listener is set or not.
  void Hidden();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void OnConnected();
  void OnDisconnected();
  void OnLocked(const QString& objectId);
  void OnUnlocked(const QString& objectId);
  void OnRefreshed();
  bool IsLayoutRoom() const;
  void PlaceControls();

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsEventData> eventData_;
  QPointer<OrvikClient2::clsLockData> lockData_;
  QList<QMetaObject::Connection> connections_;
  bool titleHidden_ = false;

  QWidget* picData_;
  QLabel* lblEventName_ = nullptr;
  QLabel* lblEventDate_ = nullptr;
  QLabel* lblTerrainName_ = nullptr;
  QLabel* lblHomepage_ = nullptr;
  QPushButton* cmdChange_ = nullptr;
  QPushButton* cmdClose_ = nullptr;
};

}  // namespace OrvikClientCtrl2
