#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <optional>

#include "screen/clsScreenStatus.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace OrvikClient2 {
class clsClientSystem;
class clsRequest;
}  // namespace OrvikClient2
namespace OrvikClientCtrl2 {
class ctlClassCheckList;
class ctlInterPointCheckList;
class ctlRelayClassCheckList;
}  // namespace OrvikClientCtrl2

namespace OrvikScreen2 {

class clsScreenControlReply;
class clsScreenReply;

// The panel that reads a screen's settings and sends it new ones: remotely,
// to the screen of a node address, over the LAN; or locally, on this
// program's own screen node. After settings are shown, the class and point
// lists stay locked until the operator clicks a mode option.
class ctlScreenMode : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWidthTwips = 10935;
  static constexpr int kHeightTwips = 4515;
  // What the local setting gives as the controller's address.
  static inline const QString kLocalControlAddress = QStringLiteral("127.0.0.1");

  explicit ctlScreenMode(QWidget* parent = nullptr);
  ~ctlScreenMode() override;

  // Set by the host in this order, the client system first.
  void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);
  void setScreenReplyObject(clsScreenReply* screenReply);
  void setConrtolReplyObject(clsScreenControlReply* controlReply);
  // Asks that screen for its settings, also when the address is unchanged.
  void setTargetNodeAddress(const QString& nodeAddress);
  QString TargetNodeAddress() const { return targetNodeAddress_; }
  // The settings the change button sends now.
  clsScreenStatus SettingsToSend() const;

  QWidget* picMain;
  QLabel* lblCurrentModeStatic;
  QLabel* lblCurrentMode;
  QLabel* lblModeStatic;
  QRadioButton* optResultList;
  QCheckBox* chkOnlyOnePage;
  QRadioButton* optStartList;
  QRadioButton* optRealTime;
  QRadioButton* optClock;
  QRadioButton* optApproach;
  QRadioButton* optHtmlFile;
  QLabel* lblInterval;
  QLineEdit* txtInterval;
  QLabel* lblIntervalSeconds;
  QLabel* lblLineSize;
  QLineEdit* txtLineSize;
  QLabel* lblHtmlFileName;
  QToolButton* picReload;
  QComboBox* cboHtmlFile;
  QCheckBox* chkSelectClass;
  OrvikClientCtrl2::ctlClassCheckList* lstClass;
  OrvikClientCtrl2::ctlRelayClassCheckList* lstRelayClass;
  QPushButton* cmdClassAll;
  QPushButton* cmdClassClear;
  QPushButton* cmdRelayClassAll;
  QPushButton* cmdRelayClassClear;
  QCheckBox* chkSelectPoint;
  OrvikClientCtrl2::ctlInterPointCheckList* lstIndividualInterPoint;
  QPushButton* cmdPointAll;
  QPushButton* cmdPointClear;
  QPushButton* cmdChange;

 private:
  struct Settings {
    int mode = 0;
    float interval = 0;
    int lineSize = 0;
    std::optional<QStringList> classIds;
    std::optional<QStringList> pointIds;
    QString htmlFileName;
  };
  void BuildLayout();
  void OnConnected();
  void AskCurrentSettings();
  void OnCurrentSettingsAnswered(const QString& answer);
  void ShowLocalSettings();
  Settings LocalSettings() const;
  void ShowDescription(const Settings& settings);
  void ShowSelections(const Settings& settings);
  void OnModeOptionClicked(QRadioButton* option);
  void ApplyClassRule();
  void ApplyPointRule();
  void ReloadHtmlFiles();
  void FillHtmlFiles(const QStringList& names);
  void SendSettings();
  void OnNoticeReceived(const QString& remoteNodeAddress, const clsScreenStatus& status);
  bool RelayEvent() const;
  // A new request of this node's link; none while there is no link.
  std::unique_ptr<OrvikClient2::clsRequest> NewRequest();
  // Drops a request later: it may be the one raising the signal now.
  static void Drop(std::unique_ptr<OrvikClient2::clsRequest>& request);

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QList<QMetaObject::Connection> clientConnections_;
  QPointer<clsScreenReply> screenReply_;
  QMetaObject::Connection screenReplyConnection_;
  QPointer<clsScreenControlReply> controlReply_;
  QMetaObject::Connection controlReplyConnection_;
  QString targetNodeAddress_;
  std::unique_ptr<OrvikClient2::clsRequest> currentModeRequest_;
  std::unique_ptr<OrvikClient2::clsRequest> htmlFileListRequest_;
};

}  // namespace OrvikScreen2
