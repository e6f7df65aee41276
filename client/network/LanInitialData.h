#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "client/network/LanMessageFrame.h"

namespace OrvikClient2 {
class clsFolderData;
}

// What a listening node sends a client that loads its initial data, and what
// the client tells of the data it already holds. The listener announces the
// size of the load before it sends it, so both come from the same list.
namespace OrvikClient2::LanInitialData {

// One message of a load. Its data is held in pieces that, joined with
// nothing between, make it: they share the node's own text, so a load taken
// for a client costs no copy of the data.
struct LoadMessage {
  QString command;
  QString option;
  QStringList data;
  QString JoinedData() const { return data.join(QString()); }
};
using Messages = QList<LoadMessage>;

// Name, version and joined line count of every data the folder holds, in its
// order, all joined by the request delimiter.
QString DataList(const clsFolderData& folder);

// Name and file name of every optional data block the options data declares
// and the folder holds, joined by the request delimiter.
QString OptionalDataList(const clsFolderData& folder);

// Version and content of every data, then the closing message.
Messages FullLoad(const clsFolderData& folder);

// For a client that holds `dataList`: the lines it lacks of every data whose
// version it has, the whole of every other data, then the closing message.
// A field that is not a number reads as zero.
Messages IncrementalLoad(const clsFolderData& folder, const QString& dataList);

// A version or line count read from the wire: its leading number, zero when
// there is none or it lies beyond the range of an int.
int ReadNumber(const QString& text);

// The bytes the messages take on the wire.
qint64 ByteCount(const Messages& messages);

}  // namespace OrvikClient2::LanInitialData
