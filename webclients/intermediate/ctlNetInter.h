#pragma once

#include <QNetworkAccessManager>
#include <QList>
#include <QPointer>
#include <QSslCertificate>
#include <QWidget>

class QNetworkReply;

namespace OrvikIntermediateClient2 {

// Downloads one point's list from the web service of intermediate times, one
// download at a time. The service host is a setting with its scheme; https
// checks the service's certificate.
class ctlNetInter : public QWidget {
  Q_OBJECT

 public:
  static inline const QString kDefaultServiceHost = QStringLiteral("https://intermediate.orvik2.net");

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

  // Starts one download; a download still pending refuses it at once (GotData
  // with Status 0).
  void GetData(qint32 PointCode);

 signals:
  // Status 1 with the answer, 0 with an empty text on failure (no answer, an
  // error or redirect status of the service, an answer over the size cap).
  void GotData(int Status, qint32 PointCode, const QString& ResultValue);

 private:
  void OnFinished();

  QNetworkAccessManager network_;
  QPointer<QNetworkReply> reply_;
  QString serviceHost_ = kDefaultServiceHost;
  QList<QSslCertificate> trustedCertificates_;
  qint32 pendingPointCode_ = 0;
};

}  // namespace OrvikIntermediateClient2
