#pragma once

#include <QHash>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "client/network/OptionalDataBlocks.h"

namespace OrvikClient2 {

class clsNetworkSystem;
class clsSyncData;

// The optional data blocks the event uses beyond the standard tables (the
// score table and the like), each with the data-folder file that holds it:
// one "NAME = file" line each in the "OPTIONS" channel. When the data folder
// opens, the folder registers one more channel per listed block. The node
// that changes the list sees the change at once; other nodes read it with
// their next initial data.
class clsOptionsData : public QObject, public OptionalDataBlocks {
  Q_OBJECT

 public:
  explicit clsOptionsData(QObject* parent = nullptr);
  ~clsOptionsData() override;

  // The options of the network system's "OPTIONS" channel, by which its data
  // folder opens and serves the listed blocks: every node that may become a
  // root needs them, a bare network system as much as a client system's.
  // Made before the network system's Init, and owned by it.
  static clsOptionsData* ServeOn(clsNetworkSystem& networkSystem);

  QStringList DataNameList() const override { return dataNames_; }
  // A listed name equal to `dataName` with the same letter case.
  bool IsDataExists(const QString& dataName) const { return dataNames_.contains(dataName); }
  bool IsUseScoreData() const { return IsDataExists(QStringLiteral("SCORE")); }
  // Lists the block (its name as given) and sends its line; a block listed
  // already in any letter case changes nothing. An empty name, a name
  // holding "=", or a name or file name that could split a line, raises
  // InvalidArgument and nothing changes.
  void AddOptionData(const QString& aDataName, const QString& aFileName);
  // Drops the block and replaces the channel's data with the blocks left.
  void RemoveOptionData(const QString& aDataName);

  // For the owner: the channel, then Init.
  void SetSyncDataObject(clsSyncData* channel);
  // Empties the list.
  void Init();
  // Reads the list anew from the channel's current lines.
  void LoadInitData() override;
  // The file of the block, looked up without regard to letter case; empty
  // for a block not listed.
  QString DataFileName(const QString& dataName) const override;

 private:
  void ReadLines(const QStringList& lines);
  QString Line(const QString& dataName) const;

  QStringList dataNames_;
  // File names by the block's folded name.
  QHash<QString, QString> fileNames_;
  QPointer<clsSyncData> channel_;
  QList<QMetaObject::Connection> channelConnections_;
};

}  // namespace OrvikClient2
