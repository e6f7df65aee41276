#pragma once

#include <QNetworkAccessManager>
#include <QList>
#include <QPointer>
#include <QSslCertificate>
#include <QWidget>

#include "platform/Timer.h"

class QNetworkReply;

namespace OrvikIntermediateClient2 {

// Downloads one point's list from the web service of intermediate times, one
// download at a time. The service host is a setting with its scheme; https
// checks the service's certificate. A download has a time limit, so a service
// that takes the connection and never answers holds no panel: the next
// download never waits for it.
class ctlNetInter : public QWidget {
  Q_OBJECT

 public:
  static inline const QString kDefaultServiceHost = QStringLiteral("https://intermediate.orvik2.net");
  // The time a download may take, well within the panels' 20 s between downloads.
  static constexpr qint64 kTransferLimitMs = 15000;
  // The status GotData reports.
  enum Status { kFailed = 0, kReceived = 1, kNoAnswer = 2 };

  explicit ctlNetInter(QWidget* parent = nullptr);
  ~ctlNetInter() override;

  // "scheme://host[:port]".
  void setServiceHost(const QString& host) { serviceHost_ = host; }
  QString ServiceHost() const { return serviceHost_; }
  // Certificates trusted beside the system's (a service with a private one).
  void setTrustedCertificates(const QList<QSslCertificate>& certificates) {
    trustedCertificates_ = certificates;
  }
  qint32 PendingPointCode() const { return pendingPointCode_; }

  // Starts one download. A download still pending is given up first and
  // reported as not answered.
  void GetData(qint32 PointCode);

 signals:
  // kReceived with the answer; kFailed with an empty text on failure (no
  // connection, an error or redirect status of the service, an answer over
  // the size cap); kNoAnswer with an empty text when the service did not
  // answer within the time limit.
  void GotData(int Status, qint32 PointCode, const QString& ResultValue);

 private:
  void OnFinished();
  // Gives up the pending download and reports it as not answered.
  void GiveUpPending();

  QNetworkAccessManager network_;
  QPointer<QNetworkReply> reply_;
  QString serviceHost_ = kDefaultServiceHost;
  QList<QSslCertificate> trustedCertificates_;
  qint32 pendingPointCode_ = 0;
  Platform::Timer transferLimit_;
};

}  // namespace OrvikIntermediateClient2
