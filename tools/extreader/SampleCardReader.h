#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

namespace OrvikSampleReader {

// One card as a reader program hands it over: its type and its card text.
class SampleCardData : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString CardDataType READ CardDataType)
  Q_PROPERTY(QString OrvikFormat READ OrvikFormat)

 public:
  SampleCardData(QString type, QString text, QObject* parent)
      : QObject(parent), type_(std::move(type)), text_(std::move(text)) {}
  QString CardDataType() const { return type_; }
  QString OrvikFormat() const { return text_; }

 private:
  QString type_;
  QString text_;
};

// A reader implementation of an outside card-reader program with a
// scripted device instead of a real one: it answers OpenPort as told (at
// once, never, or with a failure), pushes cards, hands out queued cards
// when polled and keeps a stored history. It records every call the host
// makes, in order, as "member" or "member argument".
//
// It is also the example for writers of reader programs: the members the
// host calls are the Q_PROPERTY and Q_INVOKABLE members below, and every
// report goes through the host's proxy given as EventListener.
class SampleCardReader : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString WindowTitle READ WindowTitle)
  Q_PROPERTY(QObject* EventListener READ EventListener WRITE setEventListener)
  Q_PROPERTY(int CheckInterval READ CheckInterval)

 public:
  enum class PortAnswer { Connected, Failed, Silent };

  explicit SampleCardReader(QObject* parent = nullptr);

  QString WindowTitle();
  QObject* EventListener() const { return listener_; }
  void setEventListener(QObject* listener);
  int CheckInterval();

  Q_INVOKABLE void OpenPort(int port);
  Q_INVOKABLE void ClosePort();
  Q_INVOKABLE QObject* GetNewData();
  Q_INVOKABLE int GetStoredDataSize();
  Q_INVOKABLE void GetStoredData(int count);
  Q_INVOKABLE void PrepareTerminate();

  // The script of the device.
  void setTitle(const QString& title) { title_ = title; }
  void setPortAnswer(PortAnswer answer) { portAnswer_ = answer; }
  void setCheckIntervalValue(int milliseconds) { checkInterval_ = milliseconds; }
  // GetStoredData answers at once (the default) or only on AnswerStoredData.
  void setAnswerStoredDataAtOnce(bool atOnce) { answerAtOnce_ = atOnce; }
  // The card the next poll hands out.
  void QueueCard(const QString& type, const QString& text);
  // A card stored in the device; `type` empty stores an item that is nothing.
  void StoreCard(const QString& type, const QString& text);
  // Reports through the host's proxy.
  void PushCard(const QString& type, const QString& text);
  void ReportConnected();
  void ReportConnectionFailed();
  void ReportDisconnected();
  void AnswerStoredData();

  const QStringList& Calls() const { return calls_; }
  bool IsPortOpen() const { return portOpen_; }
  int StoredCount() const { return static_cast<int>(stored_.size()); }

 signals:
  // Each recorded call, as it is made.
  void Called(const QString& call);

 private:
  void Record(const QString& call);
  void Report(const char* method);

  QPointer<QObject> listener_;
  QString title_ = QStringLiteral("Sample card reader");
  PortAnswer portAnswer_ = PortAnswer::Connected;
  int checkInterval_ = 0;
  bool answerAtOnce_ = true;
  bool portOpen_ = false;
  int requestedCount_ = 0;
  QList<SampleCardData*> queued_;
  QList<SampleCardData*> stored_;
  QStringList calls_;
};

}  // namespace OrvikSampleReader
