#pragma once

#include <QString>
#include <QWidget>
#include <memory>

#include "controls/netviews/ctlNodePasvPort.h"
#include "controls/netviews/ctlSimpleNetwork.h"

class QListWidget;

namespace OrvikClient2 {
class clsClientSystem;
}

namespace OrvikEventManager2 {

// Hands a prepared event over to the cloud service. It takes a client system
// that serves the event folder as a listening root, opens a control link to
// the cloud server, introduces itself and the organiser's account, asks
// whether the account's cloud node is free, links the local root to the
// cloud through the passive relay so that the cloud node joins it as a client
// and receives the event, and asks the cloud to serve the event for the
// working hours. Every ending stops and releases the client system before
// Done (the cloud serves the event; with its data key) or Failed. Each step
// goes to the log list, newest on top.
class ctlCloudUploader : public QWidget {
  Q_OBJECT

 public:
  static constexpr qint32 kControlPort = 2036;
  static constexpr int kDefaultWorkingHours = 48;
  static constexpr int kMaxLogLines = 50;
  // The cloud's data key decides on the next opening of the folder where the
  // event is found: one line of printable text of a modest length.
  static constexpr qsizetype kMaxDataKeyLength = 512;

  explicit ctlCloudUploader(QWidget* parent = nullptr);
  ~ctlCloudUploader() override;

  // The cloud server's control port, 2036 unless a test moves it; the relay's
  // port is the passive port's own setting.
  void setControlPort(qint32 port) { controlPort_ = port; }
  OrvikClientCtrl2::ctlSimpleNetwork* ControlLink() { return &pnlNetwork_; }
  OrvikClientCtrl2::ctlNodePasvPort* PasvPort() { return &pnlPasv_; }
  QListWidget* LogList() const { return lstLog_; }
  // A hand-over holds its client system until it ends.
  bool IsUploading() const { return clientSystem_ != nullptr; }

  // Starts a hand-over and returns at once; the client system is the
  // uploader's until the hand-over ends. Working hours of 0 or less ask for 48.
  void Upload(std::unique_ptr<OrvikClient2::clsClientSystem> aClientSystem,
              const QString& aServerDomain, const QString& aUserId, const QString& aPassword,
              qint32 aWorkingHour);
  // Ends the hand-over: the control link first, then the relay unless it has
  // closed by itself.
  void Disconnect();

  // Accepted as the data key: not empty, not "Error", within the length
  // bound and without any control character or delimiter token.
  static bool IsAcceptableDataKey(const QString& key);

 signals:
  void Failed();
  void Done(const QString& aServerDomain, const QString& aUserId, const QString& aPassword,
            qint32 aWorkingHour, const QString& aDataFolderAndPass);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void OnLinkConnected();
  void OnLinkEnded(bool connectFailed);
  void OnAnswered(const QString& answerValue);
  void OnNotice(const QString& target, const QString& option);
  void OnRelayDisconnected();
  void OnRelayConnectFailed();
  void AddLog(const QString& text);
  void AddResourceLog(const char* resourceKey);

  OrvikClientCtrl2::ctlSimpleNetwork pnlNetwork_;
  OrvikClientCtrl2::ctlNodePasvPort pnlPasv_;
  QListWidget* lstLog_;
  qint32 controlPort_ = kControlPort;

  std::unique_ptr<OrvikClient2::clsClientSystem> clientSystem_;
  QString serverDomain_;
  QString userId_;
  QString password_;
  qint32 workingHour_ = kDefaultWorkingHours;
  bool waitingForNodeStatus_ = false;
  bool startRequested_ = false;
  bool relayClosed_ = false;
  QString dataKey_;
  bool started_ = false;
};

}  // namespace OrvikEventManager2
