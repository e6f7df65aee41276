#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

namespace OrvikClient2 {

class SyncDataLink;
class clsFileData;

// One named synchronised data of the event: an ordered list of text lines
// that every node holds in the same state. Changes go up to the root through
// the link; the channel learns of them, like every other node, only when the
// root's relay comes back, so all nodes apply them in the root's order.
class clsSyncData : public QObject {
  Q_OBJECT

 public:
  explicit clsSyncData(QObject* parent = nullptr);

  // Appends the lines of `value` (joined by the line token) on every node.
  // Nothing happens while the link is not connected. Lines the data's line
  // rule refuses (a text too long to show, a control character) raise
  // Common::InputRefusal with a message naming the record, and nothing is sent.
  void AddData(const QString& value);
  // Replaces the whole content with the lines of `value` on every node;
  // refused as AddData refuses.
  void RenewData(const QString& value);
  // The file data's current lines as the data's readers read them: cut
  // where its channel says a line ends, whichever road they came by.
  QStringList InitData() const;
  bool IsOnline() const;
  QString DataName() const { return dataName_; }

  // For the network system: the link and the file data (nullptr detaches).
  void SetNetworkDataObject(SyncDataLink* link);
  void SetFileDataObject(clsFileData* fileData);

 signals:
  void GotInitData(const QStringList& initData);
  // The lines are cut as InitData cuts them.
  void GotAdditionalData(const QStringList& additionalData);
  void Renewed(const QStringList& renewalData);
  void Online();
  void Offline();
  // The root refused a change this node sent; nothing of it reached any
  // node. `again`: the root could not store it, and takes it when it is sent
  // again.
  void Refused(const QString& description, bool again);

 private:
  void CheckLines(const QString& value) const;
  QStringList ReaderLines(const QStringList& elements) const;

  QPointer<SyncDataLink> link_;
  QPointer<clsFileData> fileData_;
  QList<QMetaObject::Connection> linkConnections_;
  QList<QMetaObject::Connection> fileConnections_;
  QString dataName_;
};

}  // namespace OrvikClient2
