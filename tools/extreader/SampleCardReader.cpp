/*
 * Plays a card reader from a script: the host calls the members, and answers go back by name
 * through the listener it has set. Record notes a call before its effect, so Called is emitted
 * ahead of any report that the call sets off. Reports run as direct calls, inside OpenPort or
 * GetStoredData when the script answers at once, and are dropped while there is no listener. Cards
 * wait in two lists: polls use up queued_, while stored_ keeps its items.
 */
#include "SampleCardReader.h"

#include <QMetaObject>

namespace OrvikSampleReader {

SampleCardReader::SampleCardReader(QObject* parent) : QObject(parent) {
  setObjectName(QStringLiteral("SampleCardReader"));
}

void SampleCardReader::Record(const QString& call) {
  calls_.append(call);
  emit Called(call);
}

// The reader knows the host's proxy only by its member names, as any reader program may.
void SampleCardReader::Report(const char* method) {
  // listener_ is a QPointer, so a host proxy that has been destroyed counts as none.
  if (listener_) QMetaObject::invokeMethod(listener_, method, Qt::DirectConnection);
}

QString SampleCardReader::WindowTitle() {
  Record(QStringLiteral("WindowTitle"));
  return title_;
}

void SampleCardReader::setEventListener(QObject* listener) {
  Record(QStringLiteral("EventListener"));
  listener_ = listener;
}

int SampleCardReader::CheckInterval() {
  Record(QStringLiteral("CheckInterval"));
  return checkInterval_;
}

void SampleCardReader::OpenPort(int port) {
  Record(QStringLiteral("OpenPort %1").arg(port));
  switch (portAnswer_) {
    case PortAnswer::Connected:
      portOpen_ = true;
      ReportConnected();
      break;
    case PortAnswer::Failed:
      ReportConnectionFailed();
      break;
    case PortAnswer::Silent:
      break;
  }
}

void SampleCardReader::ClosePort() {
  Record(QStringLiteral("ClosePort"));
  portOpen_ = false;
}

QObject* SampleCardReader::GetNewData() {
  Record(QStringLiteral("GetNewData"));
  return queued_.isEmpty() ? nullptr : queued_.takeFirst();
}

int SampleCardReader::GetStoredDataSize() {
  Record(QStringLiteral("GetStoredDataSize"));
  return StoredCount();
}

void SampleCardReader::GetStoredData(int count) {
  Record(QStringLiteral("GetStoredData %1").arg(count));
  requestedCount_ = count;
  if (answerAtOnce_) AnswerStoredData();
}

void SampleCardReader::AnswerStoredData() {
  if (!listener_) return;
  // The latest cards, at most as many as asked for, oldest first.
  const qsizetype count = std::min<qsizetype>(std::max(requestedCount_, 0), stored_.size());
  // With 5 stored and 3 asked for, count is 3 and indexes 2 to 4 are sent; a negative request
  // counts as 0 and still sends an empty list.
  QList<QObject*> list;
  for (qsizetype index = stored_.size() - count; index < stored_.size(); ++index)
    list.append(stored_.at(index));
  QMetaObject::invokeMethod(listener_, "NotifyGotStoredData", Qt::DirectConnection,
                            Q_ARG(QList<QObject*>, list));
}

void SampleCardReader::PrepareTerminate() {
  Record(QStringLiteral("PrepareTerminate"));
  portOpen_ = false;
  listener_ = nullptr;
}

void SampleCardReader::QueueCard(const QString& type, const QString& text) {
  queued_.append(new SampleCardData(type, text, this));
}

void SampleCardReader::StoreCard(const QString& type, const QString& text) {
  // A null item still counts in StoredCount and is sent as a null pointer.
  stored_.append(type.isEmpty() ? nullptr : new SampleCardData(type, text, this));
}

void SampleCardReader::PushCard(const QString& type, const QString& text) {
  if (!listener_) return;
  auto* card = new SampleCardData(type, text, this);
  QMetaObject::invokeMethod(listener_, "NotifyGotCardData", Qt::DirectConnection,
                            Q_ARG(QObject*, card));
  // The direct call has returned, so the host has had its chance to read the card; the pointer is
  // dead from here on.
  delete card;
}

void SampleCardReader::ReportConnected() {
  Report("NotifyConnected");
}

void SampleCardReader::ReportConnectionFailed() {
  Report("NotifyConnectionFailed");
}

void SampleCardReader::ReportDisconnected() {
  portOpen_ = false;
  Report("NotifyDisconnected");
}

}  // namespace OrvikSampleReader
