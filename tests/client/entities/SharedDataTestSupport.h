#pragma once

#include <QString>
#include <QStringList>

#include "client/entities/ThisNodeLink.h"
#include "client/network/SyncDataLink.h"
#include "client/network/clsFileData.h"
#include "client/network/clsSyncData.h"

namespace SharedDataTest {

using OrvikClient2::OrvikNetworkStatus;

// The link of the root node: a change is applied to the channel's data at
// once and comes back to the channel before the sender's call returns.
class RootLink : public OrvikClient2::SyncDataLink {
 public:
  explicit RootLink(OrvikClient2::clsFileData& file) : file_(file) {}

  OrvikNetworkStatus NetworkStatus() const override { return status; }
  void SendAddSyncData(const QString&, const QString& value) override {
    sent << value;
    file_.AddData(value);
  }
  void SendRenewSyncData(const QString&, const QString& value) override {
    sent << QStringLiteral("renew:") + value;
    file_.RenewData(value);
  }

  OrvikNetworkStatus status = OrvikNetworkStatus::onsDisconnect;
  // Every value handed to the link, renewals marked "renew:".
  QStringList sent;

 private:
  OrvikClient2::clsFileData& file_;
};

// One synchronised data channel of a root node, without a file.
struct TestChannel {
  explicit TestChannel(const QString& dataName) {
    file.setDataName(dataName);
    channel.SetNetworkDataObject(&link);
    channel.SetFileDataObject(&file);
  }
  // A connection whose initial data holds `lines`.
  void Connect(const QStringList& lines = {}) {
    file.SetInitData(lines);
    emit link.GotInitData();
    link.status = OrvikNetworkStatus::onsConnect;
    emit link.Connected();
  }
  void Disconnect() {
    link.status = OrvikNetworkStatus::onsDisconnect;
    emit link.Disconnected();
  }
  // A change another node sent, as the root relays it.
  void Arrive(const QString& value) { file.AddData(value); }

  OrvikClient2::clsFileData file;
  RootLink link{file};
  OrvikClient2::clsSyncData channel;
};

class FakeNode : public OrvikClient2::ThisNodeLink {
 public:
  FakeNode(QString computerName, QString nodeAddress)
      : computerName_(std::move(computerName)), nodeAddress_(std::move(nodeAddress)) {}
  QString ThisComputerName() const override { return computerName_; }
  QString ThisNodeAddress() const override { return nodeAddress_; }

 private:
  QString computerName_;
  QString nodeAddress_;
};

// Text values that would split a line or a field if written as they are.
inline const QStringList& HostileTexts() {
  static const QStringList texts{QStringLiteral("a\r\nDESK3::ITEM = x"), QStringLiteral("a\nb"),
                                 QStringLiteral("a\rb"), QStringLiteral("a/ov2ld/b"),
                                 QStringLiteral("a/ov2ld"), QStringLiteral("ov2ld/b"),
                                 QStringLiteral("x/ov2cd/y")};
  return texts;
}

}  // namespace SharedDataTest
