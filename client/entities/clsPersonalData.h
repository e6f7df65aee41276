#pragma once

#include <QHash>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "client/entities/DataSystemLinks.h"
#include "client/entities/PersonalDataLink.h"

namespace OrvikClient2 {

class ThisNodeLink;
class clsSyncData;

// Settings that live with the event rather than with one computer's settings
// files: each desk's choices and the like. An item is kept per computer
// ("DESK2::ITEM") or for all computers ("_::ITEM"), one "key = value" line
// each in the "PERSONAL" channel, so every node sees every computer's items
// and a computer finds its own again on any node after a reconnection. A
// later line of a key replaces the earlier value.
class clsPersonalData : public PersonalDataLink, public DataObjectLink {
  Q_OBJECT

 public:
  explicit clsPersonalData(QObject* parent = nullptr);
  ~clsPersonalData() override;

  // This computer's value; when it has none or it is empty, the value for
  // all computers; when that is missing or empty too, the default.
  QString ItemValue(const QString& itemName, const QString& defaultValue) const override;
  // The value for all computers, or the default when it is missing or empty.
  QString GlobalItemValue(const QString& itemName, const QString& defaultValue) const;
  // Stores the value (the default when it is empty) here at once and sends
  // its line. While the node is not connected only this node keeps it.
  // An item name holding "=" or "::", or a name or value that could split a
  // line (a delimiter token, a line break), raises InvalidArgument and
  // nothing changes.
  void setItemValue(const QString& itemName, const QString& defaultValue,
                    const QString& newValue);
  void setGlobalItemValue(const QString& itemName, const QString& defaultValue,
                          const QString& newValue);
  // Collects this computer's line for the next FlashStock; nothing here
  // changes until the line comes back from the channel. Refuses as
  // setItemValue does.
  void AddStock(const QString& itemName, const QString& newValue,
                const QString& defaultValue = QString());
  void AddGlobalStock(const QString& itemName, const QString& newValue,
                      const QString& defaultValue = QString());
  void KillStock() { stock_.clear(); }
  // Hands the whole stock to the channel (also an empty one) and empties it.
  void FlashStock();
  // The node is connected.
  bool IsOnline() const;

  // For the data system: the channel and the node it belongs to, then Init.
  void SetSyncDataObject(clsSyncData* channel);
  void SetNetworkDataObject(const ThisNodeLink* node) { node_ = node; }
  // Empties the values and the stock.
  void Init();
  // Reads the channel's current lines anew. The data system leaves this to
  // the channel's own notice of the initial data.
  void LoadInitData() override;

  // The computer whose item a channel line sets, upper-cased as its key
  // holds it; empty for a line of all computers and for a line that sets no
  // computer's item.
  static QString LineComputerName(const QString& line);

 signals:
  void Refreshed();
  void Initialized();
  // Changed(itemName) of PersonalDataLink: a line of this computer was read.

 private:
  void StoreAndSend(const QString& key, const QString& value);
  QString ValueOf(const QString& key) const;
  QString ThisComputerKey(const QString& itemName) const;
  void ReadLines(const QStringList& lines);
  void OnGotInitData(const QStringList& lines);
  void OnGotAdditionalData(const QStringList& lines);
  void OnRenewed(const QStringList& lines);

  // Values by their key, the key folded so that letter case does not count.
  QHash<QString, QString> values_;
  QString stock_;
  QPointer<clsSyncData> channel_;
  QList<QMetaObject::Connection> channelConnections_;
  const ThisNodeLink* node_ = nullptr;
};

}  // namespace OrvikClient2
