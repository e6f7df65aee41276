#pragma once

#include <QList>
#include <QNetworkAccessManager>
#include <QSslCertificate>
#include <QStringList>
#include <QWidget>
#include <functional>

class QNetworkReply;

namespace OrvikClientCtrl2 {

enum class OrvikDownloadStatus { eodsError = 0, eodsOK = 1 };

// Fetches web resources in the background and hands each to its host under
// the id the host chose, as text or as a file. Only https addresses of the
// configured hosts are fetched, so a download can neither be read nor
// changed on the way, nor be pointed at another server.
class ctlDownload : public QWidget {
  Q_OBJECT

 public:
  // The host of the maker's download service, used when no other is set.
  static inline const QString kDefaultServiceHost = QStringLiteral("download.orvik.example");
  // A download that brings nothing for this long is given up: a host that
  // takes the connection and never answers holds none.
  static constexpr qint64 kIdleLimitMs = 15000;

  explicit ctlDownload(QWidget* parent = nullptr);

  // The hosts downloads may come from (host or host:port, compared without
  // case); the download service's host is always among them.
  void setAllowedHosts(const QStringList& hosts) { allowedHosts_ = hosts; }
  void setServiceHost(const QString& host) { serviceHost_ = host; }
  // Certificates trusted beside the system's (a private certificate authority).
  void setTrustedCertificates(const QList<QSslCertificate>& certificates) {
    trustedCertificates_ = certificates;
  }

  // Starts a download whose text `Done` reports. An empty id is replaced by a
  // random one, which `Done` reports.
  void Download(const QString& url, const QString& downloadId);
  // A download from the maker's download service; `uri` begins with "/".
  void DownloadFromVelderServer(const QString& uri, const QString& downloadId);
  // Starts a download written to `fileName` inside `targetFolder`, replacing
  // the file whole or not at all; `Done` reports the file's path. The name
  // must be one plain path component.
  void DownloadToFile(const QString& url, const QString& targetFolder, const QString& fileName,
                      const QString& downloadId);

  // True when the address may be fetched: https, one of the allowed hosts.
  bool IsAllowedUrl(const QUrl& url) const;
  // True for a name that stays inside the folder it is joined to.
  static bool IsSafeFileName(const QString& fileName);

 signals:
  void Done(OrvikClientCtrl2::OrvikDownloadStatus status, const QString& downloadId,
            const QString& resultValue);

 private:
  void StartRequest(const QString& url, const QString& downloadId,
                    const std::function<void(const QByteArray&, const QString&)>& finish);
  void Finish(QNetworkReply* reply, const QString& downloadId,
              const std::function<void(const QByteArray&, const QString&)>& finish);
  void ReportLater(OrvikDownloadStatus status, const QString& downloadId);

  QNetworkAccessManager network_;
  QStringList allowedHosts_;
  QString serviceHost_ = kDefaultServiceHost;
  QList<QSslCertificate> trustedCertificates_;
};

}  // namespace OrvikClientCtrl2
